#pragma once
// A ring as a push button that opens a popup: named by its title, its
// jumper and its current setting, described by where the cap goes,
// checked while its group's popup is pinned, expanded while it is shown, and
// pressed as the guided tour presses its first ring.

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
    QString SpokenName() const;
    QString Description() const;
};
