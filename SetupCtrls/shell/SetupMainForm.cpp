#include "SetupCtrls/SetupMainForm.h"

#include "SetupCtrls/AboutBox.h"
#include "SetupCtrls/MenuCaption.h"
#include "SetupCtrls/sheet/SheetCommands_p.h"
#include "platform/WindowFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QMenu>
#include <QShortcut>

namespace {

// The menu that holds Action, as the File menu holds Exit; null without one.
QMenu *MenuHolding(const QAction *action)
{
    const QList<QObject *> holders = action->associatedObjects();
    for (QObject *holder : holders)
        if (auto *menu = qobject_cast<QMenu *>(holder))
            return menu;
    return nullptr;
}

} // namespace

TSetupMainForm::TSetupMainForm(QWidget *parent)
    : QMainWindow(parent)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
}

TSetupMainForm::~TSetupMainForm() = default;

void TSetupMainForm::SetProgram(const TProgramInfo &program)
{
    FProgram = program;
    // A box made earlier names the program it was made for.
    delete FAboutBox;
    NameAboutEntry();
}

QString TSetupMainForm::ProgramTitle() const
{
    if (FProgram.DisplayName.isEmpty())
        return QString();
    return TProgramInfo::Translated(FProgram.DisplayName) + QLatin1Char(' ') + FProgram.Version;
}

void TSetupMainForm::SettleFrame(const TFrame &frame)
{
    FBoard = frame.Board;
    MarkMenus(frame);
    PaintClientAreaWhite(frame.ClientArea);
    ConnectCommands(frame);
    AddSheetCommands(frame.Exit);
    WindowFrame::PlaceRestoredCentred(this);
    FormCreate(this);
}

// The form's File and Help menus are the library's to extend, whatever
// the program's catalogue calls them: File is the one that holds Exit.
void TSetupMainForm::MarkMenus(const TFrame &frame)
{
    TMenuCaption::Mark(frame.Help, TMenuCaption::Help);
    if (QMenu *file = MenuHolding(frame.Exit))
        TMenuCaption::Mark(file, TMenuCaption::File);
}

void TSetupMainForm::PaintClientAreaWhite(QWidget *clientArea)
{
    QPalette white = clientArea->palette();
    white.setColor(QPalette::Window, Qt::white);
    clientArea->setPalette(white);
    clientArea->setAutoFillBackground(true);
}

// About goes after the layout's own Help entries, so none of them moves; F1
// is a shortcut of the whole program rather than of the menu entry, which
// would show it beside the entry's caption.
void TSetupMainForm::ConnectCommands(const TFrame &frame)
{
    connect(frame.Exit, &QAction::triggered, this, [this, frame] { Exit2Click(frame.Exit); });
    connect(frame.HowToUse, &QAction::triggered, this, [this, frame] { Howtousethisprogram1Click(frame.HowToUse); });
    connect(frame.TechnicalSupport, &QAction::triggered, this,
            [this, frame] { TechnicalSupport1Click(frame.TechnicalSupport); });

    frame.Help->addSeparator();
    FAbout = frame.Help->addAction(QString());
    FAbout->setObjectName(QStringLiteral("About1"));
    NameAboutEntry();
    connect(FAbout, &QAction::triggered, this, [this] { AboutClick(FAbout); });

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setObjectName(QStringLiteral("HelpShortcut"));
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, [this, help] { Howtousethisprogram1Click(help); });
}

// Print and Save go to the menu that holds Exit, just above it; the support
// component puts its installed-cards entry at the top of the same menu.
void TSetupMainForm::AddSheetCommands(QAction *exit)
{
    if (QMenu *file = MenuHolding(exit))
        new TSheetCommands(file, this, SetSup);
}

void TSetupMainForm::NameAboutEntry()
{
    if (!FAbout)
        return;
    //: Help menu entry; %1 is the program's name, such as "RX-LINE Setup".
    FAbout->setText(tr("&About %1").arg(TProgramInfo::Translated(FProgram.DisplayName)));
    FAbout->setEnabled(!FProgram.Name.isEmpty());
}

void TSetupMainForm::FormCreate(QObject *)
{
    SetSup->HookIdleAfterPhotograph(FBoard);
}

void TSetupMainForm::Exit2Click(QObject *)
{
    close();
}

// Both windows are built at the first idle moment, before a person can reach
// the menu; until then the commands have nothing to show and do nothing.
void TSetupMainForm::Howtousethisprogram1Click(QObject *)
{
    SetSup->ShowHelp();
}

void TSetupMainForm::TechnicalSupport1Click(QObject *)
{
    SetSup->ShowTechnicalSupport();
}

void TSetupMainForm::AboutClick(QObject *)
{
    if (!FAboutBox)
        FAboutBox = new TAboutBox(FProgram, this);
    FAboutBox->open();
}

void TSetupMainForm::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    SetSup->StopCalibration();
    QCoreApplication::quit();
}
