#include "SetupCtrls/AccessibleNotice_p.h"

#include <QAccessible>

TAccessibleNotice::TListener &TAccessibleNotice::Listener()
{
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

void TAccessibleNotice::CheckedChanged(QObject *control)
{
    if (!Wanted())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(control, changed);
    Send(&event);
}

void TAccessibleNotice::ValueChanged(QObject *control)
{
    if (!Wanted())
        return;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        return;
    QAccessibleValueChangeEvent event(control, accessible->text(QAccessible::Value));
    Send(&event);
    QAccessibleEvent description(control, QAccessible::DescriptionChanged);
    Send(&description);
}
