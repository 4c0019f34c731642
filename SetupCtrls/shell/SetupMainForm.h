#pragma once
// The frame every card's main window shares: the layout's font, the white
// client area, the File and Help commands, the settings sheet's Print and
// Save, Help > About and F1, the start of the support component after the
// photograph's first paint, the restored placement, and the end of the run
// when the window closes.  A card's form derives from it, builds its layout
// and support component, and hands the parts of that layout to SettleFrame.

#include "SetupCtrls/AboutBox.h"
#include "SetupCtrls/ProgramInfo.h"
#include "SetupCtrls/SetupSupporter.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QMenu;
class TBoardImage;

/// The base of a card's main window `TMainForm`.
class TSetupMainForm : public QMainWindow
{
    Q_OBJECT
    /// The program's name as people read it and its version, as the About box
    /// names them ("RX-LINE Setup 1.0.0"); empty before SetProgram().  The
    /// settings sheet's footer reads it.
    Q_PROPERTY(QString ProgramTitle READ ProgramTitle)

public:
    /// The parts of the card's layout the frame works with; none may be null.
    struct TFrame {
        QWidget *ClientArea; ///< painted white behind the photograph
        TBoardImage *Board; ///< the photograph after whose first paint the support windows are built
        QAction *Exit; ///< "&Exit" under "&File"
        QAction *HowToUse; ///< "H&ow to use this program" under "&Help"
        QAction *TechnicalSupport; ///< "&Technical Support" under "&Help"
        QMenu *Help; ///< "&Help", which gets the About entry after its own
    };

    /// Sets the font the layouts are designed with, "MS Sans Serif" of 11
    /// pixels, before the card's form builds its layout.
    explicit TSetupMainForm(QWidget *parent = nullptr);
    ~TSetupMainForm() override;

    /// The support component; the card's form makes it while building its
    /// layout, before SettleFrame.
    TSetupSupporter *SetSup = nullptr;

    /// The program the About box names; TProgramShell sets it as it makes
    /// the window.
    const TProgramInfo &Program() const { return FProgram; }
    /// Sets Program().
    void SetProgram(const TProgramInfo &program);
    /// The program's name, translated, and its version.
    QString ProgramTitle() const;

    /// The creation handler: the support component builds its windows at the
    /// first idle moment after the photograph's first paint.
    void FormCreate(QObject *sender);
    /// "&Exit": closes the window, which ends the run.
    void Exit2Click(QObject *sender);
    /// "H&ow to use this program" and F1: shows the help window once the
    /// support component has built it, and before that nothing.
    void Howtousethisprogram1Click(QObject *sender);
    /// "&Technical Support": shows the technical-support window once built.
    void TechnicalSupport1Click(QObject *sender);
    /// Help > About: shows the About box, made at its first showing.
    void AboutClick(QObject *sender);

    /// The About box, or null until AboutClick first shows it.
    TAboutBox *AboutBox() const { return FAboutBox; }

protected:
    /// Called once by the card's form at the end of building its layout, with
    /// SetSup made: marks the menu holding Exit and the Help menu as the File
    /// and Help menus the library extends, whatever their captions say,
    /// paints the client area white, connects the commands, adds the
    /// settings sheet's Print and Save above Exit, the About entry and F1,
    /// places the restored window in the middle of the screen and opens it
    /// maximised, and runs FormCreate.
    void SettleFrame(const TFrame &frame);
    /// Closing the window ends a calibration run and the program, whatever
    /// secondary windows are open.
    void closeEvent(QCloseEvent *event) override;

private:
    void MarkMenus(const TFrame &frame);
    void PaintClientAreaWhite(QWidget *clientArea);
    void ConnectCommands(const TFrame &frame);
    void AddSheetCommands(QAction *exit);
    void NameAboutEntry();

    TBoardImage *FBoard = nullptr;
    QAction *FAbout = nullptr;
    QPointer<TAboutBox> FAboutBox;
    TProgramInfo FProgram;
};
