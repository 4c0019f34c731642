#pragma once
// The application-wide services the components expect of their toolkit: an
// idle event raised each time the event queue has run empty, and the standard
// report of an exception that reached an event handler.

#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

using TIdleEvent = std::function<void(QObject *sender, bool &done)>;

class TApplication : public QObject
{
    Q_OBJECT
public:
    static TApplication *Instance();

    // Assigning or clearing the handler is safe from inside the handler itself.
    const TIdleEvent &OnIdle() const { return FOnIdle; }
    void SetOnIdle(TIdleEvent value) { FOnIdle = std::move(value); }

    // Shows the exception's message in a message box; never throws.
    static void ShowException(const std::exception &error);

    // Runs Action and reports any exception it raises, so that none leaves an
    // event handler.
    template <typename Action>
    static void Guarded(Action &&action)
    {
        try {
            action();
        } catch (const std::exception &error) {
            ShowException(error);
        } catch (...) {
            ShowException(std::runtime_error("Unknown error"));
        }
    }

    // Raises an event: calls Handler, when one is assigned, with Args, through
    // the guard above.  The handler is copied first, so that it may replace or
    // clear the event it was raised from.
    template <typename Handler, typename... Args>
    static void Raise(const Handler &handler, Args &&...args)
    {
        if (!handler)
            return;
        const Handler raised = handler;
        Guarded([&] { raised(std::forward<Args>(args)...); });
    }

    // Raises an event and then emits the signal that goes with it: Handler
    // runs first, as above, then EmitSignal, unless the handler has destroyed
    // Sender.  An exception from a slot connected directly gets the same
    // report as one from the handler, and the program goes on.
    template <typename EmitSignal, typename Handler, typename... Args>
    static void RaiseWithSignal(QObject *sender, EmitSignal &&emitSignal, const Handler &handler, Args &&...args)
    {
        const QPointer<QObject> alive(sender);
        Raise(handler, std::forward<Args>(args)...);
        if (alive)
            Guarded(std::forward<EmitSignal>(emitSignal));
    }

private:
    explicit TApplication(QObject *parent);
    void RaiseIdle();

    TIdleEvent FOnIdle;
};
