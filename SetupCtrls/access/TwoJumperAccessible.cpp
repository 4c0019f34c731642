#include "SetupCtrls/access/TwoJumperAccessible_p.h"

#include "SetupCtrls/TwoJumper.h"

TTwoJumperAccessible::TTwoJumperAccessible(TTwoJumper *jumper)
    : TJumperAccessible(jumper, QAccessible::CheckBox, toggleAction())
{ }

QAccessible::State TTwoJumperAccessible::state() const
{
    QAccessible::State result = TJumperAccessible::state();
    result.checkable = true;
    result.checked = static_cast<const TTwoJumper *>(widget())->Closed();
    return result;
}

// Read by whoever says what the drawing shows; a check box passes on no value.
QString TTwoJumperAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Value)
        return TJumperAccessible::text(kind);
    if (static_cast<const TTwoJumper *>(widget())->Closed())
        //: A two-pin jumper with its cap on, as in "IEN jumper installed".
        return TTwoJumper::tr("installed");
    //: A two-pin jumper without its cap, as in "IEN jumper not installed".
    return TTwoJumper::tr("not installed");
}

QString TTwoJumperAccessible::PlainName() const
{
    return TTwoJumper::tr("Two-pin jumper");
}
