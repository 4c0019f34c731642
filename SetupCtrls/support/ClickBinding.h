#pragma once
// A button's one click handler, held as an event that can be given, replaced
// and cleared like any other: giving a button a handler replaces the one it
// had, it never adds a second.  The button is the handler's Sender.

#include "SetupCtrls/SetupTypes.h"

#include <QObject>

class QAbstractButton;

/// The one click handler of a button, raised with the button as Sender.
class TClickBinding : public QObject
{
    Q_OBJECT
public:
    /// Gives Button Handler as its click handler, in place of the one it had;
    /// an empty Handler leaves the button with none.  An exception from the
    /// handler gets the standard report.
    static void SetOnClick(QAbstractButton *button, TNotifyEvent handler);
    /// The click handler Button has; empty when it has none.
    static TNotifyEvent OnClick(const QAbstractButton *button);

private:
    explicit TClickBinding(QAbstractButton *button);
    static TClickBinding *Of(const QAbstractButton *button);
    void Clicked();

    TNotifyEvent FOnClick;
};
