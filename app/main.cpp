#include "app/DesktopSession.h"
#include "app/MainForm.h"

#include "platform/FontSubstitutes.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    TDesktopSession::Prepare();
    // The program reads no command line; Qt would take its own options from it.
    static char fallbackName[] = "rxline-setup";
    char *programName[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int argumentCount = 1;
    QApplication application(argumentCount, programName);
    TDesktopSession::Settle();
    QApplication::setApplicationName(QStringLiteral("Setup"));
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();

    TMainForm mainForm;
    mainForm.show();
    application.exec();
    return 0;
}
