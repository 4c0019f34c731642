/*
 * Builds the technical-support window: a read-only memo holding the support text, with a Close
 * button beneath it. The client area is fitted to the two controls before any anchors are set,
 * because resizing moves anchored controls at once. After that, the memo stretches with the window
 * and the centred Close button keeps to the bottom edge.
 */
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
    // Passing the memo as Next puts the Close button first in the tab order, ahead of the memo.
    FCloseButton = AddCloseButton(165, FTechMemo);
    FitClientToControls();
    TAnchorKeeper::SetAnchors(FTechMemo, akLeft | akTop | akRight | akBottom);
    CentreHorizontally(FCloseButton);
    TAnchorKeeper::SetAnchors(FCloseButton, akBottom);
}

QString TTechForm::SupportText(const QString &companyName, const QString &callHow)
{
    // Both %1 markers take the company name. The CR LF pairs become line feeds through MemoText.
    return tr("There are several ways to get technical support. First and fastest is to "
              "skim the relevant sections of the manual. However, some questions require "
              "personal assistance, and %1 stands ready to provide that help. You can call us %2 "
              "for any of your product questions."
              "\r\n\r\nIn order to provide the best and fastest support possible, we ask that "
              "you be at your computer when you call, and have the %1 product manual and "
              "Gramble CD at hand.")
        .arg(companyName, callHow);
}
