#pragma once
// The command line of a card's program, read before any display is opened,
// so that --help, --version and a mistyped option need none.  Besides its
// own two options the program takes the few of Qt's that a user may want
// (platform, X display, style, right-to-left layout) and hands exactly those
// to Qt; anything else is refused rather than passed on.

#include "SetupCtrls/ProgramInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

/// One program's command line, parsed.
///
/// Options take one dash or two (`-platform xcb`, `--platform=xcb`), as Qt's
/// own do.  The program takes no other arguments.
class TCommandLine
{
    Q_DECLARE_TR_FUNCTIONS(TCommandLine)

public:
    /// What the command line asks for.
    enum TRequest {
        crRun, ///< open the windows
        crHelp, ///< print the usage on standard output and end with code 0
        crVersion, ///< print the name and version on standard output and end with code 0
        crFault ///< print Text() on standard error and end with code 2
    };

    /// Parses Arguments, the program's own name first, for Program.
    TCommandLine(const TProgramInfo &program, const QStringList &arguments);

    /// What the command line asks for; help goes before version, a fault
    /// before both.
    TRequest Request() const { return FRequest; }
    /// The usage, the version line or the one line naming the fault, each
    /// ending in a line break; empty when the program is to run.
    const QString &Text() const { return FText; }
    /// The arguments for QApplication: the program's own name, then the Qt
    /// options given, in the one-dash form Qt reads.
    QStringList QtArguments() const;
    /// Whether an X display was named with -display.
    bool NamesXDisplay() const { return FParser.isSet(FDisplay); }

private:
    void Describe(const TProgramInfo &program);
    QString Usage(const TProgramInfo &program) const;
    void Decide(const TProgramInfo &program, bool parsed);

    QCommandLineParser FParser;
    QCommandLineOption FHelp;
    QCommandLineOption FVersion;
    QCommandLineOption FPlatform;
    QCommandLineOption FDisplay;
    QCommandLineOption FStyle;
    QCommandLineOption FReverse;
    QString FProgramPath;
    TRequest FRequest = crRun;
    QString FText;
};
