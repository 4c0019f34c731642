/*
 * Paints the board's components onto the parts layer and drops their shadows through Shadow. The
 * shadow layer is separate, so calling Shadow after a fill still leaves the shadow beneath the
 * part. Most parts follow the same pattern: shadow, then solder or pads, then body. Tall parts
 * sweep their footprint toward the top given by Lean and then paint the top face there. Chip reads
 * its lead positions from a TPackage. Header arranges bases, posts and an optional shunt along the
 * pin positions from HeaderPin, and Sticker draws its bars from FRandom.
 */
#include "resources/render/PartPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace {

const QColor Tin(204, 204, 198);
const QColor Solder(172, 174, 168);
const QColor EpoxyEdge(17, 17, 19);
// The height that sets how far posts lean and how long their streaked shadows are; the shunt
// stands 3 px above it.
const double PostHeight = 24;
// The spacing of header pins, which also sets the size of each base cell.
const double HeaderPitch = 10;

QRectF Around(QPointF centre, QSizeF size)
{
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()};
}

QSizeF Along(QSizeF size, Qt::Orientation orientation)
{
    // A size is always given as length by width for horizontal placement, and it is transposed for
    // vertical placement.
    return orientation == Qt::Horizontal ? size : size.transposed();
}

QFont MarkingFont(double pixelSize)
{
    QFont font("DejaVu Sans Condensed");
    // The pixel size is rounded and floored at 4, so 3.2 gives 4 and 6.6 gives 7.
    font.setPixelSize(std::max(4, static_cast<int>(std::lround(pixelSize))));
    return font;
}

} // namespace

void TPartPainter::Chip(const TPackage &package, const QStringList &marking, bool upright, bool jLeads)
{
    // All leads are drawn before the body, so the epoxy covers their roots. Each lead is half a
    // pitch wide.
    for (Qt::Edge edge : {Qt::LeftEdge, Qt::RightEdge, Qt::TopEdge, Qt::BottomEdge})
        for (int i = 0; i < package.Leads(edge); ++i)
            Lead(package.LeadRoot(edge, i), package.LeadTip(edge, i), package.Pitch() * 0.5, jLeads);
    Epoxy(package.Body());
    PinOneDimple(package.Body());
    Marking(package.Body(), marking, upright);
}

// Tin leads: dark where they leave the body's shadow, bright on the shoulder,
// and standing in a fillet of solder on the pad.
void TPartPainter::Lead(QPointF root, QPointF tip, double width, bool jLead)
{
    const QPointF along = tip - root;
    // across is the unit perpendicular to the lead, scaled to half the width. It divides by the
    // lead's length, so root and tip must differ.
    const QPointF across = QPointF(-along.y(), along.x()) * (width / 2 / std::hypot(along.x(), along.y()));
    // A gull-wing lead's fillet starts 45% of the way out and reaches 18% past the tip; a J lead's
    // fillet covers the whole lead and reaches 60% past the tip.
    const QPointF foot = root + along * (jLead ? 0.0 : 0.45);
    const QPointF beyond = tip + along * (jLead ? 0.6 : 0.18);
    // The fillet is 1.5 times as wide as the lead and is drawn first, so the lead sits in it.
    const QPolygonF fillet({foot + across * 1.5, beyond + across * 1.5, beyond - across * 1.5, foot - across * 1.5});
    FParts.setPen(Qt::NoPen);
    FParts.setBrush(Solder);
    FParts.drawPolygon(fillet);
    QLinearGradient shine(root, tip);
    shine.setColorAt(0.0, jLead ? QColor(150, 150, 146) : QColor(85, 85, 84));
    shine.setColorAt(jLead ? 0.5 : 0.35, QColor(232, 232, 226));
    shine.setColorAt(jLead ? 1.0 : 0.7, jLead ? QColor(160, 160, 155) : QColor(170, 170, 165));
    shine.setColorAt(1.0, Tin);
    FParts.setBrush(shine);
    const QPolygonF lead({root + across, tip + across, tip - across, root - across});
    FParts.drawPolygon(lead);
    QPainterPath outline;
    outline.addPolygon(lead);
    Shadow(outline, 1.5, 90);
}

void TPartPainter::Epoxy(const QRectF &body)
{
    const QPainterPath outline = Rounded(body, 1.2);
    Shadow(outline, 6);
    FParts.fillPath(outline, EpoxyEdge);
    // The top face is inset 1.3 px, leaving the darker fill as a rim.
    const QRectF top = body.adjusted(1.3, 1.3, -1.3, -1.3);
    QLinearGradient matte(top.topLeft(), top.bottomRight());
    matte.setColorAt(0, QColor(50, 50, 54));
    matte.setColorAt(1, QColor(31, 31, 34));
    FParts.fillRect(top, matte);
    // This faint white glow, centred at 30% across and 25% down, fades out over 0.6 of the longer
    // side.
    QRadialGradient reflection(top.topLeft() + QPointF(top.width() * 0.3, top.height() * 0.25),
                               std::max(top.width(), top.height()) * 0.6);
    reflection.setColorAt(0, QColor(255, 255, 255, 16));
    reflection.setColorAt(1, QColor(255, 255, 255, 0));
    FParts.fillRect(top, reflection);
    FParts.setPen(QPen(QColor(95, 95, 100, 150), 0.8));
    // Light lines along the top and left edges show the lit edges of the body.
    FParts.drawLine(QLineF(body.topLeft() + QPointF(1, 0.6), body.topRight() + QPointF(-1, 0.6)));
    FParts.drawLine(QLineF(body.topLeft() + QPointF(0.6, 1), body.bottomLeft() + QPointF(0.6, -1)));
}

// A shallow dimple: its far wall catches the lamp, its near wall is in shade.
void TPartPainter::PinOneDimple(const QRectF &body)
{
    // The radius is 7% of the shorter side, kept between 1.6 and 3.2; a 20 x 40 body gives 1.4,
    // which is clamped to 1.6.
    const double radius = std::clamp(std::min(body.width(), body.height()) * 0.07, 1.6, 3.2);
    const QPointF centre = body.topLeft() + QPointF(radius * 2.2, radius * 2.2);
    FParts.setPen(Qt::NoPen);
    FParts.setBrush(QColor(22, 22, 24));
    FParts.drawEllipse(centre, radius, radius);
    FParts.setPen(QPen(QColor(120, 120, 126, 170), 0.8));
    FParts.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree, counter-clockwise from three o'clock. A start of
    // -40 and a span of -110 trace the lighter arc clockwise along the lower side.
    FParts.drawArc(Around(centre, QSizeF(radius * 2, radius * 2)), -40 * 16, -110 * 16);
}

void TPartPainter::Marking(const QRectF &body, const QStringList &lines, bool upright)
{
    if (lines.isEmpty())
        return;
    FParts.save();
    FParts.translate(body.center());
    QSizeF face = body.size();
    // Upright text is rotated a quarter turn counter-clockwise so it reads from bottom to top, and
    // the face is transposed so width still means the text direction.
    if (upright) {
        FParts.rotate(-90);
        face.transpose();
    }
    // Lines share 70% of the face height, up to 8.5 px each. A 40 x 12 face with two lines gives a
    // pitch of 4.2 and a font of about 4 px.
    const double pitch = std::min(face.height() * 0.7 / lines.size(), 8.5);
    QFont font = MarkingFont(pitch * 0.95);
    double widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(line));
    // If the widest line would take more than 86% of the face width, the font is scaled down in
    // proportion once, using the width measured at the unscaled size.
    if (widest > face.width() * 0.86)
        font = MarkingFont(pitch * 0.95 * face.width() * 0.86 / widest);
    FParts.setFont(font);
    FParts.setPen(QColor(176, 176, 170, 215));
    // The block of lines is centred on the body's centre, which is now the origin.
    const double top = -pitch * lines.size() / 2;
    for (int i = 0; i < lines.size(); ++i)
        FParts.drawText(QRectF(-face.width() / 2, top + i * pitch, face.width(), pitch), Qt::AlignCenter, lines[i]);
    FParts.restore();
}

void TPartPainter::Resistor(QPointF centre, Qt::Orientation orientation)
{
    // Both sizes are 8 x 5; only the body colour tells a resistor from a capacitor.
    ChipPassive(centre, QSizeF(8, 5), orientation, QColor(30, 30, 31));
}

void TPartPainter::Capacitor(QPointF centre, Qt::Orientation orientation)
{
    ChipPassive(centre, QSizeF(8, 5), orientation, QColor(164, 124, 82));
}

// A chip part: ceramic body between two tinned end caps, each soldered to a
// pad that shows beyond it.
void TPartPainter::ChipPassive(QPointF centre, QSizeF size, Qt::Orientation orientation, const QColor &body)
{
    const QRectF outline = Around(centre, Along(size, orientation));
    Shadow(Rounded(outline), 2.5, 130);
    // The solder pad is 3 px longer and 1.2 px wider than the part, so it shows past both ends.
    FParts.fillRect(Around(centre, Along(size + QSizeF(3, 1.2), orientation)), Solder);
    QLinearGradient metal(outline.topLeft(), outline.bottomRight());
    metal.setColorAt(0, QColor(230, 230, 224));
    metal.setColorAt(1, QColor(150, 150, 146));
    FParts.fillRect(outline, metal);
    // The ceramic takes the middle 56% of the length; on an 8 px part it is 4.48 px, leaving 1.76
    // px end caps.
    const QRectF ceramic = Around(centre, Along(QSizeF(size.width() * 0.56, size.height()), orientation));
    QLinearGradient face(ceramic.topLeft(), ceramic.bottomRight());
    face.setColorAt(0, body.lighter(125));
    face.setColorAt(1, body.darker(115));
    FParts.fillRect(ceramic, face);
}

// A moulded tantalum: amber body, a brown band at the anode end, and
// terminations folded under it.
void TPartPainter::Tantalum(QPointF centre, Qt::Orientation orientation)
{
    const QRectF body = Around(centre, Along(QSizeF(14, 10), orientation));
    Shadow(Rounded(body, 1), 4);
    // The solder pad is longer than the body but narrower, so it shows only past the two ends.
    FParts.fillRect(Around(centre, Along(QSizeF(18, 6.5), orientation)), Solder);
    QLinearGradient amber(body.topLeft(), body.bottomRight());
    amber.setColorAt(0, QColor(226, 170, 62));
    amber.setColorAt(1, QColor(180, 120, 32));
    FParts.fillPath(Rounded(body, 1), amber);
    const QSizeF bandSize = Along(QSizeF(2.6, 10), orientation);
    // The band, 2.6 px wide and centred 4.6 px toward the left or top, spans -5.9 to -3.3 px,
    // inside the body's end at -7.
    const QPointF bandOffset = orientation == Qt::Horizontal ? QPointF(-4.6, 0) : QPointF(0, -4.6);
    FParts.fillRect(Around(centre + bandOffset, bandSize), QColor(120, 72, 28));
}

// Seen from above a can shows its aluminium lid inside the rolled sleeve;
// being tall it leans away from the camera and lets its side show.
void TPartPainter::Electrolytic(QPointF centre, double radius)
{
    // A can stands 2.4 radii tall; a 10 px radius gives height 24.
    const double height = radius * 2.4;
    const QPointF top = Lean(centre, height);
    QPainterPath foot;
    foot.addEllipse(centre, radius, radius);
    Shadow(foot, height, 170);
    QLinearGradient sleeve(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    sleeve.setColorAt(0, QColor(46, 60, 120));
    sleeve.setColorAt(1, QColor(16, 22, 52));
    FParts.fillPath(Swept(foot, top - centre), sleeve);
    FParts.setPen(Qt::NoPen);
    FParts.setBrush(QColor(168, 176, 204));
    // A pale 70-degree pie, from 150 to 220 degrees, lights the upper-left of the rolled rim; the
    // lid drawn over it leaves only the outer ring visible.
    FParts.drawPie(Around(top, QSizeF(radius * 2, radius * 2)), 150 * 16, 70 * 16);
    QRadialGradient lid(top - QPointF(radius * 0.35, radius * 0.35), radius);
    lid.setColorAt(0, QColor(236, 236, 240));
    lid.setColorAt(1, QColor(140, 140, 148));
    FParts.setBrush(lid);
    FParts.drawEllipse(top, radius * 0.8, radius * 0.8);
    Vent(top, radius * 0.5);
}

// The cross pressed into the lid, lit on one flank.
void TPartPainter::Vent(QPointF centre, double reach)
{
    // The light pass is drawn first, offset by 0.6 px; the dark pass then covers most of it, so
    // only a light edge shows down and to the right.
    for (const QPointF &shade : {QPointF(0.6, 0.6), QPointF(0, 0)}) {
        FParts.setPen(QPen(shade.isNull() ? QColor(105, 105, 112) : QColor(250, 250, 252, 150), 1.1));
        FParts.drawLine(centre + shade + QPointF(-reach, 0), centre + shade + QPointF(reach, 0));
        FParts.drawLine(centre + shade + QPointF(0, -reach), centre + shade + QPointF(0, reach));
    }
}

void TPartPainter::ResistorNetwork(const QRectF &body, const QString &marking)
{
    const QPainterPath foot = Rounded(body, 2);
    const QPointF shift = Lean(body.center(), 20) - body.center();
    // A streak of shadows at heights 2 to 20 stands in for a single shadow, because the part is
    // tall.
    Streak(foot, 20, 50);
    FParts.fillPath(Swept(foot, shift), QColor(16, 16, 18));
    const QRectF top = body.translated(shift).adjusted(0.6, 0.6, -0.6, -0.6);
    QLinearGradient matte(top.topLeft(), top.bottomRight());
    matte.setColorAt(0, QColor(58, 58, 62));
    matte.setColorAt(1, QColor(34, 34, 37));
    FParts.fillPath(Rounded(top, 1.6), matte);
    FParts.setPen(Qt::NoPen);
    FParts.setBrush(QColor(225, 225, 215));
    // A light dot sits centred 3.2 px below the top edge.
    FParts.drawEllipse(top.topLeft() + QPointF(top.width() / 2, 3.2), 1.2, 1.2);
    // The marking goes below the dot and runs along the longer side.
    Marking(top.adjusted(0, 7, 0, 0), {marking}, top.height() > top.width());
}

// Long thin things throw long thin shadows: stack footprints at rising heights.
void TPartPainter::Streak(const QPainterPath &foot, double height, int alpha)
{
    // For a height of 24 this drops 12 shadows at 2, 4 up to 24. Their overlaps add up, so each
    // shadow uses a low alpha.
    for (double h = 2; h <= height; h += 2)
        Shadow(foot, h, alpha);
}

void TPartPainter::Header(QPointF centre, int pins, Qt::Orientation orientation, int capFrom)
{
    // Every base is drawn before any post, so a leaning post is never covered by a neighbouring
    // cell.
    for (int i = 0; i < pins; ++i)
        HeaderBase(Around(HeaderPin(centre, pins, i, orientation), QSizeF(HeaderPitch - 0.4, HeaderPitch - 0.4)));
    for (int i = 0; i < pins; ++i)
        Post(HeaderPin(centre, pins, i, orientation));
    // A negative capFrom means no shunt. Otherwise the shunt is centred between pin capFrom and
    // the next pin.
    if (capFrom >= 0) {
        const QPointF middle = (HeaderPin(centre, pins, capFrom, orientation)
                                + HeaderPin(centre, pins, capFrom + 1, orientation))
                             / 2;
        Shunt(Around(middle, Along(QSizeF(19, 8.6), orientation)));
    }
}

QPointF TPartPainter::HeaderPin(QPointF centre, int pins, int index, Qt::Orientation orientation)
{
    // The pins are centred on centre: with 3 pins, the offsets are -10, 0 and 10.
    const double offset = (index - (pins - 1) / 2.0) * HeaderPitch;
    return orientation == Qt::Horizontal ? centre + QPointF(offset, 0) : centre + QPointF(0, offset);
}

// The moulded strip: one octagonal cell per post, so the joins read as notches.
void TPartPainter::HeaderBase(const QRectF &cell)
{
    const double c = 1.6;
    // Cutting 1.6 px off each corner of the 9.6 px cells leaves V notches where neighbouring cells
    // meet.
    const QPolygonF octagon({cell.topLeft() + QPointF(c, 0), cell.topRight() - QPointF(c, 0),
                             cell.topRight() + QPointF(0, c), cell.bottomRight() - QPointF(0, c),
                             cell.bottomRight() - QPointF(c, 0), cell.bottomLeft() + QPointF(c, 0),
                             cell.bottomLeft() - QPointF(0, c), cell.topLeft() + QPointF(0, c)});
    QPainterPath foot;
    foot.addPolygon(octagon);
    foot.closeSubpath();
    Shadow(foot, 9, 160);
    const QPointF shift = Lean(cell.center(), 9) - cell.center();
    FParts.fillPath(Swept(foot, shift), QColor(12, 12, 13));
    QLinearGradient plastic(cell.topLeft(), cell.bottomRight());
    plastic.setColorAt(0, QColor(62, 62, 66));
    plastic.setColorAt(1, QColor(28, 28, 30));
    // The top face is the footprint moved by the lean, so it covers the swept sides except on the
    // side away from the camera.
    FParts.fillPath(foot.translated(shift), plastic);
}

// A square post: its side shows as it leans, its top is gold with a bevelled tip.
void TPartPainter::Post(QPointF base)
{
    const QSizeF side(3.4, 3.4);
    const QPointF top = Lean(base, PostHeight);
    const QPainterPath foot = Rounded(Around(base, side));
    Streak(foot, PostHeight, 45);
    // The swept side is filled in dark gold, and the gold head is drawn at the leaned top.
    FParts.fillPath(Swept(foot, top - base), QColor(150, 128, 70));
    const QRectF head = Around(top, side);
    QLinearGradient gold(head.topLeft(), head.bottomRight());
    gold.setColorAt(0, QColor(252, 226, 140));
    gold.setColorAt(1, QColor(176, 132, 48));
    FParts.fillRect(head, gold);
    // A bright 1.4 px square just up and to the left of the head's centre shows the bevelled tip.
    FParts.fillRect(Around(top - QPointF(0.3, 0.3), QSizeF(1.4, 1.4)), QColor(255, 246, 210));
}

void TPartPainter::Shunt(const QRectF &footprint)
{
    // At 27 px the shunt stands 3 px above the 24 px posts, so its top is drawn over the posts it
    // covers.
    const double height = PostHeight + 3;
    const QPointF shift = Lean(footprint.center(), height) - footprint.center();
    const QPainterPath foot = Rounded(footprint, 1.5);
    Streak(foot, height, 40);
    FParts.fillPath(Swept(foot, shift), QColor(8, 14, 40));
    const QRectF top = footprint.translated(shift);
    QLinearGradient moulding(top.topLeft(), top.bottomRight());
    moulding.setColorAt(0, QColor(40, 58, 120));
    moulding.setColorAt(1, QColor(12, 18, 56));
    FParts.fillPath(Rounded(top, 1.5), moulding);
    FParts.setPen(QPen(QColor(150, 175, 235, 160), 0.8));
    FParts.drawLine(top.topLeft() + QPointF(1.5, 0.7), top.topRight() + QPointF(-1.5, 0.7));
    // The dark 3 px square in the middle of the top marks the shunt's opening.
    FParts.fillRect(Around(top.center(), QSizeF(3, 3)), QColor(6, 10, 28));
}

void TPartPainter::Sticker(const QRectF &paper, const QString &serial)
{
    const QPainterPath outline = Rounded(paper, 1);
    Shadow(outline, 1.5, 80);
    QLinearGradient sheen(paper.topLeft(), paper.bottomRight());
    sheen.setColorAt(0, QColor(246, 245, 238));
    sheen.setColorAt(1, QColor(220, 218, 208));
    FParts.fillPath(outline, sheen);
    // The bars leave 6 px of paper at each side and 4 px at the top; the serial text goes in the
    // 12 px below them.
    const QRectF bars = paper.adjusted(6, 4, -6, -12);
    for (double x = bars.left(); x < bars.right() - 2;) {
        const double width = FRandom.Uniform(0.8, 2.6);
        // Each bar is 0.8 to 2.6 px wide and is inked 55% of the time; otherwise it is left as a
        // gap. A further gap of 0.6 to 1.6 px follows each bar.
        if (FRandom.Uniform(0, 1) < 0.55)
            FParts.fillRect(QRectF(x, bars.top(), width, bars.height()), QColor(28, 28, 30));
        x += width + FRandom.Uniform(0.6, 1.6);
    }
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(8);
    FParts.setFont(font);
    FParts.setPen(QColor(30, 30, 32));
    // The text strip is 11 px high and starts where the bars end, leaving 1 px above the bottom of
    // the paper.
    FParts.drawText(QRectF(paper.left(), bars.bottom(), paper.width(), 11), Qt::AlignCenter, serial);
}
