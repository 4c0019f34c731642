#pragma once
// The focus mark of the rings and jumper drawings: a dotted outline in the
// palette's highlight colour, drawn over the control's prepared image.  As on
// the desktop the program was made for, it shows only once the keyboard has
// moved the focus, so that a window activated with the mouse looks as it
// always did.

#include <QObject>

class QWidget;

class TFocusIndication : public QObject
{
    Q_OBJECT
public:
    // Follows how the focus comes to Control, which owns it.
    explicit TFocusIndication(QWidget *control);

    // Paints the mark over the control while it has the focus.
    void Draw() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *FControl;
    bool FByKeyboard = false;
};
