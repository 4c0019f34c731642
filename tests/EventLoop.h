#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

// Runs a real event loop until done() holds or ms have passed.  The
// application's idle event comes only from a loop that waits for events,
// which QTest::qWait never does.
inline void RunEventLoopFor(int ms, const std::function<bool()> &done)
{
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > ms)
            loop.quit();
    });
    poll.start(10);
    loop.exec();
}
