/*
 * Builds four-point trace paths. Across runs level to bendX, then diagonally at 45 degrees, then
 * level into the target; Corner chamfers a single turn; Down is Across with x and y swapped.
 */
#include "resources/render/Route.h"

#include <algorithm>
#include <cmath>

namespace {

QPointF Transposed(QPointF p)
{
    return {p.y(), p.x()};
}

} // namespace

QPolygonF TRoute::Across(QPointF from, QPointF to, double bendX)
{
    const double rise = std::abs(to.y() - from.y());
    const double direction = to.x() >= bendX ? 1.0 : -1.0;
    // From (0,0) to (50,10) with bendX 20: rise 10, so the diagonal ends at x = 30.
    const double diagonalEnd = bendX + direction * rise;
    // A diagonal that would overshoot the target meets it head on instead.
    const double landX = direction > 0 ? std::min(diagonalEnd, to.x()) : std::max(diagonalEnd, to.x());
    return QPolygonF({from, {bendX, from.y()}, {landX, to.y()}, to});
}

QPolygonF TRoute::Corner(QPointF from, QPointF to, double chamfer)
{
    // The chamfer shrinks to the vertical distance, so the cut never passes the target's y.
    const double cut = std::min(chamfer, std::abs(to.y() - from.y()));
    const double dx = to.x() >= from.x() ? cut : -cut;
    const double dy = to.y() >= from.y() ? cut : -cut;
    return QPolygonF({from, {to.x() - dx, from.y()}, {to.x(), from.y() + dy}, to});
}

QPolygonF TRoute::Down(QPointF from, QPointF to, double bendY)
{
    QPolygonF path = Across(Transposed(from), Transposed(to), bendY);
    std::transform(path.begin(), path.end(), path.begin(), Transposed);
    return path;
}
