// The settings sheet of the real main window: its File-menu commands, what
// the page says and shows as the settings change, and the files it leaves
// when a save fails.

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/PCIForm.h"
#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/SettingsSheet.h"
#include "SetupCtrls/SheetFile.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"
#include "SetupCtrls/sheet/SheetCommands_p.h"
#include "SetupCtrls/sheet/SheetPainter_p.h"
#include "app/MainForm.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "tests/AccessibleControls.h"
#include "tests/BoardHighlightTestAccess.h"
#include "tests/FakeSysfs.h"
#include "tests/FormComponent.h"

#include <QAccessible>
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// A maroon cap, as the jumper drawings paint it.
bool IsCap(QRgb pixel)
{
    // Red must lie between 100 and 160 and both other channels below 30. A pure 128,0,0 counts,
    // while an anti-aliased edge blended towards white, such as 200,100,100, does not.
    return qRed(pixel) > 100 && qRed(pixel) < 160 && qGreen(pixel) < 30 && qBlue(pixel) < 30;
}

int CapPixels(const QImage &page, const QRectF &area)
{
    int count = 0;
    // The area is rounded outward to whole pixels and clipped to the page, so pixel() is only
    // called inside the image.
    const QRect r = area.toAlignedRect().intersected(page.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += IsCap(page.pixel(x, y));
    return count;
}

// Writes may grow no file beyond Bytes while it lives, as on a full disc.
class TFileSizeLimit
{
public:
    // The current limit and the old SIGXFSZ handler are saved first so the destructor can restore
    // both. With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the
    // process.
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FSaved);
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FSaved;
        // Only the soft limit is lowered and the hard limit is left as it was, so the destructor
        // may raise the soft limit back.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        // The limit is lifted before the handler is put back, so no SIGXFSZ can arrive while the
        // signal is still ignored.
        setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FSignal);
    }
    // Copying is removed so that only one object restores the saved limit and handler.
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

private:
    rlimit FSaved{};
    void (*FSignal)(int) = nullptr;
};

} // namespace

// Each test gets a new fake sysfs with one card and a new shown main form from init, and cleanup
// destroys them again.
class TestSettingsSheet : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeSysfs> Sysfs;
    // Reset before Sysfs in cleanup, so the form never outlives the fake files it was built on.
    std::unique_ptr<TMainForm> Form;
    // Texts the message-box hook received during the current test; init empties the list.
    QStringList Messages;

    template <typename T>
    T *Child(const char *name) const
    {
        return FormComponent<T>(Form.get(), name);
    }

    TSheetCommands *Commands() const
    {
        // qFatal is used instead of QVERIFY because QVERIFY can only return from a void function.
        auto *commands = Form->findChild<TSheetCommands *>();
        if (!commands)
            qFatal("no settings-sheet commands");
        return commands;
    }

    void PickEntry(const char *list, int index)
    {
        auto *box = Child<QComboBox>(list);
        box->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt raises only for a user's choice.
        // Emitting it here makes the pick act like the user's, unlike the "list" step further
        // down, which only sets the index.
        emit box->activated(index);
    }

    // The page as a saved PNG shows it, with where its drawings stand.
    QImage PaintedPage(TSheetPainter &painter)
    {
        // 2480 by 3508 pixels at 11811 dots per metre is an A4 page at 300 dpi. The white fill
        // means IsCap counts only what the painter drew.
        QImage page(2480, 3508, QImage::Format_RGB32);
        page.setDotsPerMeterX(11811);
        page.setDotsPerMeterY(11811);
        page.fill(Qt::white);
        QPainter on(&page);
        // A 177-pixel margin on every side. The tests read the painter's rectangles only after
        // this call.
        painter.Paint(on, page.rect().adjusted(177, 177, -177, -177));
        return page;
    }

    static QString PdfText(const QString &fileName)
    {
        QProcess pdftotext;
        // The "-" argument sends the extracted text to standard output.
        pdftotext.start(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")});
        // A timeout of 30 seconds or a non-zero exit gives an empty string, which then fails every
        // contains check.
        if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
            return QString();
        // simplified joins the lines with single spaces, so phrases that wrap in the PDF, such as
        // "Installed cards No Card Found", still match.
        return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    }

private slots:
    // The rings' accessible names are read as they agree with the sheet.
    void initTestCase() { TAccessibleControls::Install(); }

    void init()
    {
        Sysfs = std::make_unique<FakeSysfs>();
        // The card is added before the form is built, so the form finds it.
        Sysfs->addCard(QStringLiteral("0000:03:00.0"), 0x0771, 0x300);
        Messages.clear();
        // Every message box is answered IDOK at once and its text recorded, so no dialog blocks a
        // test.
        SetMessageBoxHook([this](const QString &text, const QString &, unsigned) {
            Messages << text;
            return IDOK;
        });
        Form = std::make_unique<TMainForm>();
        TApplication::Instance()->SetOnIdle(nullptr);
        Form->show();
        // The form is shown and exposed before the support windows are made, so its rings have
        // painted. sheetOfAWindowNotYetPainted covers the other case.
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        QCoreApplication::processEvents();
        Form->SetSup->CreateSupportWindows();
    }

    void cleanup()
    {
        Form.reset();
        Sysfs.reset();
        SetMessageBoxHook(nullptr);
        // pngPageIsTheLocalesPaper changes the default locale, so it is set back for the tests
        // after it.
        QLocale::setDefault(QLocale::c());
    }

    // The commands come after what File held, before Exit; the Settings
    // menu keeps its entries in their order.
    void menusGainOnlyTheTwoCommands()
    {
        QStringList file;
        for (const QAction *entry : Child<QMenu>("File1")->actions())
            file << (entry->isSeparator() ? QStringLiteral("-") : entry->text() + '|' + entry->shortcut().toString());
        QCOMPARE(file, QStringList({"Display RX-LINE-77(Q)/55Q Cards Installed|", "&Print Settings Sheet\u2026|Ctrl+P",
                                    "&Save Settings Sheet\u2026|Ctrl+S", "-", "&Exit|"}));
        QStringList settings;
        for (const QAction *entry : Child<QMenu>("Settings1")->actions())
            settings << entry->text();
        QCOMPARE(settings, QStringList({"&Interrupt Enable", "&Buffer Enabling"}));
    }

    // The rows follow the Settings menu; a setting whose popup never opened
    // stands at the entry of its drawing.
    void sheetFollowsTheSettings()
    {
        // A sheet reads the form's settings when it is built, so a second sheet is needed to see
        // later changes.
        const TSettingsSheet before(Form.get(), *Form->SetSup);
        QCOMPARE(before.Heading(), QStringLiteral("RX-LINE-77(Q)/55Q jumper settings"));
        QCOMPARE(before.Settings().size(), 2);
        QCOMPARE(before.Settings()[0].Title, QStringLiteral("Interrupt Enable"));
        QCOMPARE(before.Settings()[0].Rings.size(), 2);
        QCOMPARE(before.Settings()[0].Choice, QStringList({"Disabled"}));
        QCOMPARE(before.Settings()[0].CapSentence, QStringLiteral("JP1 and JP2: no cap"));
        QCOMPARE(before.Settings()[1].Title, QStringLiteral("Buffer Enabling"));
        QCOMPARE(before.Settings()[1].Choice, QStringList({"Software Tristated"}));
        QCOMPARE(before.Settings()[1].CapSentence, QStringLiteral("JP3: cap on the two pins toward TST"));
        QCOMPARE(before.Cards(), QStringList({"RX-LINE-77Q    Digital I/O Card\nBase Address: 0300"}));

        // ClockBox and ClockJumper set Buffer Enabling, row 1, while Slot8Jumper sets Interrupt
        // Enable, row 0.
        PickEntry("ClockBox", 1);
        Child<TTwoJumper>("Slot8Jumper")->SetClosed(true);
        const TSettingsSheet after(Form.get(), *Form->SetSup);
        QCOMPARE(after.Settings()[0].Choice, QStringList({"Enabled"}));
        QCOMPARE(after.Settings()[0].CapSentence, QStringLiteral("JP1 and JP2: cap on both pins"));
        QCOMPARE(after.Settings()[1].Choice, QStringList({"Always Enabled"}));
        QCOMPARE(after.Settings()[1].CapSentence, QStringLiteral("JP3: cap on the two pins toward BEN"));
    }

    // However the list and the drawing were changed from code, and whether
    // or not the popup has opened since, the sheet, the ring and the
    // drawing's tooltip all say what the drawing shows.
    void sheetRingAndTooltipAgreeWithTheDrawing_data()
    {
        // Each step is a word and an optional argument. "drawing" sets the state by name, "list"
        // sets the index without activated, "sheet" saves a PNG, and any other word clicks the
        // ring's menu item to open its popup.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<TJumperState>("state");
        QTest::addColumn<QString>("choice");
        QTest::newRow("drawing alone") << QStringList{"drawing right"} << jsRight << "Always Enabled";
        QTest::newRow("list alone") << QStringList{"list 1"} << jsRight << "Always Enabled";
        QTest::newRow("drawing, then list") << QStringList{"drawing right", "list 0"} << jsLeft << "Software Tristated";
        QTest::newRow("list, then drawing") << QStringList{"list 1", "drawing left"} << jsLeft << "Software Tristated";
        QTest::newRow("drawing opened from code")
            << QStringList{"drawing right", "drawing open"} << jsLeft << "Software Tristated";
        QTest::newRow("popup first opened after a sheet")
            << QStringList{"drawing right", "sheet", "popup"} << jsRight << "Always Enabled";
        QTest::newRow("list moved after a sheet, popup open")
            << QStringList{"popup", "sheet", "list 0"} << jsLeft << "Software Tristated";
    }

    void sheetRingAndTooltipAgreeWithTheDrawing()
    {
        QFETCH(QStringList, steps);
        QFETCH(TJumperState, state);
        QFETCH(QString, choice);
        auto *drawing = Child<TThreeJumper>("ClockJumper");
        auto *ring = Child<TBoardHighlight>("BENHighlight");
        for (const QString &step : steps) {
            // The text after the first space, such as "1" in "list 1"; it is empty for "sheet" and
            // "popup".
            const QString value = step.section(' ', 1);
            if (step.startsWith("drawing"))
                drawing->SetState(drawing->StateNames().indexOf(value));
            else if (step.startsWith("list"))
                Child<QComboBox>("ClockBox")->setCurrentIndex(value.toInt());
            else if (step == "sheet")
                QVERIFY(Commands()->SaveTo(QDir(QDir::tempPath()).filePath(QStringLiteral("agreeing-sheet.png"))));
            else
                TBoardHighlightTestAccess::MenuItemClick(ring, ring);
        }
        // The drawing decides the result: the sheet row, the ring's accessible name and the
        // drawing's own sentence are all checked against it.
        QCOMPARE(drawing->JumperState(), state);
        const QString sentence = state == jsRight ? QStringLiteral("JP3: cap on the two pins toward BEN")
                                                  : QStringLiteral("JP3: cap on the two pins toward TST");
        const TSettingsSheet sheet(Form.get(), *Form->SetSup);
        QCOMPARE(sheet.Settings()[1].Choice, QStringList(choice));
        QCOMPARE(sheet.Settings()[1].CapSentence, sentence);
        QCOMPARE(QAccessible::queryAccessibleInterface(ring)->text(QAccessible::Name),
                 QStringLiteral("Buffer Enabling, JP3, ") + choice);
        QCOMPARE(drawing->CapSentence(), sentence);
        // The PNG goes to the shared temporary folder, not a QTemporaryDir, so it is removed by
        // hand.
        QFile::remove(QDir(QDir::tempPath()).filePath(QStringLiteral("agreeing-sheet.png")));
    }

    // The numbered circles over the photograph leave the labels printed
    // beside the jumpers readable: those of the photograph, in its pixels.
    void numberMarksLeaveTheLabelsFree_data()
    {
        // Rectangles in the photograph's own pixels, around the printed labels that must stay
        // visible.
        QTest::addColumn<QRectF>("label");
        QTest::newRow("TST") << QRectF(293, 10, 20, 12);
        QTest::newRow("BEN") << QRectF(293, 60, 20, 12);
        QTest::newRow("JP3") << QRectF(269, 44, 19, 12);
        QTest::newRow("IEN beside JP1") << QRectF(195, 43, 20, 12);
        QTest::newRow("JP1") << QRectF(168, 14, 19, 12);
        QTest::newRow("IEN beside JP2") << QRectF(458, 53, 20, 12);
        QTest::newRow("JP2") << QRectF(431, 16, 19, 12);
    }

    void numberMarksLeaveTheLabelsFree()
    {
        QFETCH(QRectF, label);
        const TSettingsSheet sheet(Form.get(), *Form->SetSup);
        TSheetPainter painter(sheet, TSheetFile::Resolution);
        PaintedPage(painter);
        const QRectF photo = painter.PhotoRect();
        // The scale maps widget pixels to page pixels. If a 500-pixel-wide image is drawn 1500
        // pixels wide, the scale is 3, and the TST label at 293,10 lands 879 right and 30 below
        // the photo's corner.
        const double scale = photo.width() / Child<TBoardImage>("BoardImage1")->width();
        const QRectF onPage(photo.left() + label.left() * scale, photo.top() + label.top() * scale,
                            label.width() * scale, label.height() * scale);
        // Three numbered circles are expected, and each is checked against every label in turn.
        QCOMPARE(painter.NumberRects().size(), 3);
        for (const QRectF &number : painter.NumberRects())
            QVERIFY2(!number.intersects(onPage), QTest::currentDataTag());
    }

    // Before its first paint a window's rings have made no menu entries: the
    // rows come in the rings' order, one per group, under the card's name.
    void sheetOfAWindowNotYetPainted()
    {
        // This form is never shown, so it is never painted, and CreateSupportWindows is not called
        // for it.
        TMainForm unpainted;
        const TSettingsSheet sheet(&unpainted, *unpainted.SetSup);
        QCOMPARE(sheet.Heading(), QStringLiteral("RX-LINE-77(Q)/55Q jumper settings"));
        QStringList rows;
        // Each row is flattened to "title=choices" so the order and the content are compared in
        // one go.
        for (const TSettingsSheet::TSetting &setting : sheet.Settings())
            rows << setting.Title + '=' + setting.Choice.join(',');
        QCOMPARE(rows, QStringList({"Interrupt Enable=Disabled", "Buffer Enabling=Software Tristated"}));
        QVERIFY(!sheet.ListsCards());
    }

    // Each drawing on the page shows its jumper as set: the three-pin cap
    // over the TST or BEN pair, the two-pin cap on or off.
    void drawingsShowTheirJumpers_data()
    {
        QTest::addColumn<bool>("alwaysEnabled");
        QTest::addColumn<bool>("interruptsOn");
        QTest::newRow("TST, open") << false << false;
        QTest::newRow("BEN, closed") << true << true;
    }
    void drawingsShowTheirJumpers()
    {
        QFETCH(bool, alwaysEnabled);
        QFETCH(bool, interruptsOn);
        // With both jumpers set from code, the page alone shows whether the drawings follow them.
        Child<TThreeJumper>("ClockJumper")->SetJumperState(alwaysEnabled ? jsRight : jsLeft);
        Child<TTwoJumper>("Slot8Jumper")->SetClosed(interruptsOn);
        const TSettingsSheet sheet(Form.get(), *Form->SetSup);
        TSheetPainter painter(sheet, TSheetFile::Resolution);
        const QImage page = PaintedPage(painter);

        // Rectangle 0 is the Interrupt Enable drawing and rectangle 1 the Buffer Enabling drawing.
        const QRectF ien = painter.DrawingRects().at(0);
        const QRectF ben = painter.DrawingRects().at(1);
        QVERIFY(!ien.isEmpty() && !ben.isEmpty());
        // At 300 dpi a drawing stands larger than on the screen, drawn afresh.
        QVERIFY(ben.height() > 3 * 43);
        // The two-pin drawing shows cap pixels only when its jumper is closed.
        QCOMPARE(CapPixels(page, ien) > 0, interruptsOn);
        const QRectF upper(ben.left(), ben.top(), ben.width(), ben.height() / 2);
        const QRectF lower(ben.left(), ben.center().y(), ben.width(), ben.height() / 2);
        // A cap over BEN lies in the lower half and one over TST in the upper half. Asking for
        // more than twice as many cap pixels on one side allows part of a cap to cross the middle.
        QVERIFY(CapPixels(page, alwaysEnabled ? lower : upper) > 2 * CapPixels(page, alwaysEnabled ? upper : lower));
    }

    // Every title, choice and heading is text in the PDF.
    // The program names itself as its About box does, in the footer and as
    // the PDF's creator.
    void pdfTextsCanBeFound()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // The program details set here are expected back in the footer text and in the PDF's
        // Creator field.
        TProgramInfo program;
        program.Name = QStringLiteral("rxline-setup");
        program.DisplayName = QStringLiteral("RX-LINE Setup");
        program.Version = QStringLiteral("7.8.9");
        Form->SetProgram(program);
        PickEntry("ClockBox", 1);
        // setCurrentIndex emits no activated, unlike PickEntry.
        Child<QComboBox>("Slot8Box")->setCurrentIndex(0);
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(Commands()->SaveTo(fileName));
        const QString text = PdfText(fileName);
        for (const char *expected :
             {"RX-LINE-77(Q)/55Q jumper settings", "Interrupt Enable", "Disabled", "JP1 and JP2: no cap",
              "Buffer Enabling", "Always Enabled", "JP3: cap on the two pins toward BEN", "TST", "BEN", "IEN",
              "Installed cards", "Base Address: 0300", "RX-LINE Setup 7.8.9"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        // A successful save must not raise any message box.
        QVERIFY(Messages.isEmpty());
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {fileName});
        QVERIFY(pdfinfo.waitForFinished(30000));
        // pdfinfo pads each key with spaces, so " +" accepts any run of them before the value.
        QVERIFY(QString::fromUtf8(pdfinfo.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Creator: +RX-LINE Setup 7.8.9\n"))));
    }

    // Without a card the sheet says so as the installed-cards window does.
    void noCardReadsAsTheInstalledCardsWindow()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // A fake sysfs with no card added, alive for the whole test. A new form is built on it in
        // place of the fixture's form.
        const FakeSysfs noCard;
        TMainForm form;
        form.SetSup->CreateSupportWindows();
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(form.findChild<TSheetCommands *>()->SaveTo(fileName));
        // The sheet's wording is compared with the installed-cards window of the same form.
        QCOMPARE(form.SetSup->PCIForm()->PCIMemo()->toPlainText(), QStringLiteral("No Card Found"));
        QVERIFY(PdfText(fileName).contains(QStringLiteral("Installed cards No Card Found")));
    }

    // A printer gets the same page; one that writes PDF shows its texts.
    void printedPageNamesTheSettings()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        PickEntry("ClockBox", 1);
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        // An empty string back from Print stands for success.
        QCOMPARE(TSheetFile::Print(TSettingsSheet(Form.get(), *Form->SetSup), printer), QString());
        const QString text = PdfText(printer.outputFileName());
        QVERIFY2(text.contains(QLatin1String("Buffer Enabling Always Enabled")), qPrintable(text));
    }

    // One page of the locale's paper: A4, or Letter where inches are the rule.
    void pngPageIsTheLocalesPaper_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("A4") << "en_GB" << QSize(2479, 3508);
        QTest::newRow("Letter") << "en_US" << QSize(2550, 3300);
    }
    void pngPageIsTheLocalesPaper()
    {
        QFETCH(QString, locale);
        QFETCH(QSize, pixels);
        QLocale::setDefault(QLocale(locale));
        QTemporaryDir folder;
        // The upper-case extension must still be taken as PNG.
        const QString fileName = folder.filePath(QStringLiteral("sheet.PNG"));
        QVERIFY(Commands()->SaveTo(fileName));
        const QImage page(fileName);
        QCOMPARE(page.size(), pixels);
        // Only the sheet may be left in the folder; no temporary or hidden file may remain.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"sheet.PNG"}));
    }

    // A failed save names the file and the reason, and leaves the folder as
    // it was: no new file, no temporary one, an earlier sheet untouched.
    void failedSaveLeavesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("fullDisc");
        QTest::addColumn<QString>("reason");
        // reason must appear in the message's second paragraph. An empty reason only asks for some
        // text longer than three characters.
        QTest::newRow("unknown extension") << "sheet.txt" << QString() << false << ".pdf";
        QTest::newRow("no extension") << "sheet" << QString() << false << ".png";
        QTest::newRow("folder missing") << "sheet.pdf"
                                        << "missing" << false << "";
        QTest::newRow("folder not writable") << "sheet.pdf"
                                             << "/proc" << false << "";
        QTest::newRow("full disc, PDF") << "sheet.pdf" << QString() << true << "";
        QTest::newRow("full disc, PNG") << "sheet.png" << QString() << true << "";
    }
    void failedSaveLeavesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(bool, fullDisc);
        QFETCH(QString, reason);
        QTemporaryDir temporary;
        // A folder of the system's is not ours to list: it changes by itself.
        const bool ours = !folder.startsWith('/');
        const QString where = ours ? QDir(temporary.path()).filePath(folder) : folder;
        const QString fileName = QDir(where).filePath(name);
        const QByteArray earlier = "an earlier sheet";
        // An earlier sheet is written only when the file sits directly in the temporary folder.
        // The "missing" folder does not exist, and /proc cannot take it.
        if (folder.isEmpty()) {
            QFile old(fileName);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(earlier) == earlier.size());
        }
        // Hidden entries are listed too, so a leftover temporary file would show up.
        const QStringList before = QDir(where).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        bool saved = true;
        {
            // The limit lives only inside this block, so it is lifted before the checks read and
            // write files again. Any write that takes a file past 4096 bytes fails.
            std::unique_ptr<TFileSizeLimit> limit(fullDisc ? new TFileSizeLimit(4096) : nullptr);
            saved = Commands()->SaveTo(fileName);
        }
        QVERIFY(!saved);
        QCOMPARE(Messages.size(), 1);
        // The message must name the file in the platform's native separators.
        QVERIFY2(Messages[0].contains(QDir::toNativeSeparators(fileName)), qPrintable(Messages[0]));
        // The reason is the text after the first blank line of the message.
        const QString why = Messages[0].section(QStringLiteral("\n\n"), 1);
        QVERIFY2(why.size() > 3 && why.contains(reason), qPrintable(Messages[0]));
        if (ours)
            QCOMPARE(QDir(where).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        else
            QVERIFY(!QFile::exists(fileName));
        if (folder.isEmpty()) {
            QFile old(fileName);
            QVERIFY(old.open(QIODevice::ReadOnly));
            // A failed save must leave the earlier sheet's bytes as they were.
            QCOMPARE(old.readAll(), earlier);
        }
    }

    // Saving in the middle of the tour leaves its popup open and pinned.
    void popupGoesOnAfterASave()
    {
        auto *ring = Child<TBoardHighlight>("BENHighlight");
        // Opening the popup through the ring starts the tour, as a user's click would.
        TBoardHighlightTestAccess::MenuItemClick(ring, ring);
        TPopupForm *popup = ring->Popup();
        QVERIFY(popup && popup->isVisible());
        PickEntry("ClockBox", 1);
        QTemporaryDir folder;
        QVERIFY(Commands()->SaveTo(folder.filePath(QStringLiteral("sheet.pdf"))));
        // Pending events are handled first, so a popup closed by a queued event would be caught.
        QCoreApplication::processEvents();
        QVERIFY(popup->isVisible());
        QVERIFY(ring->Pinned());
        QCOMPARE(Child<QComboBox>("ClockBox")->currentText(), QStringLiteral("Always Enabled"));
    }
};

QTEST_MAIN(TestSettingsSheet)
#include "tst_settingssheet.moc"
