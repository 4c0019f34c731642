/*
 * Tracks the pointer from a ring to a popup by reading the cursor every 10 ms once Follow starts.
 * Follow stores the hull of both rectangles and the pointer's summed x and y distance to the
 * popup. Each Look emits Arrived inside the popup, stops silently back on the ring, and emits
 * Strayed once the pointer leaves the hull or goes GraceMs without coming nearer.
 */
#include "SetupCtrls/board/PointerPath_p.h"

#include <QCursor>

#include <algorithm>

namespace {

// Often enough that a pointer moving fast is seen on its way.
const int LookIntervalMs = 10;

// The z component of (a-o) x (b-o), zero for collinear points; widened to qint64 before
// multiplying so screen-sized differences cannot overflow int.
qint64 Cross(const QPoint &o, const QPoint &a, const QPoint &b)
{
    return qint64(a.x() - o.x()) * (b.y() - o.y()) - qint64(a.y() - o.y()) * (b.x() - o.x());
}

// Steps from Value into [Low, High]; zero inside.
int Outside(int value, int low, int high)
{
    return value < low ? low - value : value > high ? value - high : 0;
}

} // namespace

TPointerPath::TPointerPath(QObject *parent)
    : QObject(parent)
{
    FTimer.setInterval(LookIntervalMs);
    connect(&FTimer, &QTimer::timeout, this, &TPointerPath::Look);
}

// The hull of the eight corners, by Andrew's monotone chain.
QPolygon TPointerPath::Between(const QRect &ring, const QRect &popup)
{
    QList<QPoint> corners{ring.topLeft(),  ring.topRight(),  ring.bottomRight(),  ring.bottomLeft(),
                          popup.topLeft(), popup.topRight(), popup.bottomRight(), popup.bottomLeft()};
    std::sort(corners.begin(), corners.end(),
              [](const QPoint &a, const QPoint &b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    QPolygon hull;
    // One pass builds a chain over the corners left to right, the other over them reversed; each
    // drops its last point, which the other chain starts with. A turn of zero or less pops the
    // middle point, leaving out collinear corners.
    for (int pass = 0; pass < 2; ++pass) {
        const qsizetype start = hull.size();
        for (const QPoint &corner : corners) {
            while (hull.size() >= start + 2 && Cross(hull[hull.size() - 2], hull.last(), corner) <= 0)
                hull.removeLast();
            hull.append(corner);
        }
        hull.removeLast();
        std::reverse(corners.begin(), corners.end());
    }
    return hull;
}

bool TPointerPath::Follow(const QRect &from, const QRect &to, const QPoint &pointer)
{
    Stop();
    FArea = Between(from, to);
    // Stop has already run, so a refused call also ends any earlier follow.
    if (!FArea.containsPoint(pointer, Qt::OddEvenFill))
        return false;
    FFrom = from;
    FTo = to;
    FDistance = Outside(pointer.x(), to.left(), to.right()) + Outside(pointer.y(), to.top(), to.bottom());
    FSinceNearer.start();
    FTimer.start();
    return true;
}

void TPointerPath::Stop()
{
    FTimer.stop();
}

bool TPointerPath::CameNearer(const QPoint &pointer)
{
    const int distance = Outside(pointer.x(), FTo.left(), FTo.right()) + Outside(pointer.y(), FTo.top(), FTo.bottom());
    if (distance >= FDistance)
        return false;
    FDistance = distance;
    return true;
}

// Back on the ring, the pointer is the ring's again: it leaves it anew.
void TPointerPath::Look()
{
    const QPoint pointer = QCursor::pos();
    if (FTo.contains(pointer)) {
        Stop();
        emit Arrived();
    } else if (FFrom.contains(pointer)) {
        Stop();
    } else if (CameNearer(pointer) && FArea.containsPoint(pointer, Qt::OddEvenFill)) {
        FSinceNearer.restart();
    } else if (Strays(pointer)) {
        Stop();
        emit Strayed();
    }
}

bool TPointerPath::Strays(const QPoint &pointer) const
{
    return !FArea.containsPoint(pointer, Qt::OddEvenFill) || FSinceNearer.elapsed() >= GraceMs;
}
