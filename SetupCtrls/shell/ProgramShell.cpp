#include "SetupCtrls/ProgramShell.h"

#include "SetupCtrls/access/AccessibleFactory_p.h"
#include "SetupCtrls/shell/CommandLine_p.h"
#include "SetupCtrls/shell/DesktopSession_p.h"
#include "platform/FontSubstitutes.h"

#include <QApplication>
#include <cstdio>

namespace {

const int FaultyCommandLine = 2;

} // namespace

TProgramShell::TProgramShell(int argc, char *argv[], TProgramInfo program)
    : FCount(argc)
    , FArguments(argv)
    , FProgram(std::move(program))
{ }

TProgramShell::~TProgramShell() = default;

int TProgramShell::Run(const std::function<std::unique_ptr<TSetupMainForm>()> &makeForm)
{
    QStringList arguments;
    for (int i = 0; i < FCount; ++i)
        arguments << QString::fromLocal8Bit(FArguments[i]);
    const TCommandLine commandLine(FProgram, arguments);
    switch (commandLine.Request()) {
    case TCommandLine::crHelp:
    case TCommandLine::crVersion: std::fputs(commandLine.Text().toLocal8Bit().constData(), stdout); return 0;
    case TCommandLine::crFault:
        std::fputs(commandLine.Text().toLocal8Bit().constData(), stderr);
        return FaultyCommandLine;
    case TCommandLine::crRun: break;
    }
    TDesktopSession::Prepare(FProgram, commandLine.NamesXDisplay());
    return RunWindows(commandLine.QtArguments(), makeForm);
}

int TProgramShell::RunWindows(const QStringList &qtArguments,
                              const std::function<std::unique_ptr<TSetupMainForm>()> &makeForm)
{
    for (const QString &argument : qtArguments)
        FQtArgumentBytes.push_back(argument.toLocal8Bit());
    for (QByteArray &argument : FQtArgumentBytes)
        FQtArguments.push_back(argument.data());
    FQtArguments.push_back(nullptr);
    FQtCount = static_cast<int>(FQtArgumentBytes.size());

    QApplication application(FQtCount, FQtArguments.data());
    TDesktopSession::Settle(FProgram);
    // Message boxes take the program's name as their caption.
    QApplication::setApplicationName(QStringLiteral("Setup"));
    QApplication::setApplicationVersion(FProgram.Version);
    // The support windows stay open when the main window closes, and
    // closing the main window is what ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();
    // Before the first control is built, so a screen reader finds them all,
    // and after the application object: Qt asks the factory installed last
    // first, and the one QApplication installs for Qt's own widgets would
    // otherwise describe a radio panel's list.
    TAccessibleFactory::Install();

    const std::unique_ptr<TSetupMainForm> mainForm = makeForm();
    mainForm->SetProgram(FProgram);
    mainForm->show();
    return QApplication::exec();
}
