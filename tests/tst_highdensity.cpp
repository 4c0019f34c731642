// The photograph, the rings and the jumper drawings at the density of the
// screen they are on.  Qt's offscreen platform is given four screens side by
// side, of 1, 1.5, 2 and 3 device pixels per logical pixel; a window moved from
// one to another changes its ratio at run time, as on a desktop.

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"
#include "platform/BitmapGraphic.h"
#include "platform/GdiCanvas.h"
#include "platform/JpegImage.h"
#include "platform/Rounding.h"
#include "tests/BoardHighlightTestAccess.h"
#include "tests/BoardImageTestAccess.h"
#include "tests/ErrorLines.h"
#include "tests/ImageProbe.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QScreen>
#include <QTemporaryFile>
#include <QtTest>

namespace {

// The TColor values go to the canvas and are turned into pixels through Rgb for checks; OneXColour
// and TwoXColour are QRgb fills that tell which of the board's two pictures reached the screen.
constexpr TColor Grey = 0x00808080;
constexpr TColor Yellow = 0x0000FFFF;
constexpr QRgb OneXColour = 0xff204060;
constexpr QRgb TwoXColour = 0xff60a020;

// Screens side by side, far enough apart that no window spans two.
const QList<qreal> Ratios{1, 1.5, 2, 3};

// Matches by exact equality; 1, 1.5, 2 and 3 are all exact in binary floating point, so the
// comparison is reliable, and a ratio no screen has ends the whole run through qFatal.
QScreen *ScreenOfRatio(qreal ratio)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    qFatal("no screen of ratio %g", ratio);
}

// Places the window 40 logical pixels inside the chosen screen's top-left corner, shows it, waits
// for exposure and then keeps polling until the window reports that screen's ratio, so callers see
// the new density before they grab.
void PutOn(QWidget &window, qreal ratio)
{
    window.move(ScreenOfRatio(ratio)->geometry().topLeft() + QPoint(40, 40));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.devicePixelRatioF(), ratio);
}

QImage Solid(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A photograph with detail in every pixel, so that scaling shows.
QImage Texture(int width, int height)
{
    // Pixel (1, 0) gets red 37, green 5, blue 1 and pixel (2, 0) gets red 74, green 10, blue 2, so
    // neighbours always differ and any resampling changes the image.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 23) % 256, (x ^ y) % 256));
    return image;
}

// Encodes at quality 95 into memory; the result of save is not checked, so a failed encode gives
// an empty array.
QByteArray Jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

// What the window shows, in its device pixels.
QImage Screen(QWidget &window)
{
    // The grab is at the window's current ratio, so on the 2x screen the image is twice the
    // logical size each way; RGB32 matches the images the tests build for comparison.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A 260 by 200 window with a board at (10, 10) whose 1x picture is a 120 by 80 solid OneXColour;
// tests that want other content replace the graphic. Window is declared before Board so it exists
// when Board's initializer takes its address, and as Board's Qt parent it deletes Board.
struct TBoardWindow {
    QWidget Window;
    TBoardImage *Board = new TBoardImage(&Window);

    TBoardWindow()
    {
        Window.resize(260, 200);
        Board->SetCenterOnForm(false);
        Board->move(10, 10);
        Board->Picture()->SetGraphic(std::make_unique<TBitmapGraphic>(Solid({120, 80}, OneXColour)));
    }
};

} // namespace

class TestHighDensity : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds a scale, the yellow pin's expected device bounds and the outline width in
    // device pixels. The pin spans logical 8 to 14 across and 6 to 12 down, so at 1.5x it lands on
    // 12, 9, 21 and 18; at 1.25x, 14 becomes 17.5 and the row expects 18. The outline grows 1, 1,
    // 2, 2, 3 across the rows.
    void canvasDrawsLogicalShapesOnDevicePixels_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("pin");
        QTest::addColumn<int>("outline");
        QTest::newRow("1x") << 1.0 << Box(8, 6, 14, 12) << 1;
        QTest::newRow("1.25x") << 1.25 << Box(10, 8, 18, 15) << 1;
        QTest::newRow("1.5x") << 1.5 << Box(12, 9, 21, 18) << 2;
        QTest::newRow("2x") << 2.0 << Box(16, 12, 28, 24) << 2;
        QTest::newRow("3x") << 3.0 << Box(24, 18, 42, 36) << 3;
    }
    // The default two-pin jumper's housing outline and first pin.
    void canvasDrawsLogicalShapesOnDevicePixels()
    {
        QFETCH(double, scale);
        QFETCH(QRect, pin);
        QFETCH(int, outline);
        // The image is the 34 by 18 logical housing in device pixels, so the canvas scaled by
        // SetScale fills it exactly.
        QImage image(Round(34 * scale), Round(18 * scale), QImage::Format_RGB32);
        image.fill(Rgb(clWhite));
        TGdiCanvas canvas(image);
        canvas.SetScale(scale);
        canvas.Pen = {clBlack, psSolid};
        canvas.Brush = {Grey};
        canvas.Rectangle(0, 0, 34, 18);
        // The clear pen leaves the pin without an outline, so only the yellow brush decides its
        // bounds.
        canvas.Pen = {Yellow, psClear};
        canvas.Brush = {Yellow};
        canvas.Ellipse(8, 6, 14, 12);

        QCOMPARE(ColourBounds(image, Rgb(Yellow)), pin);
        // The middle row crosses both edges away from the pin: the first outline columns must be
        // black with grey next, and at the right the last outline columns are black with grey just
        // inside.
        const int middle = image.height() / 2;
        for (int x = 0; x < outline; ++x)
            QCOMPARE(image.pixel(x, middle), Rgb(clBlack));
        QCOMPARE(image.pixel(outline, middle), Rgb(Grey));
        QCOMPARE(image.pixel(image.width() - outline, middle), Rgb(clBlack));
        QCOMPARE(image.pixel(image.width() - outline - 1, middle), Rgb(Grey));
    }

    // At 2x a pin is a round disc 12 device pixels across: each row is as wide
    // as the matching column, and the disc is widest in its middle rows.
    void pinIsARoundDiscAtTwiceTheDensity()
    {
        // 68 by 36 is the 34 by 18 housing at 2x; only the pin is drawn, on white.
        QImage image(68, 36, QImage::Format_RGB32);
        image.fill(Rgb(clWhite));
        TGdiCanvas canvas(image);
        canvas.SetScale(2);
        canvas.Pen = {Yellow, psClear};
        canvas.Brush = {Yellow};
        canvas.Ellipse(8, 6, 14, 12);
        QList<int> rows;
        // Rows 12 to 23 are logical 6 to 12 doubled. For row 12 + i, span counts yellow across the
        // row and column counts yellow in device column 16 + i over rows 12 to 23, so equal counts
        // mean the disc mirrors across its diagonal.
        for (int y = 12; y < 24; ++y) {
            int span = 0;
            int column = 0;
            for (int x = 0; x < 68; ++x)
                span += image.pixel(x, y) == Rgb(Yellow);
            for (int x = 12; x < 24; ++x)
                column += image.pixel(16 + y - 12, x) == Rgb(Yellow);
            QCOMPARE(span, column);
            rows << span;
        }
        // A disc symmetric top to bottom has equal first and last rows, and its widest row must
        // fill all 12 device pixels.
        QCOMPARE(rows.front(), rows.back());
        QCOMPARE(*std::max_element(rows.begin(), rows.end()), 12);
        // A 1x disc with doubled pixels would repeat every row once.
        bool doubled = true;
        // Pairs rows 0 with 1, 2 with 3 and so on; the test requires at least one of the six pairs
        // to differ.
        for (int i = 0; i < rows.size(); i += 2)
            doubled &= rows[i] == rows[i + 1];
        QVERIFY(!doubled);
    }

    void jumperFaceHasTheScreensPixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("orientation");
        // Every screen ratio crossed with each orientation from otUp to otRight, with rows named
        // like "1.5x 2".
        for (qreal ratio : Ratios)
            for (int orientation = otUp; orientation <= otRight; ++orientation)
                QTest::addRow("%gx %d", ratio, orientation) << ratio << orientation;
    }
    // The face is the sketch drawn on the device grid and then turned, pixel
    // for pixel, exactly as at 1x.
    void jumperFaceHasTheScreensPixels()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, orientation);
        QWidget window;
        window.resize(120, 120);
        // A three-pin jumper on a radio panel, set to jsLeft; for otLeft and otRight it is resized
        // to 18 by 43, the 43 by 18 sketch turned a quarter.
        auto *panel = new TRadioPanel(&window);
        auto *jumper = new TThreeJumper(panel);
        jumper->SetJumperState(jsLeft);
        const auto turned = TOrientationType(orientation);
        if (turned == otLeft || turned == otRight)
            jumper->resize(18, 43);
        jumper->SetOrientation(turned);
        PutOn(window, ratio);

        const QImage face = jumper->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The grabbed face must be the jumper's logical size through DeviceSize, so nothing was
        // rescaled between drawing and screen.
        QCOMPARE(face.size(), DeviceSize(jumper->size(), ratio));

        // The sketch repeats the face at 43 by 18 logical. It has a panel-coloured ground and a
        // grey rounded housing with a black edge inset by one. Over these sits a block from x 0 to
        // 27 that covers the pin centres 10 and 21 but not 33, and on top three six-pixel yellow
        // pins.
        QImage sketch(DeviceSize(QSize(43, 18), ratio), QImage::Format_RGB32);
        sketch.fill(Rgb(panel->Color()));
        TGdiCanvas canvas(sketch);
        canvas.SetScale(ratio);
        canvas.Pen = {panel->Color(), psSolid};
        canvas.Brush = {panel->Color()};
        canvas.Rectangle(0, 0, 43, 18);
        canvas.Pen = {clBlack, psSolid};
        canvas.Brush = {Grey};
        canvas.RoundRect(1, 1, 42, 17, 9, 9);
        canvas.Brush = {0x00000080};
        canvas.Rectangle(0, 0, 27, 18);
        canvas.Pen = {Yellow, psClear};
        canvas.Brush = {Yellow};
        for (const int centre : {10, 21, 33})
            canvas.Ellipse(centre - 3, 6, centre + 3, 12);
        // The angle list is indexed by the orientation's value, so otUp to otRight must hold the
        // values 0 to 3 in this order. The finished device image is what gets turned, so the
        // expected face is the rotated sketch pixel for pixel.
        QTransform turn;
        turn.rotate(QList<int>{0, 180, -90, 90}.at(orientation));
        QImage expected = sketch.transformed(turn);
        // The grabbed image carries the screen's ratio, so the expected one is given the same
        // ratio before they are compared.
        expected.setDevicePixelRatio(ratio);
        QCOMPARE(face, expected);
    }

    void ringImagesAreShadedAtTheScreensPixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : Ratios)
            QTest::addRow("%gx", ratio) << ratio;
    }
    // Each image starts from the device pixels the board shows beneath the
    // ring, and the shading runs over the device-pixel width and height.
    void ringImagesAreShadedAtTheScreensPixels()
    {
        QFETCH(qreal, ratio);
        TBoardWindow host;
        // The textured photograph makes the pixels beneath the ring differ from one to the next;
        // the ring sits at board (30, 20), 26 by 38 logical.
        host.Board->Picture()->SetGraphic(std::make_unique<TBitmapGraphic>(Texture(120, 80)));
        auto *ring = new TBoardHighlight(host.Board);
        ring->setGeometry(30, 20, 26, 38);
        PutOn(host.Window, ratio);
        // The ring's images are built once it is shown, so the test polls until it reports them
        // ready.
        QTRY_VERIFY(ring->ImagesReady());

        // Rebuilds what the board paints under the ring. The image has the ring's device size, 52
        // by 76 at 2x, and its ratio is set so QPainter works in logical units. The painter is
        // shifted by the ring's position so the ring's corner is the origin.
        const QSize device = DeviceSize(QSize(26, 38), ratio);
        QImage beneath(device, QImage::Format_RGB32);
        beneath.setDevicePixelRatio(ratio);
        QPainter painter(&beneath);
        painter.translate(-ring->pos());
        TBoardImageTestAccess::PaintContent(host.Board, painter);
        painter.end();
        // Idle, lit and glow images with strengths 0.5, 0.75 and 1; only the glow image passes
        // true as ShadeEllipse's last argument.
        const QList<std::pair<const QImage *, float>> images{{&TBoardHighlightTestAccess::IdleImage(ring), 0.5f},
                                                             {&TBoardHighlightTestAccess::LitImage(ring), 0.75f},
                                                             {&TBoardHighlightTestAccess::GlowImage(ring), 1.0f}};
        for (const auto &[image, strength] : images) {
            // Each expectation shades a fresh copy of beneath, so one image's shading never leaks
            // into the next.
            QImage expected = beneath;
            TBoardHighlightTestAccess::ShadeEllipse(expected, device.width(), device.height(), Yellow, strength,
                                                    image == &TBoardHighlightTestAccess::GlowImage(ring));
            QCOMPARE(image->size(), device);
            QCOMPARE(image->devicePixelRatio(), ratio);
            QCOMPARE(*image, expected);
        }
    }

    void boardShowsThePictureThatSuitsTheRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("highDensity");
        QTest::addColumn<QRgb>("shown");
        QTest::addColumn<int>("errorLines");
        // Each row gives a ratio, the size of the high-density picture (invalid meaning none), the
        // colour expected over the board and the count of error lines. A 240 by 160 picture, twice
        // the board's 120 by 80, is used at every ratio but 1x. 240 by 161 and 120 by 80 are
        // refused with one line each, and the 1x picture shows instead.
        QTest::newRow("1x, 2x picture unused") << 1.0 << QSize(240, 160) << OneXColour << 0;
        QTest::newRow("1.5x, 2x picture scaled down") << 1.5 << QSize(240, 160) << TwoXColour << 0;
        QTest::newRow("2x, 2x picture") << 2.0 << QSize(240, 160) << TwoXColour << 0;
        QTest::newRow("3x, 2x picture scaled up") << 3.0 << QSize(240, 160) << TwoXColour << 0;
        QTest::newRow("2x, none") << 2.0 << QSize() << OneXColour << 0;
        QTest::newRow("2x, wrong size") << 2.0 << QSize(240, 161) << OneXColour << 1;
        QTest::newRow("3x, 1x-sized") << 3.0 << QSize(120, 80) << OneXColour << 1;
    }
    // A picture of the wrong size is ignored with one line on standard error,
    // and the photograph scaled smoothly stands in for it.
    void boardShowsThePictureThatSuitsTheRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, highDensity);
        QFETCH(QRgb, shown);
        QFETCH(int, errorLines);
        TBoardWindow host;
        // An invalid size leaves the high-density picture unset.
        if (highDensity.isValid())
            host.Board->HighDensityPicture()->SetGraphic(
                std::make_unique<TBitmapGraphic>(Solid(highDensity, TwoXColour)));
        QImage screen;
        // Error lines are gathered over both showing and grabbing, so a refusal reported during
        // either is counted.
        const QStringList errors = ErrorLines([&] {
            PutOn(host.Window, ratio);
            screen = Screen(host.Window);
        });
        QCOMPARE(errors.size(), errorLines);
        // The board keeps its logical 120 by 80 whichever picture was used.
        QCOMPARE(host.Board->size(), QSize(120, 80));
        // The board's device rectangle: at 1.5x its corner (10, 10) becomes (15, 15) and its size
        // 180 by 120, and the shown colour must cover exactly that.
        const QRect board(Round(10 * ratio), Round(10 * ratio), Round(120 * ratio), Round(80 * ratio));
        QCOMPARE(ColourBounds(screen, shown), board);
    }

    // At 2x the high-density photograph is copied pixel for pixel, and the
    // 1x photograph is never decoded.
    void twoTimesPhotographIsCopiedAsItIs()
    {
        TBoardWindow host;
        // Both pictures are real JPEG bytes of the texture at 120 by 80 and 240 by 160, so any
        // extra scaling of the 2x one would show in the comparison.
        const QByteArray oneX = Jpeg(Texture(120, 80));
        host.Board->Picture()->LoadJpeg(oneX);
        host.Board->HighDensityPicture()->LoadJpeg(Jpeg(Texture(240, 160)));
        PutOn(host.Window, 2);
        // The cast relies on LoadJpeg having made the graphic a TJpegImage; the board at logical
        // (10, 10) starts at device (20, 20), where the 240 by 160 copy is taken.
        auto *twoX = static_cast<TJpegImage *>(host.Board->HighDensityPicture()->Graphic());
        const QImage screen = Screen(host.Window);
        QImage expected = twoX->Bitmap();
        expected.setDevicePixelRatio(2);
        QCOMPARE(screen.copy(20, 20, 240, 160), expected);
        // Checked after painting, so showing at 2x with a usable 2x picture must leave the 1x JPEG
        // undecoded.
        QVERIFY(!static_cast<TJpegImage *>(host.Board->Picture()->Graphic())->Decoded());
    }

    void damagedHighDensityPictureFallsBack()
    {
        TBoardWindow host;
        QByteArray damaged = Jpeg(Texture(240, 160));
        // Half the bytes are cut off, so the 2x picture can't be decoded; one error line is
        // expected, and TBoardWindow's 1x solid must fill the board's device rectangle at (20,
        // 20), 240 by 160.
        damaged.truncate(damaged.size() / 2);
        host.Board->HighDensityPicture()->LoadJpeg(damaged);
        QImage screen;
        const QStringList errors = ErrorLines([&] {
            PutOn(host.Window, 2);
            screen = Screen(host.Window);
        });
        QCOMPARE(errors.size(), 1);
        QCOMPARE(ColourBounds(screen, OneXColour), QRect(20, 20, 240, 160));
    }

    // Moving the window to a screen of another density re-renders rings and
    // drawings: the pixels are those a fresh start on that screen gives, also
    // with a popup-like window open and with moves before the first paint.
    void ratioChangeGivesTheFreshStartPixels_data()
    {
        // Each row lists the ratios of the screens the window visits, in order; the last is the
        // one matched against a fresh window.
        QTest::addColumn<QList<qreal>>("moves");
        QTest::newRow("1x then 2x") << QList<qreal>{1, 2};
        QTest::newRow("2x then 1.5x") << QList<qreal>{2, 1.5};
        QTest::newRow("3x, 1x, 2x") << QList<qreal>{3, 1, 2};
    }
    void ratioChangeGivesTheFreshStartPixels()
    {
        QFETCH(QList<qreal>, moves);
        // Gives both windows the same content: textured pictures at 1x and 2x, a ring at (30, 20)
        // and a two-pin jumper at (150, 120) on the window itself; the ring is returned for the
        // image checks.
        const auto build = [](TBoardWindow &host) {
            host.Board->Picture()->SetGraphic(std::make_unique<TBitmapGraphic>(Texture(120, 80)));
            host.Board->HighDensityPicture()->SetGraphic(std::make_unique<TBitmapGraphic>(Texture(240, 160)));
            auto *ring = new TBoardHighlight(host.Board);
            ring->setGeometry(30, 20, 26, 38);
            auto *jumper = new TTwoJumper(&host.Window);
            jumper->move(150, 120);
            return ring;
        };
        TBoardWindow moved;
        TBoardHighlight *ring = build(moved);
        // A move before the first paint, then one after it.
        moved.Window.move(ScreenOfRatio(moves.front())->geometry().topLeft() + QPoint(40, 40));
        for (qreal ratio : moves)
            PutOn(moved.Window, ratio);
        // Polls until the idle image carries the last ratio, so the screen isn't grabbed before
        // the ring has re-rendered.
        QTRY_COMPARE(TBoardHighlightTestAccess::IdleImage(ring).devicePixelRatio(), moves.back());
        const QImage movedScreen = Screen(moved.Window);

        // A second window built the same way and shown straight on the last screen; its ring
        // images and grabbed pixels must equal the moved window's.
        TBoardWindow fresh;
        TBoardHighlight *freshRing = build(fresh);
        PutOn(fresh.Window, moves.back());
        QTRY_VERIFY(freshRing->ImagesReady());
        QCOMPARE(TBoardHighlightTestAccess::IdleImage(ring), TBoardHighlightTestAccess::IdleImage(freshRing));
        QCOMPARE(TBoardHighlightTestAccess::GlowImage(ring), TBoardHighlightTestAccess::GlowImage(freshRing));
        QCOMPARE(movedScreen, Screen(fresh.Window));
    }
};

int main(int argc, char *argv[])
{
    // Writes a screen layout for Qt's offscreen platform into a temporary file. Screen i sits at x
    // = i × 4000 and is 1600 wide, leaving 2400 pixels between screens. logicalDpi is 96 times the
    // ratio over a base of 96, for example 144 for 1.5x.
    QTemporaryFile config;
    config.open();
    QString screens;
    // i ? "," : "" puts a comma before every entry but the first, keeping the JSON array valid.
    for (int i = 0; i < Ratios.size(); ++i)
        screens += QString("%1{\"name\": \"S%2\", \"x\": %3, \"y\": 0, \"width\": 1600, "
                           "\"height\": 1200, \"logicalDpi\": %4, \"logicalBaseDpi\": 96}")
                       .arg(i ? "," : "")
                       .arg(i)
                       .arg(i * 4000)
                       .arg(96 * Ratios[i]);
    config.write(QString("{\"screens\": [%1]}").arg(screens).toUtf8());
    config.flush();
    // The platform is chosen when QApplication is constructed, so the variable must be set first;
    // config stays in scope for the whole run, so the file isn't removed while Qt may read it.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    TestHighDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdensity.moc"
