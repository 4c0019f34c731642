#include "SetupCtrls/access/BoardHighlightAccessible_p.h"

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/JumperControl.h"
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
    QString result = QAccessibleWidget::text(kind);
    if (!result.isEmpty())
        return result;
    if (kind == QAccessible::Name)
        return SpokenName();
    if (kind == QAccessible::Description)
        return Description();
    return result;
}

// The title, the jumper the ring marks and the entry its setting stands at:
// "Interrupt Enable, JP1, Disabled".
QString TBoardHighlightAccessible::SpokenName() const
{
    const TBoardHighlight *highlight = Highlight();
    QString result = highlight->PopupCaption();
    if (result.isEmpty())
        //: A screen reader's name for a ring over the photograph whose setting has no name.
        result = TBoardHighlight::tr("Setting");
    const TRadioPanel *panel = highlight->RadioPanel();
    for (const QString &part : {highlight->JumperName(), panel ? panel->ChoiceText() : QString()})
        if (!part.isEmpty())
            //: How a screen reader joins what it says of a ring: its title,
            //: then the jumper's name, then the chosen setting.
            result = TBoardHighlight::tr("%1, %2").arg(result, part);
    return result;
}

// Where the cap goes on the jumper this ring marks ("JP1: no cap"); a panel
// without a drawing gives its explanation.
QString TBoardHighlightAccessible::Description() const
{
    const TBoardHighlight *highlight = Highlight();
    const TRadioPanel *panel = highlight->RadioPanel();
    if (!panel)
        //: Said by a screen reader of a ring whose popup holds no setting.
        return TBoardHighlight::tr("opens a window");
    const QList<TJumperControl *> drawings = panel->Drawings();
    if (drawings.isEmpty())
        return panel->Lines().join(QLatin1Char('\n'));
    return drawings.first()->CapSentence({highlight->JumperName()});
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
