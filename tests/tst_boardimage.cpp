/*
 * Exercises TBoardImage, a widget that shows a picture, through Qt Test. The tests cover its
 * defaults, how it re-centres on its parent or window at each paint while keeping its designed
 * origin, and how the picture, stretch and centre settings fix its drawing rectangle and opacity.
 * They also check how it paints around opaque children and how few repaints its setters cause. The
 * helpers in the anonymous namespace watch the board from outside: one event filter records a
 * paint region's rectangle count, another runs a callback at the first paint and then detaches,
 * and one graphic changes the board during its own draw. Window-level tests use BoardFixture, and
 * private results are read through TBoardImageTestAccess.
 */
#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "platform/BitmapGraphic.h"
#include "tests/BoardFixture.h"
#include "tests/BoardImageTestAccess.h"
#include "tests/PaintCounter.h"

#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWindow>
#include <QtTest>

namespace {

// Builds a solid dark green picture, 600x418 by default. Tests can then compare pixels with
// Qt::darkGreen and expect autosizing to yield exactly that size.
std::unique_ptr<TBitmapGraphic> Photo(int width = 600, int height = 418)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return std::make_unique<TBitmapGraphic>(image);
}

// A graphic that changes the board's settings from inside its own draw.
class MeddlingGraphic : public TBitmapGraphic
{
public:
    // The board pointer is only borrowed, and the board must outlive every draw of this graphic.
    // The 10x10 image gives the base class something real to paint.
    MeddlingGraphic(TBoardImage *board)
        : TBitmapGraphic(QImage(10, 10, QImage::Format_RGB32))
        , Board(board)
    { }
    void Draw(QPainter &painter, const QRect &dest) override
    {
        // Toggles Center on every draw, so a setter runs while the board is still painting.
        // pictureChangeDuringDrawDoesNotInvalidate relies on this.
        Board->SetCenter(!Board->Center());
        TBitmapGraphic::Draw(painter, dest);
    }
    TBoardImage *Board;
};

// Records how many rectangles the region of a widget's last paint had.
class TRegionProbe : public QObject
{
public:
    // Filters every event of the watched widget from construction on. Only paints taken after that
    // count, so the probe is created before the paint it should see.
    explicit TRegionProbe(QWidget *watched) { watched->installEventFilter(this); }
    int Parts = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            Parts = static_cast<QPaintEvent *>(event)->region().rectCount();
        // Returning false lets the paint reach the widget unchanged; the probe only observes.
        return false;
    }
};

// Calls Act as the watched widget's first paint begins.
class TFirstPaintProbe : public QObject
{
public:
    TFirstPaintProbe(QWidget *watched, std::function<void()> act)
        : Act(std::move(act))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // The filter is removed before Act runs, so only the first paint calls Act. A paint
            // that Act itself causes does not re-enter it.
            watched->removeEventFilter(this);
            Act();
        }
        return false;
    }

private:
    std::function<void()> Act;
};

} // namespace

class TestBoardImage : public QObject
{
    Q_OBJECT

private slots:
    void constructionDefaults()
    {
        TBoardImage board;
        // A fresh board is 105x105 with aspect 1.0. Autosize, scaling and centring on the form
        // start on; stretch, centre and transparency start off, and there is no menu or First.
        QCOMPARE(board.size(), QSize(105, 105));
        QCOMPARE(board.Aspect(), 1.0);
        QVERIFY(board.AutoSize());
        QVERIFY(board.Scale());
        QVERIFY(board.CenterOnForm());
        QVERIFY(!board.Stretch());
        QVERIFY(!board.Center());
        QVERIFY(!board.Transparent());
        QVERIFY(!board.Painted());
        QCOMPARE(board.Menu(), nullptr);
        QCOMPARE(board.First(), nullptr);
    }

    void centresOnParentAtEveryPaint_data()
    {
        QTest::addColumn<QSize>("parentSize");
        QTest::addColumn<QPoint>("expected");
        // Board 600x418 in a 1032x776 parent: (1032-600)/2 = 216 and (776-418)/2 = 179.
        QTest::newRow("wide parent") << QSize(1032, 776) << QPoint(216, 179);
        // C++ integer division truncates toward zero, so (595-600)/2 = -5/2 = -2 and (410-418)/2 =
        // -4.
        QTest::newRow("narrower than the image truncates toward zero") << QSize(595, 410) << QPoint(-2, -4);
        QTest::newRow("exact fit") << QSize(600, 418) << QPoint(0, 0);
    }

    void centresOnParentAtEveryPaint()
    {
        QFETCH(QSize, parentSize);
        QFETCH(QPoint, expected);
        QWidget window;
        // The window is 200 pixels larger each way than the parent, so the whole parent is shown
        // and exposed.
        window.resize(parentSize + QSize(200, 200));
        auto *parent = new QWidget(&window);
        parent->resize(parentSize);
        auto *board = new TBoardImage(parent);
        board->SetAutoSize(false);
        // Autosize is off and this geometry is the designed one. OriginLeft/OriginTop keep 166,122
        // even though paints move the widget.
        board->setGeometry(166, 122, 600, 418);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        board->repaint();
        QCOMPARE(board->pos(), expected);
        QCOMPARE(board->OriginLeft(), 166);
        QCOMPARE(board->OriginTop(), 122);

        // The hand-made move is overridden at the next paint, and it does not change the stored
        // origin.
        board->move(3, 4);
        parent->resize(parentSize + QSize(100, 50));
        board->repaint();
        // For the wide parent: (1132-600)/2 = 266 and (826-418)/2 = 204.
        QCOMPARE(board->pos(), QPoint((parentSize.width() + 100 - 600) / 2, (parentSize.height() + 50 - 418) / 2));
        QCOMPARE(board->OriginLeft(), 166);
        QCOMPARE(board->OriginTop(), 122);
    }

    // The layout centres on the whole window, menu bar included, so the image
    // sits below the centre of the client area.
    void centresOnMainWindowOuterSize()
    {
        QMainWindow window;
        window.setMenuBar(new QMenuBar);
        window.menuBar()->addMenu(QStringLiteral("&File"));
        auto *central = new QWidget;
        window.setCentralWidget(central);
        auto *board = new TBoardImage(central);
        board->SetAutoSize(false);
        board->setGeometry(166, 122, 600, 418);
        window.resize(1032, 776);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        board->repaint();
        // frameGeometry includes the window frame, so the expected position uses the outer size
        // rather than the central widget's.
        const QSize outer = window.frameGeometry().size();
        QCOMPARE(board->pos(), QPoint((outer.width() - 600) / 2, (outer.height() - 418) / 2));
        // Because the centring is against the outer size, the board's middle lies lower than the
        // middle of the central widget.
        QVERIFY(board->y() + 418 / 2 > central->height() / 2);
    }

    // The window's first frame is whole: the photograph is already centred
    // when its first paint draws, and the menu bar, painted once, already
    // holds the rings' entries.
    void firstWindowPaintFindsEverythingInPlace()
    {
        BoardFixture fixture;
        fixture.Board->SetCenterOnForm(true);
        fixture.AddHighlight(QStringLiteral("&Interrupt Enable"));
        QPoint placeAtFirstPaint;
        QStringList menuAtFirstPaint;
        TFirstPaintProbe boardProbe(fixture.Board, [&] { placeAtFirstPaint = fixture.Board->pos(); });
        TFirstPaintProbe menuProbe(fixture.Menu, [&] { menuAtFirstPaint = fixture.TopLevelCaptions(); });
        // Counts every paint of the menu bar. Exactly one paint shows it was not redrawn after its
        // entries changed.
        TPaintCounter menuPaints(fixture.Menu);
        QVERIFY(fixture.Show());
        // Gives any later, unwanted paints time to arrive before the counts are checked.
        QTest::qWait(100);
        QCOMPARE(fixture.Board->OriginLeft(), 100);
        QCOMPARE(fixture.Board->OriginTop(), 50);
        // The board has moved off its designed origin, so the centring had already happened when
        // placeAtFirstPaint was recorded.
        QVERIFY(fixture.Board->pos() != QPoint(100, 50));
        QCOMPARE(placeAtFirstPaint, fixture.Board->pos());
        QCOMPARE(menuAtFirstPaint, (QStringList{"&File", "&Settings", "&Help"}));
        QCOMPARE(menuPaints.Paints, 1);
    }

    // Resized, as when maximised or restored, the window's next frame shows
    // the photograph centred on the new size: its paint finds it there.  A
    // resize that the window system makes is painted within its resize event.
    void resizedWindowFindsPhotographInPlace_data()
    {
        QTest::addColumn<bool>("bySystem");
        QTest::newRow("by the program") << false;
        QTest::newRow("by the window system") << true;
    }

    void resizedWindowFindsPhotographInPlace()
    {
        QFETCH(bool, bySystem);
        BoardFixture fixture;
        fixture.Board->SetCenterOnForm(true);
        QVERIFY(fixture.Show());
        const QPoint before = fixture.Board->pos();
        QPoint placeAtPaint;
        TFirstPaintProbe boardProbe(fixture.Board, [&] { placeAtPaint = fixture.Board->pos(); });
        const QSize resized = fixture.Window.size() + QSize(200, 100);
        // Resizing the native window handle goes through the window system's resize path.
        // QWidget::resize is the program's own path.
        if (bySystem)
            fixture.Window.windowHandle()->resize(resized);
        else
            fixture.Window.resize(resized);
        // placeAtPaint stays a null point until the probe fires at the next board paint after the
        // resize.
        QVERIFY(QTest::qWaitFor([&] { return !placeAtPaint.isNull(); }));
        // The window grew by 200x100, so the centred board moves by half that, 100 right and 50
        // down.
        QCOMPARE(placeAtPaint, before + QPoint(100, 50));
        QCOMPARE(fixture.Board->pos(), placeAtPaint);
    }

    void pictureSetsAspectAndAutoSizeBounds()
    {
        TBoardImage board;
        board.move(7, 9);
        // With autosize on, the board takes the picture's 600x418 size and keeps its top-left
        // corner at 7,9. Aspect is height over width.
        board.Picture()->SetGraphic(Photo());
        QCOMPARE(board.Aspect(), 418.0 / 600.0);
        QCOMPARE(board.geometry(), QRect(7, 9, 600, 418));

        // Clearing the picture leaves both the aspect and the size from the last picture in place.
        board.Picture()->SetGraphic(nullptr);
        QCOMPARE(board.Aspect(), 418.0 / 600.0);
        QCOMPARE(board.size(), QSize(600, 418));
    }

    void destinationRectangle_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QRect>("expected");
        // A 60x40 picture in a 200x100 board. Centred gives (200-60)/2 = 70 and (100-40)/2 = 30,
        // and stretched fills the whole board.
        QTest::newRow("natural size at origin") << false << false << QRect(0, 0, 60, 40);
        QTest::newRow("centred") << false << true << QRect(70, 30, 60, 40);
        QTest::newRow("stretched") << true << false << QRect(0, 0, 200, 100);
        QTest::newRow("stretch wins over centre") << true << true << QRect(0, 0, 200, 100);
    }

    void destinationRectangle()
    {
        QFETCH(bool, stretch);
        QFETCH(bool, center);
        QFETCH(QRect, expected);
        TBoardImage board;
        board.SetAutoSize(false);
        board.Picture()->SetGraphic(Photo(60, 40));
        board.resize(200, 100);
        board.SetStretch(stretch);
        board.SetCenter(center);
        QCOMPARE(TBoardImageTestAccess::DestRect(&board), expected);
    }

    void showsBackgroundForDamagedPhotograph()
    {
        // Loads a JPEG from the test resources. Keeping only its first third gives data that does
        // not decode whole.
        QFile file(QStringLiteral(":/card.jpg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray photo = file.readAll();
        TBoardImage board;
        board.SetAutoSize(false);
        board.SetCenterOnForm(false);
        // With stretch on, an intact picture would cover pixel 300,200. Seeing the Button palette
        // colour there shows the background was painted instead.
        board.SetStretch(true);
        board.resize(600, 418);
        board.Picture()->LoadJpeg(photo.left(photo.size() / 3));
        const QImage shot = board.grab().toImage();
        QCOMPARE(QColor(shot.pixel(300, 200)), QApplication::palette().color(QPalette::Button));
    }

    void drawsPictureOverButtonFace()
    {
        TBoardImage board;
        board.SetAutoSize(false);
        board.SetCenterOnForm(false);
        board.resize(100, 50);
        // A 20x10 picture centred in 100x50 spans 40..59 by 20..29. So 50,25 shows the picture and
        // 1,1 shows the button face behind it.
        board.SetCenter(true);
        board.Picture()->SetGraphic(Photo(20, 10));
        const QImage shot = board.grab().toImage();
        QCOMPARE(QColor(shot.pixel(50, 25)), QColor(Qt::darkGreen));
        QCOMPARE(QColor(shot.pixel(1, 1)), QApplication::palette().color(QPalette::Button));
    }

    // Opaque children leave holes in the region a paint is given; the picture
    // is drawn part by part around them, each part from its own place in it.
    void pictureDrawnAroundOpaqueChildren()
    {
        // Each pixel encodes its own x and 2*y (at most 199 and 198, both within a byte). A
        // sampled colour therefore tells which source pixel was drawn there.
        QImage photo(200, 100, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(x, 2 * y, 128));
        QWidget parent;
        parent.resize(300, 200);
        auto *board = new TBoardImage(&parent);
        board->SetCenterOnForm(false);
        board->move(10, 20);
        board->Picture()->SetGraphic(std::make_unique<TBitmapGraphic>(photo));
        auto *child = new QWidget(board);
        // The red child covers board pixels 50..89 by 30..49. Its filled background makes it
        // opaque, so the board's paint region has a hole there.
        child->setGeometry(50, 30, 40, 20);
        QPalette red = child->palette();
        red.setColor(QPalette::Window, Qt::red);
        child->setPalette(red);
        child->setAutoFillBackground(true);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));

        // Installed after the window is exposed, so it records the region of the paint that grab()
        // triggers.
        TRegionProbe probe(board);
        const QImage shot = parent.grab().toImage();
        QVERIFY(probe.Parts > 1);
        // The points sit just left of, right of, above and below the child, plus corners and open
        // areas. Each must show the picture pixel from the same place, not a shifted one.
        for (const QPoint &at : {QPoint(0, 0), QPoint(49, 35), QPoint(90, 35), QPoint(70, 29), QPoint(70, 50),
                                 QPoint(199, 99), QPoint(120, 60)})
            QCOMPARE(QColor(shot.pixel(at + board->pos())), QColor(photo.pixel(at)));
        // Inside the child the child's own red shows, not the picture.
        QCOMPARE(QColor(shot.pixel(QPoint(70, 40) + board->pos())), QColor(Qt::red));
    }

    // The support windows wait for the photograph's first real frame; a paint
    // of the whole board, one rectangle with no ring cut out of it, is one.
    void paintCountsAsDrawingThePhotograph_data()
    {
        QTest::addColumn<bool>("opaqueChild");
        QTest::newRow("one rectangle") << false;
        QTest::newRow("around an opaque child") << true;
    }

    void paintCountsAsDrawingThePhotograph()
    {
        QFETCH(bool, opaqueChild);
        QWidget parent;
        parent.resize(300, 200);
        auto *board = new TBoardImage(&parent);
        board->SetCenterOnForm(false);
        board->Picture()->SetGraphic(Photo(200, 100));
        if (opaqueChild) {
            auto *child = new QWidget(board);
            child->setGeometry(50, 30, 40, 20);
            child->setAutoFillBackground(true);
        }
        // Nothing has been painted before show, so the board must not report the picture as drawn
        // yet.
        QVERIFY(!board->PictureDrawn());
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QTRY_VERIFY(board->PictureDrawn());
    }

    void opaqueOnlyWhenPictureCovers()
    {
        // A 20x10 picture does not cover a 600x418 board, so the board keeps WA_OpaquePaintEvent
        // off and the background shows through.
        TBoardImage board;
        board.SetAutoSize(false);
        board.resize(600, 418);
        board.Picture()->SetGraphic(Photo(20, 10));
        QVERIFY(!board.testAttribute(Qt::WA_OpaquePaintEvent));
        board.SetStretch(true);
        // Stretching makes the picture cover the whole board, which turns the attribute on.
        // Removing the picture turns it off again.
        QVERIFY(board.testAttribute(Qt::WA_OpaquePaintEvent));
        board.Picture()->SetGraphic(nullptr);
        QVERIFY(!board.testAttribute(Qt::WA_OpaquePaintEvent));
    }

    void sameValueSettersCauseNoRepaint()
    {
        QWidget parent;
        parent.resize(300, 300);
        auto *board = new TBoardImage(&parent);
        board->SetCenterOnForm(false);
        board->Picture()->SetGraphic(Photo(50, 50));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // Flushes the paints left over from showing, so the counter starts from quiet.
        QCoreApplication::processEvents();
        TPaintCounter counter(board);
        board->SetStretch(board->Stretch());
        board->SetCenter(board->Center());
        board->SetScale(board->Scale());
        board->SetTransparent(board->Transparent());
        QCoreApplication::processEvents();
        QCOMPARE(counter.Paints, 0);
        board->SetStretch(!board->Stretch());
        // A real change schedules exactly one paint, and QTRY waits for the event loop to deliver
        // it.
        QTRY_COMPARE(counter.Paints, 1);
    }

    void pictureChangeDuringDrawDoesNotInvalidate()
    {
        QWidget parent;
        parent.resize(300, 300);
        auto *board = new TBoardImage(&parent);
        board->SetAutoSize(false);
        board->SetCenterOnForm(false);
        board->resize(10, 10);
        board->Picture()->SetGraphic(std::make_unique<MeddlingGraphic>(board));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QCoreApplication::processEvents();
        TPaintCounter counter(board);
        board->repaint();
        QCoreApplication::processEvents();
        // Only the explicit repaint happened. The Center change made inside Draw scheduled no
        // second paint.
        QCOMPARE(counter.Paints, 1);
        // After the paint returns, the board is no longer in its drawing state.
        QVERIFY(!board->Drawing());
    }

    void canAutoSizeWithEmptyPicture_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QSize>("expected");
        // With an empty picture, alNone zeroes both sides. Left/right alignment zeroes only the
        // width (77 height kept), and top/bottom zeroes only the height (55 width kept).
        QTest::newRow("none") << int(alNone) << QSize(0, 0);
        QTest::newRow("left") << int(alLeft) << QSize(0, 77);
        QTest::newRow("right") << int(alRight) << QSize(0, 77);
        QTest::newRow("top") << int(alTop) << QSize(55, 0);
        QTest::newRow("bottom") << int(alBottom) << QSize(55, 0);
    }

    void canAutoSizeWithEmptyPicture()
    {
        QFETCH(int, align);
        QFETCH(QSize, expected);
        TBoardImage board;
        board.SetAlign(TAlign(align));
        int width = 55;
        int height = 77;
        QVERIFY(TBoardImageTestAccess::CanAutoSize(&board, width, height));
        QCOMPARE(QSize(width, height), expected);
    }

    void startMessageWithoutFirstDoesNothing()
    {
        TBoardImage board;
        QEvent start(TBoardImage::StartGuideEvent);
        // sendEvent returns the board's event() result, so true means the event was handled even
        // though there is no First to act on.
        QVERIFY(QCoreApplication::sendEvent(&board, &start));
        QCOMPARE(board.First(), nullptr);
    }
};

QTEST_MAIN(TestBoardImage)
#include "tst_boardimage.moc"
