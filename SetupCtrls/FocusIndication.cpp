#include "FocusIndication.h"

#include <QPainter>
#include <QWidget>

void TFocusIndication::FocusIn(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        FByKeyboard = true;
        break;
    case Qt::MouseFocusReason:
        FByKeyboard = false;
        break;
    default:
        // A window coming back or a popup closing returns the focus as it was.
        break;
    }
}

void TFocusIndication::Draw(QWidget *control) const
{
    if (!FByKeyboard || !control->hasFocus())
        return;
    QPainter painter(control);
    painter.setPen(QPen(control->palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(control->rect().adjusted(0, 0, -1, -1));
}
