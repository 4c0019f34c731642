/*
 * Checks that each setup widget reports a size hint equal to the size of a newly built one,
 * including jumpers turned to each orientation. Every test row holds a TMaker factory instead of a
 * widget, so each slot builds a fresh widget that its unique_ptr deletes at the end.
 */
#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"

#include <QtTest>

#include <functional>
#include <memory>

using SetupTypes::TOrientationType;
using SetupTypes::otDown;
using SetupTypes::otLeft;
using SetupTypes::otRight;
using SetupTypes::otUp;

namespace {

using TMaker = std::function<std::unique_ptr<QWidget>()>;

// The widget is only constructed when the factory is called inside the test slot, not when the
// data row is stored.
template <typename TWidget>
TMaker Maker()
{
    return [] { return std::make_unique<TWidget>(); };
}

// The orientation is set after construction. Left and right swap the jumper's width and height, so
// 34x18 becomes 18x34.
template <typename TJumper>
TMaker TurnedJumper(TOrientationType orientation)
{
    return [orientation] {
        auto jumper = std::make_unique<TJumper>();
        jumper->SetOrientation(orientation);
        // The explicit conversion gives the lambda the return type that TMaker requires.
        return std::unique_ptr<QWidget>(std::move(jumper));
    };
}

} // namespace

// This declaration lets std::function be used as a QTest data column type.
Q_DECLARE_METATYPE(TMaker)

// A layout or a form designer asks a widget for its size hint; each of the
// library's widgets answers with the size a new one has.
class TestWidgetDefaults : public QObject
{
    Q_OBJECT

private slots:
    void sizeHintIsTheDefaultSize_data()
    {
        QTest::addColumn<TMaker>("make");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("board image") << Maker<TBoardImage>() << QSize(105, 105);
        QTest::newRow("board highlight") << Maker<TBoardHighlight>() << QSize(65, 65);
        QTest::newRow("radio panel") << Maker<TRadioPanel>() << QSize(194, 100);
        QTest::newRow("two-pin jumper") << Maker<TTwoJumper>() << QSize(34, 18);
        QTest::newRow("three-pin jumper") << Maker<TThreeJumper>() << QSize(43, 18);
        QTest::newRow("two-pin jumper otDown") << TurnedJumper<TTwoJumper>(otDown) << QSize(34, 18);
        QTest::newRow("two-pin jumper otLeft") << TurnedJumper<TTwoJumper>(otLeft) << QSize(18, 34);
        QTest::newRow("three-pin jumper otRight") << TurnedJumper<TThreeJumper>(otRight) << QSize(18, 43);
        // Turning a jumper to otUp gives the same hint as a new jumper that is never turned.
        QTest::newRow("three-pin jumper back to otUp") << TurnedJumper<TThreeJumper>(otUp) << QSize(43, 18);
    }

    void sizeHintIsTheDefaultSize()
    {
        QFETCH(TMaker, make);
        QFETCH(QSize, expected);
        const std::unique_ptr<QWidget> widget = make();
        QCOMPARE(widget->sizeHint(), expected);
    }

    // A new widget is already at its size hint, as a form places it.
    void newWidgetHasItsSizeHint_data()
    {
        QTest::addColumn<TMaker>("make");
        QTest::newRow("board image") << Maker<TBoardImage>();
        QTest::newRow("board highlight") << Maker<TBoardHighlight>();
        QTest::newRow("radio panel") << Maker<TRadioPanel>();
        QTest::newRow("two-pin jumper") << Maker<TTwoJumper>();
        QTest::newRow("three-pin jumper") << Maker<TThreeJumper>();
    }

    void newWidgetHasItsSizeHint()
    {
        QFETCH(TMaker, make);
        const std::unique_ptr<QWidget> widget = make();
        // The constructor must already have sized the widget to its hint, not left it at Qt's
        // default size.
        QCOMPARE(widget->size(), widget->sizeHint());
    }
};

QTEST_MAIN(TestWidgetDefaults)
#include "tst_widgetdefaults.moc"
