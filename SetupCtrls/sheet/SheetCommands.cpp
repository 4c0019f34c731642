#include "SetupCtrls/sheet/SheetCommands_p.h"

#include "SetupCtrls/SettingsSheet.h"
#include "SetupCtrls/SetupSupporter.h"
#include "SetupCtrls/SheetFile.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <utility>

namespace {

// Restores a flag however the command ends.
class TBusyGuard
{
public:
    explicit TBusyGuard(bool &busy)
        : FBusy(busy)
    {
        FBusy = true;
    }
    ~TBusyGuard() { FBusy = false; }
    TBusyGuard(const TBusyGuard &) = delete;
    TBusyGuard &operator=(const TBusyGuard &) = delete;

private:
    bool &FBusy;
};

} // namespace

TSheetCommands::TSheetCommands(QMenu *fileMenu, QWidget *mainWindow, TSetupSupporter *supporter)
    : QObject(fileMenu)
    , FMainWindow(mainWindow)
    , FSupporter(supporter)
    , FLastFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    const QList<QAction *> entries = fileMenu->actions();
    QAction *before = entries.isEmpty() ? nullptr : entries.last();
    //: File menu entry. The settings sheet is one page listing every setting with
    //: its chosen entry and the drawing of its jumper.
    FPrintAction = AddAction(fileMenu, before, tr("&Print Settings Sheet\u2026"), QKeySequence::Print,
                             QStringLiteral("PrintSettingsSheet"));
    //: File menu entry: writes the settings sheet to a PDF or PNG file.
    FSaveAction = AddAction(fileMenu, before, tr("&Save Settings Sheet\u2026"), QKeySequence::Save,
                            QStringLiteral("SaveSettingsSheet"));
    fileMenu->insertSeparator(before);
    connect(FPrintAction, &QAction::triggered, this, &TSheetCommands::Print);
    connect(FSaveAction, &QAction::triggered, this, &TSheetCommands::Save);
}

// The shortcuts reach the commands from the popups and the support windows
// too, where the settings are made.
QAction *TSheetCommands::AddAction(QMenu *menu, QAction *before, const QString &text, const QKeySequence &keys,
                                   const QString &name)
{
    auto *action = new QAction(text, menu);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::ApplicationShortcut);
    menu->insertAction(before, action);
    return action;
}

void TSheetCommands::Print()
{
    if (FBusy || !FMainWindow || !FSupporter)
        return;
    const TBusyGuard guard(FBusy);
    QPrinter printer(QPrinter::HighResolution);
    // Without a printer of its own the page is the locale's.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setPageSize(TSheetFile::LocalePageSize());
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(TSheetFile::Margins(), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, FMainWindow);
    //: Title of the print dialog, and of the message when printing fails.
    dialog.setWindowTitle(tr("Print Settings Sheet"));
    if (dialog.exec() != QDialog::Accepted || !FMainWindow || !FSupporter)
        return;
    const QString failure = TSheetFile::Print(TSettingsSheet(FMainWindow, *FSupporter), printer);
    const QString target = printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
    //: %1 is the printer's name, or the file the printer writes.
    if (!failure.isEmpty())
        ReportFailure(tr("The settings sheet could not be printed on \u201c%1\u201d.").arg(target), failure,
                      tr("Print Settings Sheet"));
}

void TSheetCommands::Save()
{
    if (FBusy || !FMainWindow || !FSupporter)
        return;
    const TBusyGuard guard(FBusy);
    //: The file name a settings sheet is first offered under.
    const QString offered = QDir(FLastFolder).filePath(tr("settings-sheet.pdf"));
    //: Title of the save dialog, and of the message when saving fails.
    const QString fileName = QFileDialog::getSaveFileName(FMainWindow, tr("Save Settings Sheet"), offered,
                                                          //: The save dialog's file types; keep ";;" and
                                                          //: the patterns in parentheses as they are.
                                                          tr("PDF document (*.pdf);;PNG image (*.png)"));
    if (fileName.isEmpty() || !FMainWindow || !FSupporter)
        return;
    FLastFolder = QFileInfo(fileName).absolutePath();
    SaveTo(fileName);
}

bool TSheetCommands::SaveTo(const QString &fileName)
{
    if (!FMainWindow || !FSupporter)
        return false;
    const QString failure = TSheetFile::Save(TSettingsSheet(FMainWindow, *FSupporter), fileName);
    if (failure.isEmpty())
        return true;
    //: %1 is the file's full name.
    ReportFailure(
        tr("The settings sheet could not be saved as \u201c%1\u201d.").arg(QDir::toNativeSeparators(fileName)), failure,
        tr("Save Settings Sheet"));
    return false;
}

void TSheetCommands::ReportFailure(const QString &what, const QString &reason, const QString &caption) const
{
    MessageBox(what + QStringLiteral("\n\n") + reason, caption, MB_OK | MB_ICONERROR);
}
