// The program as shipped, plus the report of its start-up moments that
// bench_startup reads.

#include "app/MainForm.h"
#include "bench/StartupReport.h"

#include "platform/FontSubstitutes.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Setup"));
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();

    TStartupReport startupReport;
    startupReport.Install();
    TMainForm mainForm;
    mainForm.show();
    application.exec();
    return 0;
}
