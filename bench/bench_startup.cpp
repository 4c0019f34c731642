// Start-up and popups of the setup program against a bare Qt program that
// does the same visible work (bare_program), as a user meets them, read from
// the X server: from just before the process is started to each of its three
// windows mapped and drawn over at least half its area, and from the pointer
// entering a ring to its popup mapped and drawn, for the first opening and
// for later ones.  The two programs run in turn, pair by pair, and each
// figure is the median, minimum and maximum of the pairs' ratios.
//
// Usage: bench_startup PROGRAM BARE_PROGRAM SCALE PAIRS [ICON.png ...]
// on a display with a window manager; SCALE is the screen's device pixels
// per logical pixel, the icons are handed to the bare program.

#include "bench/Pairs.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Handed to posix_spawn, so each child starts with this process's environment, DISPLAY included.
extern char **environ;

namespace {

// Damage is tallied on a grid of 8 x 8 pixel cells; a window counts as drawn once half its cells
// have been touched. A 305 x 122 window has 39 x 16 = 624 cells and counts as drawn at 312.
constexpr int CellSize = 8;
// The default limit of WaitFor: how long a program's windows may take to come up.
constexpr double WaitMs = 20000;
// The bare program shows its help window this long after the list; both sides of the help figures
// have it taken off.
constexpr double HelpTimerMs = 100;
// Openings after the first; the median of these is the later popup figure.
constexpr int LaterOpenings = 5;
const char *const MainTitle = "Setup";
const char *const HelpTitle = "Instructions for Settings utility";
// The list window is matched on the end of its title only.
const char *const ListTitleEnd = "Cards installed";
const char *const PopupTitle = "Buffer Enabling";

// Steady clock in milliseconds, so differences between moments are unaffected by changes to the
// wall clock.
double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A top-level window of a client as the server reports it: mapped or not, and
// which of its cells have been drawn since it was last mapped.
struct TWindow {
    std::string Title;
    int Width = 0;
    int Height = 0;
    bool Mapped = false;
    double MappedAt = 0;
    double DrawnAt = 0;
    // One flag per cell, row by row; Covered counts the flags that are set.
    std::vector<bool> Cells;
    size_t Covered = 0;

    // Starts the drawing tally again at the current size, keeping the cell count rounded up: 829 x
    // 620 gives 104 x 78 = 8,112 cells.
    void Forget()
    {
        DrawnAt = 0;
        Covered = 0;
        Cells.assign(size_t((Width + CellSize - 1) / CellSize) * size_t((Height + CellSize - 1) / CellSize), false);
    }

    // Marks every cell the rectangle touches, even in part, clipped to the grid. With x 5 and
    // width 10 the columns run from 0 up to (15 + 7) / 8 = 2, so columns 0 and 1.
    void Draw(int x, int y, int width, int height, double at)
    {
        const int columns = (Width + CellSize - 1) / CellSize;
        const int rows = (Height + CellSize - 1) / CellSize;
        for (int row = std::max(0, y / CellSize); row < std::min(rows, (y + height + CellSize - 1) / CellSize); ++row)
            for (int column = std::max(0, x / CellSize);
                 column < std::min(columns, (x + width + CellSize - 1) / CellSize); ++column) {
                const size_t cell = size_t(row) * size_t(columns) + size_t(column);
                if (!Cells[cell]) {
                    Cells[cell] = true;
                    ++Covered;
                }
            }
        // DrawnAt is stamped once, the first time half the cells are covered while the window is
        // mapped.
        if (Mapped && !DrawnAt && Covered * 2 >= Cells.size())
            DrawnAt = at;
    }
};

// The bench's connection to the X server: it notes every new top-level window, follows its maps,
// sizes and damage, and answers questions about titles, placement and properties.
class TDisplay
{
public:
    TDisplay()
    {
        // A null display name means the DISPLAY environment variable.
        FConnection = xcb_connect(nullptr, nullptr);
        // On a failed connection or a missing DAMAGE extension FReady stays false, and main gives
        // up.
        if (xcb_connection_has_error(FConnection))
            return;
        // The root window of the server's first screen.
        FRoot = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data->root;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(FConnection, &xcb_damage_id);
        if (!damage || !damage->present)
            return;
        // DAMAGE's notify event code is known only at run time: the extension's first event code
        // plus the notify offset.
        FDamageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The DAMAGE extension expects its version to be negotiated before other requests; the
        // reply itself is not needed.
        free(xcb_damage_query_version_reply(FConnection, xcb_damage_query_version(FConnection, 1, 1), nullptr));
        // Substructure notification on the root brings a CreateNotify for each new top-level
        // window.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(FConnection, FRoot, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(FConnection);
        FReady = true;
    }
    ~TDisplay() { xcb_disconnect(FConnection); }

    bool Ready() const { return FReady; }

    // Handles the server's events until Done holds or TimeoutMs has passed.
    template <typename Condition>
    bool WaitFor(Condition done, double timeoutMs = WaitMs)
    {
        // Done is tested before any wait, so a condition that already holds returns at once; false
        // means the time ran out or the connection failed.
        const double end = NowMs() + timeoutMs;
        while (!done()) {
            const double left = end - NowMs();
            if (left <= 0)
                return false;
            pollfd watch{xcb_get_file_descriptor(FConnection), POLLIN, 0};
            // One millisecond more so a fraction left over does not round down to a zero-timeout
            // poll that spins.
            poll(&watch, 1, int(left) + 1);
            // Handles every event already queued, without blocking, each stamped with the moment
            // it was handled.
            while (xcb_generic_event_t *event = xcb_poll_for_event(FConnection)) {
                Handle(event, NowMs());
                free(event);
            }
            if (xcb_connection_has_error(FConnection))
                return false;
        }
        return true;
    }

    // The mapped window whose title matches, or 0.
    template <typename Match>
    xcb_window_t Find(Match match) const
    {
        // The map is ordered by window id, so among several mapped matches the lowest id wins.
        for (const auto &[id, window] : FWindows)
            if (window.Mapped && match(window.Title))
                return id;
        return 0;
    }
    const TWindow *Window(xcb_window_t id) const
    {
        const auto found = FWindows.find(id);
        return found == FWindows.end() ? nullptr : &found->second;
    }
    size_t MappedCount() const
    {
        return size_t(std::count_if(FWindows.begin(), FWindows.end(), [](const auto &w) { return w.second.Mapped; }));
    }

    // Where the client area of Window stands on the screen, with the frame the
    // window manager put around it (left, right, top, bottom).
    bool Placement(xcb_window_t window, int &x, int &y, int frame[4])
    {
        // Translating the window's origin to the root gives the client area's position on the
        // screen.
        xcb_translate_coordinates_reply_t *place = xcb_translate_coordinates_reply(
            FConnection, xcb_translate_coordinates(FConnection, window, FRoot, 0, 0), nullptr);
        if (!place)
            return false;
        x = place->dst_x;
        y = place->dst_y;
        free(place);
        // _NET_FRAME_EXTENTS holds left, right, top, bottom; when it is missing or short the frame
        // is taken as zero.
        const std::vector<uint32_t> extents = Cardinals(window, "_NET_FRAME_EXTENTS", 4);
        for (int i = 0; i < 4; ++i)
            frame[i] = extents.size() == 4 ? int(extents[size_t(i)]) : 0;
        return true;
    }

    // Size of a window property in bytes.
    size_t PropertyBytes(xcb_window_t window, const char *name)
    {
        // Asking for zero length returns no data, and bytes_after then holds the property's whole
        // size.
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            FConnection, xcb_get_property(FConnection, 0, window, Atom(name), XCB_ATOM_ANY, 0, 0), nullptr);
        const size_t bytes = reply ? reply->bytes_after : 0;
        free(reply);
        return bytes;
    }

    void MovePointer(int x, int y)
    {
        // With no source window the pointer moves to absolute coordinates on the root.
        xcb_warp_pointer(FConnection, XCB_NONE, FRoot, 0, 0, 0, 0, int16_t(x), int16_t(y));
        xcb_flush(FConnection);
    }

    // Asks a window to close as its title bar's close box does.
    void Close(xcb_window_t window)
    {
        // WM_DELETE_WINDOW in a WM_PROTOCOLS client message, sent to the window with no event
        // mask, so it reaches the client that owns the window.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom("WM_PROTOCOLS");
        message.data.data32[0] = Atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(FConnection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_flush(FConnection);
    }

private:
    void Handle(const xcb_generic_event_t *event, double at)
    {
        // The top bit marks events sent by SendEvent; masking it treats them like the rest.
        const uint8_t type = event->response_type & 0x7f;
        // Tested before the switch because its code is known only at run time.
        if (type == FDamageEvent) {
            const auto *damage = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
            const auto found = FWindows.find(damage->drawable);
            if (found != FWindows.end())
                found->second.Draw(damage->area.x, damage->area.y, damage->area.width, damage->area.height, at);
            return;
        }
        switch (type) {
        case XCB_CREATE_NOTIFY: {
            const auto *create = reinterpret_cast<const xcb_create_notify_event_t *>(event);
            // Only direct children of the root that the window manager manages; override-redirect
            // windows such as menus and tooltips are not watched.
            if (create->parent == FRoot && !create->override_redirect)
                Watch(create->window, create->width, create->height);
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto *configure = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
            // On a change of size the cells are rebuilt for the new size, but DrawnAt is kept, so
            // maximising a window already drawn does not undo its figure. A move alone changes
            // nothing.
            auto found = FWindows.find(configure->window);
            if (found != FWindows.end()
                && (found->second.Width != configure->width || found->second.Height != configure->height)) {
                found->second.Width = configure->width;
                found->second.Height = configure->height;
                const double drawnAt = found->second.DrawnAt;
                found->second.Forget();
                found->second.DrawnAt = drawnAt;
            }
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            auto found = FWindows.find(map->window);
            // Only the copy of the event reported to the window itself, so a map reported also
            // through the root is counted once.
            if (found != FWindows.end() && map->event == map->window) {
                found->second.Mapped = true;
                found->second.MappedAt = NowMs();
                // The title is read when the window is mapped; a title set later is seen only at
                // the next map.
                found->second.Title = Title(map->window);
                // Each map starts the tally again, so a popup reopened in the same X window is
                // timed on its new drawing.
                found->second.Forget();
            }
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto *unmap = reinterpret_cast<const xcb_unmap_notify_event_t *>(event);
            auto found = FWindows.find(unmap->window);
            if (found != FWindows.end() && unmap->event == unmap->window)
                found->second.Mapped = false;
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto *destroy = reinterpret_cast<const xcb_destroy_notify_event_t *>(event);
            if (destroy->event == destroy->window)
                FWindows.erase(destroy->window);
            break;
        }
        default: break;
        }
    }

    // Watches the window's own structure events and creates a damage object that reports each
    // damaged rectangle as it comes; the size from the create event seeds the cell grid.
    void Watch(xcb_window_t window, int width, int height)
    {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(FConnection, window, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(FConnection, xcb_generate_id(FConnection), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(FConnection);
        TWindow &watched = FWindows[window];
        watched.Width = width;
        watched.Height = height;
        watched.Forget();
    }

    // _NET_WM_NAME of any type, at most 256 32-bit units; empty when the property is missing.
    std::string Title(xcb_window_t window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            FConnection, xcb_get_property(FConnection, 0, window, Atom("_NET_WM_NAME"), XCB_ATOM_ANY, 0, 256), nullptr);
        std::string title;
        if (reply)
            title.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                         size_t(xcb_get_property_value_length(reply)));
        free(reply);
        return title;
    }

    // Only 32-bit format values are taken; the value length is in bytes, hence the division by
    // four.
    std::vector<uint32_t> Cardinals(xcb_window_t window, const char *name, uint32_t count)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            FConnection, xcb_get_property(FConnection, 0, window, Atom(name), XCB_ATOM_CARDINAL, 0, count), nullptr);
        std::vector<uint32_t> values;
        if (reply && reply->format == 32) {
            const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        free(reply);
        return values;
    }

    // Atoms are cached by name, a failed lookup too, which is cached as XCB_ATOM_NONE.
    xcb_atom_t Atom(const char *name)
    {
        const auto known = FAtoms.find(name);
        if (known != FAtoms.end())
            return known->second;
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            FConnection, xcb_intern_atom(FConnection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return FAtoms[name] = atom;
    }

    xcb_connection_t *FConnection = nullptr;
    xcb_window_t FRoot = 0;
    uint8_t FDamageEvent = 0;
    bool FReady = false;
    std::map<xcb_window_t, TWindow> FWindows;
    std::map<std::string, xcb_atom_t> FAtoms;
};

// One run of one program: each moment in milliseconds, 0 where it never came.
struct TRun {
    // Each moment is measured from just before the spawn.
    double Main = 0;
    double List = 0;
    double Help = 0;
    double FirstPopup = 0;
    double LaterPopup = 0;
    // Peak resident size read while all three windows were drawn; IconBytes is the size of the
    // main window's _NET_WM_ICON.
    double PeakMiB = 0;
    size_t IconBytes = 0;
};

bool EndsWith(const std::string &text, const char *end)
{
    const size_t length = std::strlen(end);
    return text.size() >= length && text.compare(text.size() - length, length, end) == 0;
}

// VmHWM is given in kB: "VmHWM:   123456 kB" gives 123456 / 1024 = 120.6 MiB; 0 when the line or
// the process is gone.
double PeakMiB(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// Runs one program, times its windows and popups through TDisplay, and ends it.
class TBench
{
public:
    TBench(TDisplay &display, int scale)
        : FDisplay(display)
        , FScale(scale)
    { }

    // The X windows the popups were shown in, since the caller last cleared it.
    std::vector<xcb_window_t> PopupWindows;

    // Arguments points into Copies, which lives past the spawn. posix_spawn does not search PATH,
    // so the program is named by its path. Standard output goes to /dev/null and standard error
    // stays. On a failed spawn or windows that never come up the moments stay 0.
    TRun Run(const std::vector<std::string> &command)
    {
        TRun run;
        std::vector<char *> arguments;
        arguments.reserve(command.size() + 1);
        std::vector<std::string> copies = command;
        for (std::string &argument : copies)
            arguments.push_back(argument.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t process = 0;
        const double start = NowMs();
        const int failed = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed) {
            std::fprintf(stderr, "cannot start %s: %s\n", arguments[0], std::strerror(failed));
            return run;
        }
        xcb_window_t main = 0, list = 0, help = 0;
        // A window once found is kept, so its unmapping later does not lose it; Find looks only at
        // mapped windows.
        const bool up = FDisplay.WaitFor([&] {
            main = main ? main : FDisplay.Find([](const std::string &title) { return title == MainTitle; });
            list = list ? list : FDisplay.Find([](const std::string &title) { return EndsWith(title, ListTitleEnd); });
            help = help ? help : FDisplay.Find([](const std::string &title) { return title == HelpTitle; });
            return Drawn(main) && Drawn(list) && Drawn(help);
        });
        if (up) {
            run.Main = FDisplay.Window(main)->DrawnAt - start;
            run.List = FDisplay.Window(list)->DrawnAt - start;
            run.Help = FDisplay.Window(help)->DrawnAt - start;
            // Read while the process still runs, after all three windows are drawn.
            run.PeakMiB = PeakMiB(process);
            run.IconBytes = FDisplay.PropertyBytes(main, "_NET_WM_ICON");
            OpenPopups(main, list, help, run);
        } else {
            std::fprintf(stderr, "%s: its windows did not come up\n", arguments[0]);
        }
        // After the process is reaped, waits up to 3 s for every watched window to be unmapped and
        // then 200 ms more, so the next run starts on a quiet server.
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
        FDisplay.WaitFor([&] { return FDisplay.MappedCount() == 0; }, 3000);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return run;
    }

private:
    bool Shown(xcb_window_t id) const
    {
        const TWindow *window = FDisplay.Window(id);
        return window && window->Mapped;
    }

    bool Drawn(xcb_window_t id) const
    {
        // An id of 0, or a window not watched, counts as not drawn.
        const TWindow *window = id ? FDisplay.Window(id) : nullptr;
        return window && window->DrawnAt > 0;
    }

    // The pointer goes onto the ring of the photograph's Buffer Enabling
    // jumper (the bare program opens its popup anywhere on the photograph),
    // then onto the empty end of the menu bar, which closes the popup.
    void OpenPopups(xcb_window_t main, xcb_window_t list, xcb_window_t help, TRun &run)
    {
        // Help and list are closed first, so only the main window and the popups remain.
        FDisplay.Close(help);
        FDisplay.Close(list);
        FDisplay.WaitFor([&] { return !Shown(help) && !Shown(list); }, 3000);
        int x = 0, y = 0, frame[4];
        if (!FDisplay.Placement(main, x, y, frame))
            return;
        const TWindow *window = FDisplay.Window(main);
        const int s = FScale;
        // The photograph, 600 x 418 at SCALE, is taken as centred in the client area with the
        // frame added. At SCALE 2, a width of 1920 and no frame: x + (1920 - 1200) / 2 + 606 = x +
        // 966.
        const int ringX = x + (window->Width + frame[0] + frame[1] - 600 * s) / 2 + 303 * s;
        const int ringY = y + 20 * s + (window->Height + frame[2] + frame[3] - 418 * s) / 2 + 25 * s;
        // A point 10 logical pixels in from the right of the client area and from its top.
        const int awayX = x + window->Width - 10 * s;
        const int awayY = y + 10 * s;
        std::vector<double> later;
        // Opening 0 is the first; openings 1 to LaterOpenings are the later ones.
        for (int opening = 0; opening <= LaterOpenings; ++opening) {
            FDisplay.MovePointer(awayX, awayY);
            FDisplay.WaitFor([&] { return !Popup(); }, 3000);
            // A condition that never holds makes WaitFor handle events for 150 ms, as a pause
            // before each opening.
            FDisplay.WaitFor([] { return false; }, 150);
            const double start = NowMs();
            FDisplay.MovePointer(ringX, ringY);
            xcb_window_t popup = 0;
            // Popup is assigned inside the condition, so it holds the window once the condition is
            // met. On a timeout the method returns and the missing figures stay 0.
            if (!FDisplay.WaitFor([&] { return Drawn(popup = Popup()); }, 3000)) {
                std::fprintf(stderr, "no popup at %d,%d\n", ringX, ringY);
                return;
            }
            // From the pointer warp to the popup drawn over half its area.
            const double ms = FDisplay.Window(popup)->DrawnAt - start;
            // Where the time went, for the log: before the map and after it.
            std::fprintf(stderr, "popup opening %d: mapped after %.1f ms, drawn after %.1f ms\n", opening,
                         FDisplay.Window(popup)->MappedAt - start, ms);
            if (opening == 0)
                run.FirstPopup = ms;
            else
                later.push_back(ms);
            // Main counts how many distinct X windows these openings used.
            PopupWindows.push_back(popup);
        }
        // Reached only after every opening succeeded, so there are LaterOpenings figures.
        run.LaterPopup = Median(later);
        // The pointer is moved away again so the popup is hidden before the program ends.
        FDisplay.MovePointer(awayX, awayY);
    }

    xcb_window_t Popup() const
    {
        return FDisplay.Find([](const std::string &title) { return title == PopupTitle; });
    }

    TDisplay &FDisplay;
    int FScale;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s PROGRAM BARE_PROGRAM SCALE PAIRS [ICON.png ...]\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> ours = {argv[1]};
    std::vector<std::string> bare = {argv[2]};
    // The icon files are passed only to the bare program.
    for (int i = 5; i < argc; ++i)
        bare.emplace_back(argv[i]);
    // A non-numeric SCALE or PAIRS reads as 0 and is raised to 1.
    const int scale = std::max(1, std::atoi(argv[3]));
    const int pairs = std::max(1, std::atoi(argv[4]));
    TDisplay display;
    if (!display.Ready()) {
        std::fprintf(stderr, "no X display with the DAMAGE extension\n");
        return 1;
    }
    TBench bench(display, scale);
    // One unmeasured run of each brings the libraries into the page cache.
    bench.Run(bare);
    bench.Run(ours);
    // Popups of the warm-up run are not counted.
    bench.PopupWindows.clear();

    TPairs main, list, help, all, first, later;
    std::vector<double> peak, barePeak;
    size_t iconBytes = 0, bareIconBytes = 0;
    std::vector<size_t> distinctPopups;
    for (int i = 0; i < pairs; ++i) {
        // Alternate which side goes first, so neither always follows the other.
        TRun our, theirs;
        // Odd pairs run the bare program first and even pairs run the setup program first; only
        // even pairs count distinct popup windows, after clearing the list just before the setup
        // program's run.
        if (i % 2) {
            theirs = bench.Run(bare);
            our = bench.Run(ours);
        } else {
            bench.PopupWindows.clear();
            our = bench.Run(ours);
            // Sorting and removing duplicates counts distinct ids: six openings in one X window
            // give 1.
            std::sort(bench.PopupWindows.begin(), bench.PopupWindows.end());
            distinctPopups.push_back(
                size_t(std::unique(bench.PopupWindows.begin(), bench.PopupWindows.end()) - bench.PopupWindows.begin()));
            theirs = bench.Run(bare);
        }
        main.Add(our.Main, theirs.Main);
        list.Add(our.List, theirs.List);
        help.Add(our.Help - HelpTimerMs, theirs.Help - HelpTimerMs);
        // All three are drawn at the latest of the three moments.
        all.Add(std::max({our.Main, our.List, our.Help}) - HelpTimerMs,
                std::max({theirs.Main, theirs.List, theirs.Help}) - HelpTimerMs);
        first.Add(our.FirstPopup, theirs.FirstPopup);
        later.Add(our.LaterPopup, theirs.LaterPopup);
        // Peak memory is kept only from pairs where both sides were read.
        if (our.PeakMiB > 0 && theirs.PeakMiB > 0) {
            peak.push_back(our.PeakMiB);
            barePeak.push_back(theirs.PeakMiB);
        }
        // The largest icon size seen on each side.
        iconBytes = std::max(iconBytes, our.IconBytes);
        bareIconBytes = std::max(bareIconBytes, theirs.IconBytes);
    }

    std::printf("%d pairs interleaved at %dx, from the X server; medians, ratio median (middle 80 %%, all pairs)\n",
                pairs, scale);
    main.Print("start to main window drawn", "ms");
    list.Print("start to list window drawn", "ms");
    help.Print("start to help window drawn less 100 ms", "ms");
    all.Print("start to all three drawn less 100 ms", "ms");
    first.Print("pointer on ring to popup drawn, first", "ms");
    later.Print("pointer on ring to popup drawn, later", "ms");
    if (!peak.empty())
        std::printf("%-40s %7.1f MiB  bare %7.1f MiB  %+.1f MiB\n", "peak RSS with all three windows", Median(peak),
                    Median(barePeak), Median(peak) - Median(barePeak));
    std::printf("%-40s %7zu bytes  bare %7zu bytes\n", "_NET_WM_ICON of the main window", iconBytes, bareIconBytes);
    if (!distinctPopups.empty())
        std::printf("%-40s %7zu (most in one run of %d openings)\n", "X windows the popup was shown in",
                    *std::max_element(distinctPopups.begin(), distinctPopups.end()), LaterOpenings + 1);
    return 0;
}
