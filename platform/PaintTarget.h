#pragma once
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

// The device pixel ratio of the pixels a paint lands on: those of the window's
// backing store on screen, those of the image or pixmap a widget is rendered
// into.  It is read from the painter's target, which is much cheaper than
// asking the widget, whose ratio is looked up through its window and screen.
inline qreal TargetRatio(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    const QPaintDevice *target = engine ? engine->paintDevice() : painter.device();
    return target ? target->devicePixelRatioF() : 1;
}
