#pragma once
// Where a window's client area stands when the window is maximised.  A card
// layout that places windows of its own in screen coordinates was drawn for
// its main window maximised on the primary screen; wherever that window is,
// those places move with its client area, by as far as the client area
// stands from its maximised place.

#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

class TMaximisedPlace : public QObject
{
    Q_OBJECT
public:
    // From now on notes where Window's client area stands each time Window is
    // maximised.  Once per window: a later call changes nothing.
    static void Watch(QWidget *window);
    // How far, in screen pixels, the client area of Window stands from its
    // place in Window maximised on the primary screen: (0, 0) there.  Until
    // Window has been seen maximised, its frame is taken to stay as it is now.
    static QPoint ShiftOf(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TMaximisedPlace(QWidget *window);
    static TMaximisedPlace *Of(QWidget *window);
    void Note();
    // The client area's place from the top-left corner of the available area
    // of the screen the window is maximised on.
    QPoint Inset() const;

    QWidget *FWindow;
    std::optional<QPoint> FInset;
};
