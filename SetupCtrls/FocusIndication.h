#pragma once
// The focus mark of the rings and jumper drawings: a dotted outline in the
// palette's highlight colour, drawn over the control's prepared image.  As on
// the desktop the program was made for, it shows only once the keyboard has
// moved the focus, so that a window activated with the mouse looks as it
// always did.

#include <Qt>

class QWidget;

class TFocusIndication
{
public:
    void FocusIn(Qt::FocusReason Reason);
    // Paints the mark over Control while Control has the focus.
    void Draw(QWidget *Control) const;

private:
    bool FByKeyboard = false;
};
