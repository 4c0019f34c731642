#include "SetupCtrls/FocusIndication_p.h"

#include <QPainter>
#include <QWidget>

TFocusIndication::TFocusIndication(QWidget *control)
    : QObject(control)
    , FControl(control)
{ }

void TFocusIndication::Draw() const
{
    if (!FControl->hasFocus())
        return;
    QPainter painter(FControl);
    painter.setPen(QPen(FControl->palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(FControl->rect().adjusted(0, 0, -1, -1));
}
