// Reads the whole X screen again and again, as fast as it can, and looks in
// each new frame for the card's photograph whole, as the program draws it:
// the first frame, taken while the window stands settled, gives the
// photograph with whatever is drawn over it (a program's rings); there it is
// found with room for those pixels and another JPEG decoder's.  In every
// later frame that picture must stand somewhere, every pixel of it.  A frame
// in which it is found nowhere is broken.
//
// Without a compositor, a window that the window manager makes smaller keeps
// its old contents, moved to its new corner, until the program repaints: the
// photograph then stands cut off by the window's edge, and nothing else is
// wrong.  Such a broken frame is the server's, shown by any program; every
// other one (an unpainted block, stale pixels beside new ones, a torn
// picture) is torn.  Each frame is read with the server grabbed, together
// with the place of the window given as the first argument, so both are of
// one moment.
//
// It runs until SIGTERM or SIGINT, then prints
//   frames <read> distinct <changed> broken <broken> torn <torn>
// and a line per place the whole picture was found at, with its count.  The
// first broken frames are saved as PNG files into the folder given as the
// second argument, if any, to look at.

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
        const QRect corners(0, 0, frame.width() - FPhoto.width() + 1, frame.height() - FPhoto.height() + 1);
        return Search(frame, corners, [](const QRect &placed) { return placed; });
    }

    // Whether the picture stands in Frame with its top-left corner inside
    // Window and the window's right or bottom edge cutting it, at least a
    // sixteenth of it showing: too many pixels to match by chance.
    bool CutByWindow(const QImage &frame, const QRect &window) const
    {
        const QRect shown = window & frame.rect();
        const qsizetype sixteenth = qsizetype(FPhoto.width()) * FPhoto.height() / 16;
        return Search(frame, shown,
                      [&](const QRect &placed) {
                          const QRect seen = placed & shown;
                          const bool cut = seen != placed && qsizetype(seen.width()) * seen.height() >= sixteenth;
                          return cut ? seen : QRect();
                      })
            .has_value();
    }

private:
    // The first corner in Corners at which the part of the picture that
    // Visible gives for its placed rectangle matches the frame.
    template <typename VisiblePart>
    std::optional<QPoint> Search(const QImage &frame, const QRect &corners, VisiblePart visible) const
    {
        const QRgb corner = FPhoto.pixel(0, 0);
        for (int y = corners.top(); y <= corners.bottom(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = corners.left(); x <= corners.right(); ++x) {
                if (!Near(row[x], corner))
                    continue;
                const QRect part = visible(QRect(QPoint(x, y), FPhoto.size()));
                if (!part.isEmpty() && Matches(frame, QPoint(x, y), part))
                    return QPoint(x, y);
            }
        }
        return std::nullopt;
    }

    // Whether the picture placed at Corner matches Frame within Part, a
    // rectangle of the frame.
    bool Matches(const QImage &frame, const QPoint &corner, const QRect &part) const
    {
        qsizetype misses = 0;
        for (const QPoint &sample : FSamples)
            if (part.contains(corner + sample) && !Near(frame.pixel(corner + sample), FPhoto.pixel(sample))
                && ++misses > FMisses)
                return false;
        misses = 0;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const auto *screen = reinterpret_cast<const QRgb *>(frame.constScanLine(y)) + part.left();
            const auto *photo = reinterpret_cast<const QRgb *>(FPhoto.constScanLine(y - corner.y()))
                              + (part.left() - corner.x());
            for (int x = 0; x < part.width(); ++x)
                if (!Near(screen[x], photo[x]) && ++misses > FMisses)
                    return false;
        }
        return true;
    }

    QImage FPhoto;
    qsizetype FMisses;
    std::vector<QPoint> FSamples;
};

struct TFrame {
    QImage Pixels;
    QRect Window;
};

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

// The window that holds Window: the window manager's frame, or the root.
xcb_window_t ParentOf(xcb_connection_t *connection, xcb_window_t window)
{
    TReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr),
                                        &std::free);
    return tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
}

// The root window's pixels and the part of the watched window that shows,
// read with the server grabbed; null pixels when the server refuses.  The
// window manager resizes its frame and the window inside it one after the
// other, so the window shows only where both stand.
TFrame Grab(xcb_connection_t *connection, const xcb_screen_t *screen, xcb_window_t window, xcb_window_t frame)
{
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    xcb_grab_server(connection);
    const xcb_get_image_cookie_t image = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                                       quint16(width), quint16(height), ~0U);
    const TPlaceRequest windowPlace(connection, screen->root, window);
    const TPlaceRequest framePlace(connection, screen->root, frame);
    xcb_ungrab_server(connection);
    xcb_flush(connection);

    TFrame grabbed;
    TReply<xcb_get_image_reply_t> pixels(xcb_get_image_reply(connection, image, nullptr), &std::free);
    grabbed.Window = windowPlace.Reply() & framePlace.Reply();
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

    const xcb_window_t frame = ParentOf(connection, window);
    // The settled first frame gives the picture as drawn.
    QImage previous = Grab(connection, screen, window, frame).Pixels;
    const TPhotoFinder photoFinder(photo, qsizetype(OverdrawnShare * double(photo.width() * photo.height())));
    const std::optional<QPoint> settled = previous.isNull() ? std::nullopt : photoFinder.Find(previous);
    if (!settled) {
        std::fprintf(stderr, "frame_watch: the photograph is not on the screen\n");
        return 2;
    }
    const TPhotoFinder finder(previous.copy(QRect(*settled, photo.size())), 0);
    TCounts counts;
    counts.Frames = counts.Distinct = 1;
    ++counts.Places[{settled->x(), settled->y()}];

    while (!stopRequested) {
        TFrame grabbed = Grab(connection, screen, window, frame);
        ++counts.Frames;
        if (!grabbed.Pixels.isNull() && grabbed.Pixels != previous) {
            ++counts.Distinct;
            if (const std::optional<QPoint> place = finder.Find(grabbed.Pixels)) {
                ++counts.Places[{place->x(), place->y()}];
            } else {
                const bool torn = !finder.CutByWindow(grabbed.Pixels, grabbed.Window);
                if (!savedFolder.isEmpty() && counts.Broken < SavedFramesAtMost)
                    grabbed.Pixels.save(QDir(savedFolder)
                                            .filePath(QStringLiteral("%1-%2.png")
                                                          .arg(torn ? QStringLiteral("torn") : QStringLiteral("cut"))
                                                          .arg(counts.Broken)));
                ++counts.Broken;
                counts.Torn += torn ? 1 : 0;
            }
            previous = std::move(grabbed.Pixels);
        }
        std::this_thread::sleep_for(Pause);
    }
    Report(counts);
    xcb_disconnect(connection);
    return 0;
}
