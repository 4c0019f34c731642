#include "cards/rxline-12a/MainForm.h"

#include "ui_template.h"

#include "SetupCtrls/ClickBinding.h"

#include <QLineEdit>

TMainForm::TMainForm(QWidget *parent)
    : TSetupMainForm(parent)
    , FUi(std::make_unique<Ui::TMainForm>())
{
    LoadLayout();
}

TMainForm::~TMainForm() = default;

void TMainForm::LoadLayout()
{
    FUi->setupUi(this);
    ColourRings();
    LoadSupporter();
    ConnectEvents();
    StateSimulation();
    SettleFrame({FUi->centralwidget, FUi->BoardImage1, FUi->Exit2, FUi->Howtousethisprogram1, FUi->TechnicalSupport1,
                 FUi->Help1});
}

// The kinds' own blue and red hardly show on this card's dark green board
// (about 1.2 : 1 and 1.5 : 1 lit); paler tones of both stand out from it as
// the yellow does.
void TMainForm::ColourRings()
{
    const TColor paleBlue = 0x00FFF0DC;
    const TColor paleRed = 0x00A0A0FF;
    for (TBoardHighlight *ring : {FUi->InputsHighlight1, FUi->InputsHighlight2, FUi->CounterHighlight})
        ring->SetRingColor(paleBlue);
    FUi->CalibHighlight->SetRingColor(paleRed);
}

void TMainForm::LoadSupporter()
{
    SetSup = new TSetupSupporter(this);
    SetSup->setObjectName(QStringLiteral("SetSup"));
    SetSup->SetCompanyName(QStringLiteral("KIRVO"));
    SetSup->SetCardNameA(QStringLiteral("RX-LINE-12A(Q)"));
    SetSup->SetCardNameB(QStringLiteral("RX-LINE12A(Q)"));
    SetSup->SetCallHow(QStringLiteral("between 8 am and 5 pm Pacific Time at 1-800-555-0177"));
    SetSup->SetMultiPort(true);
    SetSup->SetChannels(TSimulatedConverter::ChannelCount);
    SetSup->SetChangeButtons(true);
    SetSup->SetOnBeginCalib([this](QObject *sender) { SetSupBeginCalib(sender); });
    SetSup->SetOnGetCalibString([this](QObject *sender, std::uint8_t channel, bool &itsAllBad) {
        return SetSupGetCalibString(sender, channel, itsAllBad);
    });
    SetSup->SetOnStartButtonClick([this](QObject *sender) { SetSupStartButtonClick(sender); });
    SetSup->SetOnStopButtonClick([this](QObject *sender) { SetSupStopButtonClick(sender); });
    SetSup->AddCalibDisplay({&FUi->CalibBox, &FUi->RunButton, reinterpret_cast<QWidget **>(&FUi->CalibHint)});
}

void TMainForm::ConnectEvents()
{
    TClickBinding::SetOnClick(FUi->RunButton, SetSup->OnStartButtonClick());
    TClickBinding::SetOnClick(FUi->DeadCardButton, [this](QObject *sender) { DeadCardButtonClick(sender); });
    FUi->CalibPanel->installEventFilter(this);
}

// The readings can be copied, never typed over.  A line edit shows the end of
// a text longer than itself; a reading starts with its channel's name.
void TMainForm::StateSimulation()
{
    QLineEdit *reading = FUi->CalibBox->lineEdit();
    reading->setReadOnly(true);
    connect(FUi->CalibBox, &QComboBox::currentTextChanged, reading, [reading] { reading->home(false); });
    //: Status bar: this program never reads a real card; its calibration
    //: readings are made up by a stand-in for the card's A/D converter.
    auto *simulated = new QLabel(tr("No card is read: the channels come from a simulated converter."), FUi->StatusBar1);
    simulated->setObjectName(QStringLiteral("SimulatedLabel"));
    FUi->StatusBar1->addWidget(simulated);
}

void TMainForm::SetSupBeginCalib(QObject *)
{
    FConverter.BeginPass();
}

// A channel that answers, even one still settling, shows the card is there.
// A handler error ends the run before it is reported, so no pass follows it.
QString TMainForm::SetSupGetCalibString(QObject *, std::uint8_t channel, bool &itsAllBad)
{
    try {
        const std::optional<QString> reading = FConverter.Read(channel);
        if (!reading)
            return QStringLiteral("no answer");
        itsAllBad = false;
        return *reading;
    } catch (...) {
        SetSup->StopCalibration();
        throw;
    }
}

// Pressed again before the button turns into Stop, Start begins no second run.
void TMainForm::SetSupStartButtonClick(QObject *)
{
    if (SetSup->Calibrating())
        return;
    FConverter.Reset();
    FUi->CalibBox->clear();
    SetSup->StartCalibration();
}

void TMainForm::SetSupStopButtonClick(QObject *)
{
    SetSup->StopCalibration();
}

void TMainForm::DeadCardButtonClick(QObject *)
{
    FConverter.DropNextPass();
}

void TMainForm::CalibPanelHide(QObject *sender)
{
    if (SetSup->Calibrating())
        SetSupStopButtonClick(sender);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only a hide that the program makes: the window manager hides the popup
    // too while the main window is minimised, and the run goes on then.
    if (watched == FUi->CalibPanel && event->type() == QEvent::Hide && !event->spontaneous())
        CalibPanelHide(watched);
    return QMainWindow::eventFilter(watched, event);
}
