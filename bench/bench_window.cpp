// Paints of the real main window: a full repaint, photograph, rings, menu bar
// and all, against one drawImage of the photograph; and a ring's paint event,
// timed and its heap allocations counted as Qt delivers it, against one block
// copy of an image of the ring's size and against a widget whose paint is
// nothing but that block copy.  Both sides of a ratio are sampled in turn.

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "app/MainForm.h"
#include "bench/PaintEvents.h"
#include "bench/Pairs.h"
#include "platform/FontSubstitutes.h"
#include "platform/JpegImage.h"
#include "tests/BoardHighlightTestAccess.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

qint64 TimeNs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

// The yardstick of a full repaint: a window of the same size with the same
// menu bar and nothing but a QLabel holding the photograph, centred.
std::unique_ptr<QMainWindow> LabelWindow(const QSize &size, const QImage &photo)
{
    auto window = std::make_unique<QMainWindow>();
    QMenu *file = window->menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Exit"));
    window->menuBar()->addMenu(QStringLiteral("&Settings"))->addAction(QStringLiteral("&Buffer Enabling"));
    QMenu *help = window->menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("H&ow to use this program"));
    help->addAction(QStringLiteral("&Technical Support"));
    auto *label = new QLabel(window.get());
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap::fromImage(photo));
    window->setCentralWidget(label);
    window->resize(size);
    window->show();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    return window;
}

// A full repaint is a grab(), which paints every widget of the window once,
// as when the whole window is uncovered.
void MeasureFullRepaint(TBenchApplication &application, TMainForm &form, const QImage &photo)
{
    const std::unique_ptr<QMainWindow> labelWindow = LabelWindow(form.size(), photo);
    QImage target(form.size(), QImage::Format_RGB32);
    QPainter painter(&target);
    const int rounds = 301;
    TPairs window;
    TPairs share;
    std::map<std::string, std::vector<double>> byClass;
    int paintEvents = 0;
    int labelPaintEvents = 0;
    for (int i = 0; i < rounds; ++i) {
        application.ClassNs.clear();
        application.ByClass = true;
        application.PaintEvents = 0;
        const double ourNs = double(TimeNs([&] { form.grab(); }));
        application.ByClass = false;
        paintEvents = application.PaintEvents;
        for (const auto &[name, ns] : application.ClassNs)
            byClass[name].push_back(double(ns));
        application.PaintEvents = 0;
        application.ByClass = true;
        const double labelNs = double(TimeNs([&] { labelWindow->grab(); }));
        application.ByClass = false;
        labelPaintEvents = application.PaintEvents;
        const double drawNs = double(TimeNs([&] { painter.drawImage(0, 0, photo); }));
        window.Add(ourNs, labelNs);
        // Our share over the label window, in drawImage units, against 1.
        share.Add(std::max(1.0, ourNs - labelNs), drawNs);
    }
    std::printf("full repaint by grab(), %dx%d window: %d paint events, the label window %d\n", form.width(),
                form.height(), paintEvents, labelPaintEvents);
    window.Print("full repaint of the main window against label", "us", 1000);
    share.Print("our share over the label window, drawImage", "us", 1000);
    std::printf("paint events in a full repaint of the main window, by class, medians:\n");
    for (const auto &[name, samples] : byClass)
        std::printf("  %-42s %9.0f ns\n", name.c_str(), Median(samples));
}

void MeasureRingPaint(TBenchApplication &application, TBoardImage &board, TBoardHighlight &ring)
{
    // The copy-only widget stands beside the photograph, where no ring is.
    auto *copyOnly = new TCopyOnly(&board, TBoardHighlightTestAccess::IdleImage(&ring));
    copyOnly->setGeometry(board.width() - ring.width(), board.height() - ring.height(), ring.width(), ring.height());
    copyOnly->show();
    copyOnly->repaint();

    QImage target(ring.size(), QImage::Format_RGB32);
    QPainter painter(&target);
    const QImage &image = TBoardHighlightTestAccess::IdleImage(&ring);
    const int rounds = 3001;
    std::vector<TSample> rings;
    std::vector<TSample> copies;
    std::vector<TSample> bare;
    for (int i = 0; i < rounds; ++i) {
        application.Samples.clear();
        application.Watched = &ring;
        ring.repaint();
        application.Watched = copyOnly;
        copyOnly->repaint();
        application.Watched = nullptr;
        if (application.Samples.size() == 2) {
            rings.push_back(application.Samples[0]);
            copies.push_back(application.Samples[1]);
        }
        const long before = Allocations;
        const qint64 ns = TimeNs([&] { painter.drawImage(0, 0, image); });
        bare.push_back({ns, Allocations - before});
    }
    delete copyOnly;
    if (rings.empty()) {
        std::printf("ring paint: no paint event reached the ring\n");
        return;
    }
    TPairs toBare;
    TPairs toCopyOnly;
    for (size_t i = 0; i < rings.size(); ++i) {
        toBare.Add(double(rings[i].Ns), double(bare[i].Ns));
        toCopyOnly.Add(double(rings[i].Ns), double(copies[i].Ns));
    }
    std::printf("ring %dx%d; heap allocations per paint: ring %.2f, copy-only widget %.2f, block copy %.2f\n",
                ring.width(), ring.height(), MeanAllocations(rings), MeanAllocations(copies), MeanAllocations(bare));
    toBare.Print("paint event of a ring against a block copy", "ns");
    toCopyOnly.Print("paint event of a ring against copy-only", "ns");
}

} // namespace

int main(int argc, char *argv[])
{
    // The same screen as the start-up figures' display, so the window is
    // maximised to a realistic size.
    const QString screens = QDir::tempPath() + QStringLiteral("/rxline-bench-screen.json");
    QFile config(screens);
    if (config.open(QIODevice::WriteOnly))
        config.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1280, "height": 1024,
                         "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    TBenchApplication application(argc, argv);
    InstallFontSubstitutes();

    TMainForm form;
    form.show();
    auto *board = form.findChild<TBoardImage *>(QStringLiteral("BoardImage1"));
    auto *ring = form.findChild<TBoardHighlight *>(QStringLiteral("BENHighlight"));
    if (!board || !ring) {
        std::printf("the main window has no board image or no BENHighlight\n");
        return 1;
    }
    // As the program starts: first paint, the support windows with the title
    // line, the help window.  The idle event needs a loop that waits.
    QEventLoop loop;
    QTimer::singleShot(500, &loop, &QEventLoop::quit);
    loop.exec();
    if (!board->Painted() || !form.SetSup->HelpForm() || !form.SetSup->HelpForm()->isVisible()) {
        std::printf("the program did not come up as it starts\n");
        return 1;
    }

    const QImage photo = static_cast<TJpegImage *>(board->Picture()->Graphic())->Bitmap();
    MeasureFullRepaint(application, form, photo);
    MeasureRingPaint(application, *board, *ring);
    return 0;
}
