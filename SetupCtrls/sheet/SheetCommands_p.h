#pragma once
// The File menu's settings-sheet commands: "Print Settings Sheet…" (Ctrl+P)
// opens the print dialog, "Save Settings Sheet…" (Ctrl+S) the file dialog,
// and either puts the settings as they stand at that moment on one page.
// Both work from every window of the program, the popups included, and
// leave the popups and the guided tour as they were.

#include <QObject>
#include <QPointer>

class QAction;
class QKeySequence;
class QMenu;
class QWidget;
class TSetupSupporter;

class TSheetCommands : public QObject
{
    Q_OBJECT
public:
    /// Adds the two commands and a separator to FileMenu, before its last
    /// entry (the one that ends the program) or at its end when it has none.
    /// MainWindow is the window whose settings the sheet shows and the
    /// dialogs' parent; Supporter is its support component.  Owned by
    /// FileMenu.
    TSheetCommands(QMenu *fileMenu, QWidget *mainWindow, TSetupSupporter *supporter);

    /// "Print Settings Sheet…", named PrintSettingsSheet.
    QAction *PrintAction() const { return FPrintAction; }
    /// "Save Settings Sheet…", named SaveSettingsSheet.
    QAction *SaveAction() const { return FSaveAction; }

    /// Asks for a printer and prints the sheet on it.
    void Print();
    /// Asks for a file name and saves the sheet there.
    void Save();
    /// Saves the sheet in FileName; on a failure a message box names the
    /// file and the reason.  True when the file is complete.
    bool SaveTo(const QString &fileName);

private:
    QAction *AddAction(QMenu *menu, QAction *before, const QString &text, const QKeySequence &keys,
                       const QString &name);
    // What failed, as a sentence naming the file or printer, then why.
    void ReportFailure(const QString &what, const QString &reason, const QString &caption) const;

    QPointer<QWidget> FMainWindow;
    QPointer<TSetupSupporter> FSupporter;
    QAction *FPrintAction = nullptr;
    QAction *FSaveAction = nullptr;
    // A dialog is open: another command waits until it is closed.
    bool FBusy = false;
    QString FLastFolder;
};
