#pragma once
// What the two accessible jumper drawings share: a name made of the labels
// that stand beside the drawing ("TST/BEN jumper"), and one action that does
// what a click does.

#include <QAccessibleWidget>

class QLabel;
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
    // The labels beside Jumper, top to bottom and left to right.
    static QList<const QLabel *> Labels(const QWidget *jumper);
    // Used when no label stands beside the drawing.
    virtual QString PlainName() const = 0;

private:
    QString FClickAction;
};
