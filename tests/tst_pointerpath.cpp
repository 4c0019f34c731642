#include "SetupCtrls/board/PointerPath_p.h"

#include <QCursor>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A ring above its popup, 20 pixels apart, as the Buffer Enabling popup
// stands from its ring.
const QRect Ring(300, 100, 26, 38);
const QRect Popup(280, 158, 194, 220);

} // namespace

class TestPointerPath : public QObject
{
    Q_OBJECT

private slots:
    void areaBetweenRingAndPopup_data()
    {
        QTest::addColumn<QRect>("ring");
        QTest::addColumn<QRect>("popup");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("gap below the ring") << Ring << Popup << QPoint(312, 145) << true;
        QTest::newRow("just below the ring") << Ring << Popup << QPoint(300, 138) << true;
        QTest::newRow("above the ring") << Ring << Popup << QPoint(312, 99) << false;
        QTest::newRow("beside the ring") << Ring << Popup << QPoint(290, 110) << false;
        QTest::newRow("beside the gap") << Ring << Popup << QPoint(270, 150) << false;
        QTest::newRow("inside the popup") << Ring << Popup << QPoint(470, 370) << true;
        // A popup far to the right and below: the way across is a slanted band.
        const QRect far(600, 300, 200, 150);
        QTest::newRow("on the diagonal") << Ring << far << QPoint(450, 220) << true;
        QTest::newRow("off the diagonal") << Ring << far << QPoint(340, 280) << false;
    }

    void areaBetweenRingAndPopup()
    {
        QFETCH(QRect, ring);
        QFETCH(QRect, popup);
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        QCOMPARE(TPointerPath::Between(ring, popup).containsPoint(point, Qt::OddEvenFill), inside);
    }

    void leavingTheOtherWayIsRefused()
    {
        TPointerPath path;
        QVERIFY(!path.Follow(Ring, Popup, QPoint(312, 95)));
        QVERIFY(!path.Following());
    }

    // One pixel every 20 ms, far longer in all than the grace time: each step
    // brings the pointer nearer, so it keeps the popup.
    void slowSteadyWayArrives()
    {
        TPointerPath path;
        QSignalSpy arrived(&path, &TPointerPath::Arrived);
        QSignalSpy strayed(&path, &TPointerPath::Strayed);
        QPoint pointer(312, 139);
        QCursor::setPos(pointer);
        QVERIFY(path.Follow(Ring, Popup, pointer));
        while (!Popup.contains(pointer)) {
            QTest::qWait(20);
            pointer.ry() += 1;
            QCursor::setPos(pointer);
        }
        QTRY_COMPARE(arrived.count(), 1);
        QCOMPARE(strayed.count(), 0);
        QVERIFY(!path.Following());
    }

    void strayingEndsTheWay_data()
    {
        QTest::addColumn<QPoint>("then");
        QTest::newRow("out of the area") << QPoint(250, 150);
        QTest::newRow("standing still in the gap") << QPoint(312, 145);
    }

    void strayingEndsTheWay()
    {
        QFETCH(QPoint, then);
        TPointerPath path;
        QSignalSpy arrived(&path, &TPointerPath::Arrived);
        QSignalSpy strayed(&path, &TPointerPath::Strayed);
        QCursor::setPos(312, 139);
        QVERIFY(path.Follow(Ring, Popup, QCursor::pos()));
        QCursor::setPos(then);
        QTRY_COMPARE(strayed.count(), 1);
        QCOMPARE(arrived.count(), 0);
        QVERIFY(!path.Following());
    }

    // Back on the ring, the way is over without a word: leaving it starts anew.
    void backOnTheRingEndsQuietly()
    {
        TPointerPath path;
        QSignalSpy arrived(&path, &TPointerPath::Arrived);
        QSignalSpy strayed(&path, &TPointerPath::Strayed);
        QCursor::setPos(312, 139);
        QVERIFY(path.Follow(Ring, Popup, QCursor::pos()));
        QCursor::setPos(Ring.center());
        QTRY_VERIFY(!path.Following());
        QTest::qWait(2 * TPointerPath::GraceMs);
        QCOMPARE(arrived.count() + strayed.count(), 0);
    }
};

QTEST_MAIN(TestPointerPath)
#include "tst_pointerpath.moc"
