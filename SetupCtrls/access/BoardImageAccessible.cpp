/*
 * Exposes the board photograph as a graphic whose accessible children are its rings, taken in
 * focus-chain order. Child, count and index lookups rebuild that list on every call, so they stay
 * consistent after a restack.
 */
#include "SetupCtrls/access/BoardImageAccessible_p.h"

#include "SetupCtrls/BoardImage.h"

TBoardImageAccessible::TBoardImageAccessible(TBoardImage *board)
    : QAccessibleWidget(board, QAccessible::Graphic)
{ }

QString TBoardImageAccessible::text(QAccessible::Text kind) const
{
    QString result = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && result.isEmpty())
        return TBoardImage::tr("Photograph of the card");
    return result;
}

QWidgetList TBoardImageAccessible::ChildrenInStoredOrder() const
{
    QWidgetList result;
    QWidget *board = widget();
    // The walk stops when the chain returns to the board or ends. Only direct children that are
    // not windows are kept, so grandchildren and child windows are left out.
    for (QWidget *next = board->nextInFocusChain(); next && next != board; next = next->nextInFocusChain())
        if (next->parentWidget() == board && !next->isWindow())
            result.append(next);
    return result;
}

int TBoardImageAccessible::childCount() const
{
    return int(ChildrenInStoredOrder().size());
}

QAccessibleInterface *TBoardImageAccessible::child(int index) const
{
    const QWidgetList children = ChildrenInStoredOrder();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int TBoardImageAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // A child whose object is not a widget, or is not in the list, gives -1.
    return int(ChildrenInStoredOrder().indexOf(qobject_cast<QWidget *>(child->object())));
}
