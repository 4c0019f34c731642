#pragma once
// A message for screen readers alone, never drawn: a notification in the
// status bar of the program's main window.  Qt 6.4 has no announcement of
// its own, but a screen reader speaks a notification the moment it is
// reported shown, whatever has the focus; one in a main window's status bar
// it speaks as a status message, without naming its role or its window.
//
// Each control has a notice of its own: the reader asks for the message only
// when it comes to speak it, so a second control's message must not replace
// the first one's.

#include <QObject>
#include <QPointer>
#include <QString>

class QStatusBar;
class QWidget;

class TSpokenNotice : public QObject
{
    Q_OBJECT

public:
    // Control's notice, made on first use; it goes when Control goes.
    static TSpokenNotice *For(QWidget *control);

    QString Text() const { return FText; }
    void SetText(const QString &text) { FText = text; }

private:
    TSpokenNotice(QWidget *control, QObject *host);
    static QStatusBar *Host(QWidget *control);

    QPointer<QWidget> FControl;
    QString FText;
};
