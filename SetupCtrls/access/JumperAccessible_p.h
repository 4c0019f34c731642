#pragma once
// What the two accessible jumper drawings share: a name made of the labels
// that stand beside the drawing ("TST/BEN jumper"), a description that says
// where the cap goes ("JP3: cap on the two pins toward TST"), and one action
// that does what a click does.

#include <QAccessibleWidget>

class TJumperControl;

class TJumperAccessible : public QAccessibleWidget
{
public:
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

protected:
    TJumperAccessible(TJumperControl *jumper, QAccessible::Role role, const QString &clickAction);

    TJumperControl *Jumper() const;
    // Used when no label stands beside the drawing.
    virtual QString PlainName() const = 0;

private:
    QString FClickAction;
};
