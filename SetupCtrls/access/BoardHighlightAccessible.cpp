#include "SetupCtrls/access/BoardHighlightAccessible_p.h"

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/JumperControl.h"
#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/RadioPanel.h"

#include <QComboBox>

TBoardHighlightAccessible::TBoardHighlightAccessible(TBoardHighlight *highlight)
    : QAccessibleWidget(highlight, QAccessible::Button)
{ }

TBoardHighlight *TBoardHighlightAccessible::Highlight() const
{
    return static_cast<TBoardHighlight *>(widget());
}

QString TBoardHighlightAccessible::text(QAccessible::Text kind) const
{
    QString result = QAccessibleWidget::text(kind);
    if (!result.isEmpty())
        return result;
    if (kind == QAccessible::Name)
        return SpokenName();
    if (kind == QAccessible::Description) {
        if (const TRadioPanel *panel = Highlight()->RadioPanel())
            return panel->Lines().join(QLatin1Char('\n'));
        //: Said by a screen reader of a ring whose popup holds no setting.
        return TBoardHighlight::tr("opens a window");
    }
    return result;
}

// The title, the jumper the ring marks and the entry its list has chosen:
// "Interrupt Enable, JP1, Disabled".
QString TBoardHighlightAccessible::SpokenName() const
{
    const TBoardHighlight *highlight = Highlight();
    QString result = highlight->PopupCaption();
    if (result.isEmpty())
        //: A screen reader's name for a ring over the photograph whose setting has no name.
        result = TBoardHighlight::tr("Setting");
    for (const QString &part : {highlight->JumperName(), Setting()})
        if (!part.isEmpty())
            //: How a screen reader joins what it says of a ring: its title,
            //: then the jumper's name, then the chosen setting.
            result = TBoardHighlight::tr("%1, %2").arg(result, part);
    return result;
}

// The entry the panel's list has chosen; before the list has chosen one,
// what the panel's drawing shows ("TST/BEN jumper on TST").
QString TBoardHighlightAccessible::Setting() const
{
    const TRadioPanel *panel = Highlight()->RadioPanel();
    if (!panel)
        return QString();
    const auto *list = panel->findChild<QComboBox *>();
    if (list && !list->currentText().isEmpty())
        return list->currentText();
    auto *drawing = panel->findChild<TJumperControl *>();
    QAccessibleInterface *accessible = drawing ? QAccessible::queryAccessibleInterface(drawing) : nullptr;
    if (!accessible || accessible->text(QAccessible::Value).isEmpty())
        return QString();
    //: A drawing's name and position, as in "TST/BEN jumper on TST".
    return TBoardHighlight::tr("%1 %2").arg(accessible->text(QAccessible::Name), accessible->text(QAccessible::Value));
}

QAccessible::State TBoardHighlightAccessible::state() const
{
    QAccessible::State result = QAccessibleWidget::state();
    result.checkable = true;
    result.checked = Highlight()->GroupPopupPinned();
    result.expandable = true;
    result.hasPopup = true;
    result.expanded = Highlight()->GroupPopupShown();
    result.collapsed = !result.expanded;
    return result;
}

QStringList TBoardHighlightAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << pressAction();
}

// Pressed by an assistive tool, as from the keyboard, the ring puts the focus
// on its list.  A control that is gone or out of sight is no longer the
// user's to press.
void TBoardHighlightAccessible::doAction(const QString &actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (isValid() && widget()->isVisible()) {
        Highlight()->Press();
        Highlight()->FocusPopupStart();
    }
}
