#include "SetupCtrls/PCIForm.h"

#include "platform/AnchorKeeper.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

TPCIForm::TPCIForm(QWidget *owner, const QString &cardName)
    //: Title of the window that lists the installed cards. %1 is the name of the card family.
    : TSupportForm(owner, QStringLiteral("PCIForm"), tr("%1 Cards installed").arg(cardName))
{
    show();
    FPCIMemo = AddMemo(QStringLiteral("PCIMemo"));
    //: What a screen reader calls the list of installed cards.
    FPCIMemo->setAccessibleName(tr("Installed cards"));
    QFont font(QStringLiteral("Tahoma"), 10);
    font.setBold(true);
    FPCIMemo->setFont(font);
    FCloseButton = AddCloseButton((frameGeometry().width() - 73) / 2, FPCIMemo);
    FitClientToControls();
    TAnchorKeeper::SetAnchors(FPCIMemo, akLeft | akTop | akRight | akBottom);
    TAnchorKeeper::SetAnchors(FCloseButton, akBottom);
}

bool TPCIForm::FillListing(std::int32_t count, const std::function<QString(std::int32_t)> &describe)
{
    FCards.clear();
    const std::int32_t asked = std::min(count, MaxCards);
    for (std::int32_t index = 0; index < asked; ++index) {
        const QString description = describe(index);
        if (!description.isEmpty())
            FCards << MemoText(description);
    }
    // Set in one piece, the text opens at its first line; appended entry by
    // entry to a memo on screen, it would follow the end.
    const bool found = !FCards.isEmpty();
    FPCIMemo->setPlainText(found ? FCards.join(QLatin1Char('\n')) : NoCardText());
    return found;
}

QString TPCIForm::NoCardText()
{
    //: The list of installed cards when the driver library reports none.
    return tr("No Card Found");
}
