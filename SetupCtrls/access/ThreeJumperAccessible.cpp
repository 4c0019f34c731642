#include "SetupCtrls/access/ThreeJumperAccessible_p.h"

#include "SetupCtrls/ThreeJumper.h"

#include <QLabel>

namespace {

// The side of the drawing, on screen, that the first two pins of the sketch
// face: the cap in jsLeft covers that end, in jsRight the other.
QPoint FirstPairSide(TOrientationType orientation)
{
    switch (orientation) {
    case otUp: return {-1, 0};
    case otDown: return {1, 0};
    case otLeft: return {0, 1};
    case otRight: break;
    }
    return {0, -1};
}

} // namespace

TThreeJumperAccessible::TThreeJumperAccessible(TThreeJumper *jumper)
    : TJumperAccessible(jumper, QAccessible::Button, pressAction())
{ }

QString TThreeJumperAccessible::text(QAccessible::Text kind) const
{
    const QString result = TJumperAccessible::text(kind);
    const bool position = kind == QAccessible::Value || (kind == QAccessible::Description && result.isEmpty());
    return position ? Position() : result;
}

QString TThreeJumperAccessible::PlainName() const
{
    return TThreeJumper::tr("Three-pin jumper");
}

QString TThreeJumperAccessible::Position() const
{
    const auto *jumper = static_cast<const TThreeJumper *>(widget());
    if (jumper->JumperState() == jsOpen)
        //: A screen reader's state of a three-pin jumper that bridges no pins.
        return TThreeJumper::tr("open");
    if (const QLabel *label = LabelAtCap())
        //: A screen reader's state of a three-pin jumper. %1 is the label of the position it is in, such as "BEN".
        return TThreeJumper::tr("on %1").arg(label->text());
    //: A screen reader's state of a three-pin jumper whose positions have no labels.
    return jumper->JumperState() == jsLeft ? TThreeJumper::tr("on pins 1 and 2") : TThreeJumper::tr("on pins 2 and 3");
}

// The label that stands at the end of the drawing where the cap sits.
const QLabel *TThreeJumperAccessible::LabelAtCap() const
{
    const auto *jumper = static_cast<const TThreeJumper *>(widget());
    QPoint side = FirstPairSide(jumper->Orientation());
    if (jumper->JumperState() == jsRight)
        side = -side;
    const QPoint centre = jumper->geometry().center();
    for (const QLabel *label : Labels(jumper)) {
        const QPoint offset = label->geometry().center() - centre;
        if (offset.x() * side.x() + offset.y() * side.y() > 0)
            return label;
    }
    return nullptr;
}
