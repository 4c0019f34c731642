#pragma once
// In the start-up benchmark's own build of the program: a line to standard
// output once the main window has painted its first frame, and another once
// the help window has, each with the monotonic clock in nanoseconds and the
// peak resident memory in KiB so far, and then the end of the run.
// bench_startup reads these lines; the shipped program has none of this.

#include <QObject>

class TStartupReport : public QObject
{
public:
    void Install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoopIdle();
    static void Report(const char *moment);

    bool FMainPainted = false;
    bool FMainReported = false;
    bool FHelpPainted = false;
    bool FHelpReported = false;
};
