// The RX-LINE-12A(Q) program as its window is: the form, the handlers, the
// support component's calibration run on the simulated converter, and the odd
// orders a person can put them in.

#include "cards/rxline-12a/MainForm.h"

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/TimerWindow_p.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "tests/BoardHighlightTestAccess.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>
#include <memory>

namespace {

struct TBox {
    QString Text;
    QString Caption;
};

} // namespace

class tst_RxLine12A : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuOrderAndEntries();
    void ringsShadeInTheirKindsColours_data();
    void ringsShadeInTheirKindsColours();
    void supportComponent();
    void runFillsTheListInOrderAndStops();
    void deadCardAnsweredWithRetryOrCancel_data();
    void deadCardAnsweredWithRetryOrCancel();
    void startPressedTwiceMakesOneRun();
    void stopWithoutARun();
    void closingThePopupEndsTheRun();
    void closingTheWindowEndsTheRun();
    void throwingHandlerEndsTheRunWithOneReport();

private:
    template <typename T = QWidget>
    T *Child(const char *name) const
    {
        return FForm->findChild<T *>(QLatin1String(name));
    }
    QComboBox *CalibBox() const { return Child<QComboBox>("CalibBox"); }
    QPushButton *RunButton() const { return Child<QPushButton>("RunButton"); }
    TBoardHighlight *CalibHighlight() const { return Child<TBoardHighlight>("CalibHighlight"); }
    QMenuBar *MainMenu() const { return Child<QMenuBar>("MainMenu1"); }
    TTimerWindow *Timer() const { return FForm->SetSup->findChild<TTimerWindow *>(); }
    QStringList Items() const;
    void StartRun();
    void OpenCalibrationPopup();
    void RunInOpenPopup();
    // No run, no timer, and the button offers Start again.
    void VerifyRunEnded();

    std::unique_ptr<TMainForm> FForm;
    QList<TBox> FBoxes;
    int FAnswer = IDCANCEL;
};

void tst_RxLine12A::init()
{
    FBoxes.clear();
    FAnswer = IDCANCEL;
    SetMessageBoxHook([this](const QString &text, const QString &caption, unsigned) {
        FBoxes.append({text, caption});
        return FAnswer;
    });
    FForm = std::make_unique<TMainForm>();
    // The support windows are built here rather than at an idle moment, so
    // each test starts from the same place: the help window shown once.
    TApplication::Instance()->SetOnIdle(nullptr);
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    QCoreApplication::processEvents();
    FForm->SetSup->CreateSupportWindows();
    QTRY_VERIFY(!FForm->SetSup->HelpPending());
    FForm->SetSup->HelpForm()->hide();
}

void tst_RxLine12A::cleanup()
{
    FForm.reset();
    SetMessageBoxHook(nullptr);
}

QStringList tst_RxLine12A::Items() const
{
    QStringList items;
    for (int i = 0; i < CalibBox()->count(); ++i)
        items << CalibBox()->itemText(i);
    return items;
}

void tst_RxLine12A::StartRun()
{
    QTest::mouseClick(RunButton(), Qt::LeftButton);
}

void tst_RxLine12A::OpenCalibrationPopup()
{
    TBoardHighlightTestAccess::MenuItemClick(CalibHighlight(), CalibHighlight());
    QVERIFY(CalibHighlight()->Popup());
    QTRY_VERIFY(CalibHighlight()->Popup()->isVisible());
}

void tst_RxLine12A::RunInOpenPopup()
{
    OpenCalibrationPopup();
    StartRun();
    QTRY_VERIFY(FForm->Converter().Sample() >= 1);
}

void tst_RxLine12A::VerifyRunEnded()
{
    QVERIFY(!FForm->SetSup->Calibrating());
    QVERIFY(!Timer()->Active());
    QCOMPARE(RunButton()->text(), QStringLiteral("Start"));
}

void tst_RxLine12A::menuOrderAndEntries()
{
    QStringList titles;
    for (QAction *item : MainMenu()->actions())
        titles << item->text();
    QCOMPARE(titles, QStringList({"&File", "&Settings", "&Calibration", "&Options", "&Help"}));

    auto entries = [this](int index) {
        QStringList captions;
        for (QAction *entry : MainMenu()->actions().at(index)->menu()->actions())
            captions << entry->text();
        return captions;
    };
    QCOMPARE(entries(1), QStringList({"&Input Range"}));
    QCOMPARE(entries(2), QStringList({"&Channel Calibration"}));
    // The two rings of the inputs make one entry.
    QCOMPARE(entries(3), QStringList({"&Analog Inputs", "C&ounter/Timer"}));
}

void tst_RxLine12A::ringsShadeInTheirKindsColours_data()
{
    QTest::addColumn<QString>("ring");
    QTest::addColumn<int>("channel"); // 0 red, 1 green, 2 blue: the one that leads on the ring line
    QTest::newRow("setting") << "RangeHighlight" << 1;
    QTest::newRow("calibration") << "CalibHighlight" << 0;
    QTest::newRow("information") << "InputsHighlight1" << 2;
    QTest::newRow("information, second of the group") << "InputsHighlight2" << 2;
    QTest::newRow("information, alone") << "CounterHighlight" << 2;
}

// On the ring line the lit image leans towards the kind's colour, more than
// the idle image does over the same photograph.
void tst_RxLine12A::ringsShadeInTheirKindsColours()
{
    QFETCH(QString, ring);
    QFETCH(int, channel);
    auto *highlight = FForm->findChild<TBoardHighlight *>(ring);
    QVERIFY(highlight && highlight->ImagesReady());
    const QPoint onLine(highlight->width() / 2, qRound(highlight->height() * 0.0625));
    auto lean = [&](const QImage &image) {
        const QColor c = image.pixelColor(onLine);
        const int values[] = {c.red(), c.green(), c.blue()};
        return 2 * values[channel] - (c.red() + c.green() + c.blue() - values[channel]);
    };
    QVERIFY2(lean(TBoardHighlightTestAccess::LitImage(highlight))
                 > lean(TBoardHighlightTestAccess::IdleImage(highlight)),
             qPrintable(ring));
    if (channel != 1)
        QVERIFY(lean(TBoardHighlightTestAccess::LitImage(highlight)) > 0);
}

void tst_RxLine12A::supportComponent()
{
    TSetupSupporter *sup = FForm->SetSup;
    QVERIFY(sup->OnBeginCalib());
    QVERIFY(sup->OnGetCalibString());
    QVERIFY(sup->OnStartButtonClick());
    QVERIFY(sup->OnStopButtonClick());
    QVERIFY(!sup->OnGetCardString());
    QCOMPARE(sup->HeaderLabel()->text(), QStringLiteral("RX-LINE-12A(Q) Series Settings Program"));
    const QString help = sup->HelpForm()->findChild<QTextEdit *>()->toPlainText();
    QVERIFY2(help.contains(QStringLiteral("Make sure to set the jumpers for each option group ") + QChar(0x2014)),
             qPrintable(help));
    QVERIFY(!sup->PCIForm());
    auto *simulated = FForm->findChild<QLabel *>(QStringLiteral("SimulatedLabel"));
    QVERIFY(simulated && simulated->isVisible());
    QVERIFY(simulated->text().contains(QStringLiteral("simulated converter")));
}

void tst_RxLine12A::runFillsTheListInOrderAndStops()
{
    StartRun();
    QVERIFY(FForm->SetSup->Calibrating());
    QCOMPARE(RunButton()->text(), QStringLiteral("Stop"));
    QTRY_COMPARE(Items().size(), 8);
    QVERIFY(!Child("CalibHint")->isVisible() || !Child("CalibPanel")->isVisible());
    // Channels settle one per pass, in order: settled lines come first.
    QStringList items = Items();
    int settled = 0;
    while (settled < 8 && items[settled].contains(QStringLiteral("offset")))
        ++settled;
    for (int channel = 0; channel < 8; ++channel) {
        QVERIFY(items[channel].startsWith(QStringLiteral("Channel %1\t").arg(channel)));
        if (channel >= settled)
            QVERIFY2(items[channel].endsWith(QStringLiteral("settling")), qPrintable(items[channel]));
    }
    QTRY_VERIFY(Items().at(7).contains(QStringLiteral("offset")));
    QVERIFY(Items().at(0).startsWith(QStringLiteral("Channel 0\toffset +3 LSB, gain -0.12 %")));

    QTest::mouseClick(RunButton(), Qt::LeftButton);
    VerifyRunEnded();
    items = Items();
    QTest::qWait(350);
    QCOMPARE(Items(), items);
    QVERIFY(FBoxes.isEmpty());
}

void tst_RxLine12A::deadCardAnsweredWithRetryOrCancel_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("running");
    QTest::newRow("retry resumes") << IDRETRY << true;
    QTest::newRow("cancel stops") << IDCANCEL << false;
}

void tst_RxLine12A::deadCardAnsweredWithRetryOrCancel()
{
    QFETCH(int, answer);
    QFETCH(bool, running);
    FAnswer = answer;
    StartRun();
    QTRY_VERIFY(FForm->Converter().Sample() >= 2);
    QTest::mouseClick(Child("DeadCardButton"), Qt::LeftButton);
    QTRY_COMPARE(FBoxes.size(), 1);
    QCOMPARE(FBoxes[0].Caption, QStringLiteral("Total A/D failure"));
    QVERIFY(Items().at(0).endsWith(QStringLiteral("no answer")));
    QCOMPARE(FForm->SetSup->Calibrating(), running);
    QCOMPARE(Timer()->Active(), running);
    QCOMPARE(RunButton()->text(), running ? QStringLiteral("Stop") : QStringLiteral("Start"));
    const int sample = FForm->Converter().Sample();
    QTest::qWait(350);
    QCOMPARE(FForm->Converter().Sample() > sample, running);
    QCOMPARE(FBoxes.size(), 1);
    if (running)
        QTRY_VERIFY(Items().at(0).contains(QStringLiteral("offset")));
}

void tst_RxLine12A::startPressedTwiceMakesOneRun()
{
    StartRun();
    QTRY_VERIFY(FForm->Converter().Sample() >= 2);
    const int sample = FForm->Converter().Sample();
    FForm->SetSupStartButtonClick(RunButton());
    QVERIFY(FForm->SetSup->Calibrating());
    QVERIFY(FForm->Converter().Sample() >= sample);
    QCOMPARE(FForm->findChildren<TTimerWindow *>().size(), 1);
    // A second press on the same button is Stop.
    StartRun();
    QVERIFY(!FForm->SetSup->Calibrating());
    QVERIFY(!Timer()->Active());
}

void tst_RxLine12A::stopWithoutARun()
{
    FForm->SetSupStopButtonClick(RunButton());
    VerifyRunEnded();
    QVERIFY(FBoxes.isEmpty());
    StartRun();
    QVERIFY(FForm->SetSup->Calibrating());
}

void tst_RxLine12A::closingThePopupEndsTheRun()
{
    RunInOpenPopup();
    CalibHighlight()->Popup()->close();
    VerifyRunEnded();
    // Opened again, it starts afresh.
    OpenCalibrationPopup();
    StartRun();
    QVERIFY(FForm->SetSup->Calibrating());
}

void tst_RxLine12A::closingTheWindowEndsTheRun()
{
    RunInOpenPopup();
    QVERIFY(FForm->close());
    VerifyRunEnded();
    QPointer<TTimerWindow> timer = Timer();
    FForm.reset();
    QVERIFY(!timer);
    QTest::qWait(250);
    QVERIFY(FBoxes.isEmpty());
}

// A form that asks for more channels than the converter has: the read throws,
// the run ends before the report, and no pass follows it.
void tst_RxLine12A::throwingHandlerEndsTheRunWithOneReport()
{
    FForm->SetSup->SetChannels(TSimulatedConverter::ChannelCount + 1);
    StartRun();
    QTRY_COMPARE(FBoxes.size(), 1);
    QCOMPARE(FBoxes[0].Text, QStringLiteral("The converter has no channel 8."));
    VerifyRunEnded();
    QTest::qWait(350);
    QCOMPARE(FBoxes.size(), 1);
}

QTEST_MAIN(tst_RxLine12A)
#include "tst_rxline12a.moc"
