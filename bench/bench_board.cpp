// A ring's paint through QWidget::render against one block copy of an image
// of its size and against a widget whose paint is that block copy, in
// batches taken in turn, with the heap allocations each makes.  Popup
// openings are measured on a real X server by bench_startup.

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "bench/CountingAllocator.h"
#include "bench/Pairs.h"
#include "platform/BitmapGraphic.h"
#include "tests/BoardHighlightTestAccess.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

constexpr int Batches = 15;
constexpr int Rounds = 2000;

template <typename Step>
void Batch(Step step)
{
    for (int i = 0; i < Rounds; ++i)
        step();
}

template <typename Step>
double AllocationsPerStep(Step step)
{
    step();
    const long before = Allocations;
    Batch(step);
    return double(Allocations - before) / Rounds;
}

// Paints through Qt's paint machinery that are nothing but the block copy,
// so that the difference to a ring is what the ring itself adds.
class TCopyOnly : public QWidget
{
public:
    explicit TCopyOnly(const QImage &image)
        : FImage(image)
    {
        resize(image.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, FImage); }

private:
    QImage FImage;
};

void MeasurePaints(TBoardImage &board)
{
    auto *ring = new TBoardHighlight(&board);
    ring->setGeometry(100, 100, 65, 65);
    ring->grab(); // the first paint shades the three images
    QImage target(ring->size(), QImage::Format_RGB32);
    QPainter painter(&target);
    const QImage &image = TBoardHighlightTestAccess::IdleImage(ring);
    TCopyOnly copyOnly(image);

    const auto bare = [&] { painter.drawImage(0, 0, image); };
    const auto copyWidget = [&] { copyOnly.render(&painter); };
    const auto ringPaint = [&] { ring->render(&painter); };
    std::printf("65x65 ring, batches of %d; allocations per paint: block copy %.2f, copy-only widget %.2f, ring %.2f\n",
                Rounds, AllocationsPerStep(bare), AllocationsPerStep(copyWidget), AllocationsPerStep(ringPaint));
    Interleaved(
        Batches, [&] { Batch(ringPaint); }, [&] { Batch(copyWidget); })
        .Print("ring paint against copy-only widget, batch", "us", 1000);
    Interleaved(
        Batches, [&] { Batch(ringPaint); }, [&] { Batch(bare); })
        .Print("ring paint against block copy, batch", "us", 1000);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCursor::setPos(0, 0);

    QImage photo(600, 418, QImage::Format_RGB32);
    photo.fill(qRgb(40, 90, 30));
    TBoardImage board;
    board.Picture()->SetGraphic(std::make_unique<TBitmapGraphic>(photo));
    MeasurePaints(board);
    return 0;
}
