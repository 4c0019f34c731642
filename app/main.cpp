#include "app/DesktopSession.h"
#include "app/MainForm.h"

#include "platform/FontSubstitutes.h"
#include "platform/NoCommandLine.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    TDesktopSession::Prepare();
    TNoCommandLine commandLine(argc, argv, "rxline-setup");
    QApplication application(commandLine.Count(), commandLine.Arguments());
    TDesktopSession::Settle();
    QApplication::setApplicationName(QStringLiteral("Setup"));
    QApplication::setApplicationVersion(QStringLiteral(RXLINE_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();

    TMainForm mainForm;
    mainForm.show();
    application.exec();
    return 0;
}
