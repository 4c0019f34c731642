#include "app/MainForm.h"

#include "ui_template.h"

#include "SetupCtrls/MenuCaption.h"
#include "app/CardDescription.h"

#include <QFile>

#include <cstdio>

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
    // Others find these two by caption, so they take it from where the
    // others look it up, translated alike.
    FUi->File1->setTitle(TMenuCaption::Text(TMenuCaption::File));
    FUi->Help1->setTitle(TMenuCaption::Text(TMenuCaption::Help));

    QFile photograph(QStringLiteral(":/card.jpg"));
    if (photograph.open(QIODevice::ReadOnly))
        FUi->BoardImage1->Picture()->LoadJpeg(photograph.readAll());
    QFile highDensity(QStringLiteral(":/card@2x.jpg"));
    if (highDensity.open(QIODevice::ReadOnly))
        FUi->BoardImage1->HighDensityPicture()->LoadJpeg(highDensity.readAll());
    else
        std::fprintf(stderr, "High-density photograph missing: the photograph is scaled instead\n");
    LoadSupporter();
    LoadReferences();
    ConnectEvents();
    SettleFrame({FUi->centralwidget, FUi->BoardImage1, FUi->Exit2, FUi->Howtousethisprogram1, FUi->TechnicalSupport1,
                 FUi->Help1});
}

// A form file holds no references between components; they are resolved after
// every other property, so the second ring of a group may share its panel.
void TMainForm::LoadReferences()
{
    FUi->BoardImage1->SetFirst(FUi->BENHighlight);
    FUi->BoardImage1->SetMenu(FUi->MainMenu1);
    FUi->IENHighlight1->SetRadioPanel(FUi->IENPanel);
    FUi->IENHighlight2->SetRadioPanel(FUi->IENPanel);
    FUi->BENHighlight->SetRadioPanel(FUi->BENPanel);
    //: A screen reader's name for the photograph. %1 is the name of the card family.
    FUi->BoardImage1->setAccessibleName(tr("Photograph of the %1 card").arg(SetSup->CardName()));
}

void TMainForm::LoadSupporter()
{
    SetSup = new TSetupSupporter(this);
    SetSup->setObjectName(QStringLiteral("SetSup"));
    SetSup->SetCompanyName(QStringLiteral("KIRVO"));
    SetSup->SetCardNameA(QStringLiteral("RX-LINE-77(Q)/55Q"));
    SetSup->SetCardNameB(QStringLiteral("RX-LINE77(Q)/55Q"));
    //: Goes into the technical-support text, after "You can call us": when and where to call.
    SetSup->SetCallHow(tr("between 8 am and 5 pm Pacific Time at 1-800-555-0177"));
    SetSup->SetChangeButtons(true);
    SetSup->SetOnGetCardString(
        [this](QObject *sender, std::int32_t index) { return SetSupGetCardString(sender, index); });
}

void TMainForm::ConnectEvents()
{
    // activated is raised only by the user's pick, never by setting the index from code.
    connect(FUi->ClockBox, &QComboBox::activated, this, [this] { ClockBoxChange(FUi->ClockBox); });
    connect(FUi->Slot8Box, &QComboBox::activated, this, [this] { Slot8BoxChange(FUi->Slot8Box); });
    FUi->ClockJumper->SetOnClick([this](QObject *sender) { ClockJumperClick(sender); });
    FUi->Slot8Jumper->SetOnClick([this](QObject *sender) { Slot8JumperClick(sender); });
    FUi->BENPanel->SetOnEnter([this](QObject *sender) { BENPanelEnter(sender); });
    FUi->IENPanel->SetOnEnter([this](QObject *sender) { IENPanelEnter(sender); });
}

void TMainForm::ClockBoxChange(QObject *)
{
    FUi->ClockJumper->SetJumperState(FUi->ClockBox->currentIndex() == 0 ? jsLeft : jsRight);
}

// The drawing alternates between its TST and BEN positions; the open state it
// would step through is turned into TST before it is ever shown.
void TMainForm::ClockJumperClick(QObject *)
{
    if (FUi->ClockJumper->JumperState() == jsOpen)
        FUi->ClockJumper->SetJumperState(jsLeft);
    FUi->ClockBox->setCurrentIndex(FUi->ClockJumper->JumperState() == jsRight ? 1 : 0);
}

// Entering the panel shows the entry of the drawing's present state; at the
// popup's first opening that is the first entry.
void TMainForm::BENPanelEnter(QObject *)
{
    FUi->ClockBox->setCurrentIndex(FUi->ClockJumper->JumperState() == jsRight ? 1 : 0);
}

void TMainForm::Slot8BoxChange(QObject *)
{
    const int index = FUi->Slot8Box->currentIndex();
    if (index == 0)
        FUi->Slot8Jumper->SetClosed(false);
    else if (index == 1)
        FUi->Slot8Jumper->SetClosed(true);
}

void TMainForm::Slot8JumperClick(QObject *)
{
    FUi->Slot8Box->setCurrentIndex(FUi->Slot8Jumper->Closed() ? 1 : 0);
}

void TMainForm::IENPanelEnter(QObject *)
{
    FUi->Slot8Box->setCurrentIndex(FUi->Slot8Jumper->Closed() ? 1 : 0);
}

QString TMainForm::SetSupGetCardString(QObject *, std::int32_t cardIndex)
{
    return CardDescription(cardIndex);
}
