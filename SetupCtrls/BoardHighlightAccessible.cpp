#include "SetupCtrls/BoardHighlightAccessible_p.h"

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/RadioPanel.h"

TBoardHighlightAccessible::TBoardHighlightAccessible(TBoardHighlight *highlight)
    : QAccessibleWidget(highlight, QAccessible::Button)
{ }

TBoardHighlight *TBoardHighlightAccessible::Highlight() const
{
    return static_cast<TBoardHighlight *>(widget());
}

QString TBoardHighlightAccessible::text(QAccessible::Text kind) const
{
    const TBoardHighlight *highlight = Highlight();
    QString result = QAccessibleWidget::text(kind);
    if (!result.isEmpty())
        return result;
    if (kind == QAccessible::Name) {
        result = highlight->PopupCaption();
        //: A screen reader's name for a ring over the photograph whose setting has no name.
        return result.isEmpty() ? TBoardHighlight::tr("Setting") : result;
    }
    if (kind == QAccessible::Description && highlight->RadioPanel())
        return highlight->RadioPanel()->Lines().join(QLatin1Char('\n'));
    return result;
}

QAccessible::State TBoardHighlightAccessible::state() const
{
    QAccessible::State result = QAccessibleWidget::state();
    result.checkable = true;
    result.checked = Highlight()->GroupPopupPinned();
    return result;
}

QStringList TBoardHighlightAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << pressAction();
}

// A control that is gone or out of sight is no longer the user's to press.
void TBoardHighlightAccessible::doAction(const QString &actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (isValid() && widget()->isVisible())
        Highlight()->Press();
}
