/*
 * Turns changes in the controls into Qt accessibility events, which go either to a test listener
 * or to the platform's bridge. Each public notice first asks Wanted. With no listener and
 * accessibility inactive, no event is built at all. Otherwise the notice makes a state, value or
 * name event and passes it through Send. An announcement instead writes its message into a spoken
 * notice tied to the control and reports that notice as shown, so that a screen reader reads it
 * wherever the focus is.
 */
#include "SetupCtrls/AccessibleNotice_p.h"

#include "SetupCtrls/SpokenNotice_p.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>

TAccessibleNotice::TListener &TAccessibleNotice::Listener()
{
    // A function-local static is built on first use, so it exists before any notice is sent.
    static TListener listener;
    return listener;
}

void TAccessibleNotice::SetListener(TListener listener)
{
    Listener() = std::move(listener);
}

bool TAccessibleNotice::Wanted()
{
    return Listener() || QAccessible::isActive();
}

void TAccessibleNotice::Send(QAccessibleEvent *event)
{
    if (Listener())
        Listener()(event);
    else
        QAccessible::updateAccessibility(event);
}

void TAccessibleNotice::StatesChanged(QObject *control, const QAccessible::State &changed)
{
    if (!Wanted())
        return;
    QAccessibleStateChangeEvent event(control, changed);
    Send(&event);
}

void TAccessibleNotice::CheckedChanged(QObject *control)
{
    // Only the checked bit is set, so the event tells the bridge that just that state may differ.
    QAccessible::State changed;
    changed.checked = true;
    StatesChanged(control, changed);
}

void TAccessibleNotice::ValueChanged(QObject *control)
{
    if (!Wanted())
        return;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    // A control for which Qt gives no interface has no value text to send, so it is skipped.
    if (!accessible)
        return;
    QAccessibleValueChangeEvent event(control, accessible->text(QAccessible::Value));
    Send(&event);
}

void TAccessibleNotice::NameChanged(QObject *control)
{
    if (!Wanted())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    Send(&event);
}

void TAccessibleNotice::PopupStateChanged(QObject *control)
{
    QAccessible::State changed;
    changed.checked = true;
    changed.expanded = true;
    changed.collapsed = true;
    StatesChanged(control, changed);
}

void TAccessibleNotice::AnnounceName(QWidget *control)
{
    if (!Wanted())
        return;
    if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control))
        Announce(control, accessible->text(QAccessible::Name));
}

void TAccessibleNotice::AnnounceNameAndValue(QWidget *control)
{
    if (!Wanted())
        return;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        return;
    // With an empty value only the name is spoken, so the screen reader never says a name followed
    // by a bare comma.
    const QString name = accessible->text(QAccessible::Name);
    const QString value = accessible->text(QAccessible::Value);
    //: What a screen reader says of a changed control: its name, then its
    //: value, as in "TST/BEN jumper, on BEN".
    Announce(control,
             value.isEmpty() ? name : QCoreApplication::translate("TAccessibleNotice", "%1, %2").arg(name, value));
}

// Each message is reported as a notice shown anew, so one that repeats the
// last is spoken again too.
void TAccessibleNotice::Announce(QWidget *control, const QString &message)
{
    // An empty text would be a silent show, so nothing is sent.
    if (message.isEmpty())
        return;
    TSpokenNotice *notice = TSpokenNotice::For(control);
    notice->SetText(message);
    QAccessibleEvent event(notice, QAccessible::ObjectShow);
    Send(&event);
}
