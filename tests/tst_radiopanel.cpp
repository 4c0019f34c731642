#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"
#include "tests/RadioPanelTestAccess.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace {

class TDerivedJumper : public TTwoJumper
{
    Q_OBJECT
public:
    using TTwoJumper::TTwoJumper;
};

// One setting as a form lays it out: a panel holding a list of two entries
// and a two- or three-pin drawing, the states of the entries declared.
struct TSettingPanel {
    QWidget Window;
    TRadioPanel *Panel = new TRadioPanel(&Window);
    QComboBox *List = new QComboBox(Panel);
    TJumperControl *Drawing;

    TSettingPanel(bool threePin, const QStringList &states)
        : Drawing(threePin ? static_cast<TJumperControl *>(new TThreeJumper(Panel)) : new TTwoJumper(Panel))
    {
        List->addItems({QStringLiteral("First"), QStringLiteral("Second")});
        List->setCurrentIndex(-1);
        Drawing->move(120, 20);
        Panel->SetEntryStates(states);
        // The form is complete: the panel finds its list and drawing.
        QCoreApplication::processEvents();
    }
};

QString ClosedFlags(const QList<TTwoJumper *> &jumpers)
{
    QString flags;
    for (const TTwoJumper *jumper : jumpers)
        flags += jumper->Closed() ? '1' : '0';
    return flags;
}

} // namespace

class TestRadioPanel : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void staysHiddenWhenItsWindowShows();
    void linesAreCopied();
    void finalAnchorsTakeEffectOnlyInPopup();
    void bevelsByNameAndRange();
    void radioRule_data();
    void radioRule();
    void enterFollowsFocusWithinOneWindow();
    void destroyedWithFocusInside();
    void pickedEntryMovesTheDrawing_data();
    void pickedEntryMovesTheDrawing();
    void clickedDrawingMovesTheList_data();
    void clickedDrawingMovesTheList();
    void choiceBeforeTheListShowsOne();
    void enteringShowsTheDrawingsEntry();
    void listAndDrawingsAreItsOwnChildren();
    void jumperNamesOfTheLinkedRings();
};

void TestRadioPanel::defaults()
{
    QWidget owner;
    TRadioPanel panel(&owner);
    QCOMPARE(panel.size(), QSize(194, 100));
    QVERIFY(panel.isHidden());
    QCOMPARE(panel.BevelOuter(), bvNone);
    QCOMPARE(panel.MemoHeight(), 58);
    QCOMPARE(panel.FinalAnchors(), TAnchors(akLeft | akTop));
    QCOMPARE(TAnchorKeeper::Anchors(&panel), TAnchors(akLeft | akTop));
    QVERIFY(!panel.RadioEnabled());
    QVERIFY(panel.Lines().isEmpty());
    QVERIFY(!panel.InPopup());
    QVERIFY(!panel.OnRadioChange() && !panel.OnActivate() && !panel.OnDeactivate());
}

void TestRadioPanel::staysHiddenWhenItsWindowShows()
{
    QWidget window;
    auto *panel = new TRadioPanel(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!panel->isVisible());
}

void TestRadioPanel::linesAreCopied()
{
    TRadioPanel panel;
    QStringList lines{"To enable user interrupts on port C, install this jumper."};
    panel.SetLines(lines);
    lines[0] = "changed";
    lines.append("added");
    QCOMPARE(panel.Lines(), QStringList{"To enable user interrupts on port C, install this jumper."});
}

void TestRadioPanel::finalAnchorsTakeEffectOnlyInPopup()
{
    const TAnchors allSides = akLeft | akTop | akRight | akBottom;
    QWidget mainWindow;
    mainWindow.resize(400, 300);
    auto *panel = new TRadioPanel(&mainWindow);
    panel->SetFinalAnchors(allSides);
    QCOMPARE(TAnchorKeeper::Anchors(panel), TAnchors(akLeft | akTop));
    mainWindow.resize(500, 400);
    QCOMPARE(panel->size(), QSize(194, 100));

    // What the popup does when it takes the panel in.
    QWidget popup;
    popup.resize(194, 209);
    panel->setParent(&popup);
    TAnchorKeeper::SetAnchors(panel, panel->FinalAnchors());
    TRadioPanelTestAccess::SetInPopup(panel, true);
    QCOMPARE(TAnchorKeeper::Anchors(panel), allSides);

    panel->SetFinalAnchors(akLeft | akBottom);
    QCOMPARE(TAnchorKeeper::Anchors(panel), TAnchors(akLeft | akBottom));
    QCOMPARE(panel->FinalAnchors(), TAnchors(akLeft | akBottom));
}

void TestRadioPanel::bevelsByNameAndRange()
{
    TRadioPanel panel;
    QVERIFY(panel.setProperty("BevelOuter", "bvLowered"));
    QVERIFY(panel.setProperty("BevelInner", "bvRaised"));
    QCOMPARE(panel.BevelOuter(), bvLowered);
    QCOMPARE(panel.BevelInner(), bvRaised);
    panel.SetBevelOuter(TBevelCut(9));
    QCOMPARE(panel.BevelOuter(), bvLowered);
}

void TestRadioPanel::radioRule_data()
{
    QTest::addColumn<bool>("radioEnabled");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("fired");

    QTest::newRow("open clicked, another closed") << true << "100" << 1 << "010" << true;
    QTest::newRow("open clicked, all open") << true << "000" << 0 << "100" << false;
    QTest::newRow("closed clicked") << true << "100" << 0 << "100" << true;
    QTest::newRow("closed clicked, another closed") << true << "101" << 0 << "100" << true;
    QTest::newRow("last clicked, two closed") << true << "110" << 2 << "001" << true;
    QTest::newRow("rule off, open clicked") << false << "100" << 1 << "110" << false;
    QTest::newRow("rule off, closed clicked") << false << "100" << 0 << "000" << false;
}

// Two-pin jumpers A, B and C join the rule; a three-pin jumper and a jumper
// of a class derived from the two-pin one stand in the same panel and keep
// their states.
void TestRadioPanel::radioRule()
{
    QFETCH(bool, radioEnabled);
    QFETCH(QString, before);
    QFETCH(int, clicked);
    QFETCH(QString, after);
    QFETCH(bool, fired);

    QWidget window;
    auto *panel = new TRadioPanel(&window);
    panel->SetRadioEnabled(radioEnabled);
    QList<TTwoJumper *> jumpers;
    QStringList log;
    for (int i = 0; i < 3; ++i) {
        auto *jumper = new TTwoJumper(panel);
        jumper->setObjectName(QString(QChar('A' + i)));
        jumper->move(40 * i, 0);
        jumper->SetClosed(before[i] == '1');
        jumper->SetOnClick([&log, jumper](QObject *sender) {
            QCOMPARE(sender, jumper);
            log << "click " + jumper->objectName() + (jumper->Closed() ? " closed" : " open");
        });
        jumpers << jumper;
    }
    auto *three = new TThreeJumper(panel);
    three->move(0, 40);
    three->SetJumperState(jsRight);
    auto *derived = new TDerivedJumper(panel);
    derived->move(60, 40);
    derived->SetClosed(true);
    panel->SetOnRadioChange([&log](QObject *sender) { log << "change " + sender->objectName(); });
    panel->show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    TTwoJumper *target = jumpers[clicked];
    QTest::mouseClick(target, Qt::LeftButton);

    QCOMPARE(ClosedFlags(jumpers), after);
    QCOMPARE(three->JumperState(), jsRight);
    QVERIFY(derived->Closed());
    // The panel reports its change before the jumper's own click handler runs,
    // and that handler sees the outcome of the rule.
    QStringList expected;
    if (fired)
        expected << "change " + target->objectName();
    expected << "click " + target->objectName() + (after[clicked] == '1' ? " closed" : " open");
    QCOMPARE(log, expected);
}

// The panel's window holds the panel (with a list inside) and a button; a
// second window stands for the main window the user clicks in between.
void TestRadioPanel::enterFollowsFocusWithinOneWindow()
{
    QWidget popup;
    auto *panel = new TRadioPanel(&popup);
    auto *list = new QLineEdit(panel);
    auto *button = new QLineEdit(&popup);
    button->move(0, 120);
    panel->show();
    QWidget other;
    auto *otherControl = new QLineEdit(&other);
    QStringList log;
    panel->SetOnEnter([&log](QObject *) { log << "enter"; });
    panel->SetOnExit([&log](QObject *) { log << "exit"; });

    // Given by the popup at its first showing, the focus enters once, though
    // it comes with the window's activation.
    popup.show();
    TRadioPanelTestAccess::TakeFirstFocus(panel);
    popup.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&popup));
    QTRY_COMPARE(QApplication::focusWidget(), panel);
    QCOMPARE(log, QStringList({"enter"}));

    // Another window, and back: the focus never left the panel's window.
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    otherControl->setFocus();
    popup.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&popup));
    QTRY_COMPARE(QApplication::focusWidget(), panel);
    QCOMPARE(log, QStringList({"enter"}));

    // Out to a control of the same window and in again.
    button->setFocus();
    list->setFocus();
    QCOMPARE(log, QStringList({"enter", "exit", "enter"}));
}

// The list gives up the focus as it is destroyed, after the panel's own
// destructor has run; a sanitized build sees any call that still reaches the
// panel then.
void TestRadioPanel::destroyedWithFocusInside()
{
    QWidget popup;
    auto *panel = new TRadioPanel(&popup);
    auto *list = new QLineEdit(panel);
    panel->show();
    popup.show();
    popup.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&popup));
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    int raised = 0;
    panel->SetOnExit([&raised](QObject *) { ++raised; });
    delete panel;
    QVERIFY(QApplication::focusWidget() != list);
    QCOMPARE(raised, 0);
}

// Whatever the declaration, an entry moves the drawing only to a state it
// can take; an entry that stands for nothing leaves it, and the choice stays
// the entry of what the drawing shows.
void TestRadioPanel::pickedEntryMovesTheDrawing_data()
{
    QTest::addColumn<bool>("threePin");
    QTest::addColumn<bool>("allowOpen");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("choice");
    const QStringList leftRight{"left", "right"};
    QTest::newRow("three-pin, second entry") << true << true << leftRight << 1 << int(jsRight) << 1;
    QTest::newRow("three-pin, first entry") << true << true << leftRight << 0 << int(jsLeft) << 0;
    QTest::newRow("three-pin, reversed") << true << true << QStringList{"right", "left"} << 0 << int(jsRight) << 0;
    QTest::newRow("two-pin, closed") << false << true << QStringList{"open", "closed"} << 1 << 1 << 1;
    QTest::newRow("names in any case, spaced") << false << true << QStringList{" Open", "CLOSED "} << 1 << 1 << 1;
    QTest::newRow("too few names") << true << true << QStringList{"left"} << 1 << int(jsLeft) << 0;
    QTest::newRow("too many names") << true << true << QStringList{"left", "right", "open"} << 1 << int(jsRight) << 1;
    QTest::newRow("unknown name") << true << true << QStringList{"left", "middle"} << 1 << int(jsLeft) << 0;
    QTest::newRow("two-pin name on three pins")
        << true << true << QStringList{"left", "closed"} << 1 << int(jsLeft) << 0;
    QTest::newRow("three-pin name on two pins") << false << true << QStringList{"open", "right"} << 1 << 0 << 0;
    QTest::newRow("open refused by the drawing")
        << true << false << QStringList{"left", "open"} << 1 << int(jsLeft) << 0;
    QTest::newRow("nothing matches") << true << true << QStringList{"up", "down"} << 1 << int(jsLeft) << 1;
    QTest::newRow("nothing declared") << true << true << QStringList() << 1 << int(jsLeft) << 1;
}

void TestRadioPanel::pickedEntryMovesTheDrawing()
{
    QFETCH(bool, threePin);
    QFETCH(bool, allowOpen);
    QFETCH(QStringList, states);
    QFETCH(int, picked);
    QFETCH(int, state);
    QFETCH(int, choice);
    TSettingPanel setting(threePin, states);
    if (threePin) {
        static_cast<TThreeJumper *>(setting.Drawing)->SetAllowOpen(allowOpen);
        setting.Drawing->SetState(jsLeft);
    }
    setting.List->setCurrentIndex(picked);
    QCOMPARE(setting.Drawing->State(), state);
    QCOMPARE(setting.Panel->Choice(), choice);
    QCOMPARE(setting.Panel->ChoiceText(), setting.List->itemText(choice));
}

// A click moves the list to the entry of the drawing's new state; a state
// no entry stands for moves on as the next click would.
void TestRadioPanel::clickedDrawingMovesTheList_data()
{
    QTest::addColumn<bool>("threePin");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("entry");
    QTest::newRow("three-pin, left to right")
        << true << QStringList{"left", "right"} << int(jsLeft) << int(jsRight) << 1;
    QTest::newRow("three-pin, open passed over")
        << true << QStringList{"left", "right"} << int(jsRight) << int(jsLeft) << 0;
    QTest::newRow("three-pin, open declared")
        << true << QStringList{"right", "open"} << int(jsRight) << int(jsOpen) << 1;
    QTest::newRow("three-pin, left passed over")
        << true << QStringList{"open", "right"} << int(jsOpen) << int(jsRight) << 1;
    QTest::newRow("two-pin, closing") << false << QStringList{"open", "closed"} << 0 << 1 << 1;
    QTest::newRow("two-pin, opening") << false << QStringList{"open", "closed"} << 1 << 0 << 0;
}

void TestRadioPanel::clickedDrawingMovesTheList()
{
    QFETCH(bool, threePin);
    QFETCH(QStringList, states);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, entry);
    TSettingPanel setting(threePin, states);
    setting.Drawing->SetState(before);
    setting.Panel->show();
    setting.Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&setting.Window));
    int clickSaw = -1;
    setting.Drawing->SetOnClick([&](QObject *) { clickSaw = setting.Drawing->State(); });
    QTest::mouseClick(setting.Drawing, Qt::LeftButton);
    QCOMPARE(setting.Drawing->State(), after);
    // The program's own handler finds list and drawing in step.
    QCOMPARE(clickSaw, after);
    QCOMPARE(setting.List->currentIndex(), entry);
}

// Before its popup first opens, the list shows no entry; the setting stands
// at the entry of the drawing's state, and says so as the drawing moves,
// also when code moves it.
void TestRadioPanel::choiceBeforeTheListShowsOne()
{
    const QMetaProperty property = TRadioPanel::staticMetaObject.property(
        TRadioPanel::staticMetaObject.indexOfProperty("ChoiceText"));
    QVERIFY(property.hasNotifySignal());
    TSettingPanel setting(true, {"right", "left"});
    auto *drawing = static_cast<TThreeJumper *>(setting.Drawing);
    // An open drawing has been moved on to a state an entry stands for.
    QCOMPARE(drawing->JumperState(), jsLeft);
    QCOMPARE(setting.List->currentIndex(), -1);
    QCOMPARE(setting.Panel->Choice(), 1);
    QCOMPARE(setting.Panel->property("ChoiceText").toString(), QStringLiteral("Second"));

    QSignalSpy changes(setting.Panel, &TRadioPanel::choiceChanged);
    drawing->SetJumperState(jsRight);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first(), QVariantList({0, QStringLiteral("First")}));
    setting.List->setItemText(0, QStringLiteral("Erste"));
    QCOMPARE(changes.size(), 2);
    QCOMPARE(setting.Panel->ChoiceText(), QStringLiteral("Erste"));
    drawing->SetJumperState(jsRight);
    QCOMPARE(changes.size(), 2);
}

// The focus entering the panel shows the drawing's entry in the list,
// before the program's own handler runs.
void TestRadioPanel::enteringShowsTheDrawingsEntry()
{
    TSettingPanel setting(false, {"open", "closed"});
    static_cast<TTwoJumper *>(setting.Drawing)->SetClosed(true);
    setting.List->setCurrentIndex(-1);
    QString seen;
    setting.Panel->SetOnEnter([&](QObject *) { seen = setting.List->currentText(); });
    setting.Panel->show();
    setting.Window.show();
    TRadioPanelTestAccess::TakeFirstFocus(setting.Panel);
    setting.Window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&setting.Window));
    QTRY_COMPARE(seen, QStringLiteral("Second"));
    QVERIFY(static_cast<TTwoJumper *>(setting.Drawing)->Closed());
}

// The setting's list is the panel's own first list, whenever it was added;
// a list inside another control of the panel belongs to that control.
void TestRadioPanel::listAndDrawingsAreItsOwnChildren()
{
    TRadioPanel panel;
    auto *group = new QWidget(&panel);
    new QComboBox(group);
    QVERIFY(!panel.List());
    auto *first = new TThreeJumper(&panel);
    auto *list = new QComboBox(&panel);
    new QComboBox(&panel);
    auto *second = new TTwoJumper(&panel);
    QCOMPARE(panel.List(), list);
    QCOMPARE(panel.Drawings(), QList<TJumperControl *>({first, second}));
    delete list;
    delete first;
    QVERIFY(panel.List() != nullptr);
    QCOMPARE(panel.Drawings(), QList<TJumperControl *>({second}));
}

// The jumpers of a setting are those of the rings linked to its panel, in
// the order they were linked; the cap's place is said for all of them.
void TestRadioPanel::jumperNamesOfTheLinkedRings()
{
    TSettingPanel setting(false, {"open", "closed"});
    TBoardImage board;
    QStringList names{"JP2", "JP1", ""};
    for (const QString &name : names) {
        auto *ring = new TBoardHighlight(&board);
        ring->SetTitle(QStringLiteral("&Interrupt Enable"));
        ring->SetJumperName(name);
        ring->SetRadioPanel(setting.Panel);
    }
    QCOMPARE(setting.Panel->JumperNames(), QStringList({"JP2", "JP1"}));
    QCOMPARE(setting.Panel->CapSentence(), QStringLiteral("JP2 and JP1: no cap"));
    delete board.findChildren<TBoardHighlight *>().first();
    QCOMPARE(setting.Panel->JumperNames(), QStringList({"JP1"}));
}

QTEST_MAIN(TestRadioPanel)
#include "tst_radiopanel.moc"
