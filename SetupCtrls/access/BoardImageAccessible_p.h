#pragma once
// The photograph as a graphic, named for the card by the program's layout,
// with its rings as children in the order the layout gives them.  The rings
// are restacked when their popup becomes active, so the order is read from
// the focus chain, which restacking leaves alone.

#include <QAccessibleWidget>

class TBoardImage;

class TBoardImageAccessible : public QAccessibleWidget
{
public:
    explicit TBoardImageAccessible(TBoardImage *board);

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QWidgetList ChildrenInStoredOrder() const;
};
