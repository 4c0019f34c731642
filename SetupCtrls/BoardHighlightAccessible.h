#pragma once
// A ring as a push button: named by its title, described by its panel's
// explanation, checked while its group's popup is pinned, and pressed as the
// guided tour presses its first ring.

#include <QAccessibleWidget>

class TBoardHighlight;

class TBoardHighlightAccessible : public QAccessibleWidget
{
public:
    explicit TBoardHighlightAccessible(TBoardHighlight *Highlight);

    QString text(QAccessible::Text Kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &ActionName) override;

private:
    TBoardHighlight *Highlight() const;
};
