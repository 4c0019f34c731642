// How the components behave while a form designer lays them out.

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/DesignMode_p.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/ThreeJumper.h"
#include "platform/BitmapGraphic.h"
#include "platform/MessageBox.h"
#include "tests/ErrorLines.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QtTest>
#include <memory>

namespace {

// grab() paints the widget, so the tests use it to run what the components do at paint time;
// converting to RGB32 lets pixels be compared as plain qRgb values.
QImage Grab(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The photo is one colour, so only its size can change what the board does with it.
void SetPhoto(TBoardImage *board, QSize size)
{
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(qRgb(40, 90, 30));
    board->Picture()->SetGraphic(std::make_unique<TBitmapGraphic>(photo));
}

} // namespace

// Design mode is a global switch. init turns it on before every test, and cleanup turns it off and
// removes the message-box hook, so neither carries over into the next test, even after a failure.
class tst_DesignMode : public QObject
{
    Q_OBJECT

private slots:
    void init() { TDesignMode::SetActive(true); }
    void cleanup()
    {
        TDesignMode::SetActive(false);
        SetMessageBoxHook(nullptr);
    }
    void boardHeightFollowsAspect_data();
    void boardHeightFollowsAspect();
    void ringShowsEveryChange();
    void ringOpensNoPopupAndNoMenu();
    void panelStaysInView();
    void declarationThatDoesNotFitIsShown_data();
    void declarationThatDoesNotFitIsShown();
    void referencesKeepTheirNames();
};

// For the photograph row, 600 by 418 scaled to the laid-out width of 300 gives a height of 300 ×
// 418 / 600 = 209; with scaling off or no picture, the laid-out 200 stays.
void tst_DesignMode::boardHeightFollowsAspect_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("scale");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("half as high") << QSize(200, 100) << true << QSize(300, 150);
    QTest::newRow("photograph") << QSize(600, 418) << true << QSize(300, 209);
    QTest::newRow("scale off") << QSize(200, 100) << false << QSize(300, 200);
    QTest::newRow("no picture") << QSize() << true << QSize(300, 200);
}

// The laid-out place stays: a designer does not centre the board.
void tst_DesignMode::boardHeightFollowsAspect()
{
    QFETCH(QSize, picture);
    QFETCH(bool, scale);
    QFETCH(QSize, expected);
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(800, 600);
    auto *board = new TBoardImage(window.centralWidget());
    if (picture.isValid())
        SetPhoto(board, picture);
    board->SetAutoSize(false);
    board->SetScale(scale);
    board->setGeometry(10, 20, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The board is painted twice before its size is read, so an adjustment made at paint time has
    // taken effect.
    Grab(board);
    Grab(board);
    QCOMPARE(board->size(), expected);
    QCOMPARE(board->pos(), QPoint(10, 20));
}

// A running program keeps the circle of its first paint; a designer shows
// each change of kind and size.
void tst_DesignMode::ringShowsEveryChange()
{
    TBoardImage board;
    SetPhoto(&board, QSize(200, 120));
    auto *ring = new TBoardHighlight(&board);
    ring->setGeometry(20, 20, 30, 30);
    // This point lies near the top centre of the 30 by 30 ring.
    const QPoint onRing(15, 1);
    const QImage yellow = Grab(ring);
    ring->SetHighlightType(htOptions);
    const QImage blue = Grab(ring);
    // Only a fresh paint of the new kind makes that point bluer and less red than in the first
    // grab.
    QVERIFY(qBlue(blue.pixel(onRing)) > qBlue(yellow.pixel(onRing)));
    QVERIFY(qRed(blue.pixel(onRing)) < qRed(yellow.pixel(onRing)));
    ring->resize(40, 24);
    QCOMPARE(Grab(ring).size(), QSize(40, 24));
    // The designer-mode ring still reports no ready images after these paints.
    QVERIFY(!ring->ImagesReady());
}

void tst_DesignMode::ringOpensNoPopupAndNoMenu()
{
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    auto *menu = new QMenuBar(&window);
    window.setMenuBar(menu);
    auto *board = new TBoardImage(window.centralWidget());
    board->SetMenu(menu);
    auto *ring = new TBoardHighlight(board);
    ring->SetTitle(QStringLiteral("&Gain Trim"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Local, scene and global points all lie at (5, 5), inside the ring.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(ring, &enter);
    QVERIFY(!ring->Hot());
    QVERIFY(!ring->Popup());
    // The board was given the window's menu bar, yet adds no entry to it.
    QVERIFY(menu->actions().isEmpty());
}

void tst_DesignMode::panelStaysInView()
{
    QWidget form;
    auto *panel = new TRadioPanel(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(panel->isVisible());
    // With design mode off, a new panel starts hidden, in contrast to the one above.
    TDesignMode::SetActive(false);
    QVERIFY((new TRadioPanel(&form))->isHidden());
}

// A declaration that does not fit the panel's list and drawing gets one
// message box, once the form that sets it is complete; the form itself is
// left as it is laid out.
void tst_DesignMode::declarationThatDoesNotFitIsShown_data()
{
    // An empty "said" means no message box is expected. For example, {"left"} against the two
    // entries of RangeBox gives "They name 1 state for the 2 entries of RangeBox."
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<bool>("withList");
    QTest::addColumn<QString>("said");
    QTest::newRow("fits") << QStringList{"left", "right"} << true << QString();
    QTest::newRow("too few") << QStringList{"left"} << true << "They name 1 state for the 2 entries of RangeBox.";
    QTest::newRow("too many") << QStringList{"left", "right", "open"} << true
                              << "They name 3 states for the 2 entries of RangeBox.";
    QTest::newRow("no such state") << QStringList{"left", "closed"} << true
                                   << "\"closed\" is no state of RangeJumper, which can be open, left or right.";
    QTest::newRow("no list") << QStringList{"left", "right"} << false
                             << "It holds no drop-down list whose entries they could stand for.";
    QTest::newRow("nothing declared") << QStringList() << true << QString();
}

void tst_DesignMode::declarationThatDoesNotFitIsShown()
{
    QFETCH(QStringList, states);
    QFETCH(bool, withList);
    QFETCH(QString, said);
    QStringList boxes;
    // The hook collects each text and answers IDOK, so no dialog waits for a user.
    SetMessageBoxHook([&boxes](const QString &text, const QString &, unsigned) {
        boxes << text;
        return IDOK;
    });
    QWidget form;
    auto *panel = new TRadioPanel(&form);
    panel->setObjectName(QStringLiteral("RangePanel"));
    panel->SetEntryStates(states);
    auto *jumper = new TThreeJumper(panel);
    jumper->setObjectName(QStringLiteral("RangeJumper"));
    if (withList) {
        auto *list = new QComboBox(panel);
        list->setObjectName(QStringLiteral("RangeBox"));
        list->addItems({QStringLiteral("Bipolar"), QStringLiteral("Unipolar")});
        // No entry is chosen, so the final check can see whether the declaration picked one.
        list->setCurrentIndex(-1);
    }
    // The states are set before the jumper and list exist, so nothing may be said while the form
    // is still being built.
    QVERIFY(boxes.isEmpty());
    // Pending events run here, which lets the check happen now that the form is complete.
    QCoreApplication::processEvents();
    QCOMPARE(boxes.size(), said.isEmpty() ? 0 : 1);
    if (!said.isEmpty()) {
        QVERIFY2(boxes.first().startsWith(QStringLiteral("The EntryStates of RangePanel")), qPrintable(boxes.first()));
        QVERIFY2(boxes.first().contains(said), qPrintable(boxes.first()));
    }
    // Whatever the outcome, the jumper stays open and the list unselected: the check only reports.
    QCOMPARE(jumper->JumperState(), jsOpen);
    if (withList)
        QCOMPARE(panel->List()->currentIndex(), -1);
}

// Laid out, a form keeps the names its references are given, finds none of
// them and says nothing of them.
void tst_DesignMode::referencesKeepTheirNames()
{
    QWidget form;
    auto *board = new TBoardImage(&form);
    auto *ring = new TBoardHighlight(board);
    const QStringList errors = ErrorLines([&] {
        // A QVERIFY that fails inside the lambda returns from the lambda only, but Qt Test still
        // records the failure.
        QVERIFY(ring->setProperty("RadioPanel", QStringLiteral("PanelNotYetThere")));
        QVERIFY(board->setProperty("First", QStringLiteral("RingNotYetThere")));
        form.show();
        QVERIFY(!ring->RadioPanel());
        QVERIFY(!board->First());
    });
    QVERIFY(errors.isEmpty());
    // Showing the form leaves both names as they were given, even though neither resolves.
    QCOMPARE(ring->property("RadioPanel").toString(), QStringLiteral("PanelNotYetThere"));
    QCOMPARE(board->property("First").toString(), QStringLiteral("RingNotYetThere"));
}

QTEST_MAIN(tst_DesignMode)
#include "tst_designmode.moc"
