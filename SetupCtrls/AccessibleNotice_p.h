#pragma once
// Tells assistive tools of a change in a control.  With accessibility off,
// the default, nothing is built or sent.

#include <functional>

class QAccessibleEvent;
class QObject;

class TAccessibleNotice
{
public:
    // The control's checked state may have changed.
    static void CheckedChanged(QObject *control);
    // The control's value changed, and its description with it.
    static void ValueChanged(QObject *control);

private:
    // Receives the notices in place of the platform's bridge.  Only tests set
    // it: an offscreen platform has no bridge, so Qt would drop every notice.
    friend class TAccessibleNoticeTestAccess;
    using TListener = std::function<void(QAccessibleEvent *event)>;
    static void SetListener(TListener listener);

    static bool Wanted();
    static void Send(QAccessibleEvent *event);
    static TListener &Listener();
};
