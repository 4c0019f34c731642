// The Qt signals beside the components' events: each goes with its event,
// after it; a slot that throws gets the event's report; and the properties
// that change while the program runs say so.

#include "SetupCtrls/SetupSupporter.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"
#include "TELLUX/DriverLibrary.h"
#include "platform/MessageBox.h"
#include "tests/BoardFixture.h"

#include <QComboBox>
#include <QMetaProperty>
#include <QSignalSpy>

#include <memory>
#include <stdexcept>

namespace {

using TTrigger = std::function<void()>;
// Builds the widgets of one event in Fixture, assigns Handler to the event,
// connects Slot to its signal and returns what raises the event.
using TWiring =
    std::function<TTrigger(BoardFixture &fixture, const TNotifyEvent &handler, const std::function<void()> &slot)>;

// An action on the object whose property is watched.
using TAction = std::function<void(QObject *object)>;
using TMaker = std::function<QObject *(BoardFixture &fixture)>;

// Creates the jumper in the central widget, sets the handler and connects clicked to the slot. The
// trigger is a left click at the jumper's centre.
template <typename Jumper>
TTrigger JumperClick(BoardFixture &fixture, const TNotifyEvent &handler, const std::function<void()> &slot)
{
    auto *jumper = new Jumper(fixture.Window.centralWidget());
    jumper->SetOnClick(handler);
    QObject::connect(jumper, &Jumper::clicked, slot);
    return [jumper] { QTest::mouseClick(jumper, Qt::LeftButton); };
}

// The ring's trigger is Press() in code, not a mouse click.
TTrigger RingClick(BoardFixture &fixture, const TNotifyEvent &handler, const std::function<void()> &slot)
{
    TBoardHighlight *ring = fixture.AddHighlight(QStringLiteral("&Ring"));
    ring->SetOnClick(handler);
    QObject::connect(ring, &TBoardHighlight::clicked, slot);
    return [ring] { ring->Press(); };
}

// The panel holds two jumpers, the first closed and the second placed 40 px lower. Clicking the
// second jumper is what raises the radio change.
TTrigger RadioChange(BoardFixture &fixture, const TNotifyEvent &handler, const std::function<void()> &slot)
{
    TRadioPanel *panel = fixture.AddPanel(QRect(10, 300, 194, 100));
    panel->SetRadioEnabled(true);
    (new TTwoJumper(panel))->SetClosed(true);
    auto *second = new TTwoJumper(panel);
    second->move(0, 40);
    panel->show();
    panel->SetOnRadioChange(handler);
    QObject::connect(panel, &TRadioPanel::radioChanged, slot);
    return [second] { QTest::mouseClick(second, Qt::LeftButton); };
}

// The ring is pressed first so that Popup() returns the popup the handler is set on. Each trigger
// shows and then closes it, giving one close per run.
TTrigger PopupClose(BoardFixture &fixture, const TNotifyEvent &handler, const std::function<void()> &slot)
{
    TBoardHighlight *ring = fixture.AddHighlight(QStringLiteral("&Ring"));
    ring->Press();
    TPopupForm *popup = ring->Popup();
    popup->SetOnClose(handler);
    QObject::connect(popup, &TPopupForm::closed, slot);
    return [popup] {
        popup->show();
        popup->close();
    };
}

QObject *NewTwoJumper(BoardFixture &fixture)
{
    return new TTwoJumper(fixture.Window.centralWidget());
}

QObject *NewThreeJumper(BoardFixture &fixture)
{
    return new TThreeJumper(fixture.Window.centralWidget());
}

QObject *NewRing(BoardFixture &fixture)
{
    return fixture.AddHighlight(QStringLiteral("&Ring"));
}

// The calibration callback reports a good reading, so StartCalibration in changedPropertiesNotify
// has something to read.
QObject *NewSupporter(BoardFixture &fixture)
{
    auto *supporter = new TSetupSupporter(&fixture.Window);
    supporter->SetOnGetCalibString([](QObject *, quint8, bool &itsAllBad) {
        itsAllBad = false;
        return QStringLiteral("ok");
    });
    return supporter;
}

// Casts to QWidget; it is used only on the jumpers that the makers create.
void Click(QObject *object)
{
    QTest::mouseClick(static_cast<QWidget *>(object), Qt::LeftButton);
}

} // namespace

// These declarations let std::function values be stored in QTest data columns and read back with
// QFETCH.
Q_DECLARE_METATYPE(TWiring)
Q_DECLARE_METATYPE(TMaker)
Q_DECLARE_METATYPE(TAction)

class TestSignals : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void signalFollowsEvent_data();
    void signalFollowsEvent();
    void throwingSlotIsReported_data();
    void throwingSlotIsReported();
    void guideStartedAfterTheTour();
    void supporterSignalsFollowTheirEvents();
    void changedPropertiesNotify_data();
    void changedPropertiesNotify();

private:
    // A new fixture is built for each test row, so widgets from one row never show up in the next.
    std::unique_ptr<BoardFixture> FFixture;
    QStringList FBoxes;
};

void TestSignals::init()
{
    FFixture = std::make_unique<BoardFixture>();
    QVERIFY(FFixture->Show());
    FBoxes.clear();
    // Message texts are collected for throwingSlotIsReported; answering IDOK keeps any box from
    // blocking.
    SetMessageBoxHook([this](const QString &text, const QString &, unsigned) {
        FBoxes << text;
        return IDOK;
    });
}

void TestSignals::cleanup()
{
    SetMessageBoxHook(nullptr);
    FFixture.reset();
}

void TestSignals::signalFollowsEvent_data()
{
    QTest::addColumn<TWiring>("wiring");
    QTest::newRow("ring click") << TWiring(RingClick);
    QTest::newRow("two-pin jumper click") << TWiring(JumperClick<TTwoJumper>);
    QTest::newRow("three-pin jumper click") << TWiring(JumperClick<TThreeJumper>);
    QTest::newRow("radio change") << TWiring(RadioChange);
    QTest::newRow("popup close") << TWiring(PopupClose);
}

// The handler keeps running first, as it always has; the slotCalls follow, once.
void TestSignals::signalFollowsEvent()
{
    QFETCH(TWiring, wiring);
    QStringList log;
    const TTrigger trigger = wiring(
        *FFixture, [&log](QObject *) { log << "event"; }, [&log] { log << "signal"; });
    // Cleared after wiring, so only what the trigger causes is compared.
    log.clear();
    trigger();
    QCOMPARE(log, QStringList({"event", "signal"}));
}

void TestSignals::throwingSlotIsReported_data()
{
    // Uses the same rows as signalFollowsEvent.
    signalFollowsEvent_data();
}

// The same message box as a throwing handler gets, and the next time the
// event comes the handler and the slot run again.
void TestSignals::throwingSlotIsReported()
{
    QFETCH(TWiring, wiring);
    int events = 0;
    int slotCalls = 0;
    const TTrigger trigger = wiring(
        *FFixture, [&events](QObject *) { ++events; },
        [&slotCalls] {
            ++slotCalls;
            throw std::runtime_error("slot broke");
        });
    // Reset after wiring, for the same reason the log is cleared in signalFollowsEvent.
    events = 0;
    slotCalls = 0;
    trigger();
    trigger();
    QCOMPARE(events, 2);
    QCOMPARE(slotCalls, 2);
    // Each throw gives one box carrying the exception's what() text. The second trigger shows that
    // the first throw left both the handler and the slot connected.
    QCOMPARE(FBoxes, QStringList({"slot broke", "slot broke"}));
}

// The start message's signal comes once the tour's first popup is open and pinned.
void TestSignals::guideStartedAfterTheTour()
{
    TBoardHighlight *first = FFixture->AddHighlight(QStringLiteral("&First"));
    // SetFirst makes this ring the tour's first stop. sendEvent delivers StartGuideEvent
    // synchronously, so the count can be checked right away.
    FFixture->Board->SetFirst(first);
    bool pinnedWhenSignalled = false;
    connect(FFixture->Board, &TBoardImage::guideStarted, this,
            [&] { pinnedWhenSignalled = first->Pinned() && first->Popup() && first->Popup()->isVisible(); });
    QSignalSpy started(FFixture->Board, &TBoardImage::guideStarted);
    QEvent start(TBoardImage::StartGuideEvent);
    QCoreApplication::sendEvent(FFixture->Board, &start);
    QCOMPARE(started.count(), 1);
    QVERIFY(pinnedWhenSignalled);
}

// A pass begins with its event and then its signal; each reading is in the
// channel list before its signal reports it; the card listing reports each
// description the event returned.
void TestSignals::supporterSignalsFollowTheirEvents()
{
    auto *box = new QComboBox(FFixture->Window.centralWidget());
    auto *supporter = new TSetupSupporter(&FFixture->Window);
    supporter->SetChannels(2);
    // The combo box is the display for the first calibration entry; the other three slots are left
    // null.
    supporter->AddCalibDisplay({&box, nullptr, nullptr, nullptr});
    QStringList log;
    supporter->SetOnBeginCalib([&log](QObject *) { log << "begin"; });
    supporter->SetOnGetCalibString([&log](QObject *, quint8 channel, bool &itsAllBad) {
        log << QStringLiteral("read %1").arg(channel);
        itsAllBad = false;
        return QStringLiteral("%1 V").arg(channel);
    });
    connect(supporter, &TSetupSupporter::calibrationPassBegun, this, [&log] { log << "pass begun"; });
    connect(supporter, &TSetupSupporter::channelRead, this, [&](quint8 channel, const QString &reading) {
        // The box's item is read when the signal fires, so "Channel 0\t0 V" proves the reading was
        // added before the signal.
        log << QStringLiteral("%1 shown: %2").arg(reading, box->itemText(channel));
    });
    supporter->StartCalibration();
    // Calibration runs through events. The test waits for five entries: begin, pass begun, reading
    // 0 and its display, then the read of channel 1.
    QTRY_VERIFY(log.size() >= 5);
    supporter->StopCalibration();
    QCOMPARE(log.mid(0, 5), QStringList({"begin", "pass begun", "read 0", "0 V shown: Channel 0\t0 V", "read 1"}));

    TELLUX::LoadDriverLibrary();
    const auto realGetNumCards = TELLUX::GetNumCards;
    // A lambda without captures converts to the function pointer. The real pointer is put back
    // right after the build.
    TELLUX::GetNumCards = [] { return std::int32_t(2); };
    auto *lister = new TSetupSupporter(&FFixture->Window);
    lister->SetOnGetCardString([](QObject *, std::int32_t index) { return QStringLiteral("card %1").arg(index); });
    QSignalSpy described(lister, &TSetupSupporter::cardDescribed);
    lister->CreateSupportWindows();
    TELLUX::GetNumCards = realGetNumCards;
    QCOMPARE(described.count(), 2);
    // The second signal carries index 1 and the text the callback returned for it.
    QCOMPARE(described[1], QVariantList({1, QStringLiteral("card 1")}));
}

void TestSignals::changedPropertiesNotify_data()
{
    QTest::addColumn<TMaker>("maker");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<TAction>("action");

    // These actions change each property in code rather than through a user's click.
    const TAction closeByCode = [](QObject *jumper) { static_cast<TTwoJumper *>(jumper)->SetClosed(true); };
    const TAction forbidOpen = [](QObject *jumper) { static_cast<TThreeJumper *>(jumper)->SetAllowOpen(false); };
    const TAction press = [](QObject *ring) { static_cast<TBoardHighlight *>(ring)->Press(); };
    const TAction start = [](QObject *supporter) { static_cast<TSetupSupporter *>(supporter)->StartCalibration(); };
    const TAction build = [](QObject *supporter) { static_cast<TSetupSupporter *>(supporter)->CreateSupportWindows(); };

    QTest::newRow("Closed, clicked") << TMaker(NewTwoJumper) << QByteArray("Closed") << TAction(Click);
    QTest::newRow("Closed, set") << TMaker(NewTwoJumper) << QByteArray("Closed") << closeByCode;
    QTest::newRow("JumperState, clicked") << TMaker(NewThreeJumper) << QByteArray("JumperState") << TAction(Click);
    // This row requires JumperState to change when open is forbidden on a freshly made three-pin
    // jumper.
    QTest::newRow("JumperState, open forbidden") << TMaker(NewThreeJumper) << QByteArray("JumperState") << forbidOpen;
    QTest::newRow("Hot") << TMaker(NewRing) << QByteArray("Hot") << press;
    QTest::newRow("Pinned") << TMaker(NewRing) << QByteArray("Pinned") << press;
    QTest::newRow("PopupActive") << TMaker(NewRing) << QByteArray("PopupActive") << press;
    QTest::newRow("Calibrating") << TMaker(NewSupporter) << QByteArray("Calibrating") << start;
    // Building the windows must make HelpPending change, because the help display is delayed.
    QTest::newRow("HelpPending") << TMaker(NewSupporter) << QByteArray("HelpPending") << build;
}

// One notification per change, carrying the value the property then reads.
void TestSignals::changedPropertiesNotify()
{
    QFETCH(TMaker, maker);
    QFETCH(QByteArray, property);
    QFETCH(TAction, action);

    QObject *object = maker(*FFixture);
    const QMetaObject *meta = object->metaObject();
    // The property is found by name through the meta-object at runtime; a property without NOTIFY
    // fails the next check.
    const QMetaProperty watched = meta->property(meta->indexOfProperty(property));
    QVERIFY(watched.hasNotifySignal());
    QSignalSpy spy(object, watched.notifySignal());
    const QVariant before = watched.read(object);
    action(object);
    // QTRY_ waits for changes that arrive through events, and exactly one notification must come.
    QTRY_COMPARE(spy.count(), 1);
    QVERIFY(watched.read(object) != before);
    // The notification's first argument must equal the value the property reads after the change.
    QCOMPARE(spy[0][0], watched.read(object));
}

QTEST_MAIN(TestSignals)
#include "tst_signals.moc"
