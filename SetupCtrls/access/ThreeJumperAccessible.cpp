#include "SetupCtrls/access/ThreeJumperAccessible_p.h"

#include "SetupCtrls/ThreeJumper.h"

#include <QLabel>

TThreeJumperAccessible::TThreeJumperAccessible(TThreeJumper *jumper)
    : TJumperAccessible(jumper, QAccessible::Button, pressAction())
{ }

QString TThreeJumperAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Value ? Position() : TJumperAccessible::text(kind);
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
    if (const QLabel *label = jumper->LabelAtCap())
        //: A screen reader's state of a three-pin jumper. %1 is the label of the position it is in, such as "BEN".
        return TThreeJumper::tr("on %1").arg(label->text());
    //: A screen reader's state of a three-pin jumper whose positions have no labels.
    return jumper->JumperState() == jsLeft ? TThreeJumper::tr("on pins 1 and 2") : TThreeJumper::tr("on pins 2 and 3");
}
