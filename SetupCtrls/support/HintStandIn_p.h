#pragma once
// What a calibration display shows where a run has hidden a control (the
// hint above the readings, as a rule): the run's progress, in the control's
// place and font, so that no empty band is left where it was.  The stand-in
// is a label beside the control, made the first time it is needed.

#include <QString>

class QLabel;
class QWidget;

class THintStandIn
{
public:
    // Hides Control and shows Text in its place.  A control that something
    // other than a run has hidden stays hidden, with nothing in its place.
    static void Replace(QWidget *control, const QString &text);
    // Shows Control again if a run hid it, and hides what stood in for it.
    static void Restore(QWidget *control);

private:
    static QLabel *Find(const QWidget *control);
    static QLabel *Make(QWidget *control);
};
