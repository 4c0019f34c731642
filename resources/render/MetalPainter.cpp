/*
 * Paints the card's metal parts onto the parts layer and drops their shadows through Shadow. Each
 * part is built from the same private pieces: Plating lays a light-to-dark gradient across an
 * area, and Brush adds random streaks along a grain, clipped to that area. Bracket combines the
 * strip, screw tab and connector face; DSub draws pin runs and joints, moulding, shell and riveted
 * ears. Oscillator leans its can with Lean and Swept. Drawing order decides what covers what, so
 * each part paints what lies underneath first.
 */
#include "resources/render/MetalPainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace {

// Vertices sit at 30 degrees plus multiples of 60, so one vertex points straight up and one
// straight down, and the flat sides face left and right.
QPolygonF Hexagon(QPointF centre, double radius)
{
    QPolygonF hexagon;
    for (int i = 0; i < 6; ++i) {
        const double angle = M_PI / 3 * i + M_PI / 6;
        hexagon << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    }
    return hexagon;
}

} // namespace

void TMetalPainter::Bracket(const QRectF &strip, const QRectF &cutOut)
{
    const QPainterPath outline = BracketOutline(strip);
    // The strip is treated as standing 16 px above the board, which gives it a wider shadow offset
    // than the jack posts or pins.
    Shadow(outline, 16, 170);
    Plating(outline, strip, QColor(226, 228, 230), QColor(128, 130, 134));
    Brush(outline, strip, Qt::Vertical);
    FParts.setPen(QPen(QColor(245, 246, 248, 200), 1));
    // A bright line down the left edge and a dark one down the right give the strip's edges their
    // light and shade.
    FParts.drawLine(QLineF(strip.left() + 1.5, strip.top() + 14, strip.left() + 1.5, strip.bottom() - 12));
    FParts.setPen(QPen(QColor(70, 72, 76, 220), 1.2));
    FParts.drawLine(QLineF(strip.right() - 0.6, strip.top() + 13, strip.right() - 0.6, strip.bottom() - 26));
    // The tab is painted after the strip: its 13 px height covers the 12 px gap left above the
    // strip's outline, so the seam is hidden.
    ScrewTab(strip);
    // The connector face comes last so that it lies over the plated strip.
    ConnectorFace(cutOut);
}

// The strip and the tongue that drops into the slot below the board.
QPainterPath TMetalPainter::BracketOutline(const QRectF &strip) const
{
    QPainterPath outline;
    // The strip stops 24 px above the bottom, where the tongue polygon takes over.
    outline.addRect(strip.adjusted(0, 12, 0, -24));
    // The tongue narrows from 3 px and 2 px insets at its top to 8 px and 6 px at the bottom; the
    // left side kinks at 10 px above the bottom.
    outline.addPolygon(QPolygonF({strip.bottomLeft() + QPointF(3, -24), strip.bottomRight() + QPointF(-2, -24),
                                  strip.bottomRight() + QPointF(-6, 0), strip.bottomLeft() + QPointF(8, 0),
                                  strip.bottomLeft() + QPointF(3, -10)}));
    // simplified merges the rectangle and the tongue into one outline, so the fill, the clip and
    // the shadow have no seam between them.
    return outline.simplified();
}

// The tab bent over at the top of the bracket, slotted for the case screw; the
// bend itself is in shade.
void TMetalPainter::ScrewTab(const QRectF &strip)
{
    // The tab reaches 30 px beyond the strip to the right.
    const QRectF tab(strip.left(), strip.top(), strip.width() + 30, 13);
    QPainterPath outline;
    outline.addRoundedRect(tab, 1.5, 1.5);
    QPainterPath slot;
    // The slot rectangle starts 6 px above the tab and ends 7 px inside it, so subtracting it cuts
    // a notch open at the top. With a width of 8 and radius 4 the notch ends in a half circle, and
    // it leaves 9 px of tab to its right.
    slot.addRoundedRect(QRectF(tab.right() - 17, tab.top() - 6, 8, 13), 4, 4);
    outline = outline.subtracted(slot);
    Shadow(outline, 10, 160);
    QLinearGradient bend(tab.topLeft(), tab.bottomLeft());
    bend.setColorAt(0.0, QColor(236, 237, 238));
    bend.setColorAt(0.6, QColor(190, 192, 196));
    bend.setColorAt(1.0, QColor(96, 98, 102));
    FParts.fillPath(outline, bend);
    Brush(outline, tab, Qt::Horizontal);
}

void TMetalPainter::Plating(const QPainterPath &area, const QRectF &bounds, const QColor &light, const QColor &dark)
{
    QLinearGradient across(bounds.topLeft(), bounds.topRight());
    across.setColorAt(0.0, light);
    // darker(108) and darker(122) divide the brightness by 1.08 and 1.22, so the fall-off steepens
    // toward the dark edge.
    across.setColorAt(0.3, light.darker(108));
    across.setColorAt(0.55, light.darker(122));
    across.setColorAt(1.0, dark);
    FParts.fillPath(area, across);
}

// Fine streaks along the grain, some bright and some dark.
void TMetalPainter::Brush(const QPainterPath &area, const QRectF &bounds, Qt::Orientation grain)
{
    FParts.save();
    // The clip keeps streaks that start before the bounds or run past them inside the area;
    // restore removes it again for later parts.
    FParts.setClipPath(area);
    const bool vertical = grain == Qt::Vertical;
    const double span = vertical ? bounds.width() : bounds.height();
    const double reach = vertical ? bounds.height() : bounds.width();
    // The streak count is nine per pixel of span, so a 20 px wide strip gets 180 streaks.
    for (int i = 0; i < static_cast<int>(span * 9); ++i) {
        const double offset = FRandom.Uniform(0, span);
        // A start as low as -20% of the reach lets streaks enter from outside the area, so the
        // edge nearest the start is not left bare.
        const double start = FRandom.Uniform(-reach * 0.2, reach);
        const double length = FRandom.Uniform(reach * 0.1, reach * 0.6);
        const bool bright = FRandom.Uniform(0, 1) < 0.5;
        // Alphas of 26 and 24 keep each streak faint, so the grain shows only where several
        // overlap.
        FParts.setPen(QPen(bright ? QColor(255, 255, 255, 26) : QColor(0, 0, 0, 24), FRandom.Uniform(0.4, 1.0)));
        if (vertical)
            FParts.drawLine(QLineF(bounds.left() + offset, bounds.top() + start, bounds.left() + offset,
                                   bounds.top() + start + length));
        else
            FParts.drawLine(QLineF(bounds.left() + start, bounds.top() + offset, bounds.left() + start + length,
                                   bounds.top() + offset));
    }
    FParts.restore();
}

// Through the cut-out shows the D-shaped shell around its dark insert, held by
// a hex jack post at each end.
void TMetalPainter::ConnectorFace(const QRectF &cutOut)
{
    FParts.fillPath(Rounded(cutOut, 3), QColor(26, 26, 28));
    // The shell sits 1.5 px inside the cut-out at the sides and 5 px at the top and bottom.
    const QRectF shell = cutOut.adjusted(1.5, 5, -1.5, -5);
    QPolygonF dShape(
        {shell.topLeft(), shell.topRight() + QPointF(0, 6), shell.bottomRight() - QPointF(0, 6), shell.bottomLeft()});
    QPainterPath d;
    d.addPolygon(dShape);
    d.closeSubpath();
    Plating(d, shell, QColor(236, 236, 232), QColor(110, 110, 112));
    FParts.fillPath(Rounded(shell.adjusted(2.2, 6, -2.2, -6), 1.5), QColor(20, 20, 22));
    FParts.setPen(Qt::NoPen);
    FParts.setBrush(QColor(70, 70, 74));
    // Contact dots start 12 px below the shell's top and stop 10 px above its bottom. For a shell
    // 60 px tall, they fall at 12, 23.08, 34.16 and 45.24 px. The spacing matches the moulding
    // lines in DSub.
    for (double y = shell.top() + 12; y < shell.bottom() - 10; y += 11.08)
        FParts.drawEllipse(QPointF(shell.center().x(), y), 0.9, 1.6);
    // One post sits 8 px above the cut-out and one 8 px below it.
    JackPost(QPointF(cutOut.center().x(), cutOut.top() - 8));
    JackPost(QPointF(cutOut.center().x(), cutOut.bottom() + 8));
}

void TMetalPainter::JackPost(QPointF centre)
{
    QPainterPath hex;
    hex.addPolygon(Hexagon(centre, 5.6));
    hex.closeSubpath();
    Shadow(hex, 5, 150);
    // The diagonal gradient runs from the top-left (light) to the bottom-right (dark) across the
    // faces.
    QLinearGradient faces(centre - QPointF(5, 5), centre + QPointF(5, 5));
    faces.setColorAt(0, QColor(250, 250, 246));
    faces.setColorAt(0.5, QColor(168, 168, 164));
    faces.setColorAt(1, QColor(78, 78, 80));
    FParts.setPen(QPen(QColor(60, 60, 62), 0.8));
    FParts.setBrush(faces);
    FParts.drawPolygon(Hexagon(centre, 5.6));
    FParts.setPen(Qt::NoPen);
    FParts.setBrush(QColor(24, 24, 26));
    FParts.drawEllipse(centre, 2.2, 2.2);
}

void TMetalPainter::DSub(const QRectF &body, const QVector<QPointF> &joints)
{
    // The pins are drawn first so the body covers their inner ends. Each run starts 2 px inside
    // the body's right edge, so no gap shows between the body and the pin.
    for (const QPointF &joint : joints)
        PinRun(QPointF(body.right() - 2, joint.y()), joint);
    const QPainterPath outline = Rounded(body, 1.5);
    Shadow(outline, 14, 165);
    // The left 12 px are the metal shell, and the top and bottom 24 px are the ears; the moulding
    // fills the rest.
    const QRectF moulding = body.adjusted(12, 24, 0, -24);
    QLinearGradient plastic(moulding.topLeft(), moulding.topRight());
    plastic.setColorAt(0, QColor(48, 48, 52));
    plastic.setColorAt(1, QColor(22, 22, 24));
    FParts.fillRect(moulding, plastic);
    FParts.setPen(QPen(QColor(0, 0, 0, 120), 1));
    for (double y = moulding.top() + 6; y < moulding.bottom(); y += 11.08)
        FParts.drawLine(QLineF(moulding.left() + 3, y, moulding.right() - 2, y));
    const QRectF shell(body.left(), body.top(), 12, body.height());
    Plating(Rounded(shell), shell, QColor(222, 222, 218), QColor(140, 140, 140));
    Brush(Rounded(shell), shell, Qt::Vertical);
    // The ears are painted last, so they cover both ends of the shell and the moulding.
    for (const QRectF &ear : {QRectF(body.left(), body.top(), body.width(), 24),
                              QRectF(body.left(), body.bottom() - 24, body.width(), 24)}) {
        Plating(Rounded(ear, 1.5), ear, QColor(230, 230, 224), QColor(150, 150, 146));
        Rivet(ear.center() + QPointF(4, 0), 5.5);
    }
}

void TMetalPainter::Rivet(QPointF centre, double radius)
{
    // The gradient's centre is offset up and to the left by 0.4 of the radius, and it spans 1.3
    // radii, so the highlight falls on the upper-left of the dome.
    QRadialGradient dome(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.3);
    dome.setColorAt(0, QColor(250, 250, 246));
    dome.setColorAt(1, QColor(110, 110, 110));
    FParts.setPen(QPen(QColor(80, 80, 80), 0.7));
    FParts.setBrush(dome);
    FParts.drawEllipse(centre, radius, radius);
    FParts.setPen(Qt::NoPen);
    FParts.setBrush(QColor(40, 40, 42));
    FParts.drawEllipse(centre, radius * 0.35, radius * 0.35);
}

void TMetalPainter::PinRun(QPointF from, QPointF joint)
{
    QPainterPath wire;
    // The wire is 1.6 px thick, centred on the joint's row, and runs from from.x to the joint.
    wire.addRect(QRectF(from.x(), joint.y() - 0.8, joint.x() - from.x(), 1.6));
    Shadow(wire, 5, 90);
    FParts.fillPath(wire, QColor(190, 190, 184));
    // The lit top 0.6 px of the wire is drawn as a separate strip.
    FParts.fillRect(QRectF(from.x(), joint.y() - 0.8, joint.x() - from.x(), 0.6), QColor(240, 240, 234));
    // The joint is drawn last so the solder cone covers the wire's end.
    SolderJoint(joint);
}

// A through-hole joint: a cone of solder with the clipped pin end on top.
void TMetalPainter::SolderJoint(QPointF centre)
{
    // The gradient is offset up and to the left and reaches 4.2 px, past the 3.6 px cone, so even
    // the cone's rim is not fully dark.
    QRadialGradient cone(centre - QPointF(1.2, 1.2), 4.2);
    cone.setColorAt(0, QColor(250, 250, 246));
    cone.setColorAt(0.6, QColor(176, 178, 174));
    cone.setColorAt(1, QColor(110, 112, 110));
    FParts.setPen(Qt::NoPen);
    FParts.setBrush(cone);
    FParts.drawEllipse(centre, 3.6, 3.6);
    FParts.setBrush(QColor(132, 132, 128));
    FParts.drawEllipse(centre, 1.1, 1.1);
}

void TMetalPainter::Oscillator(const QRectF &can, const QStringList &marking)
{
    const double height = 18;
    // For a can centred at (450, 100), the shift is (150, -109) * 0.0108, about (1.62, -1.18).
    const QPointF shift = Lean(can.center(), height) - can.center();
    QPainterPath foot;
    foot.addRoundedRect(can, 5, 5);
    Shadow(foot, height, 170);
    // The swept outline is filled in a dark grey to form the can's sides; the lid drawn next
    // covers all of it except the side facing away from the camera.
    FParts.fillPath(Swept(foot, shift), QColor(112, 112, 116));
    const QRectF top = can.translated(shift);
    const QPainterPath lid = Rounded(top, 5);
    Plating(lid, top, QColor(236, 236, 238), QColor(150, 150, 156));
    Brush(lid, top, Qt::Horizontal);
    FParts.setPen(QPen(QColor(255, 255, 255, 120), 1));
    FParts.setBrush(Qt::NoBrush);
    FParts.drawRoundedRect(top.adjusted(2.5, 2.5, -2.5, -2.5), 3.5, 3.5);
    FParts.setPen(Qt::NoPen);
    FParts.setBrush(QColor(30, 30, 34));
    FParts.drawEllipse(top.topLeft() + QPointF(6, 6), 1.6, 1.6);
    QFont font("DejaVu Sans Condensed");
    font.setPixelSize(9);
    font.setBold(true);
    FParts.setFont(font);
    FParts.setPen(QColor(34, 34, 40, 230));
    const double pitch = 11;
    // The lines are centred on the lid, 11 px apart. With two lines, the first row covers centre -
    // 11 to centre, and the second covers centre to centre + 11.
    const double first = top.center().y() - pitch * marking.size() / 2;
    for (int i = 0; i < marking.size(); ++i)
        FParts.drawText(QRectF(top.left(), first + i * pitch, top.width(), pitch), Qt::AlignCenter, marking[i]);
}
