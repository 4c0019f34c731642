#include "SetupCtrls/access/JumperAccessible_p.h"

#include "SetupCtrls/JumperControl.h"

#include <QLabel>
#include <algorithm>

namespace {

// How far from the drawing a label may stand and still name it.
const int LabelReach = 8;

} // namespace

TJumperAccessible::TJumperAccessible(TJumperControl *jumper, QAccessible::Role role, const QString &clickAction)
    : QAccessibleWidget(jumper, role)
    , FClickAction(clickAction)
{ }

TJumperControl *TJumperAccessible::Jumper() const
{
    return static_cast<TJumperControl *>(widget());
}

QList<const QLabel *> TJumperAccessible::Labels(const QWidget *jumper)
{
    QList<const QLabel *> result;
    const QWidget *owner = jumper->parentWidget();
    if (!owner)
        return result;
    const QRect reach = jumper->geometry().adjusted(-LabelReach, -LabelReach, LabelReach, LabelReach);
    for (const QObject *child : owner->children()) {
        const auto *label = qobject_cast<const QLabel *>(child);
        if (label && !label->text().isEmpty() && label->geometry().intersects(reach))
            result.append(label);
    }
    std::sort(result.begin(), result.end(),
              [](const QLabel *a, const QLabel *b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
    return result;
}

QString TJumperAccessible::text(QAccessible::Text kind) const
{
    QString result = QAccessibleWidget::text(kind);
    if (kind != QAccessible::Name || !result.isEmpty())
        return result;
    QStringList names;
    for (const QLabel *label : Labels(widget()))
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
