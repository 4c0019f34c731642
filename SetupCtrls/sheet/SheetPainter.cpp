#include "SetupCtrls/sheet/SheetPainter_p.h"

#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/JumperControl.h"
#include "SetupCtrls/PCIForm.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/SettingsSheet.h"
#include "platform/Color.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A jumper drawing on paper is this many times its size on a 96 dpi screen,
// so its pins can be counted at arm's length.
constexpr double DrawingEnlargement = 1.5;
constexpr int DrawingMargin = 4;
// Below this the sheet gives up fitting more onto the page and clips.
constexpr double SmallestScale = 0.3;
constexpr double ShrinkStep = 0.9;
// The photograph is made smaller before anything else, down to this share
// of its natural height.
constexpr double SmallestPhotoShare = 0.4;

const QColor RuleColor(128, 128, 128);
const QColor HeaderFill(230, 230, 230);
const QColor FooterColor(96, 96, 96);

// Text on the page is laid out unhinted, as a PDF keeps it, and without
// ligatures, which turn "ff" into one character that a search does not find.
// Qt shapes text that has letter spacing without ligatures; it keeps spacing
// in 64ths of a pixel, so less than that counts as none, and 1/32 of a device
// pixel is no visible spacing.
QFont PageFont(QFont font)
{
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 32);
    return font;
}

QList<TJumperControl *> JumpersOf(const TRadioPanel *panel)
{
    return panel ? panel->Drawings() : QList<TJumperControl *>();
}

// The labels beside the panel's drawings, each once.
QList<const QLabel *> LabelsOf(const TRadioPanel *panel)
{
    QList<const QLabel *> labels;
    for (const TJumperControl *jumper : JumpersOf(panel))
        for (const QLabel *label : jumper->Labels())
            if (!labels.contains(label))
                labels.append(label);
    return labels;
}

// The jumper drawings of a panel and the labels beside them, in the panel's
// logical pixels.
QRect DrawingBounds(const TRadioPanel *panel)
{
    QRect bounds;
    for (const TJumperControl *jumper : JumpersOf(panel))
        bounds |= jumper->geometry();
    if (bounds.isNull())
        return {};
    for (const QLabel *label : LabelsOf(panel))
        bounds |= label->geometry();
    return bounds.adjusted(-DrawingMargin, -DrawingMargin, DrawingMargin, DrawingMargin);
}

// A label's text in the page's font, at its size on screen times Zoom.
QFont ZoomedFont(const QLabel *label, double zoom)
{
    const QFont &shown = label->font();
    const double logicalPixels = shown.pixelSize() > 0 ? shown.pixelSize() : shown.pointSizeF() * 96.0 / 72.0;
    QFont font = PageFont(QGuiApplication::font());
    font.setPixelSize(std::max(1, int(std::lround(logicalPixels * zoom))));
    return font;
}

} // namespace

TSheetPainter::TSheetPainter(const TSettingsSheet &sheet, int resolution)
    : FSheet(sheet)
    , FResolution(resolution)
{ }

double TSheetPainter::Mm(double millimetres) const
{
    return millimetres * FResolution / 25.4 * FLayout.Scale;
}

double TSheetPainter::DrawingZoom(double scale) const
{
    return FResolution / 96.0 * DrawingEnlargement * scale;
}

QFont TSheetPainter::Font(double points, bool bold) const
{
    QFont font = PageFont(QGuiApplication::font());
    font.setPointSizeF(points * FLayout.Scale);
    font.setBold(bold);
    return font;
}

double TSheetPainter::TextHeight(const QFont &font, double width, const QString &text) const
{
    const QFontMetricsF metrics(font, FPainter->device());
    const int flags = Qt::TextWordWrap | Qt::TextExpandTabs;
    return metrics.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e6), flags, text).height();
}

void TSheetPainter::Paint(QPainter &painter, const QRect &area)
{
    FDrawingRects.clear();
    FNumberRects.clear();
    FPhotoRect = QRectF();
    if (FResolution < 1 || area.isEmpty())
        return;
    FPainter = &painter;
    FArea = area;
    for (double scale = 1;; scale *= ShrinkStep) {
        LayOut(scale);
        const double room = FArea.height() - FixedHeight();
        FLayout.PhotoHeight = std::min(NaturalPhotoHeight(), std::max(0.0, room));
        if (FLayout.PhotoHeight >= NaturalPhotoHeight() * SmallestPhotoShare || scale * ShrinkStep < SmallestScale)
            break;
    }
    painter.save();
    painter.setClipRect(FArea);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    double top = PaintHeading(FArea.top());
    top = PaintPhoto(top);
    top = PaintTable(top);
    PaintCards(top);
    PaintFooter();
    painter.restore();
    FPainter = nullptr;
}

void TSheetPainter::LayOut(double scale)
{
    FLayout = TLayout();
    FLayout.Scale = scale;
    const double width = FArea.width();
    FLayout.HeadingHeight = TextHeight(Font(16, true), width, FSheet.Heading())
                          + TextHeight(Font(9, false), width, QStringLiteral("0")) + Mm(4);
    double widestDrawing = 0;
    for (const TSettingsSheet::TSetting &setting : FSheet.Settings())
        widestDrawing = std::max(widestDrawing, DrawingBounds(setting.Panel).width() * DrawingZoom(scale));
    FLayout.NumberWidth = Mm(12);
    FLayout.DrawingWidth = std::max(Mm(30), widestDrawing + Mm(4));
    const double textWidth = std::max(Mm(20), width - FLayout.NumberWidth - FLayout.DrawingWidth);
    FLayout.TitleWidth = textWidth * 0.45;
    FLayout.ChoiceWidth = textWidth - FLayout.TitleWidth;
    FLayout.TableHeaderHeight = TextHeight(Font(9, true), width, QStringLiteral("0")) + Mm(3);
    const QFont body = Font(10, false);
    for (int row = 0; row < FSheet.Settings().size(); ++row) {
        const TSettingsSheet::TSetting &setting = FSheet.Settings().at(row);
        const double textHeight = std::max(TextHeight(body, FLayout.TitleWidth - Mm(3), setting.Title),
                                           TextHeight(body, FLayout.ChoiceWidth - Mm(3), ChoiceText(row)));
        const double drawingHeight = DrawingBounds(setting.Panel).height() * DrawingZoom(scale);
        FLayout.RowHeights.append(std::max({textHeight, drawingHeight, Mm(6)}) + Mm(3));
    }
    if (FSheet.ListsCards())
        FLayout.CardsHeight = Mm(5) + TextHeight(Font(11, true), width, QStringLiteral("0"))
                            + TextHeight(Font(10, false), width, CardsText());
    FLayout.FooterHeight = TextHeight(Font(8, false), width, FSheet.Footer()) + Mm(3);
}

double TSheetPainter::FixedHeight() const
{
    double table = FSheet.Settings().isEmpty() ? 0 : FLayout.TableHeaderHeight + Mm(5);
    for (const double height : FLayout.RowHeights)
        table += height;
    return FLayout.HeadingHeight + table + FLayout.CardsHeight + FLayout.FooterHeight;
}

double TSheetPainter::NaturalPhotoHeight() const
{
    const TBoardImage *board = FSheet.Board();
    if (!board || board->width() <= 0)
        return 0;
    return FArea.width() * board->height() / board->width();
}

// The choice, and under it where the cap goes.
QString TSheetPainter::ChoiceText(int row) const
{
    const TSettingsSheet::TSetting &setting = FSheet.Settings().at(row);
    QStringList lines = setting.Choice;
    if (!setting.CapSentence.isEmpty())
        lines.append(setting.CapSentence);
    return lines.join(QLatin1Char('\n'));
}

QString TSheetPainter::CardsText() const
{
    if (FSheet.Cards().isEmpty())
        return TPCIForm::NoCardText();
    return FSheet.Cards().join(QLatin1Char('\n'));
}

double TSheetPainter::PaintHeading(double top) const
{
    const double width = FArea.width();
    const QFont title = Font(16, true);
    const double titleHeight = TextHeight(title, width, FSheet.Heading());
    PaintCellText(QRectF(FArea.left(), top, width, titleHeight), title, FSheet.Heading());
    const QFont small = Font(9, false);
    const QString taken = QLocale().toString(FSheet.Taken(), QLocale::LongFormat);
    PaintCellText(QRectF(FArea.left(), top + titleHeight, width, FLayout.HeadingHeight - titleHeight), small, taken);
    return top + FLayout.HeadingHeight;
}

double TSheetPainter::PaintPhoto(double top)
{
    TBoardImage *board = FSheet.Board();
    if (!board || FLayout.PhotoHeight <= 0)
        return top;
    const double factor = FLayout.PhotoHeight / board->height();
    const double width = board->width() * factor;
    FPhotoRect = QRectF(FArea.left() + (FArea.width() - width) / 2, top, width, FLayout.PhotoHeight);
    const QRect dest = board->DestRect();
    const QRectF picture(FPhotoRect.left() + dest.left() * factor, FPhotoRect.top() + dest.top() * factor,
                         dest.width() * factor, dest.height() * factor);
    if (TGraphic *source = board->SourceFor(2))
        source->Draw(*FPainter, picture.toAlignedRect());
    PaintRingMarks(FPhotoRect, factor);
    return FPhotoRect.bottom();
}

void TSheetPainter::PaintRingMarks(const QRectF &photo, double factor)
{
    const QList<TSettingsSheet::TSetting> &settings = FSheet.Settings();
    for (int row = 0; row < settings.size(); ++row) {
        const QColor ring = ColorToQColor(settings[row].RingColor);
        for (const QRect &r : settings[row].Rings) {
            const QRectF mark(photo.left() + r.left() * factor, photo.top() + r.top() * factor, r.width() * factor,
                              r.height() * factor);
            // A dark rim first, so a light ring colour still shows on a light board.
            FPainter->setBrush(Qt::NoBrush);
            FPainter->setPen(QPen(Qt::black, Mm(1.1)));
            FPainter->drawEllipse(mark);
            FPainter->setPen(QPen(ring, Mm(0.7)));
            FPainter->drawEllipse(mark);
            const QPointF place = NumberPlace(mark, photo);
            const double radius = NumberRadius();
            FNumberRects.append(QRectF(place.x() - radius, place.y() - radius, 2 * radius, 2 * radius));
            PaintNumber(place, row + 1, settings[row].RingColor);
        }
    }
}

// The labels printed beside a jumper stand above, below or before it (its
// positions, its name), so the number stands after the ring, halfway down;
// before it where the photograph ends first.
QPointF TSheetPainter::NumberPlace(const QRectF &ring, const QRectF &photo) const
{
    const double reach = NumberRadius() + Mm(1);
    const double after = ring.right() + reach;
    const double x = after + NumberRadius() <= photo.right() ? after : ring.left() - reach;
    return {x, ring.center().y()};
}

double TSheetPainter::NumberRadius() const
{
    return Mm(2.6);
}

void TSheetPainter::PaintNumber(const QPointF &centre, int number, TColor ringColor) const
{
    const double radius = NumberRadius();
    const QColor fill = ColorToQColor(ringColor);
    FPainter->setPen(QPen(Qt::black, Mm(0.25)));
    FPainter->setBrush(fill);
    FPainter->drawEllipse(centre, radius, radius);
    FPainter->setFont(Font(8, true));
    FPainter->setPen(fill.lightness() < 128 ? Qt::white : Qt::black);
    FPainter->drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                       QString::number(number));
}

double TSheetPainter::PaintTable(double top)
{
    if (FSheet.Settings().isEmpty())
        return top;
    top += Mm(5);
    const QRectF header(FArea.left(), top, FArea.width(), FLayout.TableHeaderHeight);
    FPainter->fillRect(header, HeaderFill);
    const QFont bold = Font(9, true);
    double left = FArea.left();
    const QString headings[] = {
        //: Column heading of the settings sheet: the number of each setting, as on the photograph.
        tr("No."),
        //: Column heading of the settings sheet: the setting's name, as in the Settings menu.
        tr("Setting"),
        //: Column heading of the settings sheet: the entry chosen in the setting's list.
        tr("Choice"),
        //: Column heading of the settings sheet: the drawing of the jumper as it is to be set.
        tr("Jumper"),
    };
    const double widths[] = {FLayout.NumberWidth, FLayout.TitleWidth, FLayout.ChoiceWidth, FLayout.DrawingWidth};
    for (int column = 0; column < 4; ++column) {
        PaintCellText(QRectF(left + Mm(1.5), top + Mm(1.5), widths[column] - Mm(3), header.height() - Mm(3)), bold,
                      headings[column]);
        left += widths[column];
    }
    top = header.bottom();
    for (int row = 0; row < FSheet.Settings().size(); ++row)
        top = PaintRow(top, row);
    return top;
}

double TSheetPainter::PaintRow(double top, int row)
{
    const TSettingsSheet::TSetting &setting = FSheet.Settings().at(row);
    const double height = FLayout.RowHeights.at(row);
    const double pad = Mm(1.5);
    const QFont body = Font(10, false);
    double left = FArea.left();
    PaintNumber(QPointF(left + FLayout.NumberWidth / 2, top + pad + NumberRadius()), row + 1, setting.RingColor);
    left += FLayout.NumberWidth;
    PaintCellText(QRectF(left + pad, top + pad, FLayout.TitleWidth - 2 * pad, height - 2 * pad), body, setting.Title);
    left += FLayout.TitleWidth;
    PaintCellText(QRectF(left + pad, top + pad, FLayout.ChoiceWidth - 2 * pad, height - 2 * pad), body,
                  ChoiceText(row));
    left += FLayout.ChoiceWidth;
    PaintDrawings(setting.Panel, QRectF(left + pad, top + pad, FLayout.DrawingWidth - 2 * pad, height - 2 * pad), row);
    FPainter->setPen(QPen(RuleColor, Mm(0.2)));
    FPainter->drawLine(QPointF(FArea.left(), top + height), QPointF(FArea.right(), top + height));
    return top + height;
}

// The drawings stand as in the panel, with the labels beside them, on the
// panel's colour; each face is drawn by its jumper at the page's resolution
// and copied pixel for pixel.
void TSheetPainter::PaintDrawings(const TRadioPanel *panel, const QRectF &cell, int row)
{
    FDrawingRects.append(QRectF());
    const QRect bounds = DrawingBounds(panel);
    if (bounds.isNull())
        return;
    const double zoom = DrawingZoom(FLayout.Scale);
    const QPointF origin(std::round(cell.left()), std::round(cell.top()));
    auto place = [&](const QRect &r) {
        return QRectF(origin.x() + (r.left() - bounds.left()) * zoom, origin.y() + (r.top() - bounds.top()) * zoom,
                      r.width() * zoom, r.height() * zoom);
    };
    FDrawingRects[row] = place(bounds);
    FPainter->fillRect(FDrawingRects[row], ColorToQColor(panel->Color()));
    for (TJumperControl *jumper : JumpersOf(panel)) {
        const QImage face = jumper->FaceAt(zoom);
        const QPointF at = place(jumper->geometry()).topLeft();
        FPainter->drawImage(QRectF(QPointF(std::round(at.x()), std::round(at.y())), QSizeF(face.size())), face,
                            QRectF(face.rect()));
    }
    for (const QLabel *label : LabelsOf(panel)) {
        FPainter->setFont(ZoomedFont(label, zoom));
        FPainter->setPen(Qt::black);
        FPainter->drawText(place(label->geometry()), int(label->alignment()), label->text());
    }
}

void TSheetPainter::PaintCards(double top) const
{
    if (!FSheet.ListsCards())
        return;
    top += Mm(5);
    const QFont heading = Font(11, true);
    //: Heading of the list of installed cards on the settings sheet.
    const QString title = tr("Installed cards");
    const double headingHeight = TextHeight(heading, FArea.width(), title);
    PaintCellText(QRectF(FArea.left(), top, FArea.width(), headingHeight), heading, title);
    top += headingHeight;
    const double height = FLayout.CardsHeight - Mm(5) - headingHeight;
    PaintCellText(QRectF(FArea.left(), top, FArea.width(), height), Font(10, false), CardsText());
}

void TSheetPainter::PaintFooter() const
{
    const double height = FLayout.FooterHeight - Mm(3);
    const QRectF footer(FArea.left(), FArea.bottom() - height, FArea.width(), height);
    FPainter->setPen(QPen(RuleColor, Mm(0.2)));
    FPainter->drawLine(QPointF(footer.left(), footer.top() - Mm(1.5)), QPointF(footer.right(), footer.top() - Mm(1.5)));
    FPainter->setFont(Font(8, false));
    FPainter->setPen(FooterColor);
    FPainter->drawText(footer, Qt::AlignLeft | Qt::AlignTop, FSheet.Footer());
}

void TSheetPainter::PaintCellText(const QRectF &cell, const QFont &font, const QString &text) const
{
    FPainter->setFont(font);
    FPainter->setPen(Qt::black);
    FPainter->drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs, text);
}
