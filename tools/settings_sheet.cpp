// Saves the settings sheet of the main window, as it starts and with both
// settings changed, into the given folder, for looking at.
// Usage: settings_sheet FOLDER [pdf|png]

#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"
#include "SetupCtrls/sheet/SheetCommands_p.h"
#include "app/MainForm.h"
#include "platform/Application.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: settings_sheet FOLDER [pdf|png]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("pdf");
    TMainForm form;
    TApplication::Instance()->SetOnIdle(nullptr);
    form.show();
    QCoreApplication::processEvents();
    form.SetSup->CreateSupportWindows();
    auto *commands = form.findChild<TSheetCommands *>();
    if (!commands)
        return 1;
    const QString first = folder.filePath(QStringLiteral("sheet-first.") + suffix);
    const QString changed = folder.filePath(QStringLiteral("sheet-changed.") + suffix);
    if (!commands->SaveTo(first))
        return 1;
    // The lists follow their drawings.
    form.findChild<TThreeJumper *>(QStringLiteral("ClockJumper"))->SetJumperState(jsRight);
    form.findChild<TTwoJumper *>(QStringLiteral("Slot8Jumper"))->SetClosed(true);
    if (!commands->SaveTo(changed))
        return 1;
    std::printf("%s\n%s\n", qPrintable(first), qPrintable(changed));
    return 0;
}
