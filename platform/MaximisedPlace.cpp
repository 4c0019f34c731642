/*
 * Keeps one hidden child object per top-level window that watches its move, resize and state
 * events and records, while the window is maximised and visible, how far its client area stands
 * from the screen's available area. ShiftOf measures the client area against the primary screen
 * using that record, or the frame margins before any maximised state was seen.
 */
#include "platform/MaximisedPlace.h"

#include "platform/ClientArea.h"
#include "platform/WindowFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QPoint AvailableOrigin(const QScreen *screen)
{
    return screen ? screen->availableGeometry().topLeft() : QPoint();
}

} // namespace

TMaximisedPlace::TMaximisedPlace(QWidget *window)
    : QObject(window)
    , FWindow(window)
{
    window->installEventFilter(this);
}

TMaximisedPlace *TMaximisedPlace::Of(QWidget *window)
{
    // The object is a direct child of the window, so at most one exists per window and it is
    // destroyed with it.
    if (auto *place = window->findChild<TMaximisedPlace *>(QString(), Qt::FindDirectChildrenOnly))
        return place;
    return new TMaximisedPlace(window);
}

void TMaximisedPlace::Watch(QWidget *window)
{
    if (window)
        Of(window->window())->Note();
}

QPoint TMaximisedPlace::ShiftOf(QWidget *window)
{
    if (!window)
        return QPoint();
    TMaximisedPlace *place = Of(window->window());
    place->Note();
    const QPoint client = ClientArea(place->FWindow)->mapToGlobal(QPoint());
    // Example: inset (0, 30), primary available origin (0, 0) and client area now at (100, 130)
    // give a shift of (100, 100).
    return client - AvailableOrigin(QGuiApplication::primaryScreen()) - place->Inset();
}

// The window manager reports a maximised window's new place and size with
// the state, or just after it.
bool TMaximisedPlace::eventFilter(QObject *, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange)
        Note();
    // Events are only observed, never consumed.
    return false;
}

void TMaximisedPlace::Note()
{
    if (FWindow->isMaximized() && FWindow->isVisible())
        FInset = ClientArea(FWindow)->mapToGlobal(QPoint()) - AvailableOrigin(FWindow->screen());
}

QPoint TMaximisedPlace::Inset() const
{
    if (FInset)
        return *FInset;
    const QMargins frame = WindowFrame::Of(FWindow);
    return QPoint(frame.left(), frame.top()) + ClientArea(FWindow)->mapTo(FWindow, QPoint());
}
