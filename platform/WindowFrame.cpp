#include "platform/WindowFrame.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace {

// No window manager draws a border this wide; a larger value is no frame.
const quint32 LargestExtent = 4096;
// How long a window not yet shown waits for the manager to answer: up to
// 100 ms, looking every tenth of a millisecond, as a manager answers within
// a few tenths and every pause is time the start of the program or the
// first opening of a popup waits.
const int RequestAttempts = 1000;
const unsigned long RequestPauseUs = 100;

template <typename T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;

QMargins Clamped(const QMargins &margins)
{
    return QMargins(qMax(0, margins.left()), qMax(0, margins.top()), qMax(0, margins.right()),
                    qMax(0, margins.bottom()));
}

// The frames of the application's windows as the X11 window manager reports
// them in _NET_FRAME_EXTENTS, kept up to date from the property's change
// notifications, so that reading a frame costs no round trip to the server.
class TX11Frames : public QObject, public QAbstractNativeEventFilter
{
public:
    // Null when the application does not run on X11.
    static TX11Frames *Instance()
    {
        static QPointer<TX11Frames> instance;
        // The offscreen platform answers as X11 too, with no connection.
        if (!instance && qGuiApp)
            if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
                if (xcb_connection_t *connection = x11->connection())
                    instance = new TX11Frames(connection);
        return instance;
    }

    QMargins Frame(xcb_window_t window)
    {
        const auto known = FFrames.constFind(window);
        if (known != FFrames.constEnd())
            return *known;
        return Store(window, Read(window).value_or(QMargins()));
    }

    QMargins Request(xcb_window_t window)
    {
        if (const std::optional<QMargins> reported = Read(window))
            return Store(window, *reported);
        if (FRequestSupported) {
            SendRequest(window);
            for (int attempt = 0; attempt < RequestAttempts; ++attempt) {
                if (const std::optional<QMargins> reported = Read(window))
                    return Store(window, *reported);
                QThread::usleep(RequestPauseUs);
            }
        }
        return Store(window, QMargins());
    }

    void Anticipate(xcb_window_t window)
    {
        if (FRequestSupported)
            SendRequest(window);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (change->atom != FExtentsAtom || !FFrames.contains(change->window))
            return false;
        const QMargins before = FFrames.value(change->window);
        if (Store(change->window, Read(change->window).value_or(QMargins())) != before)
            if (QWidget *window = QWidget::find(change->window))
                RepaintWhole(window);
        return false;
    }

private:
    explicit TX11Frames(xcb_connection_t *connection)
        : QObject(qGuiApp)
        , FConnection(connection)
        , FExtentsAtom(Atom("_NET_FRAME_EXTENTS"))
        , FRequestAtom(Atom("_NET_REQUEST_FRAME_EXTENTS"))
    {
        FRequestSupported = ManagerSupports(FRequestAtom);
        qGuiApp->installNativeEventFilter(this);
    }

    ~TX11Frames() override
    {
        if (qGuiApp)
            qGuiApp->removeNativeEventFilter(this);
    }

    xcb_atom_t Atom(const char *name) const
    {
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(FConnection, 0, quint16(std::strlen(name)), name);
        TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(FConnection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_window_t Root() const
    {
        const xcb_setup_t *setup = xcb_get_setup(FConnection);
        const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
        return screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
    }

    bool ManagerSupports(xcb_atom_t feature) const
    {
        const xcb_atom_t supported = Atom("_NET_SUPPORTED");
        if (feature == XCB_ATOM_NONE || supported == XCB_ATOM_NONE || Root() == XCB_WINDOW_NONE)
            return false;
        const xcb_get_property_cookie_t cookie = xcb_get_property(FConnection, 0, Root(), supported, XCB_ATOM_ATOM, 0,
                                                                  4096);
        TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(FConnection, cookie, nullptr), &std::free);
        if (!reply || reply->format != 32)
            return false;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        return std::find(atoms, atoms + count, feature) != atoms + count;
    }

    // The reported frame, or nothing when the window has none reported (yet).
    std::optional<QMargins> Read(xcb_window_t window) const
    {
        if (FExtentsAtom == XCB_ATOM_NONE)
            return std::nullopt;
        const xcb_get_property_cookie_t cookie = xcb_get_property(FConnection, 0, window, FExtentsAtom,
                                                                  XCB_ATOM_CARDINAL, 0, 4);
        TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(FConnection, cookie, nullptr), &std::free);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4 * 4)
            return std::nullopt;
        const auto *extents = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
        for (int side = 0; side < 4; ++side)
            if (extents[side] > LargestExtent)
                return QMargins();
        // The property lists left, right, top, bottom.
        return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
    }

    void SendRequest(xcb_window_t window) const
    {
        xcb_client_message_event_t request;
        std::memset(&request, 0, sizeof request);
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = FRequestAtom;
        xcb_send_event(FConnection, 0, Root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&request));
        xcb_flush(FConnection);
    }

    // What is placed by the outer size moves at its next paint, and the frame
    // is often reported after the resize has been painted.  An update of the
    // window repaints none of its children that fill their own background or
    // have an X window of their own, so each control is updated itself.
    static void RepaintWhole(QWidget *window)
    {
        window->update();
        for (QWidget *child : window->findChildren<QWidget *>())
            if (child->window() == window)
                child->update();
    }

    QMargins Store(xcb_window_t window, const QMargins &frame)
    {
        FFrames.insert(window, frame);
        return frame;
    }

    xcb_connection_t *FConnection;
    xcb_atom_t FExtentsAtom;
    xcb_atom_t FRequestAtom;
    bool FRequestSupported = false;
    QHash<xcb_window_t, QMargins> FFrames;
};

// Window's own X window, made now, as showing it would, if it has none yet.
// winId() would make it too, but it also marks the window native, and Qt then
// makes every sibling native: a main window's central widget and menu bar
// become X windows of their own, which a repaint of the main window no longer
// reaches.
xcb_window_t X11WindowOf(QWidget *window)
{
    if (!window->internalWinId())
        window->createWinId();
    return xcb_window_t(window->internalWinId());
}

} // namespace

namespace WindowFrame {

QMargins Of(const QWidget *window)
{
    if (!window || !window->isWindow())
        return QMargins();
    if (TX11Frames *frames = TX11Frames::Instance())
        return window->internalWinId() ? frames->Frame(xcb_window_t(window->internalWinId())) : QMargins();
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return Clamped(QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                            outer.bottom() - inner.bottom()));
}

QMargins Request(QWidget *window)
{
    if (!window || !window->isWindow())
        return QMargins();
    if (window->isVisible())
        return Of(window);
    if (TX11Frames *frames = TX11Frames::Instance())
        return frames->Request(X11WindowOf(window));
    // Other platforms know a frame only once the window is shown; the frame
    // of the window it belongs to stands in.
    const QWidget *owner = window->parentWidget();
    return owner ? Of(owner->window()) : QMargins();
}

void Anticipate(QWidget *window)
{
    if (!window || !window->isWindow() || window->isVisible())
        return;
    if (TX11Frames *frames = TX11Frames::Instance())
        frames->Anticipate(X11WindowOf(window));
}

QRect OuterGeometry(const QWidget *window)
{
    return window ? window->geometry().marginsAdded(Of(window)) : QRect();
}

void MoveOuter(QWidget *window, const QPoint &topLeft)
{
    const QMargins frame = Request(window);
    window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window->size()));
}

void PlaceRestoredCentred(QWidget *window)
{
    const QMargins frame = Request(window);
    QRect restored(QPoint(0, 0), window->size());
    window->resize(restored.marginsRemoved(frame).size());
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        restored.moveCenter(screen->availableGeometry().center());
        MoveOuter(window, restored.topLeft());
    }
    window->setWindowState(Qt::WindowMaximized);
}

} // namespace WindowFrame
