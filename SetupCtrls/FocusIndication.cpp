/*
 * Watches a control's focus-in events to note whether the keyboard moved the focus there. Draw
 * paints a dotted outline only in that case, and only while the control holds the focus.
 */
#include "SetupCtrls/FocusIndication_p.h"

#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

TFocusIndication::TFocusIndication(QWidget *control)
    : QObject(control)
    , FControl(control)
{
    control->installEventFilter(this);
}

bool TFocusIndication::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    switch (static_cast<QFocusEvent *>(event)->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: FByKeyboard = true; break;
    case Qt::MouseFocusReason: FByKeyboard = false; break;
    default:
        // A window coming back or a popup closing returns the focus as it was.
        break;
    }
    // Returning false lets the control still receive every event, focus-in included.
    return false;
}

void TFocusIndication::Draw() const
{
    if (!FByKeyboard || !FControl->hasFocus())
        return;
    QPainter painter(FControl);
    painter.setPen(QPen(FControl->palette().color(QPalette::Highlight), 1, Qt::DotLine));
    // The rectangle shrinks by one pixel so that its right and bottom lines fall inside the
    // control.
    painter.drawRect(FControl->rect().adjusted(0, 0, -1, -1));
}
