#include "SetupCtrls/ClickBinding.h"
#include "SetupCtrls/SetupSupporter.h"
#include "platform/MessageBox.h"
#include "platform/OutOfResources.h"
#include "tests/SetupSupporterTestAccess.h"
#include "tests/TimerWindowTestAccess.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <stdexcept>

namespace {

// One shown message box, with the calibrating and timer states captured at the moment it appeared.
struct TBox {
    QString Text;
    QString Caption;
    unsigned Flags;
    bool CalibratingWhenShown;
    bool TimerActiveWhenShown;
};

// The controls of one calibration display, held in the variables whose
// addresses the display gives.
struct TDisplayControls {
    explicit TDisplayControls(QWidget *parent)
        : Box(new QComboBox(parent))
        , Button(new QPushButton(QStringLiteral("Idle"), parent))
        , Hide(new QWidget(parent))
    {
        // Eight "old i" lines let tests tell untouched entries from lines the supporter wrote.
        for (int i = 0; i < 8; ++i)
            Box->addItem(QStringLiteral("old %1").arg(i));
    }
    // Passes the addresses of the members, not their values. The supporter reads whatever the
    // variables hold when it uses them, so clearing a member later takes that control out.
    // Reserved fills the fourth slot with a null.
    TCalibDisplay Display() { return {&Box, &Button, &Hide, &Reserved}; }

    QComboBox *Box;
    QPushButton *Button;
    QWidget *Hide;
    void *Reserved = nullptr;
};

// Matches the text the supporter writes for a channel: "Channel N", a tab, then the reading.
QString Line(int channel, const QString &text)
{
    return QStringLiteral("Channel %1\t%2").arg(channel).arg(text);
}

} // namespace

class TestCalibration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void withoutReadingHandler();
    void pass_data();
    void pass();
    void hiddenControlComesBack_data();
    void hiddenControlComesBack();
    void withoutDisplays();
    void retryThenCancel();
    void buttonsWhenRunEnds_data();
    void buttonsWhenRunEnds();
    void givingBackReplacesTheHandler();
    void buttonHandlerThrowsToTheReport();
    void destructorEndsRunWithoutButtons();
    void handlerThrows_data();
    void handlerThrows();
    void passesNeverOverlap();
    void showChannelOnShortLists();
    void unsetLocationsArePassedOver();
    void displayListIsBounded();
    void timerRefused();

private:
    // The timer is located as a child of the supporter, so this is null once the supporter has
    // been deleted.
    TTimerWindow *Timer() const { return FSupporter->findChild<TTimerWindow *>(); }
    int AnswerNext();

    std::unique_ptr<QWidget> FOwner;
    TSetupSupporter *FSupporter = nullptr;
    std::unique_ptr<TDisplayControls> FFirst;
    std::unique_ptr<TDisplayControls> FSecond;
    QList<TBox> FBoxes;
    QList<int> FAnswers; // given in turn; IDCANCEL once they run out
    int FBegun = 0;
};

void TestCalibration::init()
{
    // The owner parents the supporter and every display widget. Resetting it in cleanup deletes
    // them all, while the TDisplayControls structs only hold raw pointers.
    FOwner = std::make_unique<QWidget>();
    FSupporter = new TSetupSupporter(FOwner.get());
    FFirst = std::make_unique<TDisplayControls>(FOwner.get());
    FSecond = std::make_unique<TDisplayControls>(FOwner.get());
    QVERIFY(FSupporter->AddCalibDisplay(FFirst->Display()));
    QVERIFY(FSupporter->AddCalibDisplay(FSecond->Display()));
    FBoxes.clear();
    FAnswers.clear();
    FBegun = 0;
    // Counts the passes begun, so tests can wait for a pass and check that none start when they
    // should not.
    FSupporter->SetOnBeginCalib([this](QObject *) { ++FBegun; });
    SetMessageBoxHook([this](const QString &text, const QString &caption, unsigned flags) {
        // The states are read at the moment the box is shown. A report raised after the run ended
        // is therefore seen with calibration and timer off.
        FBoxes.append({text, caption, flags, FSupporter->Calibrating(), Timer()->Active()});
        return AnswerNext();
    });
}

int TestCalibration::AnswerNext()
{
    return FAnswers.isEmpty() ? IDCANCEL : FAnswers.takeFirst();
}

void TestCalibration::cleanup()
{
    // The hook is cleared before the supporter and controls it reads are destroyed.
    SetMessageBoxHook(nullptr);
    FFirst.reset();
    FSecond.reset();
    FOwner.reset();
}

void TestCalibration::withoutReadingHandler()
{
    FSupporter->StartCalibration();
    QVERIFY(FSupporter->Calibrating());
    QTRY_COMPARE(FBoxes.size(), 1);

    QCOMPARE(FBoxes[0].Text, QStringLiteral("Error: calibration begun, but OnGetCalibString isn't assigned."));
    QCOMPARE(FBoxes[0].Caption, QStringLiteral("OnGetCalibString Not Assigned"));
    QCOMPARE(FBoxes[0].Flags, 0x50030u);
    // The missing-handler report comes after the run has been stopped and the timer switched off.
    QVERIFY(!FBoxes[0].CalibratingWhenShown);
    QVERIFY(!FBoxes[0].TimerActiveWhenShown);
    // OnBeginCalib still ran once before the missing reader was found.
    QCOMPARE(FBegun, 1);
    QVERIFY(!FSupporter->Calibrating());
    QVERIFY(!Timer()->Active());
    // Both buttons were given back their Start caption when the run ended.
    QCOMPARE(FFirst->Button->text(), QStringLiteral("Start"));
    QCOMPARE(FSecond->Button->text(), QStringLiteral("Start"));
    // The pass ended before hiding anything or writing any line.
    QVERIFY(!FFirst->Hide->isHidden());
    QCOMPARE(FFirst->Box->itemText(0), QStringLiteral("old 0"));
}

void TestCalibration::pass_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("good"); // the one channel that reads well, -1 for none
    QTest::addColumn<bool>("failure");

    // A pass fails only when no channel clears itsAllBad. So one good channel is enough, while all
    // bad or zero channels each produce the failure report.
    QTest::newRow("one good channel of eight") << 8 << 5 << false;
    QTest::newRow("only the first is good") << 8 << 0 << false;
    QTest::newRow("three channels") << 3 << 2 << false;
    QTest::newRow("every channel bad") << 8 << -1 << true;
    QTest::newRow("no channels") << 0 << -1 << true;
}

void TestCalibration::pass()
{
    QFETCH(int, channels);
    QFETCH(int, good);
    QFETCH(bool, failure);

    FSupporter->SetChannels(quint8(channels));
    QList<int> asked;
    // Throws unless the sender is the supporter itself, which checks how the handler is called.
    FSupporter->SetOnGetCalibString([&asked, good, this](QObject *sender, quint8 channel, bool &itsAllBad) {
        if (sender != FSupporter)
            throw std::logic_error("wrong sender");
        asked.append(channel);
        if (channel == good)
            itsAllBad = false;
        return QStringLiteral("reading %1").arg(channel);
    });
    FSupporter->StartCalibration();
    // Waiting for the first begin means a run is on, so the hidden controls can be checked while
    // it lasts.
    QTRY_COMPARE(FBegun, 1);
    const bool hiddenInRun = FFirst->Hide->isHidden() && FSecond->Hide->isHidden();
    // Stopping right away keeps the run to this one pass, so each channel is asked exactly once in
    // order.
    FSupporter->StopCalibration();

    QList<int> expected;
    for (int i = 0; i < channels; ++i)
        expected.append(i);
    QCOMPARE(asked, expected);
    QCOMPARE(FBoxes.size(), failure ? 1 : 0);
    if (failure) {
        QCOMPARE(FBoxes[0].Text, QStringLiteral("Total A/D failure. The card may not be installed, or it may be "
                                                "installed at a different base address."));
        QCOMPARE(FBoxes[0].Caption, QStringLiteral("Total A/D failure"));
        QCOMPARE(FBoxes[0].Flags, 0x50135u);
        QVERIFY(!FBoxes[0].TimerActiveWhenShown);
    }
    // Only indices below the channel count are rewritten. The boxes keep all eight entries, with
    // the rest still "old i".
    for (QComboBox *box : {FFirst->Box, FSecond->Box}) {
        QCOMPARE(box->count(), 8);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(box->itemText(i),
                     i < channels ? Line(i, QStringLiteral("reading %1").arg(i)) : QStringLiteral("old %1").arg(i));
    }
    // A failure has ended the run before the pass was seen.
    QCOMPARE(hiddenInRun, !failure);
    QVERIFY(!FFirst->Hide->isHidden());
    QVERIFY(!FSecond->Hide->isHidden());
}

// While a run goes on, its progress stands where the hidden control was; the
// control comes back however the run ends.  One the program hid itself stays
// hidden, with nothing in its place.
void TestCalibration::hiddenControlComesBack_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("hiddenBefore");
    QTest::newRow("stopped") << QStringLiteral("stop") << false;
    QTest::newRow("failure cancelled") << QStringLiteral("cancel") << false;
    QTest::newRow("running flag cleared") << QStringLiteral("clear") << false;
    QTest::newRow("hidden by the program") << QStringLiteral("stop") << true;
}

void TestCalibration::hiddenControlComesBack()
{
    QFETCH(QString, ending);
    QFETCH(bool, hiddenBefore);
    FOwner->show();
    QWidget *hint = FFirst->Hide;
    hint->setObjectName(QStringLiteral("Hint"));
    hint->setGeometry(8, 8, 244, 13);
    hint->setVisible(!hiddenBefore);
    const bool failing = ending == QLatin1String("cancel");
    int passes = 0;
    FSupporter->SetOnGetCalibString([&](QObject *, quint8 channel, bool &itsAllBad) {
        // Counts passes by their channel 0 call. With failing set, the third pass reports every
        // channel bad and raises a failure.
        passes += channel == 0;
        itsAllBad = failing && passes == 3;
        return QStringLiteral("x");
    });
    FSupporter->StartCalibration();
    QTRY_COMPARE(passes, 2);
    auto *standIn = FOwner->findChild<QLabel *>(QStringLiteral("HintProgress"));
    QVERIFY(hint->isHidden());
    QCOMPARE(standIn && standIn->isVisible(), !hiddenBefore);
    if (!hiddenBefore) {
        QCOMPARE(standIn->geometry(), hint->geometry());
        QCOMPARE(standIn->text(), QStringLiteral("Reading the channels, pass 2"));
    }

    if (ending == QLatin1String("stop"))
        FSupporter->StopCalibration();
    else if (ending == QLatin1String("clear"))
        FSupporter->SetCalibrating(false);
    else
        QTRY_COMPARE(FBoxes.size(), 1);
    QVERIFY(!FSupporter->Calibrating());
    QCOMPARE(hint->isHidden(), hiddenBefore);
    QVERIFY(!standIn || standIn->isHidden());
}

void TestCalibration::withoutDisplays()
{
    QWidget owner;
    TSetupSupporter supporter(&owner);
    int begun = 0, asked = 0;
    // This supporter has no displays, and the shared hook still records into FBoxes. An empty list
    // then means no report came from this run either.
    supporter.SetOnBeginCalib([&](QObject *) { ++begun; });
    supporter.SetOnGetCalibString([&](QObject *, quint8, bool &itsAllBad) {
        ++asked;
        itsAllBad = false;
        return QStringLiteral("x");
    });
    supporter.StartCalibration();
    QTRY_COMPARE(begun, 1);
    supporter.StopCalibration();
    // One pass asked eight channels, the count used when SetChannels is never called.
    QCOMPARE(asked, 8);
    QVERIFY(FBoxes.isEmpty());
}

void TestCalibration::retryThenCancel()
{
    // The first failure is answered with Retry, which starts a new run and so a second begin. The
    // second failure is answered with Cancel, which ends it.
    FAnswers = {IDRETRY, IDCANCEL};
    FSupporter->SetOnGetCalibString([](QObject *, quint8, bool &) { return QStringLiteral("bad"); });
    FSupporter->StartCalibration();
    QTRY_COMPARE(FBoxes.size(), 2);

    QCOMPARE(FBegun, 2);
    for (const TBox &box : FBoxes) {
        QVERIFY(!box.CalibratingWhenShown);
        QVERIFY(!box.TimerActiveWhenShown);
    }
    QVERIFY(!FSupporter->Calibrating());
    QVERIFY(!Timer()->Active());
    QCOMPARE(FFirst->Button->text(), QStringLiteral("Start"));
    // Waits long enough for ticks, then checks that no pass began after the cancel.
    QTest::qWait(300);
    QCOMPARE(FBegun, 2);
}

void TestCalibration::buttonsWhenRunEnds_data()
{
    QTest::addColumn<bool>("changeButtons");
    QTest::addColumn<bool>("startHandler");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("clicked"); // the handler a click reaches, empty for none

    // When buttons are given back they read Start and a click reaches the start handler, or
    // nothing without one. When left alone they keep Idle and their own handler.
    QTest::newRow("buttons given back") << true << true << QStringLiteral("Start") << QStringLiteral("start");
    QTest::newRow("no start handler") << true << false << QStringLiteral("Start") << QString();
    QTest::newRow("buttons left alone") << false << true << QStringLiteral("Idle") << QStringLiteral("own");
}

void TestCalibration::buttonsWhenRunEnds()
{
    QFETCH(bool, changeButtons);
    QFETCH(bool, startHandler);
    QFETCH(QString, caption);
    QFETCH(QString, clicked);

    QString reached;
    // The buttons' own handlers are installed through TClickBinding before the run, so the test
    // can see whether the supporter replaced them.
    TClickBinding::SetOnClick(FFirst->Button, [&](QObject *) { reached = QStringLiteral("own"); });
    TClickBinding::SetOnClick(FSecond->Button, [&](QObject *) { reached = QStringLiteral("own"); });
    FSupporter->SetChangeButtons(changeButtons);
    if (startHandler)
        FSupporter->SetOnStartButtonClick([&](QObject *) { reached = QStringLiteral("start"); });
    FSupporter->SetOnGetCalibString([](QObject *, quint8, bool &) { return QStringLiteral("bad"); });
    FSupporter->StartCalibration();
    QTRY_COMPARE(FBoxes.size(), 1);
    QVERIFY(!FSupporter->Calibrating());

    for (QPushButton *button : {FFirst->Button, FSecond->Button}) {
        QCOMPARE(button->text(), caption);
        // A button has a click binding exactly when a click should reach some handler.
        QCOMPARE(bool(TClickBinding::OnClick(button)), !clicked.isEmpty());
        reached.clear();
        button->click();
        QCOMPARE(reached, clicked);
    }
}

void TestCalibration::givingBackReplacesTheHandler()
{
    QStringList reached;
    QObject *sender = nullptr;
    FSupporter->SetOnStopButtonClick([&](QObject *s) {
        reached << QStringLiteral("stop");
        sender = s;
    });
    FSupporter->SetOnStartButtonClick([&](QObject *s) {
        reached << QStringLiteral("start");
        sender = s;
    });

    FSupporter->StartCalibration();
    // While running, the button reads Stop and a click reaches the stop handler with the button as
    // sender.
    QCOMPARE(FFirst->Button->text(), QStringLiteral("Stop"));
    FFirst->Button->click();
    QCOMPARE(reached, QStringList{QStringLiteral("stop")});
    QCOMPARE(sender, FFirst->Button);

    FSupporter->StopCalibration();
    // A second StopCalibration does no harm. Afterwards the button carries a single binding to the
    // start handler, so giving back replaced the handler rather than adding one.
    FSupporter->StopCalibration();
    reached.clear();
    FFirst->Button->click();
    QCOMPARE(reached, QStringList{QStringLiteral("start")});
    QCOMPARE(FFirst->Button->findChildren<TClickBinding *>().size(), 1);
}

// A Stop button's handler that throws, as UpdateTimer does when no timer is
// left, reaches the standard exception report; the click returns normally.
void TestCalibration::buttonHandlerThrowsToTheReport()
{
    FSupporter->SetOnStopButtonClick([](QObject *) { throw std::runtime_error("Not enough timers available"); });
    FSupporter->StartCalibration();
    FFirst->Button->click();
    // The report appears during the click itself, so it is counted without waiting.
    QCOMPARE(FBoxes.size(), 1);
    QCOMPARE(FBoxes[0].Text, QStringLiteral("Not enough timers available"));
    // Each throwing click produces its own report.
    FFirst->Button->click();
    QCOMPARE(FBoxes.size(), 2);
}

void TestCalibration::destructorEndsRunWithoutButtons()
{
    FSupporter->SetOnGetCalibString([](QObject *, quint8, bool &itsAllBad) {
        itsAllBad = false;
        return QStringLiteral("ok");
    });
    FSupporter->StartCalibration();
    QTRY_VERIFY(FBegun >= 1);

    // Deleting the supporter mid-run stops further passes. It leaves the buttons reading Stop and
    // raises no report.
    delete FSupporter;
    FSupporter = nullptr;
    const int begun = FBegun;
    QTest::qWait(300);
    QCOMPARE(FBegun, begun);
    QCOMPARE(FFirst->Button->text(), QStringLiteral("Stop"));
    QVERIFY(FBoxes.isEmpty());
}

void TestCalibration::handlerThrows_data()
{
    QTest::addColumn<bool>("inBegin");

    QTest::newRow("OnBeginCalib") << true;
    QTest::newRow("OnGetCalibString") << false;
}

// The failing pass ends where it fails; the run goes on, but not while the
// report of the failure is still open.
void TestCalibration::handlerThrows()
{
    QFETCH(bool, inBegin);

    int asked = 0;
    // In the OnBeginCalib case only the first begin throws. Otherwise the reader throws at channel
    // 2 of the first pass.
    FSupporter->SetOnBeginCalib([&](QObject *) {
        if (++FBegun == 1 && inBegin)
            throw std::runtime_error("begin broke");
    });
    FSupporter->SetOnGetCalibString([&](QObject *, quint8 channel, bool &itsAllBad) {
        ++asked;
        if (FBegun == 1 && channel == 2 && !inBegin)
            throw std::runtime_error("reader broke");
        itsAllBad = false;
        return QStringLiteral("ok");
    });
    int begunAfterReport = -1;
    SetMessageBoxHook([&](const QString &text, const QString &caption, unsigned flags) {
        FBoxes.append({text, caption, flags, FSupporter->Calibrating(), Timer()->Active()});
        const int begun = FBegun;
        // The wait runs an event loop, so timer ticks would arrive now. begunAfterReport counts
        // any passes that began during the report.
        QTest::qWait(350); // the report stays open while ticks come in
        begunAfterReport = FBegun - begun;
        return IDOK;
    });

    FSupporter->StartCalibration();
    // Passes continue after the failure, so at least three begin.
    QTRY_VERIFY(FBegun >= 3);
    FSupporter->StopCalibration();

    QCOMPARE(FBoxes.size(), 1);
    QCOMPARE(FBoxes[0].Text, inBegin ? QStringLiteral("begin broke") : QStringLiteral("reader broke"));
    // The report's icon bits are MB_ICONERROR.
    QCOMPARE(FBoxes[0].Flags & 0xF0u, MB_ICONERROR);
    // Unlike the pass-failure reports, this one is shown while calibration is still on.
    QVERIFY(FBoxes[0].CalibratingWhenShown);
    QCOMPARE(begunAfterReport, 0);
    // The failing pass asked no channel after the failure.
    QCOMPARE(asked % 8, inBegin ? 0 : 3);
    // A later pass wrote channel 2 normally, so the failure did not stop the run.
    QCOMPARE(FFirst->Box->itemText(2), Line(2, QStringLiteral("ok")));
}

// A handler that restarts the timer and then waits in a modal loop of its own
// sees no second pass begin underneath it.
void TestCalibration::passesNeverOverlap()
{
    int begunDuringWait = -1;
    FSupporter->SetOnGetCalibString([&](QObject *, quint8 channel, bool &itsAllBad) {
        // During channel 0 of the first pass, the handler restarts the timer and waits in a nested
        // event loop. No new begin may happen meanwhile.
        if (FBegun == 1 && channel == 0) {
            TSetupSupporterTestAccess::UpdateTimer(FSupporter);
            const int begun = FBegun;
            QTest::qWait(350);
            begunDuringWait = FBegun - begun;
        }
        itsAllBad = false;
        return QStringLiteral("ok");
    });
    FSupporter->StartCalibration();
    QTRY_VERIFY(FBegun >= 2);
    FSupporter->StopCalibration();
    QCOMPARE(begunDuringWait, 0);
}

void TestCalibration::showChannelOnShortLists()
{
    // With the first box emptied, ShowChannel(3) pads indices 0..2 with empty items and writes
    // index 3, giving count 4. The second box keeps its eight items with only index 3 replaced.
    FFirst->Box->clear();
    FSupporter->ShowChannel(3, QStringLiteral("x"));
    QCOMPARE(FFirst->Box->count(), 4);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(FFirst->Box->itemText(i), QString());
    QCOMPARE(FFirst->Box->itemText(3), Line(3, QStringLiteral("x")));
    QCOMPARE(FSecond->Box->count(), 8);
    QCOMPARE(FSecond->Box->itemText(3), Line(3, QStringLiteral("x")));

    FSupporter->ShowChannel(4, QStringLiteral("y"));
    // Channel 255, the largest quint8, grows the list to 256 items.
    FSupporter->ShowChannel(255, QStringLiteral("z"));
    QCOMPARE(FFirst->Box->itemText(4), Line(4, QStringLiteral("y")));
    QCOMPARE(FFirst->Box->count(), 256);
    QCOMPARE(FFirst->Box->itemText(255), Line(255, QStringLiteral("z")));
}

// The controls are read when used: a display whose variables are cleared, or
// one without locations, is passed over.
void TestCalibration::unsetLocationsArePassedOver()
{
    // A display with every location null is still accepted.
    QVERIFY(FSupporter->AddCalibDisplay(TCalibDisplay{}));
    QComboBox *box = FFirst->Box;
    // The variables are cleared after registration, so the supporter skips the first display. The
    // saved box pointer checks that it stayed untouched.
    FFirst->Box = nullptr;
    FFirst->Button = nullptr;
    FFirst->Hide = nullptr;
    FSupporter->SetOnGetCalibString([](QObject *, quint8, bool &) { return QStringLiteral("bad"); });
    FSupporter->StartCalibration();
    QTRY_COMPARE(FBoxes.size(), 1);

    QCOMPARE(box->itemText(0), QStringLiteral("old 0"));
    QCOMPARE(FSecond->Box->itemText(0), Line(0, QStringLiteral("bad")));
    QCOMPARE(FSecond->Button->text(), QStringLiteral("Start"));
}

void TestCalibration::displayListIsBounded()
{
    // The same display may be added repeatedly until the limit is reached. One more is refused,
    // and the limit is 256.
    while (FSupporter->CalibDisplays().size() < TSetupSupporter::MaxCalibDisplays)
        QVERIFY(FSupporter->AddCalibDisplay(FFirst->Display()));
    QVERIFY(!FSupporter->AddCalibDisplay(FFirst->Display()));
    QCOMPARE(FSupporter->CalibDisplays().size(), std::size_t(256));
}

void TestCalibration::timerRefused()
{
    // With the timer refused, turning calibration on throws EOutOfResources with this message.
    TTimerWindowTestAccess::SetRefused(Timer(), true);
    try {
        FSupporter->SetCalibrating(true);
        QFAIL("no exception");
    } catch (const EOutOfResources &error) {
        QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("Not enough timers available"));
    }
    // Assigning OnBeginCalib restarts the timer, and so meets the refusal too.
    QVERIFY_THROWS_EXCEPTION(EOutOfResources, FSupporter->SetOnBeginCalib(nullptr));
    TTimerWindowTestAccess::SetRefused(Timer(), false);
    // With timers allowed again, the same assignment leaves the timer running. After
    // SetCalibrating(false) it leaves it stopped, so the restart follows the calibrating state.
    FSupporter->SetOnBeginCalib(nullptr);
    QVERIFY(Timer()->Active());
    FSupporter->SetCalibrating(false);
    FSupporter->SetOnBeginCalib(nullptr);
    QVERIFY(!Timer()->Active());
}

QTEST_MAIN(TestCalibration)
#include "tst_calibration.moc"
