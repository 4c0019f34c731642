/*
 * Puts a label in a hidden control's place and takes it away again. The label is never stored:
 * Find looks it up among the parent's direct child labels by a property that points back at the
 * control, and Make creates it there, copying the control's font and alignment. Replace and
 * Restore then swap which of the two is visible.
 */
#include "SetupCtrls/support/HintStandIn_p.h"

#include <QLabel>

namespace {

// The stand-in names the control it stands in for; the name is only compared,
// never followed.
const char *const StandsInFor = "StandsInFor";

} // namespace

QLabel *THintStandIn::Find(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return nullptr;
    const QList<QLabel *> labels = parent->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel *label : labels)
        if (label->property(StandsInFor).value<QObject *>() == control)
            return label;
    return nullptr;
}

QLabel *THintStandIn::Make(QWidget *control)
{
    auto *standIn = new QLabel(control->parentWidget());
    standIn->setObjectName(control->objectName() + QLatin1String("Progress"));
    standIn->setProperty(StandsInFor, QVariant::fromValue<QObject *>(control));
    standIn->setFont(control->font());
    if (const auto *label = qobject_cast<const QLabel *>(control))
        standIn->setAlignment(label->alignment());
    return standIn;
}

void THintStandIn::Replace(QWidget *control, const QString &text)
{
    if (!control->parentWidget()) {
        control->hide();
        return;
    }
    QLabel *standIn = Find(control);
    const bool hiddenByOthers = control->isHidden() && (!standIn || standIn->isHidden());
    if (hiddenByOthers)
        return;
    if (!standIn)
        standIn = Make(control);
    standIn->setGeometry(control->geometry());
    standIn->setText(text);
    control->hide();
    standIn->show();
}

void THintStandIn::Restore(QWidget *control)
{
    QLabel *standIn = Find(control);
    if (!standIn || standIn->isHidden())
        return;
    standIn->hide();
    control->show();
}
