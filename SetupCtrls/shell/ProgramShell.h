#pragma once
// The shell every card's program runs in, so that its main.cpp only names the
// program and its main window: the command line, the desktop it is started
// on, the fonts the layouts were designed with, and the run itself.

#include "SetupCtrls/ProgramInfo.h"
#include "SetupCtrls/SetupMainForm.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

/// Runs one card's program from its `main()`.
///
/// ```
/// int main(int argc, char *argv[])
/// {
///     return TProgramShell(argc, argv, Program).Run<TMainForm>();
/// }
/// ```
class TProgramShell
{
public:
    /// Keeps the command line and the program's identity; reads nothing yet.
    TProgramShell(int argc, char *argv[], TProgramInfo program);
    ~TProgramShell();

    /// Reads the command line; unless it asks for help, the version or is
    /// faulty, opens the display, makes the main window TForm (a
    /// TSetupMainForm) and runs until it closes.  The exit code: 0 after a
    /// run, --help or --version, 1 when no display could be opened, 2 for a
    /// faulty command line.
    template <class TForm>
    int Run()
    {
        return Run([] { return std::make_unique<TForm>(); });
    }
    /// Run() with the main window made by MakeForm once the application
    /// object exists.
    int Run(const std::function<std::unique_ptr<TSetupMainForm>()> &makeForm);

private:
    int RunWindows(const QStringList &qtArguments, const std::function<std::unique_ptr<TSetupMainForm>()> &makeForm);

    int FCount;
    char **FArguments;
    TProgramInfo FProgram;
    // QApplication keeps references to its argument count and vector.
    int FQtCount = 0;
    std::vector<QByteArray> FQtArgumentBytes;
    std::vector<char *> FQtArguments;
};
