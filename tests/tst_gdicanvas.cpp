/*
 * Draws rectangles, rounded rectangles and ellipses with TGdiCanvas onto a 40×24 image filled with
 * Paper, then checks the pixels. The Ink outline must span exactly the box and the Fill colour
 * must lie one pixel inside it. Fill may never touch Paper, and a shape that lies wholly in the
 * image must be mirror-symmetric. Draw is the one drawing path; ColourBounds and Rgb from
 * ImageProbe give the region each colour covers.
 */
#include "platform/GdiCanvas.h"
#include "tests/ImageProbe.h"

#include <QtTest>

namespace {

// Chooses which canvas call Draw makes.
enum TShape { shRectangle, shRoundRect, shEllipse };

constexpr TColor Paper = 0x00FFFFFF;
constexpr TColor Ink = 0x00000000;
constexpr TColor Fill = 0x000000FF;

QImage Draw(TShape shape, QRect box, int corner, TPenStyle penStyle)
{
    QImage image(40, 24, QImage::Format_RGB32);
    image.fill(Rgb(Paper));
    TGdiCanvas canvas(image);
    canvas.Pen = {Ink, penStyle};
    canvas.Brush = {Fill};
    // QRect's right() and bottom() are inclusive, so one is added to get the far edges the canvas
    // calls take; a box from (2,2) to (9,9) becomes 2, 2, 10, 10.
    const int l = box.left(), t = box.top(), r = box.right() + 1, b = box.bottom() + 1;
    switch (shape) {
    case shRectangle: canvas.Rectangle(l, t, r, b); break;
    case shRoundRect: canvas.RoundRect(l, t, r, b, corner, corner); break;
    case shEllipse: canvas.Ellipse(l, t, r, b); break;
    }
    return image;
}

// Compares each pixel of the box with its mirror across the box's vertical and horizontal centre
// lines; e.g. with x from 8 to 14, x 9 mirrors to 13.
bool IsMirrorSymmetric(const QImage &image, QRect box)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const int mirroredX = box.left() + box.right() - x;
            const int mirroredY = box.top() + box.bottom() - y;
            if (image.pixel(x, y) != image.pixel(mirroredX, y) || image.pixel(x, y) != image.pixel(x, mirroredY))
                return false;
        }
    return true;
}

// The outline must separate the fill from everything outside the shape.
bool FillTouchesPaper(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != Rgb(Fill))
                continue;
            // Only the four direct neighbours are checked, so a diagonal contact does not count as
            // touching.
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint next = QPoint(x, y) + step;
                if (image.rect().contains(next) && image.pixel(next) == Rgb(Paper))
                    return true;
            }
        }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(TShape)
Q_DECLARE_METATYPE(TPenStyle)

class TestGdiCanvas : public QObject
{
    Q_OBJECT

private slots:
    void shapeFillsExactlyItsBox_data();
    void shapeFillsExactlyItsBox();
    void roundRectCornersStayWithinTheCornerEllipse_data();
    void roundRectCornersStayWithinTheCornerEllipse();
    void clearPenFillsTheWholeShape();
    void systemColoursAreResolved();
};

void TestGdiCanvas::shapeFillsExactlyItsBox_data()
{
    QTest::addColumn<TShape>("shape");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("corner");
    QTest::addColumn<QRect>("painted");

    QTest::newRow("rectangle") << shRectangle << Box(0, 0, 34, 18) << 0 << Box(0, 0, 34, 18);
    QTest::newRow("housing") << shRoundRect << Box(1, 1, 33, 17) << 9 << Box(1, 1, 33, 17);
    QTest::newRow("corner larger than box") << shRoundRect << Box(3, 2, 13, 8) << 50 << Box(3, 2, 13, 8);
    QTest::newRow("pin 6") << shEllipse << Box(8, 6, 14, 12) << 0 << Box(8, 6, 14, 12);
    QTest::newRow("pin 7") << shEllipse << Box(8, 6, 15, 13) << 0 << Box(8, 6, 15, 13);
    QTest::newRow("pin 1") << shEllipse << Box(5, 5, 6, 6) << 0 << Box(5, 5, 6, 6);
    QTest::newRow("tall thin ellipse") << shEllipse << Box(4, 1, 6, 21) << 0 << Box(4, 1, 6, 21);
    QTest::newRow("wide flat ellipse") << shEllipse << Box(2, 4, 38, 6) << 0 << Box(2, 4, 38, 6);
    // In clipped rows the outline is expected only where the box overlaps the image.
    QTest::newRow("clipped at top left") << shEllipse << Box(-3, -3, 5, 5) << 0 << Box(0, 0, 5, 5);
    QTest::newRow("clipped at bottom right") << shRoundRect << Box(30, 20, 50, 30) << 6 << Box(30, 20, 40, 24);
    // Empty and inverted boxes, and boxes outside the image, must paint no ink at all.
    QTest::newRow("zero width") << shRectangle << Box(5, 5, 5, 9) << 0 << QRect();
    QTest::newRow("inverted, as a negative radius gives")
        << shEllipse << QRect(QPoint(9, 9), QPoint(2, 2)) << 0 << QRect();
    QTest::newRow("outside the image") << shRectangle << Box(50, 5, 60, 9) << 0 << QRect();
}

void TestGdiCanvas::shapeFillsExactlyItsBox()
{
    QFETCH(TShape, shape);
    QFETCH(QRect, box);
    QFETCH(int, corner);
    QFETCH(QRect, painted);

    const QImage image = Draw(shape, box, corner, psSolid);
    // The outline reaches every side of the box and the fill stays inside it.
    QCOMPARE(ColourBounds(image, Rgb(Ink)), painted);
    // The fill bounds are checked only when the box has an interior and lies wholly in the image.
    if (box.width() > 2 && box.height() > 2 && image.rect().contains(box))
        QCOMPARE(ColourBounds(image, Rgb(Fill)), box.adjusted(1, 1, -1, -1));
    QVERIFY(!FillTouchesPaper(image));
    if (image.rect().contains(box))
        QVERIFY(IsMirrorSymmetric(image, box));
}

void TestGdiCanvas::roundRectCornersStayWithinTheCornerEllipse_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<bool>("cut");

    QTest::newRow("no corner") << 0 << false;
    QTest::newRow("corner 2") << 2 << false;
    QTest::newRow("corner 4") << 4 << true;
    QTest::newRow("corner 9") << 9 << true;
    QTest::newRow("corner 16") << 16 << true;
}

void TestGdiCanvas::roundRectCornersStayWithinTheCornerEllipse()
{
    QFETCH(int, corner);
    QFETCH(bool, cut);

    const QRect box = Box(1, 1, 33, 17);
    const QImage image = Draw(shRoundRect, box, corner, psSolid);
    // Walks along the top edge from the left until it meets ink; that distance is how far the
    // rounding cuts into the corner.
    int firstInk = box.left();
    while (image.pixel(firstInk, box.top()) != Rgb(Ink))
        ++firstInk;
    const int inset = firstInk - box.left();
    QCOMPARE(inset > 0, cut);
    // The cut may be at most half the corner size, e.g. 4 for corner 9; corner 2 is too small to
    // cut at all.
    QVERIFY(inset <= corner / 2);
    // Beyond the corner the sides are straight.
    QCOMPARE(image.pixel(box.left(), box.top() + corner / 2), Rgb(Ink));
    QCOMPARE(image.pixel(box.left() + corner / 2, box.top()), Rgb(Ink));
}

void TestGdiCanvas::clearPenFillsTheWholeShape()
{
    // With psClear no outline is drawn, so the fill reaches the box edges instead of stopping one
    // pixel inside.
    const QImage image = Draw(shEllipse, Box(8, 6, 14, 12), 0, psClear);
    QCOMPARE(ColourBounds(image, Rgb(Ink)), QRect());
    QCOMPARE(ColourBounds(image, Rgb(Fill)), Box(8, 6, 14, 12));
}

void TestGdiCanvas::systemColoursAreResolved()
{
    // Pen and brush both use clBtnFace, so the whole 4×4 image must take the palette's Button
    // colour, with nothing left unresolved.
    QImage image(4, 4, QImage::Format_RGB32);
    TGdiCanvas canvas(image);
    canvas.Pen = {clBtnFace, psSolid};
    canvas.Brush = {clBtnFace};
    canvas.Rectangle(0, 0, 4, 4);
    QCOMPARE(ColourBounds(image, QGuiApplication::palette().color(QPalette::Button).rgb()), Box(0, 0, 4, 4));
}

// QTEST_MAIN starts a GUI application, which QGuiApplication::palette needs.
QTEST_MAIN(TestGdiCanvas)
#include "tst_gdicanvas.moc"
