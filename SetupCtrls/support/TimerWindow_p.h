#pragma once
// The support component's hidden timer carrier.  Each tick runs OnTimer inside
// the standard exception guard, so no exception leaves the event loop's
// dispatch.

#include <QObject>
#include <functional>

class TTimerWindow : public QObject
{
    Q_OBJECT
public:
    explicit TTimerWindow(QObject *parent);
    ~TTimerWindow() override;

    const std::function<void()> &OnTimer() const { return FOnTimer; }
    void SetOnTimer(std::function<void()> value) { FOnTimer = std::move(value); }

    // False when the system refuses the timer.
    bool Start(int intervalMs);
    void Stop();
    bool Active() const { return FTimerId != 0; }

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // The tests' seam, defined only in their sources: it makes every later
    // Start fail, as on a system out of timers.
    friend class TTimerWindowTestAccess;

    int FTimerId = 0;
    bool FRefused = false;
    bool FInTick = false;
    std::function<void()> FOnTimer;
};
