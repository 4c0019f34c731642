/*
 * Supplies the shared geometry for parts: shadows are filled on the shadow layer, offset further
 * for taller parts. A tall part is modelled by leaning its top away from the photograph's centre
 * and sweeping its footprint toward that top.
 */
#include "resources/render/LayerPainter.h"

#include <cmath>

namespace {

// The centre of the 600 x 418 photograph.
const QPointF CameraAxis(300, 209);

}

TLayerPainter::TLayerPainter(QPainter &parts, QPainter &shadows, unsigned seed)
    : FParts(parts)
    , FRandom(seed)
    , FShadows(shadows)
{ }

void TLayerPainter::Shadow(const QPainterPath &outline, double height, int alpha)
{
    FShadows.save();
    // The offset grows with height, down and to the right; for example, height 10 moves the shadow
    // by (3.0, 4.0).
    FShadows.translate(0.24 * height + 0.6, 0.32 * height + 0.8);
    FShadows.fillPath(outline, QColor(0, 0, 0, alpha));
    FShadows.restore();
}

QPointF TLayerPainter::Lean(QPointF base, double height)
{
    // For a base at (500, 209) and a height of 20, the offset is (200, 0) * 0.012, so the top
    // appears at (502.4, 209).
    return base + (base - CameraAxis) * (height * 0.0006);
}

QPainterPath TLayerPainter::Swept(const QPainterPath &foot, QPointF shift)
{
    // Two copies per pixel of shift: a shift of length 2.4 gives 1 + ceil(4.8) = 6 steps, one
    // every 0.4 px, which leaves no gaps in the union; a zero shift gives one step and returns the
    // footprint.
    const int steps = 1 + static_cast<int>(std::ceil(std::hypot(shift.x(), shift.y()) * 2));
    QPainterPath swept = foot;
    for (int i = 1; i <= steps; ++i)
        swept = swept.united(foot.translated(shift * (static_cast<double>(i) / steps)));
    return swept;
}

QPainterPath TLayerPainter::Rounded(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}
