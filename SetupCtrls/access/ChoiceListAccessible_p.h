#pragma once
// A radio panel's drop-down list as a combo box whose name carries both the
// setting and the chosen entry ("Buffer Enabling, Always Enabled"), and
// whose value is the chosen entry's index.
//
// Qt's own combo box, over AT-SPI, gives its current entry as its name and
// no value a screen reader can read; a label that names it hides the entry
// altogether.  A change of a value, however, is passed on as one, and a
// screen reader speaks the focused control again when its value changes, so
// the new choice is heard with the setting it belongs to.

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class QComboBox;

class TChoiceListAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit TChoiceListAccessible(QComboBox *list);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    QVariant currentValue() const override;
    // The choice is the user's to make in the list itself, where the program
    // hears of it; a value set from outside is refused.
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QComboBox *List() const;
    QAccessibleInterface *DropDown() const;
};
