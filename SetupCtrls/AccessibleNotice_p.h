#pragma once
// Tells assistive tools of a change in a control.  With accessibility off,
// the default, nothing is built or sent.

#include <QAccessible>
#include <functional>

class QWidget;

class TAccessibleNotice
{
public:
    // The control's checked state may have changed.
    static void CheckedChanged(QObject *control);
    // The control's value changed.  No description change goes with it, even
    // where the description says the value: Qt 6.4's bridge would send the
    // object in place of the text, which screen readers cannot speak.
    static void ValueChanged(QObject *control);
    // The control's name changed, as a ring's does with its setting.
    static void NameChanged(QObject *control);
    // The control's popup opened or closed, and so its checked and expanded
    // states may have changed.
    static void PopupStateChanged(QObject *control);
    // Has a screen reader speak the control's name, or its name and value,
    // wherever the focus is: for a change that the focused control does not
    // report itself.
    static void AnnounceName(QWidget *control);
    static void AnnounceNameAndValue(QWidget *control);

private:
    // Receives the notices in place of the platform's bridge.  Only tests set
    // it: an offscreen platform has no bridge, so Qt would drop every notice.
    friend class TAccessibleNoticeTestAccess;
    using TListener = std::function<void(QAccessibleEvent *event)>;
    static void SetListener(TListener listener);

    static bool Wanted();
    static void Send(QAccessibleEvent *event);
    static void StatesChanged(QObject *control, const QAccessible::State &changed);
    static void Announce(QWidget *control, const QString &message);
    static TListener &Listener();
};
