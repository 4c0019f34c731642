/*
 * The window listing installed cards: a bold memo and a centred Close button, with FillListing
 * filling the memo from a callback, one card index at a time.
 */
#include "PCIForm.h"

#include "AnchorKeeper.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

TPCIForm::TPCIForm(QWidget *owner, const QString &cardName)
    : TSupportForm(owner, QStringLiteral("PCIForm"), tr("%1 Cards installed").arg(cardName))
{
    show();
    FPCIMemo = AddMemo(QStringLiteral("PCIMemo"));
    QFont font(QStringLiteral("Tahoma"), 10);
    font.setBold(true);
    FPCIMemo->setFont(font);
    // The button's left edge is half of the frame width less the button's 73 pixels; a frame 300
    // wide puts it at 113.
    FCloseButton = AddCloseButton((frameGeometry().width() - 73) / 2, FPCIMemo);
    FitClientToControls();
    TAnchorKeeper::SetAnchors(FPCIMemo, akLeft | akTop | akRight | akBottom);
    TAnchorKeeper::SetAnchors(FCloseButton, akBottom);
}

bool TPCIForm::FillListing(std::int32_t count, const std::function<QString(std::int32_t)> &describe)
{
    bool found = false;
    if (count > 0) {
        FPCIMemo->clear();
        // At most MaxCards indexes are asked for, whatever count says.
        const std::int32_t asked = std::min(count, MaxCards);
        for (std::int32_t index = 0; index < asked; ++index) {
            const QString description = describe(index);
            // An empty description counts as no card at that index and adds no line.
            if (description.isEmpty())
                continue;
            FPCIMemo->appendPlainText(MemoText(description));
            found = true;
        }
    }
    // A count of zero or less, or only empty descriptions, leaves the single line "No Card Found",
    // because setPlainText replaces whatever the memo held.
    if (!found)
        FPCIMemo->setPlainText(tr("No Card Found"));
    return found;
}
