#include "SetupCtrls/TechForm.h"

#include "platform/AnchorKeeper.h"

#include <QPlainTextEdit>
#include <QPushButton>

TTechForm::TTechForm(QWidget *owner, const QString &supportText)
    : TSupportForm(owner, QStringLiteral("TechForm"), tr("Technical Support"))
{
    FTechMemo = AddMemo(QStringLiteral("TechMemo"));
    //: What a screen reader calls the technical-support window's text area.
    FTechMemo->setAccessibleName(tr("Technical support text"));
    FTechMemo->setPlainText(MemoText(supportText));
    FCloseButton = AddCloseButton(165, FTechMemo);
    FitClientToControls();
    TAnchorKeeper::SetAnchors(FTechMemo, akLeft | akTop | akRight | akBottom);
    CentreHorizontally(FCloseButton);
    TAnchorKeeper::SetAnchors(FCloseButton, akBottom);
}

QString TTechForm::SupportText(const QString &companyName, const QString &callHow)
{
    //: %1 is the maker's name; %2 says when and where to call, as the program's "how to call" text gives it
    //: (for example "between 8 am and 5 pm Pacific Time at 1-800-555-0177").
    const QString ways = tr("There are several ways to get technical support. First and fastest is to skim the "
                            "relevant sections of the manual. However, some questions require personal assistance, "
                            "and %1 stands ready to provide that help. You can call us %2 for any of your product "
                            "questions.")
                             .arg(companyName, callHow);
    //: %1 is the maker's name. The CD is the one that comes with the card.
    const QString preparation = tr("In order to provide the best and fastest support possible, we ask that you be at "
                                   "your computer when you call, and have the %1 product manual and Gramble CD at "
                                   "hand.")
                                    .arg(companyName);
    return ways + QStringLiteral("\r\n\r\n") + preparation;
}
