#include "cards/rxline-12a/MainForm.h"

#include "platform/FontSubstitutes.h"
#include "platform/NoCommandLine.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    TNoCommandLine commandLine(argc, argv, "rxline-12a-setup");
    QApplication application(commandLine.Count(), commandLine.Arguments());
    QApplication::setApplicationName(QStringLiteral("Setup"));
    QApplication::setApplicationVersion(QStringLiteral(RXLINE_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();

    TMainForm mainForm;
    mainForm.show();
    application.exec();
    return 0;
}
