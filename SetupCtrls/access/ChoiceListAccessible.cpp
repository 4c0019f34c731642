#include "SetupCtrls/access/ChoiceListAccessible_p.h"

#include "SetupCtrls/RadioPanel.h"

#include <QAbstractItemView>
#include <QComboBox>

TChoiceListAccessible::TChoiceListAccessible(QComboBox *list)
    : QAccessibleWidget(list, QAccessible::ComboBox)
{ }

QComboBox *TChoiceListAccessible::List() const
{
    return static_cast<QComboBox *>(widget());
}

void *TChoiceListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TChoiceListAccessible::text(QAccessible::Text kind) const
{
    QString entry = List()->currentText();
    if (kind == QAccessible::Value)
        return entry;
    QString result = QAccessibleWidget::text(kind);
    if (kind != QAccessible::Name || entry.isEmpty())
        return result;
    if (result.isEmpty())
        return entry;
    //: What a screen reader says of a list: the setting, then its chosen
    //: entry, as in "Buffer Enabling, Always Enabled".
    return TRadioPanel::tr("%1, %2").arg(result, entry);
}

QAccessible::State TChoiceListAccessible::state() const
{
    QAccessible::State result = QAccessibleWidget::state();
    result.expandable = true;
    result.expanded = List()->view()->isVisible();
    result.collapsed = !result.expanded;
    return result;
}

// The drop-down is the list's one child, as in Qt's own combo box, so that
// its entries are read as the list's when it is open.
QAccessibleInterface *TChoiceListAccessible::DropDown() const
{
    return QAccessible::queryAccessibleInterface(List()->view());
}

int TChoiceListAccessible::childCount() const
{
    return DropDown() ? 1 : 0;
}

QAccessibleInterface *TChoiceListAccessible::child(int index) const
{
    return index == 0 ? DropDown() : nullptr;
}

int TChoiceListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child == DropDown() ? 0 : -1;
}

QStringList TChoiceListAccessible::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

// A list that is gone or out of sight is no longer the user's to open.
void TChoiceListAccessible::doAction(const QString &actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (isValid() && widget()->isVisible())
        List()->showPopup();
}

QVariant TChoiceListAccessible::currentValue() const
{
    return List()->currentIndex();
}

void TChoiceListAccessible::setCurrentValue(const QVariant &) { }

QVariant TChoiceListAccessible::maximumValue() const
{
    return qMax(0, List()->count() - 1);
}

QVariant TChoiceListAccessible::minimumValue() const
{
    return 0;
}

QVariant TChoiceListAccessible::minimumStepSize() const
{
    return 1;
}
