#include "SetupCtrls/access/JumperAccessible_p.h"

#include "SetupCtrls/JumperControl.h"

#include <QLabel>

TJumperAccessible::TJumperAccessible(TJumperControl *jumper, QAccessible::Role role, const QString &clickAction)
    : QAccessibleWidget(jumper, role)
    , FClickAction(clickAction)
{ }

TJumperControl *TJumperAccessible::Jumper() const
{
    return static_cast<TJumperControl *>(widget());
}

QString TJumperAccessible::text(QAccessible::Text kind) const
{
    QString result = QAccessibleWidget::text(kind);
    if (!result.isEmpty())
        return result;
    if (kind == QAccessible::Description)
        return Jumper()->CapSentence();
    if (kind != QAccessible::Name)
        return result;
    QStringList names;
    for (const QLabel *label : Jumper()->Labels())
        names.append(label->text());
    if (names.isEmpty())
        return PlainName();
    //: A screen reader's name for a jumper drawing. %1 is the labels of its positions joined by slashes, such as
    //: "TST/BEN".
    return TJumperControl::tr("%1 jumper").arg(names.join(QLatin1Char('/')));
}

QStringList TJumperAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << FClickAction;
}

// A drawing that is gone or out of sight is no longer the user's to click.
void TJumperAccessible::doAction(const QString &actionName)
{
    if (actionName != FClickAction) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (isValid() && widget()->isVisible())
        Jumper()->PerformClick();
}
