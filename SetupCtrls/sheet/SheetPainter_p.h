#pragma once
// Lays a settings sheet out on one portrait page and paints it: the title
// line and the time, the photograph with a numbered circle over each
// setting's rings, a table of the settings with their choices and jumper
// drawings, the installed cards and the program's name.  Everything is
// drawn at the resolution of the page: texts as text, the photograph from
// the best picture the board image has, and each jumper drawing by its own
// canvas at that resolution.  What does not fit at its natural size is made
// smaller as a whole, so the sheet is always one page.

#include "platform/Color.h"

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QRect>
#include <QRectF>

class QPainter;
class TRadioPanel;
class TSettingsSheet;

class TSheetPainter
{
    Q_DECLARE_TR_FUNCTIONS(TSheetPainter)

public:
    /// Paints Sheet with Painter, whose device has Resolution dots per inch,
    /// into Area, the page's printable rectangle in device pixels.  A
    /// resolution below 1 or an empty area paints nothing.
    TSheetPainter(const TSettingsSheet &sheet, int resolution);
    void Paint(QPainter &painter, const QRect &area);

    /// Where the jumper drawings of each setting stood in the last paint,
    /// in device pixels; an empty rectangle for a setting without drawings.
    const QList<QRectF> &DrawingRects() const { return FDrawingRects; }
    /// Where the photograph stood in the last paint; empty without one.
    const QRectF &PhotoRect() const { return FPhotoRect; }
    /// Where the numbered circles over the photograph stood in the last
    /// paint, one per ring, in device pixels.
    const QList<QRectF> &NumberRects() const { return FNumberRects; }

private:
    // The heights of the parts and the widths of the table's columns for one
    // scale, in device pixels.
    struct TLayout {
        double Scale = 1;
        double HeadingHeight = 0;
        double PhotoHeight = 0;
        QList<double> RowHeights;
        double TableHeaderHeight = 0;
        double CardsHeight = 0;
        double FooterHeight = 0;
        double NumberWidth = 0;
        double TitleWidth = 0;
        double ChoiceWidth = 0;
        double DrawingWidth = 0;
    };

    double Mm(double millimetres) const;
    double DrawingZoom(double scale) const;
    QFont Font(double points, bool bold) const;
    double TextHeight(const QFont &font, double width, const QString &text) const;

    // Fills FLayout for Scale, the photograph's height left to the fitting.
    void LayOut(double scale);
    double FixedHeight() const;
    double NaturalPhotoHeight() const;
    QString ChoiceText(int row) const;
    QString CardsText() const;

    double PaintHeading(double top) const;
    double PaintPhoto(double top);
    void PaintRingMarks(const QRectF &photo, double factor);
    QPointF NumberPlace(const QRectF &ring, const QRectF &photo) const;
    double NumberRadius() const;
    void PaintNumber(const QPointF &centre, int number, TColor ringColor) const;
    double PaintTable(double top);
    double PaintRow(double top, int row);
    void PaintDrawings(const TRadioPanel *panel, const QRectF &cell, int row);
    void PaintCards(double top) const;
    void PaintFooter() const;
    void PaintCellText(const QRectF &cell, const QFont &font, const QString &text) const;

    const TSettingsSheet &FSheet;
    const int FResolution;
    QPainter *FPainter = nullptr;
    QRectF FArea;
    TLayout FLayout;
    QList<QRectF> FDrawingRects;
    QList<QRectF> FNumberRects;
    QRectF FPhotoRect;
};
