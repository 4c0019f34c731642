/*
 * Tests the setup support component that a main window owns: how CreateSupportWindows builds the
 * header label, the help, technical-support and installed-cards windows and the File menu entry;
 * how it asks the driver for the card count and the description callback for each card; how the
 * idle hook runs that build once; and how the delayed help display and its Start button behave.
 * init swaps TELLUX::GetNumCards for a counting fake and routes message boxes into FReports.
 * cleanup restores both and clears the idle hook. The helpers build bare main windows with chosen
 * menus and a supporter set up with two card names.
 */
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/SetupSupporter.h"
#include "TELLUX/DriverLibrary.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "tests/TimerWindowTestAccess.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// CardA and CardB differ only by a hyphen, so a header or window title shows which of the two
// names UseCardNameB picked.
const QString CardA = QStringLiteral("RX-LINE-77(Q)/55Q");
const QString CardB = QStringLiteral("RX-LINE77(Q)/55Q");
// CardText holds a CRLF pair; titleLine expects the installed-cards memo to show it with a bare
// line feed instead.
const QString CardText = QStringLiteral("RX-LINE-77     Digital I/O Card\r\nBase Address: 0300");

// These live at file scope because FakeGetNumCards must be a plain function that can't capture
// anything; init resets both before every test.
std::int32_t FakeCount = 0;
int FakeCalls = 0;

// Replaces TELLUX::GetNumCards for the tests. It returns whatever count the test set and counts
// each call, so a test can check that the driver is asked once, or not at all.
std::int32_t FakeGetNumCards()
{
    ++FakeCalls;
    return FakeCount;
}

// A board image that counts the start messages it receives.
class TProbeImage : public TBoardImage
{
public:
    using TBoardImage::TBoardImage;
    // Counts only events of type StartGuideEvent; every event still reaches TBoardImage::event, so
    // the image behaves as usual.
    int Starts = 0;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == StartGuideEvent)
            ++Starts;
        return TBoardImage::event(e);
    }
};

// One recorded message box: the text, caption and flag word that the hook set in init received.
struct TReport {
    QString Text;
    QString Caption;
    unsigned Flags;
};

// A main window with a central widget and the top-level menus named; no
// menu bar at all when there are none.
std::unique_ptr<QMainWindow> MainWindowWith(const QStringList &menus)
{
    auto window = std::make_unique<QMainWindow>();
    window->setCentralWidget(new QWidget(window.get()));
    // With an empty list no QMenuBar is created at all, which the "no menu bar" row of menuEntry
    // relies on.
    if (!menus.isEmpty()) {
        auto *bar = new QMenuBar(window.get());
        for (const QString &title : menus)
            bar->addMenu(title)->addAction(QStringLiteral("&Exit"));
        window->setMenuBar(bar);
    }
    window->resize(831, 645);
    return window;
}

TSetupSupporter *SupporterFor(QMainWindow *window, bool listsCards)
{
    // The supporter is parented to the window and is deleted with it; no test deletes it on its
    // own.
    auto *supporter = new TSetupSupporter(window);
    supporter->SetCompanyName(QStringLiteral("KIRVO"));
    supporter->SetCardNameA(CardA);
    supporter->SetCardNameB(CardB);
    supporter->SetCallHow(QStringLiteral("at 555-0100"));
    // With listsCards false no card-string handler is set. withoutCardDescriptions shows that this
    // leaves out the installed-cards window and the menu entry, and that the driver is never
    // asked.
    if (listsCards)
        supporter->SetOnGetCardString([](QObject *, std::int32_t) { return CardText; });
    return supporter;
}

void InstallIdleHandler(TSetupSupporter *supporter)
{
    // The hook holds a QPointer, so an idle event that arrives after the window has deleted the
    // supporter is skipped rather than calling through a dangling pointer.
    TApplication::Instance()->SetOnIdle([guarded = QPointer<TSetupSupporter>(supporter)](QObject *sender, bool &done) {
        if (guarded)
            guarded->ApplicationIdle(sender, done);
    });
}

// The idle event comes only from a loop that waits for events, which
// QTest::qWait never does.
void RunEventLoopUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    // Polls every 10 ms and quits as soon as done() holds or 5000 ms have passed. A condition that
    // never comes true therefore ends the loop, and the test's later checks fail instead of
    // hanging.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > 5000)
            loop.quit();
    });
    poll.start(10);
    loop.exec();
}

QList<QAction *> DisplayPCIEntries(QWidget *window)
{
    // findChildren searches recursively, so the entry is found whichever menu it was added to.
    return window->findChildren<QAction *>(QStringLiteral("DisplayPCI"));
}

} // namespace

class TestSetupSupporter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void initialValues();
    void titleLine_data();
    void titleLine();
    void headerLabel();
    void menuEntry_data();
    void menuEntry();
    void withoutCardDescriptions();
    void listingAsksTheDriver_data();
    void listingAsksTheDriver();
    void idleHookRunsOnce();
    void helpShownOnceAfterConstruction();
    void timerRefused();
    void startButton_data();
    void startButton();
    void closeButtons_data();
    void closeButtons();

private:
    QList<TReport> FReports;
    // Holds the driver's real function pointer from init to cleanup, so the fake never outlives a
    // test.
    decltype(TELLUX::GetNumCards) FRealGetNumCards = nullptr;
};

void TestSetupSupporter::init()
{
    // The library must be loaded before GetNumCards is read and replaced; if it can't be loaded,
    // the test stops here.
    TELLUX::LoadDriverLibrary();
    QVERIFY(TELLUX::DriverLibraryLoaded());
    FRealGetNumCards = TELLUX::GetNumCards;
    TELLUX::GetNumCards = &FakeGetNumCards;
    // By default the fake reports one card; listingAsksTheDriver overrides this per row.
    FakeCount = 1;
    FakeCalls = 0;
    FReports.clear();
    // Every message box is recorded and answered with IDOK, so no dialog blocks the test.
    SetMessageBoxHook([this](const QString &text, const QString &caption, unsigned flags) {
        FReports.append({text, caption, flags});
        return IDOK;
    });
}

void TestSetupSupporter::cleanup()
{
    // Clears any hook set by InstallIdleHandler, so it can't fire during later tests.
    TApplication::Instance()->SetOnIdle(nullptr);
    SetMessageBoxHook(nullptr);
    TELLUX::GetNumCards = FRealGetNumCards;
}

// A supporter with nothing configured: empty names, 8 channels, ChangeButtons and bSeries on, no
// callbacks or windows, and an inactive timer. It adds no widget to its owner, and Channels can
// also be read as a Qt property.
void TestSetupSupporter::initialValues()
{
    QWidget owner;
    TSetupSupporter supporter(&owner);
    QCOMPARE(supporter.CompanyName(), QString());
    QCOMPARE(supporter.CardNameA(), QString());
    QCOMPARE(supporter.CardNameB(), QString());
    QCOMPARE(supporter.UseCardNameB(), false);
    QCOMPARE(supporter.CallHow(), QString());
    QCOMPARE(supporter.MultiPort(), false);
    QCOMPARE(supporter.Channels(), quint8(8));
    QCOMPARE(supporter.ChangeButtons(), true);
    QCOMPARE(supporter.bSeries(), true);
    QVERIFY(!supporter.OnBeginCalib() && !supporter.OnGetCardString() && !supporter.OnGetCalibString());
    QVERIFY(!supporter.OnStopButtonClick() && !supporter.OnStartButtonClick());
    QVERIFY(!supporter.HelpForm() && !supporter.TechForm() && !supporter.PCIForm() && !supporter.HeaderLabel());
    QVERIFY(!supporter.HelpPending());
    QVERIFY(!supporter.Calibrating());
    QVERIFY(supporter.CalibDisplays().empty());
    // findChild finds the supporter's own TTimerWindow child, which must not have started yet.
    QVERIFY(!supporter.findChild<TTimerWindow *>()->Active());
    QVERIFY(owner.findChildren<QWidget *>().isEmpty());
    QCOMPARE(supporter.property("Channels").toUInt(), 8u);
}

// An empty description stands for a card that was not found. For example, "not found, no series
// word" expects "No " + CardA + " Found": neither Series nor Settings Program appears in the
// header.
void TestSetupSupporter::titleLine_data()
{
    QTest::addColumn<bool>("useCardNameB");
    QTest::addColumn<bool>("series");
    QTest::addColumn<bool>("listsCards");
    QTest::addColumn<QString>("description"); // of the one card the driver reports
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cardName");

    QTest::newRow("card found") << false << true << true << CardText
                                << QStringLiteral("RX-LINE-77(Q)/55Q Series Settings Program") << CardA;
    QTest::newRow("no listing") << false << true << false << CardText
                                << QStringLiteral("RX-LINE-77(Q)/55Q Series Settings Program") << CardA;
    QTest::newRow("second name") << true << true << true << CardText
                                 << QStringLiteral("RX-LINE77(Q)/55Q Series Settings Program") << CardB;
    QTest::newRow("no series word") << false << false << true << CardText
                                    << QStringLiteral("RX-LINE-77(Q)/55Q Settings Program") << CardA;
    QTest::newRow("not found") << false << true << true << QString()
                               << QStringLiteral("No RX-LINE-77(Q)/55Q Series Card Found") << CardA;
    QTest::newRow("not found, no series word")
        << false << false << true << QString() << QStringLiteral("No RX-LINE-77(Q)/55Q Found") << CardA;
    QTest::newRow("not found, second name")
        << true << false << true << QString() << QStringLiteral("No RX-LINE77(Q)/55Q Found") << CardB;
}

void TestSetupSupporter::titleLine()
{
    QFETCH(bool, useCardNameB);
    QFETCH(bool, series);
    QFETCH(bool, listsCards);
    QFETCH(QString, description);
    QFETCH(QString, title);
    QFETCH(QString, cardName);

    auto window = MainWindowWith({QStringLiteral("&File")});
    // false is passed here so that the row's own callback, with its own description, can be set
    // below.
    TSetupSupporter *supporter = SupporterFor(window.get(), false);
    supporter->SetUseCardNameB(useCardNameB);
    supporter->SetbSeries(series);
    if (listsCards)
        supporter->SetOnGetCardString([description](QObject *, std::int32_t) { return description; });
    supporter->CreateSupportWindows();

    QCOMPARE(supporter->HeaderLabel()->text(), title);
    const QString helpText = supporter->HelpForm()->HelpRich()->toPlainText();
    // The help text's first line follows bSeries and the chosen name even when no card was found
    // and the header says so.
    QVERIFY(helpText.startsWith(QStringLiteral("KIRVO ") + cardName + (series ? " Series" : "") + " Settings Program"));
    // The sentence pointing to the installed-cards list appears only when a description callback
    // exists.
    QCOMPARE(helpText.contains(QStringLiteral("To see a list of ") + cardName + " cards installed"), listsCards);
    if (listsCards) {
        QCOMPARE(DisplayPCIEntries(window.get()).value(0)->text(), "Display " + cardName + " Cards Installed");
        QCOMPARE(supporter->PCIForm()->windowTitle(), cardName + " Cards installed");
        // An empty description shows as "No Card Found"; otherwise the memo shows the description
        // with each CRLF turned into a line feed.
        QCOMPARE(supporter->PCIForm()->PCIMemo()->toPlainText(),
                 description.isEmpty() ? QStringLiteral("No Card Found")
                                       : QString(description).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

void TestSetupSupporter::headerLabel()
{
    auto window = MainWindowWith({QStringLiteral("&File")});
    // The window is shown first so that the label's visibility and geometry are real values.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    TSetupSupporter *supporter = SupporterFor(window.get(), true);
    supporter->CreateSupportWindows();

    QLabel *label = supporter->HeaderLabel();
    QCOMPARE(label->objectName(), QStringLiteral("HeaderLabel"));
    // The label sits in the central widget's top-left corner and spans its full width.
    QCOMPARE(label->parentWidget(), window->centralWidget());
    QVERIFY(label->isVisible());
    QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(label->font().pointSize(), 18);
    QVERIFY(label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(label->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(label->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(label->width(), window->centralWidget()->width());

    // Widening the window by 100 pixels must widen the label as well; QTRY_ waits because the
    // resize reaches the widgets through events.
    window->resize(window->width() + 100, window->height());
    QTRY_COMPARE(label->width(), window->centralWidget()->width());
}

// Only the first menu titled exactly "&File" gets the entry. "File" without the ampersand and
// "&file" get none, two "&File" menus give it to index 0 only, and "&Edit" before "&File" puts it
// at index 1.
void TestSetupSupporter::menuEntry_data()
{
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<int>("withEntry"); // index of the menu that gets it, -1 for none

    QTest::newRow("file and help") << QStringList{"&File", "&Help"} << 0;
    QTest::newRow("file without ampersand") << QStringList{"File", "&Help"} << -1;
    QTest::newRow("two file menus") << QStringList{"&File", "&File"} << 0;
    QTest::newRow("file after another menu") << QStringList{"&Edit", "&File"} << 1;
    QTest::newRow("other case") << QStringList{"&file"} << -1;
    QTest::newRow("no menu bar") << QStringList{} << -1;
}

void TestSetupSupporter::menuEntry()
{
    QFETCH(QStringList, menus);
    QFETCH(int, withEntry);

    auto window = MainWindowWith(menus);
    TSetupSupporter *supporter = SupporterFor(window.get(), true);
    supporter->CreateSupportWindows();

    const QList<QAction *> entries = DisplayPCIEntries(window.get());
    QCOMPARE(entries.size(), withEntry < 0 ? 0 : 1);
    if (withEntry >= 0) {
        // withEntry is the menu's position among the menu bar's top-level actions.
        QMenu *menu = window->menuBar()->actions().at(withEntry)->menu();
        QCOMPARE(entries[0]->parent(), menu);
        // The entry goes first; the settings sheet's commands are the
        // main-window frame's, not the support component's.
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().at(0), entries[0]);
        QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("&Exit"));
        QCOMPARE(entries[0]->text(), QStringLiteral("Display RX-LINE-77(Q)/55Q Cards Installed"));
    }
    // The installed-cards window is built and shown either way.
    QVERIFY(supporter->PCIForm());
    // CreateSupportWindows shows the window, even when there is no menu entry to reopen it.
    QVERIFY(supporter->PCIForm()->isVisible());
    if (withEntry >= 0) {
        // Hiding the window and triggering the entry must show it again.
        supporter->PCIForm()->hide();
        entries[0]->trigger();
        QVERIFY(supporter->PCIForm()->isVisible());
    }
}

// Without a description callback there is no installed-cards window, no entry and no driver call.
// The help and support windows are still built and parented to the main window, the support window
// stays hidden, and its memo quotes CallHow.
void TestSetupSupporter::withoutCardDescriptions()
{
    auto window = MainWindowWith({QStringLiteral("&File")});
    TSetupSupporter *supporter = SupporterFor(window.get(), false);
    supporter->CreateSupportWindows();

    QVERIFY(!supporter->PCIForm());
    QVERIFY(window->findChildren<TPCIForm *>().isEmpty());
    QVERIFY(DisplayPCIEntries(window.get()).isEmpty());
    QCOMPARE(FakeCalls, 0);
    QVERIFY(supporter->HelpForm());
    QVERIFY(supporter->TechForm());
    QVERIFY(!supporter->TechForm()->isVisible());
    QCOMPARE(supporter->HelpForm()->parentWidget(), window.get());
    QCOMPARE(supporter->TechForm()->parentWidget(), window.get());
    QVERIFY(
        supporter->TechForm()->TechMemo()->toPlainText().contains(QStringLiteral("You can call us at 555-0100 for")));
}

// count is what the fake driver reports, and described is how often the description callback must
// run. A count of -1 acts like 0. With GetNumCards set to null, the callback isn't called and no
// card is found, even though the fake would report 3.
void TestSetupSupporter::listingAsksTheDriver_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("described");
    QTest::addColumn<bool>("found");

    QTest::newRow("three cards") << true << 3 << 3 << true;
    QTest::newRow("no cards") << true << 0 << 0 << false;
    QTest::newRow("negative count") << true << -1 << 0 << false;
    QTest::newRow("no GetNumCards") << false << 3 << 0 << false;
}

void TestSetupSupporter::listingAsksTheDriver()
{
    QFETCH(bool, available);
    QFETCH(int, count);
    QFETCH(int, described);
    QFETCH(bool, found);

    // cleanup restores the real pointer, so this null doesn't leak into the next test.
    if (!available)
        TELLUX::GetNumCards = nullptr;
    FakeCount = count;
    auto window = MainWindowWith({QStringLiteral("&File")});
    TSetupSupporter *supporter = SupporterFor(window.get(), false);
    int calls = 0;
    // The callback answers CardText only when the sender is the supporter itself, so a found card
    // also shows that the supporter passes itself as sender.
    supporter->SetOnGetCardString([&calls, supporter](QObject *sender, std::int32_t) {
        ++calls;
        return sender == supporter ? CardText : QString();
    });
    supporter->CreateSupportWindows();

    QCOMPARE(FakeCalls, available ? 1 : 0);
    QCOMPARE(calls, described);
    // A found card means the memo is not "No Card Found" and the header doesn't begin with "No ".
    QCOMPARE(supporter->PCIForm()->PCIMemo()->toPlainText() == QStringLiteral("No Card Found"), !found);
    QCOMPARE(supporter->HeaderLabel()->text().startsWith(QStringLiteral("No ")), !found);
}

// The first idle event builds everything and clears the application's idle hook. A second, direct
// ApplicationIdle call must add nothing: one window of each kind, one header, one menu entry and
// one driver call.
void TestSetupSupporter::idleHookRunsOnce()
{
    auto window = MainWindowWith({QStringLiteral("&File")});
    TSetupSupporter *supporter = SupporterFor(window.get(), true);
    InstallIdleHandler(supporter);
    // Construction alone builds nothing; the build waits for the idle event.
    QVERIFY(!supporter->HelpForm());

    RunEventLoopUntil([supporter] { return supporter->HelpForm() != nullptr; });
    QVERIFY(supporter->HelpForm());
    QVERIFY(!TApplication::Instance()->OnIdle());

    bool done = true;
    supporter->ApplicationIdle(TApplication::Instance(), done);
    QCoreApplication::processEvents();
    QCOMPARE(window->findChildren<THelpForm *>().size(), 1);
    QCOMPARE(window->findChildren<TTechForm *>().size(), 1);
    QCOMPARE(window->findChildren<TPCIForm *>().size(), 1);
    QCOMPARE(window->findChildren<QLabel *>(QStringLiteral("HeaderLabel")).size(), 1);
    QCOMPARE(DisplayPCIEntries(window.get()).size(), 1);
    QCOMPARE(FakeCalls, 1);
}

// Right after the build, help is pending and the timer is running. Within 3 s the help appears,
// the pending flag clears and the timer stops. After Start hides the help, it stays hidden 300 ms
// later, so the delayed display happens only once.
void TestSetupSupporter::helpShownOnceAfterConstruction()
{
    auto window = MainWindowWith({QStringLiteral("&File")});
    window->show();
    TSetupSupporter *supporter = SupporterFor(window.get(), true);
    TTimerWindow *timer = supporter->findChild<TTimerWindow *>();
    supporter->CreateSupportWindows();

    THelpForm *help = supporter->HelpForm();
    QVERIFY(!help->isVisible());
    QVERIFY(supporter->HelpPending());
    QVERIFY(timer->Active());

    QTRY_VERIFY_WITH_TIMEOUT(help->isVisible(), 3000);
    QVERIFY(!supporter->HelpPending());
    QVERIFY(!timer->Active());

    help->StartButton()->click();
    QVERIFY(!help->isVisible());
    QTest::qWait(300);
    QVERIFY(!help->isVisible());
}

void TestSetupSupporter::timerRefused()
{
    auto window = MainWindowWith({QStringLiteral("&File")});
    TSetupSupporter *supporter = SupporterFor(window.get(), true);
    // Makes the supporter's timer refuse to start, through the test access helper.
    TTimerWindowTestAccess::SetRefused(supporter->findChild<TTimerWindow *>(), true);
    InstallIdleHandler(supporter);

    // Runs events until the first message box has been recorded.
    RunEventLoopUntil([this] { return !FReports.isEmpty(); });
    QCOMPARE(FReports.size(), 1);
    QCOMPARE(FReports[0].Text, QStringLiteral("Not enough timers available"));
    // Masking with 0xF0 keeps the icon bits of the flag word, which must be MB_ICONERROR.
    QCOMPARE(FReports[0].Flags & 0xF0u, MB_ICONERROR);
    QVERIFY(!TApplication::Instance()->OnIdle());
    // What was built before the refusal stays.
    QVERIFY(supporter->HelpForm() && supporter->TechForm() && supporter->PCIForm());
    QCOMPARE(supporter->HeaderLabel()->text(), QStringLiteral("RX-LINE-77(Q)/55Q Series Settings Program"));

    // 300 ms later there is still no help window shown, no second report and no second help form,
    // so the refusal is not retried.
    QTest::qWait(300);
    QVERIFY(!supporter->HelpForm()->isVisible());
    QCOMPARE(FReports.size(), 1);
    QCOMPARE(window->findChildren<THelpForm *>().size(), 1);
}

// "w" is a plain widget, "b" is a board image placed directly in the client area, and "n" is a
// board image inside a plain holder widget. Only the first board image that is a direct child of
// the client area starts. With "n" none starts, because that image is a grandchild.
void TestSetupSupporter::startButton_data()
{
    QTest::addColumn<QString>("layout"); // direct children of the client area, in order
    QTest::addColumn<int>("started"); // index of the board image that starts, -1 for none

    QTest::newRow("board image after another control") << QStringLiteral("w b b") << 1;
    QTest::newRow("first of two board images") << QStringLiteral("b b") << 0;
    QTest::newRow("no board image") << QStringLiteral("w") << -1;
    QTest::newRow("board image inside another control") << QStringLiteral("n") << -1;
}

void TestSetupSupporter::startButton()
{
    QFETCH(QString, layout);
    QFETCH(int, started);

    auto window = MainWindowWith({QStringLiteral("&File")});
    QWidget *client = window->centralWidget();
    QList<TProbeImage *> probes;
    QList<QWidget *> children;
    // Children are created in layout order, so their indices in children match the layout's
    // letters.
    for (const QString &kind : layout.split(QLatin1Char(' '))) {
        if (kind == QLatin1String("b")) {
            probes.append(new TProbeImage(client));
            children.append(probes.last());
        } else if (kind == QLatin1String("n")) {
            auto *holder = new QWidget(client);
            probes.append(new TProbeImage(holder));
            // The holder, not the probe, is recorded for "n", so indexOf for that probe gives -1
            // and its Starts must be 0.
            children.append(holder);
        } else {
            children.append(new QWidget(client));
        }
    }
    TSetupSupporter *supporter = SupporterFor(window.get(), false);
    supporter->CreateSupportWindows();
    THelpForm *help = supporter->HelpForm();
    help->show();

    help->StartButton()->click();
    QVERIFY(!help->isVisible());
    for (int i = 0; i < probes.size(); ++i)
        QCOMPARE(probes[i]->Starts, started >= 0 && children.indexOf(probes[i]) == started ? 1 : 0);
}

void TestSetupSupporter::closeButtons_data()
{
    QTest::addColumn<bool>("pci");
    QTest::addColumn<bool>("byKey");

    // Both the support window and the installed-cards window are closed once by their Close button
    // and once by Esc.
    QTest::newRow("technical support, Close") << false << false;
    QTest::newRow("technical support, Esc") << false << true;
    QTest::newRow("installed cards, Close") << true << false;
    QTest::newRow("installed cards, Esc") << true << true;
}

void TestSetupSupporter::closeButtons()
{
    QFETCH(bool, pci);
    QFETCH(bool, byKey);

    auto window = MainWindowWith({QStringLiteral("&File")});
    TSetupSupporter *supporter = SupporterFor(window.get(), true);
    supporter->CreateSupportWindows();
    // Both forms are cast to their shared base TSupportForm, because the conditional operator
    // needs a single type.
    TSupportForm *form = pci ? static_cast<TSupportForm *>(supporter->PCIForm()) : supporter->TechForm();
    QPushButton *close = pci ? supporter->PCIForm()->CloseButton() : supporter->TechForm()->CloseButton();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    if (byKey)
        QTest::keyClick(form, Qt::Key_Escape);
    else
        close->click();
    QVERIFY(!form->isVisible());
    // Closing only hides the form: it stays among the window's children and can be shown again.
    QVERIFY(window->findChildren<TSupportForm *>().contains(form));
}

QTEST_MAIN(TestSetupSupporter)
#include "tst_setupsupporter.moc"
