/*
 * Checks the two-pin and three-pin jumper drawings: their defaults, the painted pixels for each
 * state, orientation and border, how turning maps each pixel, the size swap on a turn, the
 * background taken from a radio panel, which setters repaint, click cycles and gestures, enum
 * properties set by name, tiny sizes, numeric states, and the sentence saying where the cap goes.
 * Each slot ending in _data fills rows that the slot of the same name reads back with QFETCH. Make
 * builds either kind in a chosen state, and Face grabs a widget as an RGB32 image so pixels and
 * whole faces can be compared. TPanelFixture gives a shown radio panel holding one jumper of each
 * kind, and Settle drains pending events so paints caused by one step finish before the next step
 * is measured.
 */
#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"
#include "tests/ImageProbe.h"
#include "tests/PaintCounter.h"

#include <QLabel>
#include <QToolTip>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Grey, Maroon and Yellow are what a fresh jumper reports as its base, cap and pin colours, and
// what its face is searched for. PanelBlue is set on radio panels so their background can be told
// apart from clBtnFace.
constexpr TColor Grey = 0x00808080;
constexpr TColor Maroon = 0x00000080;
constexpr TColor Yellow = 0x0000FFFF;
constexpr TColor PanelBlue = 0x00FF0000;

// Any kind other than "two" yields a three-pin jumper. For two-pin, any non-zero state closes it.
// For three-pin the number is cast straight to TJumperState, so a number out of range reaches
// SetJumperState as it is. Callers that pass a parent release the pointer so that the parent owns
// the widget.
std::unique_ptr<TJumperControl> Make(const QString &kind, int state, QWidget *parent = nullptr)
{
    if (kind == "two") {
        auto jumper = std::make_unique<TTwoJumper>(parent);
        jumper->SetClosed(state != 0);
        return jumper;
    }
    auto jumper = std::make_unique<TThreeJumper>(parent);
    jumper->SetJumperState(TJumperState(state));
    return jumper;
}

// A window activated with no focus of its own gives it to its first tab
// stop, a jumper here, which then shows the focus mark; the host keeps it.
void KeepFocusOff(QWidget &host)
{
    host.setFocus();
}

// Converting to RGB32 puts every grab in one format, so pixel() values and whole images compare
// equal whatever format the backing store uses.
QImage Face(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A shown radio panel with one jumper of each kind, where paints and clicks
// happen as they do in the popup.
struct TPanelFixture {
    // Host is declared first because members are built in declaration order and Panel's
    // initialiser needs &Host. Panel and both jumpers belong to Host through Qt parenting and are
    // deleted with it.
    QWidget Host;
    TRadioPanel *Panel = new TRadioPanel(&Host);
    TTwoJumper *Two = new TTwoJumper(Panel);
    TThreeJumper *Three = new TThreeJumper(Panel);

    TPanelFixture()
    {
        Host.resize(240, 120);
        // Radio behaviour is switched on so that clicks in the setters rows go through the panel's
        // radio rule, as they do in the popup.
        Panel->SetRadioEnabled(true);
        // Moved clear of the 34-pixel-wide two-pin jumper, so a click on either jumper cannot land
        // on the other.
        Three->move(60, 0);
        Panel->show();
        Host.show();
    }
    TJumperControl *Jumper(const QString &kind) const
    {
        // The cast gives both branches of the conditional one pointer type, since TTwoJumper and
        // TThreeJumper are different types.
        return kind == "two" ? static_cast<TJumperControl *>(Two) : Three;
    }
};

// Several rounds let events posted while earlier ones are handled, such as queued updates, run
// before anything is counted or grabbed.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A subclass with its own Q_OBJECT. The background rows expect a jumper inside it to show
// clBtnFace rather than the panel colour, so only a parent of exactly TRadioPanel lends its
// colour.
class TDerivedPanel : public TRadioPanel
{
    Q_OBJECT
public:
    using TRadioPanel::TRadioPanel;
};

// The ways of pressing a jumper that mouseGestures tries, each row giving the number of clicks it
// expects from them.
enum TGesture { gClick, gDoubleClick, gReleaseOutside, gRightButton, gDisabledClick };

using TAction = std::function<void(TPanelFixture &)>;

} // namespace

// Registering these types lets QTest data columns and QFETCH carry a gesture and a fixture action.
Q_DECLARE_METATYPE(TGesture)
Q_DECLARE_METATYPE(TAction)

class TestJumpers : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void drawing_data();
    void drawing();
    void turn_data();
    void turn();
    void swapOfWidthAndHeight_data();
    void swapOfWidthAndHeight();
    void background_data();
    void background();
    void setters_data();
    void setters();
    void threePinClickCycle_data();
    void threePinClickCycle();
    void mouseGestures_data();
    void mouseGestures();
    void disabledJumperDrawsAsUsual();
    void enumPropertiesByName_data();
    void enumPropertiesByName();
    void tinySizes_data();
    void tinySizes();
    void statesByNumber_data();
    void statesByNumber();
    void capSentence_data();
    void capSentence();
    void tooltipSaysWhereTheCapGoes();
};

void TestJumpers::defaults()
{
    TTwoJumper two;
    QCOMPARE(two.size(), QSize(34, 18));
    QCOMPARE(two.Orientation(), otUp);
    QVERIFY(!two.Closed());
    QCOMPARE(two.BaseColor(), Grey);
    QCOMPARE(two.JumperColor(), Maroon);
    QCOMPARE(two.PinColor(), Yellow);
    QCOMPARE(two.BorderStyle(), bsSingle);
    // A click never takes the focus; only the keyboard's Tab reaches a drawing.
    QCOMPARE(two.focusPolicy(), Qt::TabFocus);

    TThreeJumper three;
    QCOMPARE(three.size(), QSize(43, 18));
    QCOMPARE(three.Orientation(), otUp);
    QCOMPARE(three.JumperState(), jsOpen);
    QVERIFY(three.AllowOpen());
    QCOMPARE(three.BaseColor(), Grey);
    QCOMPARE(three.JumperColor(), Maroon);
    QCOMPARE(three.PinColor(), Yellow);
    QCOMPARE(three.BorderStyle(), bsSingle);
    QCOMPARE(three.focusPolicy(), Qt::TabFocus);
    // The pointer shows that a click does something, as over a ring.
    QCOMPARE(three.cursor().shape(), Qt::PointingHandCursor);
    // The two-pin jumper keeps the same cursor shape as a default TBoardHighlight, while the
    // three-pin one uses the pointing hand checked just above.
    QCOMPARE(two.cursor().shape(), TBoardHighlight().cursor().shape());
}

// Each row names a colour, a region to search and the box it must fill there. A QRect() in the
// last column means the colour must not appear at all, as in the "no housing" and "no outline"
// rows.
void TestJumpers::drawing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("border");
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("bounds");

    // These are the default sizes. The halves left and right split the two-pin face at x 17, so
    // each pin is searched on its own.
    const QSize two(34, 18), three(43, 18);
    const QRect all;
    const QRect left = Box(0, 0, 17, 18), right = Box(17, 0, 34, 18);
    // Two-pin, 34x18: open, a button-face margin surrounds a black outline at 1..33 and a grey
    // housing at 2..32; the 6-pixel pins sit at x 8..14 and 20..26, mirrored about x 17 (8 + 26 =
    // 34). Closed, the outline grows to the full face, the maroon cap covers 1..33 and no grey
    // remains. With bsNone the outline goes and the housing or cap takes its place.
    QTest::newRow("two open: background")
        << "two" << two << int(otUp) << 0 << int(bsSingle) << clBtnFace << all << Box(0, 0, 34, 18);
    QTest::newRow("two open: outline") << "two" << two << int(otUp) << 0 << int(bsSingle) << clBlack << all
                                       << Box(1, 1, 33, 17);
    QTest::newRow("two open: housing") << "two" << two << int(otUp) << 0 << int(bsSingle) << Grey << all
                                       << Box(2, 2, 32, 16);
    QTest::newRow("two open: left pin") << "two" << two << int(otUp) << 0 << int(bsSingle) << Yellow << left
                                        << Box(8, 6, 14, 12);
    QTest::newRow("two open: right pin") << "two" << two << int(otUp) << 0 << int(bsSingle) << Yellow << right
                                         << Box(20, 6, 26, 12);
    QTest::newRow("two closed: outline") << "two" << two << int(otUp) << 1 << int(bsSingle) << clBlack << all
                                         << Box(0, 0, 34, 18);
    QTest::newRow("two closed: cap") << "two" << two << int(otUp) << 1 << int(bsSingle) << Maroon << all
                                     << Box(1, 1, 33, 17);
    QTest::newRow("two closed: no housing")
        << "two" << two << int(otUp) << 1 << int(bsSingle) << Grey << all << QRect();
    QTest::newRow("two closed: pin on cap")
        << "two" << two << int(otUp) << 1 << int(bsSingle) << Yellow << right << Box(20, 6, 26, 12);
    QTest::newRow("two open bsNone: no outline")
        << "two" << two << int(otUp) << 0 << int(bsNone) << clBlack << all << QRect();
    QTest::newRow("two open bsNone: housing")
        << "two" << two << int(otUp) << 0 << int(bsNone) << Grey << all << Box(1, 1, 33, 17);
    QTest::newRow("two closed bsNone: no outline")
        << "two" << two << int(otUp) << 1 << int(bsNone) << clBlack << all << QRect();
    QTest::newRow("two closed bsNone: cap")
        << "two" << two << int(otUp) << 1 << int(bsNone) << Maroon << all << Box(0, 0, 34, 18);
    // At 56x18 the pins grow to 8 pixels: 13..21 and 35..43, centred on x 17 and 39, which are
    // again mirrored (17 + 39 = 56).
    QTest::newRow("two 56x18: radius 4") << "two" << QSize(56, 18) << int(otUp) << 0 << int(bsSingle) << Yellow
                                         << Box(0, 0, 28, 18) << Box(13, 5, 21, 13);
    QTest::newRow("two 56x18: right pin") << "two" << QSize(56, 18) << int(otUp) << 0 << int(bsSingle) << Yellow
                                          << Box(28, 0, 56, 18) << Box(35, 5, 43, 13);

    // The three-pin face is split at x 15 and 27. Open, its pins lie at 7..13, 18..24 and 30..36.
    // The left cap spans 1..26 inside an outline at 0..27, and the right cap spans 16..42 inside
    // 15..43. The cap keeps its outline even with bsNone.
    const QRect first = Box(0, 0, 15, 18), middle = Box(15, 0, 27, 18), last = Box(27, 0, 43, 18);
    QTest::newRow("three open: outline") << "three" << three << int(otUp) << int(jsOpen) << int(bsSingle) << clBlack
                                         << all << Box(1, 1, 42, 17);
    QTest::newRow("three open: no cap") << "three" << three << int(otUp) << int(jsOpen) << int(bsSingle) << Maroon
                                        << all << QRect();
    QTest::newRow("three open: first pin")
        << "three" << three << int(otUp) << int(jsOpen) << int(bsSingle) << Yellow << first << Box(7, 6, 13, 12);
    QTest::newRow("three open: middle pin")
        << "three" << three << int(otUp) << int(jsOpen) << int(bsSingle) << Yellow << middle << Box(18, 6, 24, 12);
    QTest::newRow("three open: last pin")
        << "three" << three << int(otUp) << int(jsOpen) << int(bsSingle) << Yellow << last << Box(30, 6, 36, 12);
    QTest::newRow("three left: cap") << "three" << three << int(otUp) << int(jsLeft) << int(bsSingle) << Maroon << all
                                     << Box(1, 1, 26, 17);
    QTest::newRow("three left: cap outline") << "three" << three << int(otUp) << int(jsLeft) << int(bsSingle) << clBlack
                                             << Box(0, 0, 27, 18) << Box(0, 0, 27, 18);
    QTest::newRow("three left: pin on cap")
        << "three" << three << int(otUp) << int(jsLeft) << int(bsSingle) << Yellow << middle << Box(18, 6, 24, 12);
    QTest::newRow("three right: cap") << "three" << three << int(otUp) << int(jsRight) << int(bsSingle) << Maroon << all
                                      << Box(16, 1, 42, 17);
    QTest::newRow("three right: cap outline") << "three" << three << int(otUp) << int(jsRight) << int(bsSingle)
                                              << clBlack << Box(15, 0, 43, 18) << Box(15, 0, 43, 18);
    QTest::newRow("three bsNone open: no outline")
        << "three" << three << int(otUp) << int(jsOpen) << int(bsNone) << clBlack << all << QRect();
    QTest::newRow("three bsNone left: cap keeps outline")
        << "three" << three << int(otUp) << int(jsLeft) << int(bsNone) << clBlack << all << Box(0, 0, 27, 18);
    // At 70x20 the pins are 8 pixels at 12..20, 31..39 and 50..58, and the left cap's outline
    // reaches x 45, where the middle pin's region ends.
    QTest::newRow("three 70x20 left: cap") << "three" << QSize(70, 20) << int(otUp) << int(jsLeft) << int(bsSingle)
                                           << clBlack << Box(0, 0, 45, 20) << Box(0, 0, 45, 20);
    QTest::newRow("three 70x20 right: cap") << "three" << QSize(70, 20) << int(otUp) << int(jsRight) << int(bsSingle)
                                            << Maroon << all << Box(26, 1, 69, 19);
    QTest::newRow("three 70x20: first pin") << "three" << QSize(70, 20) << int(otUp) << int(jsOpen) << int(bsSingle)
                                            << Yellow << Box(0, 0, 25, 20) << Box(12, 6, 20, 14);
    QTest::newRow("three 70x20: middle pin") << "three" << QSize(70, 20) << int(otUp) << int(jsOpen) << int(bsSingle)
                                             << Yellow << Box(25, 0, 45, 20) << Box(31, 6, 39, 14);
    QTest::newRow("three 70x20: last pin") << "three" << QSize(70, 20) << int(otUp) << int(jsOpen) << int(bsSingle)
                                           << Yellow << Box(45, 0, 70, 20) << Box(50, 6, 58, 14);
    // The card's TST/BEN jumper: standing upright, the cap joins the upper two pins.
    QTest::newRow("three otRight left: cap at top") << "three" << QSize(18, 43) << int(otRight) << int(jsLeft)
                                                    << int(bsSingle) << Maroon << all << Box(1, 1, 17, 26);
    // Upright at 18x43, the free lowest pin sits at y 30..36, the same span as the last pin's x
    // 30..36 in the flat face.
    QTest::newRow("three otRight left: lowest pin free")
        << "three" << QSize(18, 43) << int(otRight) << int(jsLeft) << int(bsSingle) << Yellow << Box(0, 27, 18, 43)
        << Box(6, 30, 12, 36);
}

void TestJumpers::drawing()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(int, orientation);
    QFETCH(int, state);
    QFETCH(int, border);
    QFETCH(TColor, colour);
    QFETCH(QRect, area);
    QFETCH(QRect, bounds);

    // The jumper is never shown; grab() still renders it, so faces can be taken without a window.
    const auto jumper = Make(kind, state);
    jumper->resize(size);
    // The orientation is set after the resize on a jumper that has never been painted, which per
    // swapOfWidthAndHeight leaves the size as given, so the otRight rows keep 18x43.
    jumper->SetOrientation(TOrientationType(orientation));
    jumper->SetBorderStyle(TBorderStyle(border));
    const QImage face = Face(*jumper);
    // The size check shows that neither setter changed the size, so the pixel boxes are measured
    // against the expected face.
    QCOMPARE(face.size(), size);
    QCOMPARE(ColourBounds(face, Rgb(colour), area), bounds);
}

void TestJumpers::turn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("orientation");

    // An odd height puts the pins off centre, so every turn and mirror shows.
    for (const char *kind : {"two", "three"})
        for (const auto &[name, orientation] :
             {std::pair{"otDown", otDown}, std::pair{"otLeft", otLeft}, std::pair{"otRight", otRight}})
            QTest::newRow(qPrintable(QString("%1 %2").arg(kind, name)))
                << QString(kind) << int(jsLeft) << int(orientation);
}

// The upright face is the reference, and each of its pixels must appear at the mapped spot on a
// turned jumper of the same kind and state.
void TestJumpers::turn()
{
    QFETCH(QString, kind);
    QFETCH(int, state);
    QFETCH(int, orientation);

    const auto upright = Make(kind, state);
    // A height of 19 makes the pins sit off centre, so a wrong mirror cannot pass as a correct
    // turn.
    upright->resize(upright->width(), 19);
    const QImage sketch = Face(*upright);
    const int ws = sketch.width(), hs = sketch.height();

    const auto turned = Make(kind, state);
    const bool vertical = orientation == otLeft || orientation == otRight;
    // A side-on jumper gets the swapped size itself. Because it is never painted before
    // SetOrientation, that size is not swapped again.
    turned->resize(vertical ? QSize(hs, ws) : QSize(ws, hs));
    turned->SetOrientation(TOrientationType(orientation));
    const QImage face = Face(*turned);

    for (int y = 0; y < hs; ++y)
        for (int x = 0; x < ws; ++x) {
            // otDown turns the face by 180 degrees; otLeft sends (x, y) to (y, ws-1-x); otRight
            // sends it to (hs-1-y, x). With ws 34 and hs 19, sketch (0, 0) lands at (33, 18), (0,
            // 33) and (18, 0) in turn.
            const QPoint at = orientation == otDown ? QPoint(ws - 1 - x, hs - 1 - y)
                            : orientation == otLeft ? QPoint(y, ws - 1 - x)
                                                    : QPoint(hs - 1 - y, x);
            // The first mismatch fails with both coordinates, so one report shows where the
            // mapping breaks.
            if (face.pixel(at) != sketch.pixel(x, y))
                QFAIL(qPrintable(QString("sketch (%1, %2) not at (%3, %4)").arg(x).arg(y).arg(at.x()).arg(at.y())));
        }
}

// Only a jumper already painted swaps width and height when it goes between lying flat and
// standing upright: up to left gives 18x34, up to down keeps 34x18, and a chain ends in the size
// of its last orientation. One never painted keeps its size.
void TestJumpers::swapOfWidthAndHeight_data()
{
    QTest::addColumn<bool>("paintedBefore");
    QTest::addColumn<QList<int>>("orientations");
    QTest::addColumn<QSize>("size");

    QTest::newRow("painted, up to left") << true << QList<int>{otLeft} << QSize(18, 34);
    QTest::newRow("painted, up to down") << true << QList<int>{otDown} << QSize(34, 18);
    QTest::newRow("painted, up to left to right") << true << QList<int>{otLeft, otRight} << QSize(18, 34);
    QTest::newRow("painted, up to left and back") << true << QList<int>{otLeft, otUp} << QSize(34, 18);
    QTest::newRow("painted, up to left to down") << true << QList<int>{otLeft, otDown} << QSize(34, 18);
    QTest::newRow("never painted, up to right") << false << QList<int>{otRight} << QSize(34, 18);
}

void TestJumpers::swapOfWidthAndHeight()
{
    QFETCH(bool, paintedBefore);
    QFETCH(QList<int>, orientations);
    QFETCH(QSize, size);

    QWidget host;
    host.resize(60, 60);
    // The host owns the jumper and is given room for either size.
    auto *jumper = new TTwoJumper(&host);
    // Called before the host is shown, so the jumper does not take the focus and draw the focus
    // mark into the compared faces.
    KeepFocusOff(host);
    if (paintedBefore) {
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        Settle();
    }
    // The orientations are applied one after another, so each step's swap builds on the previous
    // one.
    for (int orientation : orientations)
        jumper->SetOrientation(TOrientationType(orientation));
    // The host is shown again in every row, so the never-painted row also ends with a painted
    // jumper whose size can be read.
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    Settle();
    QCOMPARE(jumper->size(), size);

    // After the swap the picture is redrawn at the new size.
    TTwoJumper reference;
    reference.resize(size);
    reference.SetOrientation(TOrientationType(orientations.last()));
    QCOMPARE(Face(*jumper), Face(reference));
}

// A plain parent's palette is not picked up: the jumper still shows clBtnFace. A TRadioPanel lends
// its SetColor colour, and a subclass of it does not.
void TestJumpers::background_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<TColor>("colour");

    QTest::newRow("two in a plain widget") << "two"
                                           << "widget" << clBtnFace;
    QTest::newRow("two in a radio panel") << "two"
                                          << "panel" << PanelBlue;
    QTest::newRow("two in a derived panel") << "two"
                                            << "derived" << clBtnFace;
    QTest::newRow("three in a radio panel") << "three"
                                            << "panel" << PanelBlue;
    QTest::newRow("three in a derived panel") << "three"
                                              << "derived" << clBtnFace;
}

void TestJumpers::background()
{
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(TColor, colour);

    std::unique_ptr<QWidget> owner;
    if (parent == "widget") {
        owner = std::make_unique<QWidget>();
        // A blue palette on the plain parent shows that a palette alone does not change the
        // jumper's background.
        owner->setPalette(QPalette(Qt::blue));
    } else {
        // The make_unique calls give different types, so the TDerivedPanel pointer converts to the
        // TRadioPanel one. Both accept SetColor.
        auto panel = parent == "panel" ? std::make_unique<TRadioPanel>() : std::make_unique<TDerivedPanel>();
        panel->SetColor(PanelBlue);
        owner = std::move(panel);
    }
    // The owner now deletes the jumper as its child, so the unique_ptr is given up.
    auto *jumper = Make(kind, 0, owner.get()).release();
    // Pixel (0, 0) lies in the margin outside the outline, so it shows the background and not the
    // drawing.
    QCOMPARE(Face(*jumper).pixel(0, 0), Rgb(colour));
}

// setup runs before paints are counted and action runs while they are. The property is read back
// by name through the Qt property system, and repaint says whether any paint followed the action.
void TestJumpers::setters_data()
{
    QTest::addColumn<TAction>("setup");
    QTest::addColumn<TAction>("action");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("repaint");

    // An action that does nothing, for rows whose starting state is the fixture's own.
    const TAction none = [](TPanelFixture &) {};
    // Setting a value equal to the current one must not repaint, and the rows for orientation 7,
    // border style 2 and jumper state 3 expect an out-of-range value to be ignored with no
    // repaint.
    QTest::newRow("Closed same") << none << TAction([](TPanelFixture &f) { f.Two->SetClosed(false); }) << "two"
                                 << QByteArray("Closed") << 0 << false;
    QTest::newRow("Closed changed") << none << TAction([](TPanelFixture &f) { f.Two->SetClosed(true); }) << "two"
                                    << QByteArray("Closed") << 1 << true;
    QTest::newRow("BaseColor same") << none << TAction([](TPanelFixture &f) { f.Two->SetBaseColor(Grey); }) << "two"
                                    << QByteArray("BaseColor") << int(Grey) << false;
    QTest::newRow("PinColor changed") << none << TAction([](TPanelFixture &f) { f.Three->SetPinColor(0x00FFFFFF); })
                                      << "three" << QByteArray("PinColor") << 0x00FFFFFF << true;
    QTest::newRow("JumperColor changed") << none << TAction([](TPanelFixture &f) { f.Two->SetJumperColor(0x0000FF00); })
                                         << "two" << QByteArray("JumperColor") << 0x0000FF00 << true;
    QTest::newRow("Orientation same") << none << TAction([](TPanelFixture &f) { f.Three->SetOrientation(otUp); })
                                      << "three" << QByteArray("Orientation") << int(otUp) << false;
    QTest::newRow("Orientation changed") << none << TAction([](TPanelFixture &f) { f.Three->SetOrientation(otDown); })
                                         << "three" << QByteArray("Orientation") << int(otDown) << true;
    QTest::newRow("Orientation out of range")
        << none << TAction([](TPanelFixture &f) { f.Two->SetOrientation(TOrientationType(7)); }) << "two"
        << QByteArray("Orientation") << int(otUp) << false;
    QTest::newRow("BorderStyle changed") << none << TAction([](TPanelFixture &f) { f.Two->SetBorderStyle(bsNone); })
                                         << "two" << QByteArray("BorderStyle") << int(bsNone) << true;
    QTest::newRow("BorderStyle out of range")
        << none << TAction([](TPanelFixture &f) { f.Three->SetBorderStyle(TBorderStyle(2)); }) << "three"
        << QByteArray("BorderStyle") << int(bsSingle) << false;
    QTest::newRow("JumperState same") << none << TAction([](TPanelFixture &f) { f.Three->SetJumperState(jsOpen); })
                                      << "three" << QByteArray("JumperState") << int(jsOpen) << false;
    QTest::newRow("JumperState out of range")
        << none << TAction([](TPanelFixture &f) { f.Three->SetJumperState(TJumperState(3)); }) << "three"
        << QByteArray("JumperState") << int(jsOpen) << false;
    // With AllowOpen off, a request for jsOpen is refused and the jumper stays at jsLeft.
    QTest::newRow("JumperState open refused") << TAction([](TPanelFixture &f) { f.Three->SetAllowOpen(false); })
                                              << TAction([](TPanelFixture &f) { f.Three->SetJumperState(jsOpen); })
                                              << "three" << QByteArray("JumperState") << int(jsLeft) << false;
    // Turning AllowOpen off while open moves the jumper to jsLeft and repaints. Turning it back on
    // leaves jsLeft in place but still repaints.
    QTest::newRow("AllowOpen off moves open to left")
        << none << TAction([](TPanelFixture &f) { f.Three->SetAllowOpen(false); }) << "three"
        << QByteArray("JumperState") << int(jsLeft) << true;
    QTest::newRow("AllowOpen back on keeps left") << TAction([](TPanelFixture &f) { f.Three->SetAllowOpen(false); })
                                                  << TAction([](TPanelFixture &f) { f.Three->SetAllowOpen(true); })
                                                  << "three" << QByteArray("JumperState") << int(jsLeft) << true;
    QTest::newRow("AllowOpen same") << none << TAction([](TPanelFixture &f) { f.Three->SetAllowOpen(true); }) << "three"
                                    << QByteArray("AllowOpen") << 1 << false;
    // The toggle repaints although the radio rule closes the jumper again.
    QTest::newRow("click on a closed radio jumper")
        << TAction([](TPanelFixture &f) { f.Two->SetClosed(true); })
        << TAction([](TPanelFixture &f) { QTest::mouseClick(f.Two, Qt::LeftButton); }) << "two" << QByteArray("Closed")
        << 1 << true;
    // From jsOpen a single click lands on jsLeft, the first step of the click cycle.
    QTest::newRow("click on a three-pin jumper")
        << none << TAction([](TPanelFixture &f) { QTest::mouseClick(f.Three, Qt::LeftButton); }) << "three"
        << QByteArray("JumperState") << int(jsLeft) << true;
}

void TestJumpers::setters()
{
    QFETCH(TAction, setup);
    QFETCH(TAction, action);
    QFETCH(QString, kind);
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(bool, repaint);

    TPanelFixture fixture;
    // Waiting for exposure lets the first paints happen before anything is counted.
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.Host));
    setup(fixture);
    // Settling after setup keeps its own repaints out of the count, because the counter is
    // attached only afterwards.
    Settle();
    TPaintCounter counter(fixture.Jumper(kind));
    action(fixture);
    Settle();
    // The property is read through its name, so the row checks what the property system reports
    // and not a getter.
    QCOMPARE(fixture.Jumper(kind)->property(property).toInt(), value);
    QCOMPARE(counter.Paints > 0, repaint);
}

// With open allowed, clicks go open, left, right, open. Without it they alternate between left and
// right.
void TestJumpers::threePinClickCycle_data()
{
    QTest::addColumn<bool>("allowOpen");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("states");

    QTest::newRow("open allowed, from open") << true << int(jsOpen) << QList<int>{jsLeft, jsRight, jsOpen, jsLeft};
    QTest::newRow("open forbidden, from left") << false << int(jsLeft) << QList<int>{jsRight, jsLeft};
    QTest::newRow("open forbidden, from right") << false << int(jsRight) << QList<int>{jsLeft, jsRight};
}

void TestJumpers::threePinClickCycle()
{
    QFETCH(bool, allowOpen);
    QFETCH(int, start);
    QFETCH(QList<int>, states);

    TThreeJumper jumper;
    jumper.SetAllowOpen(allowOpen);
    jumper.SetJumperState(TJumperState(start));
    QList<int> seen;
    // The callback records the state as it stands when OnClick fires, so each entry is the state
    // after its click, and the sender must be the jumper itself.
    jumper.SetOnClick([&](QObject *sender) {
        QCOMPARE(sender, &jumper);
        seen.append(jumper.JumperState());
    });
    // One click per expected state. The jumper is never shown, and clicks still reach it through
    // QTest.
    for (int i = 0; i < states.size(); ++i)
        QTest::mouseClick(&jumper, Qt::LeftButton);
    QCOMPARE(seen, states);
}

void TestJumpers::mouseGestures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<TGesture>("gesture");
    QTest::addColumn<int>("clicks");

    for (const char *kind : {"two", "three"}) {
        const QString k(kind);
        QTest::newRow(qPrintable(k + " click")) << k << gClick << 1;
        // The double-click rows expect the whole press, release and double-click sequence to count
        // as one click. A release outside the jumper, the right button or a disabled jumper give
        // none.
        QTest::newRow(qPrintable(k + " double click")) << k << gDoubleClick << 1;
        QTest::newRow(qPrintable(k + " release outside")) << k << gReleaseOutside << 0;
        QTest::newRow(qPrintable(k + " right button")) << k << gRightButton << 0;
        QTest::newRow(qPrintable(k + " disabled")) << k << gDisabledClick << 0;
    }
}

void TestJumpers::mouseGestures()
{
    QFETCH(QString, kind);
    QFETCH(TGesture, gesture);
    QFETCH(int, clicks);

    QWidget host;
    // The host owns the jumper, and it starts open (state 0).
    auto *jumper = Make(kind, 0, &host).release();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    int seen = 0;
    jumper->SetOnClick([&](QObject *) { ++seen; });
    // Inside both kinds of jumper, clear of their edges.
    const QPoint inside(5, 5);
    switch (gesture) {
    case gClick: QTest::mouseClick(jumper, Qt::LeftButton, {}, inside); break;
    case gDoubleClick:
        QTest::mouseClick(jumper, Qt::LeftButton, {}, inside);
        QTest::mouseDClick(jumper, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(jumper, Qt::LeftButton, {}, inside);
        break;
    case gReleaseOutside:
        QTest::mousePress(jumper, Qt::LeftButton, {}, inside);
        // The release lands 5 pixels past the right edge, outside the jumper.
        QTest::mouseRelease(jumper, Qt::LeftButton, {}, QPoint(jumper->width() + 5, 5));
        break;
    case gRightButton: QTest::mouseClick(jumper, Qt::RightButton, {}, inside); break;
    case gDisabledClick:
        jumper->setEnabled(false);
        QTest::mouseClick(jumper, Qt::LeftButton, {}, inside);
        break;
    }
    QCOMPARE(seen, clicks);
    // One click from state 0 leaves Closed or JumperState at 1 (jsLeft is the first state after
    // open), so the click count doubles as the expected state.
    QCOMPARE(jumper->property(kind == "two" ? "Closed" : "JumperState").toInt(), clicks);
}

// Disabling changes nothing in the picture: both faces are grabbed without being shown and must
// match pixel for pixel.
void TestJumpers::disabledJumperDrawsAsUsual()
{
    TThreeJumper enabled, disabled;
    enabled.SetJumperState(jsRight);
    disabled.SetJumperState(jsRight);
    disabled.setEnabled(false);
    QCOMPARE(Face(disabled), Face(enabled));
}

// A string passed to setProperty is taken as an enum name. An unknown name leaves the jumper in
// the state Make gave it, jsOpen here.
void TestJumpers::enumPropertiesByName_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");

    QTest::newRow("JumperState jsLeft") << "three" << QByteArray("JumperState") << "jsLeft" << int(jsLeft);
    QTest::newRow("Orientation otRight") << "three" << QByteArray("Orientation") << "otRight" << int(otRight);
    QTest::newRow("two Orientation otLeft") << "two" << QByteArray("Orientation") << "otLeft" << int(otLeft);
    QTest::newRow("BorderStyle bsNone") << "two" << QByteArray("BorderStyle") << "bsNone" << int(bsNone);
    QTest::newRow("unknown name refused") << "three" << QByteArray("JumperState") << "jsMiddle" << int(jsOpen);
}

void TestJumpers::enumPropertiesByName()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, property);
    QFETCH(QString, name);
    QFETCH(int, value);

    const auto jumper = Make(kind, 0);
    jumper->setProperty(property, name);
    QCOMPARE(jumper->property(property).toInt(), value);
}

// Each size is tried flat and upright, and the zero-width and zero-height sizes are included too.
void TestJumpers::tinySizes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("orientation");

    for (const char *kind : {"two", "three"})
        for (const QSize size : {QSize(1, 1), QSize(2, 2), QSize(3, 5), QSize(5, 3), QSize(0, 18), QSize(34, 0)})
            for (const int orientation : {otUp, otLeft})
                QTest::newRow(qPrintable(QString("%1 %2x%3 %4")
                                             .arg(kind)
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(orientation == otUp ? "otUp" : "otLeft")))
                    << QString(kind) << size << orientation;
}

// Too small for the formulas: the caps and pins shrink to nothing or are
// clipped, and what shows is made of the jumper's own colours.
void TestJumpers::tinySizes()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(int, orientation);

    QWidget host;
    host.resize(60, 60);
    // State 1 closes the two-pin jumper and puts the three-pin one on jsLeft, so a cap is drawn at
    // each size.
    auto *jumper = Make(kind, 1, &host).release();
    KeepFocusOff(host);
    // Resized and turned before the host is first shown, so no swap applies and the size must stay
    // as set.
    jumper->resize(size);
    jumper->SetOrientation(TOrientationType(orientation));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    Settle();
    QCOMPARE(jumper->size(), size);
    const QImage face = Face(*jumper);
    // Any colour outside these five would show the drawing computing a colour of its own at these
    // sizes.
    const QList<QRgb> known{Rgb(clBtnFace), Rgb(clBlack), Rgb(Grey), Rgb(Maroon), Rgb(Yellow)};
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            QVERIFY2(known.contains(face.pixel(x, y)), qPrintable(QString("pixel %1, %2").arg(x).arg(y)));
}

// The states a radio panel's declaration names, by their numbers; a state
// the drawing cannot take leaves it as it is.
void TestJumpers::statesByNumber_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("allowOpen");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("name");
    QTest::newRow("two-pin closed") << "two" << true << 1 << true << "closed";
    QTest::newRow("two-pin beyond closed") << "two" << true << 2 << false << "open";
    QTest::newRow("three-pin right") << "three" << true << 2 << true << "right";
    QTest::newRow("three-pin open") << "three" << true << 0 << true << "open";
    QTest::newRow("three-pin open refused") << "three" << false << 0 << false << "left";
    QTest::newRow("three-pin beyond right") << "three" << true << 3 << false << "left";
    QTest::newRow("below open") << "three" << true << -1 << false << "left";
}

void TestJumpers::statesByNumber()
{
    QFETCH(QString, kind);
    QFETCH(bool, allowOpen);
    QFETCH(int, state);
    QFETCH(bool, taken);
    QFETCH(QString, name);
    // Two-pin starts open and three-pin at jsLeft, the names that decide whether a signal is
    // expected below.
    const auto jumper = Make(kind, kind == "two" ? 0 : jsLeft);
    // Only the three-pin jumper has AllowOpen, so the cast picks it out and the two-pin rows skip
    // this step.
    if (auto *three = qobject_cast<TThreeJumper *>(jumper.get()))
        three->SetAllowOpen(allowOpen);
    QSignalSpy changes(jumper.get(), &TJumperControl::stateChanged);
    // SetState reports whether the number was taken. Refused numbers such as 2 for two-pin, 3 or
    // -1 for three-pin, or 0 with open refused leave the state as it was.
    QCOMPARE(jumper->SetState(state), taken);
    QCOMPARE(jumper->StateNames().value(jumper->State()), name);
    // One stateChanged is expected only when the state is taken and differs from the start. For
    // example three-pin right: taken, and "right" is not "left", so one signal. Three-pin open
    // with open allowed moves from left, so one signal too.
    QCOMPARE(changes.size(), int(taken && name != (kind == "two" ? "open" : "left")));
}

// Where the cap goes, from the state, the labels beside the drawing and the
// names of the jumpers it stands for.
void TestJumpers::capSentence_data()
{
    // The names are joined with commas and a final "and", and empty names are skipped. With no
    // name at all the sentence begins with "Jumper".
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("labelled");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("two-pin open, no name") << "two" << 0 << false << QStringList() << "Jumper: no cap";
    QTest::newRow("two-pin closed") << "two" << 1 << false << QStringList{"JP1"} << "JP1: cap on both pins";
    QTest::newRow("two jumpers") << "two" << 0 << false << QStringList{"JP1", "JP2"} << "JP1 and JP2: no cap";
    QTest::newRow("three jumpers") << "two" << 1 << false << QStringList{"JP1", "JP2", "JP5"}
                                   << "JP1, JP2 and JP5: cap on both pins";
    QTest::newRow("empty name left out") << "two" << 0 << false << QStringList{"", "JP2"} << "JP2: no cap";
    // With labels beside it, a three-pin cap is described toward the label at that end. Without
    // labels it falls back to pin numbers.
    QTest::newRow("three-pin toward TST")
        << "three" << int(jsLeft) << true << QStringList{"JP3"} << "JP3: cap on the two pins toward TST";
    QTest::newRow("three-pin toward BEN")
        << "three" << int(jsRight) << true << QStringList{"JP3"} << "JP3: cap on the two pins toward BEN";
    QTest::newRow("three-pin open") << "three" << int(jsOpen) << true << QStringList{"JP3"} << "JP3: no cap";
    QTest::newRow("three-pin unlabelled")
        << "three" << int(jsLeft) << false << QStringList{"JP3"} << "JP3: cap on pins 1 and 2";
}

// The drawing stands upright, as in the first card's Buffer Enabling popup:
// TST above it, BEN below.
void TestJumpers::capSentence()
{
    QFETCH(QString, kind);
    QFETCH(int, state);
    QFETCH(bool, labelled);
    QFETCH(QStringList, names);
    QFETCH(QString, sentence);
    QWidget panel;
    const auto jumper = Make(kind, state, &panel);
    // An 18x43 drawing at x 137 to 155 and y 25 to 68. The labels below sit above it (y 9) and
    // below it (y 72), over the same columns.
    jumper->setGeometry(137, 25, 18, 43);
    // Set after the geometry on a widget never painted, so the 18x43 size is kept. Upright, jsLeft
    // puts the cap on the two upper pins, nearer TST.
    jumper->SetOrientation(otRight);
    if (labelled) {
        (new QLabel(QStringLiteral("TST"), &panel))->setGeometry(136, 9, 21, 13);
        (new QLabel(QStringLiteral("BEN"), &panel))->setGeometry(135, 72, 22, 13);
    }
    // Only the names passed in are used here, and the jumper is never shown.
    QCOMPARE(jumper->CapSentence(names), sentence);
}

// The tooltip says it for the jumpers of the rings linked to the panel, as
// the drawing stands when the tooltip is asked for.
void TestJumpers::tooltipSaysWhereTheCapGoes()
{
    TPanelFixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.Host));
    TBoardImage board;
    // The ring is a child of a board image and is linked to the fixture's panel. Its jumper name
    // JP7 is the only name in the expected sentence.
    auto *ring = new TBoardHighlight(&board);
    ring->SetJumperName(QStringLiteral("JP7"));
    ring->SetRadioPanel(fixture.Panel);
    fixture.Two->SetClosed(true);
    // Sending the help event directly asks for the tooltip at once, without waiting for a hover
    // delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), fixture.Two->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(fixture.Two, &help);
    // QTRY_COMPARE keeps polling, so the tooltip may take a few events to show its text.
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("JP7: cap on both pins"));
    // With no argument, CapSentence gives the same text, built from the names of the rings linked
    // to the panel.
    QCOMPARE(fixture.Two->CapSentence(), QToolTip::text());
}

// The moc output is included because this file declares Q_OBJECT classes of its own.
QTEST_MAIN(TestJumpers)
#include "tst_jumpers.moc"
