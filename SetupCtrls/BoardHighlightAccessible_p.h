#pragma once
// A ring as a push button: named by its title, described by its panel's
// explanation, checked while its group's popup is pinned, and pressed as the
// guided tour presses its first ring.

#include <QAccessibleWidget>

class TBoardHighlight;

class TBoardHighlightAccessible : public QAccessibleWidget
{
public:
    explicit TBoardHighlightAccessible(TBoardHighlight *highlight);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    TBoardHighlight *Highlight() const;
};
