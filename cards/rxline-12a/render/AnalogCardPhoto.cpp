/*
 * Paints a made-up photograph of the card as a 600 by 418 image. Render fills a backdrop. LayBoard
 * then draws the outline, the copper from connector to multiplexer to converter to edge fingers,
 * the silkscreen and the fingers. LayParts paints parts and their shadows on two separate
 * transparent layers, blurs only the shadows and lays both over the board. TPhotoFinish then
 * develops the whole image.
 */
#include "cards/rxline-12a/render/AnalogCardPhoto.h"

#include "resources/render/BoardPainter.h"
#include "resources/render/MetalPainter.h"
#include "resources/render/Package.h"
#include "resources/render/PartPainter.h"
#include "resources/render/PhotoFinish.h"

#include <QPainter>

namespace {

// Centres of the rings of the program's form.
const QPointF RangeJumper(303, 41);
// Midpoint of the two trimmers: LayParts draws them 18 above and below it, at y 258 and 294, and
// their R21 and R22 labels sit 26 to the left at those heights.
const QPointF Trimmers(374, 276);

const TPackage Multiplexer(QRectF(200, 130, 40, 42), 0, 8, 5, 5);
const TPackage Converter(QRectF(288, 110, 60, 60), 10, 10, 5, 4);
const TPackage CounterTimer(QRectF(450, 154, 56, 28), 11, 0, 4.5, 5);
const TPackage Reference(QRectF(300, 222, 20, 16), 4, 0, 5, 5);
const TPackage Amplifier(QRectF(118, 206, 36, 16), 7, 0, 5, 5);
const QRectF ConnectorBody(22, 66, 40, 276);
const QRectF Bracket(0, 0, 22, 418);
const QRectF BracketWindow(4, 88, 14, 232);
const double Top = 6;
const double Bottom = 372;
const double TabLeft = 146;
const double TabRight = 484;
const double TabBottom = 408;
const double FingerTop = 379;

// The main body spans x 14 to 593 and y 6 to 372, and a tab drops from 372 to 408 between x 146
// and 484.
QPainterPath Outline()
{
    QPainterPath outline;
    outline.addPolygon(QPolygonF({{14, Top},
                                  {593, Top},
                                  {593, Bottom},
                                  {TabRight, Bottom},
                                  {TabRight, TabBottom},
                                  {TabLeft, TabBottom},
                                  {TabLeft, Bottom},
                                  {14, Bottom}}));
    outline.closeSubpath();
    return outline;
}

// Starts fully transparent, so when the layer is drawn over the photo only what was painted on it
// covers the board.
QImage Layer()
{
    QImage layer(TAnalogCardPhoto::Width, TAnalogCardPhoto::Height, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

// Two rows of joints behind the connector, the second half a pitch lower.
QVector<QPointF> ConnectorJoints()
{
    QVector<QPointF> joints;
    // Pins 0 to 18 make the first row at x 68. Pins 19 to 36 make the second at x 79, offset by
    // 18.5 pitches rather than 19, so pin 19 lands at y 109.54, half of the 11.08 pitch below pin
    // 0 at 104.
    for (int pin = 0; pin < 37; ++pin)
        joints << (pin < 19 ? QPointF(68, 104 + 11.08 * pin) : QPointF(79, 104 + 11.08 * (pin - 18.5)));
    return joints;
}

void LayBoard(TBoardPainter &board)
{
    board.Laminate(Outline(), QRectF(TabLeft, 376, TabRight - TabLeft, TabBottom - 375));
    // Only the even joints 0 to 14 are wired, all of them in the first row, each bending at x 150
    // before it reaches a multiplexer lead.
    for (int i = 0; i < 8; ++i)
        board.Trace(
            QPolygonF({ConnectorJoints()[i * 2], QPointF(150, 110 + 6 * i), Multiplexer.LeadTip(Qt::LeftEdge, i)}));
    for (int i = 0; i < 8; ++i)
        board.Trace(QPolygonF(
            {Multiplexer.LeadTip(Qt::RightEdge, i), QPointF(270, 128 + 4 * i), Converter.LeadTip(Qt::LeftEdge, i)}));
    // The converter's ten bottom leads fan out through three bends to finger tops at x 158 to 266,
    // 12 apart.
    for (int i = 0; i < 10; ++i)
        board.Trace(QPolygonF({Converter.LeadTip(Qt::BottomEdge, i), QPointF(293 + 5 * i, 200),
                               QPointF(180 + 9 * i, 330), QPointF(158 + 12 * i, FingerTop)}));
    board.Etch();
    board.SilkBox(QRectF(RangeJumper - QPointF(6.5, 16.5), QSizeF(13, 33)));
    board.SilkText(RangeJumper - QPointF(0, 25), "BIP", 8);
    board.SilkText(RangeJumper + QPointF(0, 25), "UNI", 8);
    board.SilkText(QPointF(287, 50), "JP1", 8, Qt::AlignRight);
    board.SilkText(Trimmers + QPointF(-26, -18), "R21", 7);
    board.SilkText(Trimmers + QPointF(-26, 18), "R22", 7);
    board.SilkText(QPointF(220, 186), "U2", 8);
    board.SilkText(QPointF(318, 184), "U1", 8);
    board.SilkText(QPointF(478, 196), "U4", 8);
    board.SilkText(QPointF(506, 282), "RX-LINE-12A", 16);
    board.SilkText(QPointF(506, 300), "KIRVO  REV A", 9);
    board.SilkText(QPointF(72, 94), "P1", 8);
    // Slot n sits at x 154 + 5.08 n. Skipping slots 49 and 50 leaves 62 fingers and no copper from
    // x 402.92 to 413.08. The last finger ends at x 477.44, inside the tab's edge at 484, and each
    // is 408 − 379 − 3 = 26 high.
    for (int slot = 0; slot < 64; ++slot)
        if (slot != 49 && slot != 50)
            board.Finger(QRectF(154 + slot * 5.08, FingerTop, 3.4, TabBottom - FingerTop - 3));
}

// A cermet trimmer: a blue square body with its brass adjusting screw.
void Trimmer(QPainter &painter, QPointF centre)
{
    painter.setPen(QPen(QColor(20, 40, 90), 1));
    painter.setBrush(QColor(40, 80, 170));
    painter.drawRoundedRect(QRectF(centre - QPointF(9, 9), QSizeF(18, 18)), 2, 2);
    painter.setBrush(QColor(200, 170, 90));
    painter.drawEllipse(centre, 5, 5);
    painter.setPen(QPen(QColor(90, 70, 30), 1.6));
    painter.drawLine(centre + QPointF(-4, 2), centre + QPointF(4, -2));
}

void LayParts(QPainter &photo)
{
    QImage partLayer = Layer();
    QImage shadowLayer = Layer();
    QPainter partPainter(&partLayer);
    QPainter shadowPainter(&shadowLayer);
    for (QPainter *painter : {&partPainter, &shadowPainter}) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
    }
    TPartPainter parts(partPainter, shadowPainter, 1201);
    parts.Chip(Multiplexer, {"KV508", "9934"}, true);
    parts.Chip(Converter, {"KIRVO", "KX-12AD", "9936"}, false);
    parts.Chip(CounterTimer, {"KV54C", "9930"}, false);
    parts.Chip(Reference, {"REF"}, false);
    parts.Chip(Amplifier, {"KV07"}, false);
    parts.Header(RangeJumper, 3, Qt::Vertical, 0);
    for (int i = 0; i < 6; ++i)
        parts.Capacitor(QPointF(270 + 14 * i, 96), Qt::Horizontal);
    for (int i = 0; i < 5; ++i)
        parts.Resistor(QPointF(410 + 10 * i, 250), Qt::Vertical);
    parts.Electrolytic(QPointF(552, 210), 15);
    parts.Electrolytic(QPointF(104, 350), 12);
    parts.Tantalum(QPointF(250, 240), Qt::Horizontal);
    parts.Sticker(QRectF(458, 326, 96, 34), "S/N 12-00381");
    TMetalPainter metal(partPainter, shadowPainter, 1202);
    metal.Oscillator(QRectF(520, 60, 44, 44), {"KV", "10.000", "9932"});
    metal.DSub(ConnectorBody, ConnectorJoints());
    metal.Bracket(Bracket, BracketWindow);
    Trimmer(partPainter, Trimmers - QPointF(0, 18));
    Trimmer(partPainter, Trimmers + QPointF(0, 18));
    // Both painters are ended before the layers are blurred and drawn, so every stroke is in the
    // images when they are used.
    partPainter.end();
    shadowPainter.end();
    TPhotoFinish::Blur(shadowLayer, 3);
    // Shadows go down first, so the parts drawn over them hide the blurred edge under each body.
    photo.drawImage(0, 0, shadowLayer);
    photo.drawImage(0, 0, partLayer);
}

} // namespace

QImage TAnalogCardPhoto::Render() const
{
    QImage photo(Width, Height, QImage::Format_RGB32);
    QPainter painter(&photo);
    TBoardPainter board(painter);
    board.Backdrop(photo.rect());
    // Board first, then parts, so the parts cover the traces and the silkscreen. The painter is
    // ended before Develop works on the finished pixels.
    LayBoard(board);
    LayParts(painter);
    painter.end();
    TPhotoFinish(1236).Develop(photo);
    return photo;
}
