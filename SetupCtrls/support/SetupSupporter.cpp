#include "SetupCtrls/SetupSupporter.h"

#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/ClickBinding.h"
#include "SetupCtrls/MenuCaption.h"
#include "SetupCtrls/PropertyChange_p.h"
#include "SetupCtrls/support/HintStandIn_p.h"
#include "SetupCtrls/support/TimerWindow_p.h"
#include "SetupCtrls/support/TitleLabel_p.h"
#include "TELLUX/DriverLibrary.h"
#include "platform/AnchorKeeper.h"
#include "platform/Application.h"
#include "platform/ClientArea.h"
#include "platform/MessageBox.h"
#include "platform/OutOfResources.h"
#include "platform/WindowFrame.h"

#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

constexpr int TimerPeriodMs = 100;

template <typename T>
T *ControlAt(T *const *location)
{
    return location ? *location : nullptr;
}

// The main window's "&File" menu, or none.
QMenu *FileMenuOf(QWidget *mainWindow)
{
    auto *window = qobject_cast<QMainWindow *>(mainWindow);
    auto *menuBar = window ? qobject_cast<QMenuBar *>(window->menuWidget()) : nullptr;
    return menuBar ? TMenuCaption::Find(menuBar, TMenuCaption::File) : nullptr;
}

void ShowIfBuilt(QWidget *window)
{
    if (!window)
        return;
    window->show();
    window->raise();
}

} // namespace

TSetupSupporter::TSetupSupporter(QWidget *owner)
    : QObject(owner)
    , FTimer(new TTimerWindow(this))
{
    FTimer->SetOnTimer([this] { TimerTick(); });
}

// Ends a run without giving the buttons back.  No timer is started again here,
// not even for a pending help window, so nothing here can fail.
TSetupSupporter::~TSetupSupporter()
{
    FCalibrating = false;
    FTimer->Stop();
}

void TSetupSupporter::SetOnBeginCalib(TNotifyEvent value)
{
    FOnBeginCalib = std::move(value);
    UpdateTimer();
}

QWidget *TSetupSupporter::MainWindow() const
{
    return static_cast<QWidget *>(parent())->window();
}

QString TSetupSupporter::CardName() const
{
    return FUseCardNameB ? FCardNameB : FCardNameA;
}

void TSetupSupporter::HookIdleAfterPhotograph(TBoardImage *board)
{
    QPointer<TSetupSupporter> self = this;
    QPointer<TBoardImage> watched = board;
    TApplication::Instance()->SetOnIdle([self, watched](QObject *sender, bool &done) {
        if (self && (!watched || watched->PictureDrawn()))
            self->ApplicationIdle(sender, done);
    });
}

void TSetupSupporter::ApplicationIdle(QObject *sender, bool &)
{
    if (auto *application = qobject_cast<TApplication *>(sender))
        application->SetOnIdle(nullptr);
    CreateSupportWindows();
}

void TSetupSupporter::CreateSupportWindows()
{
    if (FBuilt)
        return;
    FBuilt = true;
    const QString cardName = CardName();
    QWidget *mainWindow = MainWindow();

    FHeaderLabel = CreateHeaderLabel(mainWindow);
    FHelpForm = new THelpForm(
        mainWindow, THelpForm::HelpText(FCompanyName, cardName, FbSeries, FMultiPort, bool(FOnGetCardString)));
    FTechForm = new TTechForm(mainWindow, TTechForm::SupportText(FCompanyName, FCallHow));
    ConnectCloseButton(FTechForm->CloseButton());

    bool found = true;
    if (FOnGetCardString) {
        AddDisplayPCIEntry(mainWindow, cardName);
        FPCIForm = new TPCIForm(mainWindow, cardName);
        ConnectCloseButton(FPCIForm->CloseButton());
        TELLUX::LoadDriverLibrary();
        found = ListCards();
    }
    FHeaderLabel->setText(HeaderText(cardName, found));
    StoreHelpPending(true);
    UpdateTimer();
    // The help window is placed by its frame when the timer shows it; asked
    // for now, the window manager has answered by then, and the showing
    // does not wait for it.
    WindowFrame::Anticipate(FHelpForm);
}

QString TSetupSupporter::HeaderText(const QString &cardName, bool found) const
{
    if (found && FbSeries)
        //: The main window's heading. %1 is the name of the card family.
        return tr("%1 Series Settings Program").arg(cardName);
    if (found)
        //: The main window's heading. %1 is the name of the card.
        return tr("%1 Settings Program").arg(cardName);
    if (FbSeries)
        //: The main window's heading when the driver library lists no card. %1 is the name of the card family.
        return tr("No %1 Series Card Found").arg(cardName);
    //: The main window's heading when the driver library lists no card. %1 is the name of the card.
    return tr("No %1 Found").arg(cardName);
}

QLabel *TSetupSupporter::CreateHeaderLabel(QWidget *mainWindow) const
{
    QWidget *client = ClientArea(mainWindow);
    auto *label = new TTitleLabel(client);
    label->setObjectName(QStringLiteral("HeaderLabel"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font(QStringLiteral("Tahoma"), 18);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    // The title shares the top of the window with the photograph and its
    // rings; the pointer goes through it to them.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setGeometry(0, 0, client->width(), label->fontMetrics().height());
    TAnchorKeeper::SetAnchors(label, akLeft | akTop | akRight);
    label->show();
    return label;
}

void TSetupSupporter::AddDisplayPCIEntry(QWidget *mainWindow, const QString &cardName)
{
    QMenu *menu = FileMenuOf(mainWindow);
    if (!menu)
        return;
    //: File menu entry that opens the list of installed cards. %1 is the name of the card family.
    auto *entry = new QAction(tr("Display %1 Cards Installed").arg(cardName), menu);
    entry->setObjectName(QStringLiteral("DisplayPCI"));
    connect(entry, &QAction::triggered, this, [this, entry] { DisplayPCIClick(entry); });
    menu->insertAction(menu->actions().value(0, nullptr), entry);
}

// Without the library's GetNumCards no card can be counted, so none is listed.
bool TSetupSupporter::ListCards()
{
    const auto getNumCards = TELLUX::GetNumCards;
    const std::int32_t count = getNumCards ? getNumCards() : 0;
    const TPCIEvent describe = FOnGetCardString;
    // As the event's, a slot's exception ends the listing.
    return FPCIForm->FillListing(count, [this, &describe](std::int32_t index) {
        QString description = describe(this, index);
        emit cardDescribed(index, description);
        return description;
    });
}

void TSetupSupporter::ConnectCloseButton(QPushButton *button)
{
    connect(button, &QPushButton::clicked, this, [this, button] { CloseButtonClick(button); });
}

void TSetupSupporter::ShowHelp() const
{
    ShowIfBuilt(FHelpForm);
}

void TSetupSupporter::ShowTechnicalSupport() const
{
    ShowIfBuilt(FTechForm);
}

void TSetupSupporter::DisplayPCIClick(QObject *)
{
    ShowIfBuilt(FPCIForm);
}

void TSetupSupporter::CloseButtonClick(QObject *sender)
{
    if (auto *button = qobject_cast<QWidget *>(sender))
        if (QWidget *window = button->parentWidget())
            window->hide();
}

void TSetupSupporter::UpdateTimer()
{
    FTimer->Stop();
    if ((FCalibrating || FHelpPending) && !FTimer->Start(TimerPeriodMs))
        //: Error when the system gives the program no timer.
        throw EOutOfResources(tr("Not enough timers available").toLocal8Bit().toStdString());
}

void TSetupSupporter::TimerTick()
{
    if (FHelpPending) {
        if (FHelpForm) {
            FHelpForm->show();
            FHelpForm->raise();
        }
        StoreHelpPending(false);
        UpdateTimer();
    } else if (FCalibrating) {
        CalibrationPass();
    }
}

bool TSetupSupporter::AddCalibDisplay(const TCalibDisplay &display)
{
    if (FCalibDisplays.size() >= MaxCalibDisplays)
        return false;
    FCalibDisplays.push_back(display);
    return true;
}

void TSetupSupporter::StartCalibration()
{
    if (FChangeButtons)
        //: Calibration popup's run button while the channels are being read: stops reading them.
        GiveRunButtons(FOnStopButtonClick, tr("Stop"));
    SetCalibrating(true);
}

// However a run ends, what its passes hid comes back.
void TSetupSupporter::SetCalibrating(bool value)
{
    if (!StoreChange(FCalibrating, value))
        return;
    FPasses = 0;
    if (!value)
        RestoreHiddenControls();
    UpdateTimer();
    // Told last, so a listener finds the run's controls already as they stay.
    TApplication::Guarded([&] { emit calibratingChanged(value); });
}

void TSetupSupporter::RestoreHiddenControls()
{
    for (std::size_t i = 0; i < FCalibDisplays.size(); ++i)
        if (QWidget *control = ControlAt(FCalibDisplays[i].HideControl))
            THintStandIn::Restore(control);
}

void TSetupSupporter::StoreHelpPending(bool value)
{
    StoreAndNotify(this, FHelpPending, value, &TSetupSupporter::helpPendingChanged);
}

void TSetupSupporter::StopCalibration()
{
    if (FChangeButtons)
        //: Calibration popup's run button: starts reading the channels.
        GiveRunButtons(FOnStartButtonClick, tr("Start"));
    SetCalibrating(false);
}

void TSetupSupporter::GiveRunButtons(const TNotifyEvent &handler, const QString &caption)
{
    for (std::size_t i = 0; i < FCalibDisplays.size(); ++i) {
        if (QPushButton *button = ControlAt(FCalibDisplays[i].RunButton)) {
            TClickBinding::SetOnClick(button, handler);
            button->setText(caption);
        }
    }
}

void TSetupSupporter::ShowChannel(quint8 channel, const QString &text)
{
    //: An entry of the calibration popup's list of channels. %1 is the channel's number, from 0; its reading
    //: follows after a tab.
    const QString line = tr("Channel %1").arg(channel) + QLatin1Char('\t') + text;
    for (std::size_t i = 0; i < FCalibDisplays.size(); ++i) {
        QComboBox *box = ControlAt(FCalibDisplays[i].ChannelBox);
        if (!box)
            continue;
        while (box->count() < channel)
            box->addItem(QString());
        if (box->count() == channel)
            box->addItem(line);
        else
            box->setItemText(channel, line);
    }
}

// The displays are walked by index throughout: a handler may register another
// display in the middle of a pass.
void TSetupSupporter::CalibrationPass()
{
    // The pass's signals are emitted as its events are raised, unguarded: an
    // exception from a slot ends the pass as one from a handler does.
    if (FOnBeginCalib)
        FOnBeginCalib(this);
    emit calibrationPassBegun();
    const TCalibEvent read = FOnGetCalibString;
    if (!read) {
        ReportMissingReader();
        return;
    }
    //: Stands where a calibration run hides its hint, while the run goes on;
    //: %1 counts the passes over all channels.
    const QString progress = tr("Reading the channels, pass %1").arg(++FPasses);
    for (std::size_t i = 0; i < FCalibDisplays.size(); ++i)
        if (QWidget *control = ControlAt(FCalibDisplays[i].HideControl))
            THintStandIn::Replace(control, progress);
    // One usable channel is enough to keep the pass from failing, so the flag
    // is set once for the whole pass.
    bool itsAllBad = true;
    for (int channel = 0; channel < FChannels; ++channel) {
        const QString reading = read(this, quint8(channel), itsAllBad);
        ShowChannel(quint8(channel), reading);
        emit channelRead(quint8(channel), reading);
    }
    if (itsAllBad)
        ReportTotalFailure();
}

void TSetupSupporter::ReportMissingReader()
{
    SetCalibrating(false);
    //: Said to the developer of a card's program that lacks a handler. OnGetCalibString is the handler's name
    //: in the code; keep it as it is.
    MessageBox(tr("Error: calibration begun, but OnGetCalibString isn't assigned."),
               //: Title of the message above. OnGetCalibString is the handler's name in the code; keep it.
               tr("OnGetCalibString Not Assigned"), MB_OK | MB_ICONEXCLAMATION | MB_SETFOREGROUND | MB_TOPMOST);
    StopCalibration();
}

void TSetupSupporter::ReportTotalFailure()
{
    SetCalibrating(false);
    //: No channel of the analogue-to-digital (A/D) converter could be read during calibration.
    const int answer = MessageBox(tr("Total A/D failure. The card may not be installed, or it may be installed at "
                                     "a different base address."),
                                  //: Title of the message above.
                                  tr("Total A/D failure"),
                                  MB_RETRYCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2 | MB_SETFOREGROUND | MB_TOPMOST);
    if (answer == IDRETRY)
        SetCalibrating(true);
    else
        StopCalibration();
}
