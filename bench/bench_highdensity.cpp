// Paints at two device pixels per logical pixel: the board image, a ring and a
// jumper drawing, each paint event timed and its heap allocations counted as
// Qt delivers it, against a widget of the same size whose paint is nothing but
// the block copy of an image of its device size.  Both sides of a ratio are
// sampled in turn.

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/TwoJumper.h"
#include "bench/PaintEvents.h"
#include "bench/Pairs.h"
#include "tests/BoardHighlightTestAccess.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The widget's paints against those of a copy-only widget showing what it shows.
void Compare(TBenchApplication &application, const char *what, QWidget &subject, const QImage &shown, QWidget &parent,
             const QPoint &copyAt)
{
    TCopyOnly copyOnly(&parent, shown);
    copyOnly.move(copyAt);
    copyOnly.show();
    copyOnly.repaint();
    std::vector<TSample> ours;
    std::vector<TSample> copies;
    for (int i = 0; i < 1001; ++i) {
        application.Samples.clear();
        application.Watched = &subject;
        subject.repaint();
        application.Watched = &copyOnly;
        copyOnly.repaint();
        application.Watched = nullptr;
        if (application.Samples.size() == 2) {
            ours.push_back(application.Samples[0]);
            copies.push_back(application.Samples[1]);
        }
    }
    if (ours.empty()) {
        std::printf("%s: no paint event arrived\n", what);
        return;
    }
    TPairs pairs;
    for (size_t i = 0; i < ours.size(); ++i)
        pairs.Add(double(ours[i].Ns), double(copies[i].Ns));
    const double allocations = MeanAllocations(ours);
    std::printf("%s, %dx%d: %.2f allocations, %+.2f over copy-only\n", what, shown.width(), shown.height(), allocations,
                allocations - MeanAllocations(copies));
    pairs.Print((std::string(what) + " against copy-only").c_str(), "ns");
}

QByteArray Resource(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char *argv[])
{
    const QString screens = QDir::tempPath() + QStringLiteral("/rxline-bench-2x-screen.json");
    QFile config(screens);
    if (config.open(QIODevice::WriteOnly))
        config.write(R"({"screens": [{"name": "bench2x", "x": 0, "y": 0, "width": 4096, "height": 3072,
                         "logicalDpi": 192, "logicalBaseDpi": 96}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    TBenchApplication application(argc, argv);

    QWidget window;
    window.resize(1800, 900);
    auto *board = new TBoardImage(&window);
    board->SetCenterOnForm(false);
    board->Picture()->LoadJpeg(Resource(QStringLiteral(":/card.jpg")));
    board->HighDensityPicture()->LoadJpeg(Resource(QStringLiteral(":/card@2x.jpg")));
    auto *ringBoard = new TBoardImage(&window);
    ringBoard->SetCenterOnForm(false);
    ringBoard->move(0, 440);
    ringBoard->SetPicture(board->Picture());
    ringBoard->SetHighDensityPicture(board->HighDensityPicture());
    auto *ring = new TBoardHighlight(ringBoard);
    ring->setGeometry(290, 22, 26, 38);
    auto *jumper = new TTwoJumper(&window);
    jumper->move(1300, 10);
    window.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    if (!ring->ImagesReady()) {
        std::printf("the ring was never painted\n");
        return 1;
    }

    QImage boardShown(board->size() * 2, QImage::Format_RGB32);
    boardShown.setDevicePixelRatio(2);
    board->render(&boardShown);
    Compare(application, "board image paint at 2x", *board, boardShown, window, QPoint(640, 0));
    Compare(application, "ring paint at 2x", *ring, TBoardHighlightTestAccess::IdleImage(ring), window,
            QPoint(1300, 200));
    const QImage jumperShown = jumper->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Compare(application, "jumper paint at 2x", *jumper, jumperShown, window, QPoint(1300, 300));
    return 0;
}
