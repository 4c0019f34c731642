/*
 * Describes a two-pin jumper to assistive tools as a check box whose click action toggles it.
 */
#include "SetupCtrls/TwoJumperAccessible_p.h"

#include "SetupCtrls/TwoJumper.h"

TTwoJumperAccessible::TTwoJumperAccessible(TTwoJumper *jumper)
    : TJumperAccessible(jumper, QAccessible::CheckBox, toggleAction())
{ }

QAccessible::State TTwoJumperAccessible::state() const
{
    QAccessible::State result = TJumperAccessible::state();
    result.checkable = true;
    // The cast holds because the constructor accepts only a TTwoJumper. Checked follows Closed.
    result.checked = static_cast<const TTwoJumper *>(widget())->Closed();
    return result;
}

QString TTwoJumperAccessible::PlainName() const
{
    return TTwoJumper::tr("Two-pin jumper");
}
