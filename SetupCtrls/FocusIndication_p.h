#pragma once
// The focus mark of the rings and jumper drawings: a dotted outline in the
// palette's highlight colour, drawn over the control's prepared image while,
// and only while, the control has the focus.  Neither takes the focus from a
// click or from its window's activation, so the mark shows where the
// keyboard has put the focus.

#include <QObject>

class QWidget;

class TFocusIndication : public QObject
{
    Q_OBJECT
public:
    // Control owns it.
    explicit TFocusIndication(QWidget *control);

    // Paints the mark over the control while it has the focus.
    void Draw() const;

private:
    QWidget *FControl;
};
