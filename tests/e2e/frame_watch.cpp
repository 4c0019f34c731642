// Reads the whole X screen again and again, as fast as it can, and looks in
// each new frame for the card's photograph whole, as the program draws it:
// the first frame, taken while the window stands settled, gives the
// photograph with whatever is drawn over it (a program's rings); there it is
// found with room for those pixels and another JPEG decoder's.  In every
// later frame that picture must stand somewhere, every pixel of it.  A frame
// in which it is found nowhere is broken.
//
// Without a compositor, the window manager moves and resizes its frame and
// the window inside it in turn, and the server keeps the window's old
// contents (moved to its new corner, or where they stood) until the program
// repaints: the photograph then stands cut off, and no pixel is new.  Such a
// broken frame is the server's, shown by any program; one with new pixels
// in the window (an unpainted block, rings without their photograph, a torn
// picture) is torn.  Each frame is read with the server grabbed, together
// with the place of the window given as the first argument and of its
// frame, so that all are of one moment.
//
// It runs until SIGTERM or SIGINT, then prints
//   frames <read> distinct <changed> broken <broken> torn <torn>
// and a line per place the whole picture was found at, with its count.  The
// first broken frames of each kind are saved as PNG files into the folder
// given as the second argument, if any, to look at.

#include <xcb/xcb.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::atomic<bool> stopRequested{false};

void RequestStop(int)
{
    stopRequested = true;
}

constexpr int Tolerance = 24;
// Room for the rings drawn over the photograph in the first frame: a few
// small ellipses, far fewer pixels than a stale or torn photograph differs in.
constexpr double OverdrawnShare = 0.02;
constexpr int SavedFramesAtMost = 5;
// Frames are read as fast as the server hands them out (a few ms for a
// screen), with a moment between for the server to serve the programs.
constexpr auto Pause = std::chrono::milliseconds(1);

template <typename T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;

bool Near(QRgb screen, QRgb photo)
{
    return std::abs(qRed(screen) - qRed(photo)) <= Tolerance && std::abs(qGreen(screen) - qGreen(photo)) <= Tolerance
        && std::abs(qBlue(screen) - qBlue(photo)) <= Tolerance;
}

// A picture's pixels, and a sparse grid of them that rules out almost every
// wrong place before the whole is compared; up to Misses pixels may differ.
class TPhotoFinder
{
public:
    TPhotoFinder(QImage photo, qsizetype misses)
        : FPhoto(std::move(photo))
        , FMisses(misses)
    {
        for (int y = 0; y < FPhoto.height(); y += FPhoto.height() / 16)
            for (int x = 0; x < FPhoto.width(); x += FPhoto.width() / 16)
                FSamples.push_back(QPoint(x, y));
    }

    // The top-left corner of the whole picture in Frame.
    std::optional<QPoint> Find(const QImage &frame) const
    {
        const QRgb corner = FPhoto.pixel(0, 0);
        for (int y = 0; y <= frame.height() - FPhoto.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x <= frame.width() - FPhoto.width(); ++x)
                if (Near(row[x], corner) && Matches(frame, QPoint(x, y)))
                    return QPoint(x, y);
        }
        return std::nullopt;
    }

private:
    bool Matches(const QImage &frame, const QPoint &corner) const
    {
        qsizetype misses = 0;
        for (const QPoint &sample : FSamples)
            if (!Near(frame.pixel(corner + sample), FPhoto.pixel(sample)) && ++misses > FMisses)
                return false;
        misses = 0;
        for (int y = 0; y < FPhoto.height(); ++y) {
            const auto *screen = reinterpret_cast<const QRgb *>(frame.constScanLine(corner.y() + y)) + corner.x();
            const auto *photo = reinterpret_cast<const QRgb *>(FPhoto.constScanLine(y));
            for (int x = 0; x < FPhoto.width(); ++x)
                if (!Near(screen[x], photo[x]) && ++misses > FMisses)
                    return false;
        }
        return true;
    }

    QImage FPhoto;
    qsizetype FMisses;
    std::vector<QPoint> FSamples;
};

// A frame of the screen, with where the watched window stands in it and the
// part of it that shows inside the window manager's frame.
struct TFrame {
    QImage Pixels;
    QRect Window;
    QRect Shown;
};

// Whether every pixel that the window shows in Now is one that the screen
// showed in Before, where it stood then or moved along with the window: the
// contents the server keeps for a window until the program repaints, while
// the window manager moves and resizes its frame and the window in turn.
bool KeptByServer(const TFrame &now, const TFrame &before)
{
    const QPoint moved = now.Window.topLeft() - before.Window.topLeft();
    const QRect shown = now.Shown & now.Pixels.rect();
    const QRect screen = before.Pixels.rect();
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(now.Pixels.constScanLine(y));
        const auto *stood = reinterpret_cast<const QRgb *>(before.Pixels.constScanLine(y));
        const int fromY = y - moved.y();
        const auto *came = screen.contains(0, fromY)
                             ? reinterpret_cast<const QRgb *>(before.Pixels.constScanLine(fromY))
                             : nullptr;
        for (int x = shown.left(); x <= shown.right(); ++x) {
            const int fromX = x - moved.x();
            const bool movedAlong = came && fromX >= 0 && fromX < screen.width() && pixels[x] == came[fromX];
            if (pixels[x] != stood[x] && !movedAlong)
                return false;
        }
    }
    return true;
}

// A window's rectangle on the root window, from requests sent together.
class TPlaceRequest
{
public:
    TPlaceRequest(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window)
        : FConnection(connection)
        , FOrigin(xcb_translate_coordinates(connection, window, root, 0, 0))
        , FGeometry(xcb_get_geometry(connection, window))
    { }

    QRect Reply() const
    {
        TReply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(FConnection, FOrigin, nullptr),
                                                         &std::free);
        TReply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(FConnection, FGeometry, nullptr), &std::free);
        return origin && size ? QRect(origin->dst_x, origin->dst_y, size->width, size->height) : QRect();
    }

private:
    xcb_connection_t *FConnection;
    xcb_translate_coordinates_cookie_t FOrigin;
    xcb_get_geometry_cookie_t FGeometry;
};

// The windows that hold Window, up to the root's child: the window
// manager's frame and whatever it put between.
std::vector<xcb_window_t> HoldersOf(xcb_connection_t *connection, xcb_window_t window)
{
    std::vector<xcb_window_t> holders;
    for (;;) {
        TReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return holders;
        window = tree->parent;
        holders.push_back(window);
    }
}

// The root window's pixels and the place of the watched window, read with
// the server grabbed; null pixels when the server refuses.  The window
// manager resizes its frame and the windows inside it one after the other,
// so the window shows only where all of them stand.
TFrame Grab(xcb_connection_t *connection, const xcb_screen_t *screen, xcb_window_t window,
            const std::vector<xcb_window_t> &holders)
{
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    xcb_grab_server(connection);
    const xcb_get_image_cookie_t image = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                                       quint16(width), quint16(height), ~0U);
    const TPlaceRequest windowPlace(connection, screen->root, window);
    std::vector<TPlaceRequest> holderPlaces;
    holderPlaces.reserve(holders.size());
    for (const xcb_window_t holder : holders)
        holderPlaces.emplace_back(connection, screen->root, holder);
    xcb_ungrab_server(connection);
    xcb_flush(connection);

    TFrame grabbed;
    TReply<xcb_get_image_reply_t> pixels(xcb_get_image_reply(connection, image, nullptr), &std::free);
    grabbed.Window = windowPlace.Reply();
    grabbed.Shown = grabbed.Window;
    for (const TPlaceRequest &place : holderPlaces)
        grabbed.Shown &= place.Reply();
    if (!pixels || xcb_get_image_data_length(pixels.get()) < width * height * 4)
        return grabbed;
    grabbed.Pixels = QImage(width, height, QImage::Format_RGB32);
    std::memcpy(grabbed.Pixels.bits(), xcb_get_image_data(pixels.get()), size_t(width) * size_t(height) * 4);
    return grabbed;
}

struct TCounts {
    int Frames = 0;
    int Distinct = 0;
    int Broken = 0;
    int Torn = 0;
    std::map<std::pair<int, int>, int> Places;
};

// Counts a broken frame, and saves the first few of each kind to look at.
void Count(TCounts &counts, const TFrame &broken, bool torn, const QString &savedFolder)
{
    const int ofKind = torn ? counts.Torn : counts.Broken - counts.Torn;
    if (!savedFolder.isEmpty() && ofKind < SavedFramesAtMost) {
        const QString kind = torn ? QStringLiteral("torn") : QStringLiteral("kept");
        broken.Pixels.save(QDir(savedFolder).filePath(QStringLiteral("%1-%2.png").arg(kind).arg(ofKind)));
    }
    ++counts.Broken;
    counts.Torn += torn ? 1 : 0;
}

void Report(const TCounts &counts)
{
    std::printf("frames %d distinct %d broken %d torn %d\n", counts.Frames, counts.Distinct, counts.Broken,
                counts.Torn);
    for (const auto &[place, count] : counts.Places)
        std::printf("at %d,%d %d\n", place.first, place.second, count);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: frame_watch WINDOW [FOLDER]\n");
        return 2;
    }
    const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const QString savedFolder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    const QImage photo = QImage(QStringLiteral(":/card.jpg")).convertToFormat(QImage::Format_RGB32);
    if (photo.isNull()) {
        std::fprintf(stderr, "frame_watch: the photograph could not be read\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "frame_watch: no X display\n");
        return 2;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);

    const std::vector<xcb_window_t> holders = HoldersOf(connection, window);
    // The settled first frame gives the picture as drawn.
    TFrame whole = Grab(connection, screen, window, holders);
    const TPhotoFinder photoFinder(photo, qsizetype(OverdrawnShare * double(photo.width() * photo.height())));
    const std::optional<QPoint> settled = whole.Pixels.isNull() ? std::nullopt : photoFinder.Find(whole.Pixels);
    if (!settled) {
        std::fprintf(stderr, "frame_watch: the photograph is not on the screen\n");
        return 2;
    }
    const TPhotoFinder finder(whole.Pixels.copy(QRect(*settled, photo.size())), 0);
    TCounts counts;
    counts.Frames = counts.Distinct = 1;
    ++counts.Places[{settled->x(), settled->y()}];

    QImage previous = whole.Pixels;
    while (!stopRequested) {
        TFrame grabbed = Grab(connection, screen, window, holders);
        ++counts.Frames;
        if (!grabbed.Pixels.isNull() && grabbed.Pixels != previous) {
            ++counts.Distinct;
            previous = grabbed.Pixels;
            if (const std::optional<QPoint> place = finder.Find(grabbed.Pixels)) {
                ++counts.Places[{place->x(), place->y()}];
                whole = std::move(grabbed);
            } else {
                Count(counts, grabbed, !KeptByServer(grabbed, whole), savedFolder);
            }
        }
        std::this_thread::sleep_for(Pause);
    }
    Report(counts);
    xcb_disconnect(connection);
    return 0;
}
