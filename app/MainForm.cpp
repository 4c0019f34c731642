#include "app/MainForm.h"

#include "ui_template.h"

#include "app/CardDescription.h"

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
    LoadSupporter();
    //: A screen reader's name for the photograph. %1 is the name of the card family.
    FUi->BoardImage1->setAccessibleName(tr("Photograph of the %1 card").arg(SetSup->CardName()));
    SettleFrame({FUi->centralwidget, FUi->BoardImage1, FUi->Exit2, FUi->Howtousethisprogram1, FUi->TechnicalSupport1,
                 FUi->Help1});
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

QString TMainForm::SetSupGetCardString(QObject *, std::int32_t cardIndex)
{
    return CardDescription(cardIndex);
}
