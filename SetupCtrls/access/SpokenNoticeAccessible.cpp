/*
 * Exposes a spoken notice as a childless notification named by its text, parented to its parent
 * object's interface.
 */
#include "SetupCtrls/access/SpokenNoticeAccessible_p.h"

#include "SetupCtrls/SpokenNotice_p.h"

TSpokenNoticeAccessible::TSpokenNoticeAccessible(TSpokenNotice *notice)
    : QAccessibleObject(notice)
{ }

QAccessibleInterface *TSpokenNoticeAccessible::parent() const
{
    // With no object left, it reports no parent.
    return object() ? QAccessible::queryAccessibleInterface(object()->parent()) : nullptr;
}

QString TSpokenNoticeAccessible::text(QAccessible::Text kind) const
{
    const auto *notice = static_cast<const TSpokenNotice *>(object());
    return notice && kind == QAccessible::Name ? notice->Text() : QString();
}

// Never drawn, so never a thing to find on the screen or to focus.
QAccessible::State TSpokenNoticeAccessible::state() const
{
    // Starts from a default state, so every flag but these two is clear.
    QAccessible::State result;
    result.invisible = true;
    result.offscreen = true;
    return result;
}
