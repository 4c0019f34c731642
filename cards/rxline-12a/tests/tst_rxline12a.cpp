// The RX-LINE-12A(Q) program as its window is: the form, the handlers, the
// support component's calibration run on the simulated converter, and the odd
// orders a person can put them in.

#include "cards/rxline-12a/MainForm.h"

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/SettingsSheet.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/sheet/SheetPainter_p.h"
#include "SetupCtrls/support/TimerWindow_p.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "tests/BoardHighlightTestAccess.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QTextLayout>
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
    void litRingsStandOutFromTheBoard_data();
    void litRingsStandOutFromTheBoard();
    void supportComponent();
    void rangeListFollowsTheDrawing();
    void runFillsTheListInOrderAndStops();
    void readingsFitTheirFieldAndList();
    void deadCardAnsweredWithRetryOrCancel_data();
    void deadCardAnsweredWithRetryOrCancel();
    void startPressedTwiceMakesOneRun();
    void stopWithoutARun();
    void closingThePopupEndsTheRun();
    void closingTheWindowEndsTheRun();
    void throwingHandlerEndsTheRunWithOneReport();
    void settingsSheetFromTheLayout();
    void keyboardOpensThePopupAtItsList();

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
    // The library's frame puts About after the layout's own Help entries.
    QCOMPARE(entries(4).mid(0, 2), QStringList({"H&ow to use this program", "&Technical Support"}));
    QCOMPARE(MainMenu()->actions().at(4)->menu()->actions().constLast()->objectName(), QStringLiteral("About1"));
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

void tst_RxLine12A::litRingsStandOutFromTheBoard_data()
{
    QTest::addColumn<QString>("ring");
    for (const char *ring :
         {"RangeHighlight", "CalibHighlight", "InputsHighlight1", "InputsHighlight2", "CounterHighlight"})
        QTest::newRow(ring) << ring;
}

// Relative luminance of a colour (WCAG 2), from 0 for black to 1 for white.
static double Luminance(QRgb pixel)
{
    const auto linear = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

// Along its line, where the ring's colour weighs three quarters or more, a
// lit ring differs from the photograph under it by a contrast of 3 : 1 or
// more (WCAG 1.4.11).
void tst_RxLine12A::litRingsStandOutFromTheBoard()
{
    QFETCH(QString, ring);
    auto *highlight = FForm->findChild<TBoardHighlight *>(ring);
    QVERIFY(highlight && highlight->ImagesReady());
    const QImage lit = TBoardHighlightTestAccess::LitImage(highlight);
    const QImage board = QImage(QStringLiteral(":/rxline-12a.jpg")).copy(highlight->geometry());
    double litLuminance = 0;
    double boardLuminance = 0;
    int pixels = 0;
    for (int r = 0; r < lit.height(); ++r) {
        for (int c = 0; c < lit.width(); ++c) {
            const double x = 2.0 * c / (lit.width() - 1) - 1;
            const double y = 2.0 * r / (lit.height() - 1) - 1;
            if (std::fabs(std::sqrt(x * x + y * y) - 0.875) > 1.0 / 64)
                continue;
            litLuminance += Luminance(lit.pixel(c, r));
            boardLuminance += Luminance(board.pixel(c, r));
            ++pixels;
        }
    }
    QVERIFY(pixels > 0);
    litLuminance /= pixels;
    boardLuminance /= pixels;
    const double contrast = (std::max(litLuminance, boardLuminance) + 0.05)
                          / (std::min(litLuminance, boardLuminance) + 0.05);
    qInfo("%s: lit ring %.3f, board %.3f, contrast %.2f : 1", qPrintable(ring), litLuminance, boardLuminance, contrast);
    QVERIFY2(contrast >= 3, qPrintable(QStringLiteral("contrast %1 : 1").arg(contrast, 0, 'f', 2)));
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

// The form declares what each entry of the range list stands for; the list
// follows the drawing with no handler of the form's.
void tst_RxLine12A::rangeListFollowsTheDrawing()
{
    auto *jumper = Child<TThreeJumper>("RangeJumper");
    QComboBox *list = Child<QComboBox>("RangeBox");
    QVERIFY(!jumper->OnClick());
    QTest::mouseClick(jumper, Qt::LeftButton);
    QCOMPARE(jumper->JumperState(), jsRight);
    QCOMPARE(list->currentIndex(), 1);
    QTest::mouseClick(jumper, Qt::LeftButton);
    QCOMPARE(list->currentIndex(), 0);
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

// Width of Text as a line edit or a list lays it out in Font, tab stops
// included.
static int TextWidth(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    return qCeil(line.naturalTextWidth());
}

// Every reading shows in full in the field and in the opened list, however
// long the run has gone on (a sample number of six digits: over a day).
void tst_RxLine12A::readingsFitTheirFieldAndList()
{
    RunInOpenPopup();
    QTRY_VERIFY(Items().at(7).contains(QStringLiteral("offset")));
    QTest::mouseClick(RunButton(), Qt::LeftButton);
    QStringList readings = Items();
    const QString sample = QStringLiteral("sample %1").arg(FForm->Converter().Sample());
    for (QString &reading : readings)
        reading.replace(sample, QStringLiteral("sample 999999"));
    CalibBox()->clear();
    CalibBox()->addItems(readings);

    QLineEdit *field = CalibBox()->lineEdit();
    // A line edit keeps two pixels free on either side of its text.
    const int fieldRoom = field->contentsRect().width() - field->textMargins().left() - field->textMargins().right()
                        - 4;
    CalibBox()->showPopup();
    QAbstractItemView *list = CalibBox()->view();
    QTRY_VERIFY(list->isVisible());
    for (int row = 0; row < readings.size(); ++row) {
        const int width = TextWidth(readings[row], field->font());
        QVERIFY2(width <= fieldRoom,
                 qPrintable(QStringLiteral("%1 px in a field of %2: %3").arg(width).arg(fieldRoom).arg(readings[row])));
        const QRect item = list->visualRect(list->model()->index(row, 0));
        const int listWidth = TextWidth(readings[row], list->font());
        QVERIFY2(
            listWidth + 8 <= item.width(),
            qPrintable(
                QStringLiteral("%1 px in a list item of %2: %3").arg(listWidth).arg(item.width()).arg(readings[row])));
    }
    CalibBox()->hidePopup();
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

// The sheet comes from the layout alone: a row per menu entry, the range
// at the entry its drawing stands for before its popup ever opened, rings
// without a panel and a calibration without readings choose nothing, and a
// run's readings are the calibration's choice.  This program lists no cards.
void tst_RxLine12A::settingsSheetFromTheLayout()
{
    auto titlesAndChoices = [this] {
        const TSettingsSheet sheet(FForm.get(), *FForm->SetSup);
        QStringList rows;
        for (const TSettingsSheet::TSetting &setting : sheet.Settings())
            rows << setting.Title + '=' + setting.Choice.join('|');
        return rows;
    };
    QStringList file;
    for (const QAction *entry : MainMenu()->actions().at(0)->menu()->actions())
        file << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    QCOMPARE(file, QStringList({"&Print Settings Sheet\u2026", "&Save Settings Sheet\u2026", "-", "&Exit"}));
    QCOMPARE(titlesAndChoices(),
             QStringList({"Input Range=-5 V to +5 V", "Channel Calibration=", "Analog Inputs=", "Counter/Timer="}));
    QCOMPARE(TSettingsSheet(FForm.get(), *FForm->SetSup).Settings()[0].CapSentence,
             QStringLiteral("JP1: cap on the two pins toward BIP"));

    const TSettingsSheet sheet(FForm.get(), *FForm->SetSup);
    QVERIFY(!sheet.ListsCards());
    QCOMPARE(sheet.Settings()[2].Rings.size(), 2);
    QImage page(1240, 1754, QImage::Format_RGB32);
    QPainter painter(&page);
    TSheetPainter sheetPainter(sheet, 150);
    sheetPainter.Paint(painter, page.rect());
    const QList<QRectF> drawings = sheetPainter.DrawingRects();
    QCOMPARE(drawings.size(), 4);
    QVERIFY(!drawings[0].isEmpty());
    QVERIFY(drawings[1].isEmpty() && drawings[2].isEmpty() && drawings[3].isEmpty());

    StartRun();
    QTRY_COMPARE(Items().size(), 8);
    QCOMPARE(titlesAndChoices().at(1), "Channel Calibration=" + Items().join('|'));
}

// The range panel's first control is its drawing.  A ring pressed from the
// keyboard puts the focus on the list all the same, every time; the pointer
// leaves it where the popup puts it.
void tst_RxLine12A::keyboardOpensThePopupAtItsList()
{
    auto *ring = Child<TBoardHighlight>("RangeHighlight");
    auto *list = Child<QComboBox>("RangeBox");
    TBoardHighlightTestAccess::MouseEnter(ring, false);
    QTest::mouseClick(ring, Qt::LeftButton);
    QTRY_VERIFY(ring->Popup() && ring->Popup()->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), Child<QWidget>("RangeJumper"));
    ring->Popup()->DoneButton()->click();

    for (int opening = 0; opening < 2; ++opening) {
        FForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
        ring->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ring, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), list);
        Child<QWidget>("RangeJumper")->setFocus(Qt::TabFocusReason);
        ring->Popup()->DoneButton()->click();
    }
}
