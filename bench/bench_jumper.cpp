// Jumper paints against a widget whose paint only copies a prepared image of
// the same size, in batches taken in turn; and the heap allocations a paint
// makes beyond what Qt's own paint machinery makes.

#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"
#include "bench/CountingAllocator.h"
#include "bench/Pairs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

constexpr int Batches = 15;
constexpr int Rounds = 2000;

// A batch of Rounds renders of one widget into Painter.
void RenderBatch(QWidget &widget, QPainter &painter)
{
    for (int i = 0; i < Rounds; ++i)
        widget.render(&painter);
}

// The cost of Qt's paint machinery alone: the paint is one copy of a
// prepared face.
class TCopyOnly : public QWidget
{
public:
    explicit TCopyOnly(QSize size)
        : FFace(size, QImage::Format_RGB32)
    {
        FFace.fill(Qt::gray);
        resize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, FFace); }

private:
    QImage FFace;
};

double AllocationsPerRender(QWidget &widget, QPainter &painter)
{
    widget.render(&painter);
    const long before = Allocations;
    RenderBatch(widget, painter);
    return double(Allocations - before) / Rounds;
}

// Batches of the widget's renders and of the copy-only widget's, in turn.
void Report(const char *name, QWidget &widget, QWidget &copyOnly)
{
    QImage target(widget.size(), QImage::Format_RGB32);
    QPainter painter(&target);
    const double allocations = AllocationsPerRender(widget, painter) - AllocationsPerRender(copyOnly, painter);
    std::printf("%s, %dx%d: %+.2f allocations/paint over copy-only\n", name, widget.width(), widget.height(),
                allocations);
    const TPairs pairs = Interleaved(
        Batches, [&] { RenderBatch(widget, painter); }, [&] { RenderBatch(copyOnly, painter); });
    pairs.Print((std::string(name) + " against copy-only, batch").c_str(), "us", 1000);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    TCopyOnly copyTwo(QSize(34, 18)), copyThree(QSize(43, 18));
    std::printf("batches of %d paints each\n", Rounds);

    TTwoJumper twoUp;
    Report("two-pin open otUp", twoUp, copyTwo);
    TTwoJumper twoClosed;
    twoClosed.SetClosed(true);
    Report("two-pin closed otUp", twoClosed, copyTwo);
    TTwoJumper twoDown;
    twoDown.SetOrientation(otDown);
    Report("two-pin open otDown", twoDown, copyTwo);
    TTwoJumper twoLeft;
    twoLeft.resize(18, 34);
    twoLeft.SetOrientation(otLeft);
    Report("two-pin open otLeft", twoLeft, copyTwo);
    TThreeJumper threeRight;
    threeRight.resize(18, 43);
    threeRight.SetOrientation(otRight);
    threeRight.SetJumperState(jsLeft);
    Report("three-pin jsLeft otRight", threeRight, copyThree);
    return 0;
}
