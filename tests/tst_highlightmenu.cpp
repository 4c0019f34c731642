/*
 * Tests how board highlight rings tie into a window's menu bar. At first paint, a ring's kind adds
 * a category in a fixed order, and its title adds one checkable entry per group, named with the
 * smallest free object name. Choosing an entry toggles the group's popup between open-and-pinned
 * and closed. The popup's Next and Previous buttons walk the category's items with wrap-around,
 * reaching items that other code added. Further cases cover a board without a menu, which group
 * may hold a radio panel, and the start message that opens the First ring.
 */
#include "tests/BoardFixture.h"
#include "tests/BoardHighlightTestAccess.h"

#include "SetupCtrls/board/HighlightMenu_p.h"
#include "tests/HighlightMenuTestAccess.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

namespace {

// Captions keep their & mnemonics and are matched against action texts as they stand.
const QString Settings = QStringLiteral("&Settings");
const QString InterruptEnable = QStringLiteral("&Interrupt Enable");
const QString BufferEnabling = QStringLiteral("&Buffer Enabling");

// Action texts in menu order, for comparing whole lists at once.
QStringList Captions(const QList<QAction *> &items)
{
    QStringList captions;
    for (const QAction *item : items)
        captions << item->text();
    return captions;
}

// An entry or walk that opens a ring must also pin it, so both are checked together.
bool OpenAndPinned(const TBoardHighlight *highlight)
{
    return IsOpen(highlight) && highlight->Pinned();
}

} // namespace

class TestHighlightMenu : public QObject
{
    Q_OBJECT

private slots:
    // Moves the cursor to BoardFixture::Away after each test so no ring starts the next one under
    // the cursor.
    void cleanup() { QCursor::setPos(BoardFixture::Away); }

    void categoriesKeepTheirOrder_data()
    {
        // Rows give the existing top-level menu, the kinds of rings in the order they first paint,
        // and the captions that result. Categories fall in the order Settings, Calibration,
        // Options, all before Help, whatever the paint order. Without Help they go at the end, and
        // two rings of one kind share one category.
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QList<int>>("paintOrder");
        QTest::addColumn<QStringList>("expected");
        const QStringList fileHelp{QStringLiteral("&File"), QStringLiteral("&Help")};
        QTest::newRow("options before help")
            << fileHelp << QList<int>{htOptions} << QStringList{"&File", "&Options", "&Help"};
        QTest::newRow("settings before options")
            << fileHelp << QList<int>{htOptions, htSettings} << QStringList{"&File", "&Settings", "&Options", "&Help"};
        QTest::newRow("calibration between settings and options")
            << fileHelp << QList<int>{htOptions, htSettings, htCalibration}
            << QStringList{"&File", "&Settings", "&Calibration", "&Options", "&Help"};
        QTest::newRow("appended without help")
            << QStringList{QStringLiteral("&File")} << QList<int>{htCalibration, htSettings}
            << QStringList{"&File", "&Settings", "&Calibration"};
        QTest::newRow("one category per kind")
            << fileHelp << QList<int>{htSettings, htSettings} << QStringList{"&File", "&Settings", "&Help"};
    }

    void categoriesKeepTheirOrder()
    {
        QFETCH(QStringList, menu);
        QFETCH(QList<int>, paintOrder);
        QFETCH(QStringList, expected);
        BoardFixture fixture(menu);
        // Titles Ring 0, Ring 1 and so on are all different, so only the kinds decide the
        // categories.
        for (int i = 0; i < paintOrder.size(); ++i)
            FirstPaint(fixture.AddHighlight(QStringLiteral("Ring %1").arg(i), THighlightType(paintOrder[i])));
        QCOMPARE(fixture.TopLevelCaptions(), expected);
    }

    void itemsTakeTheSmallestFreeName_data()
    {
        // Names already in the window count as taken. The category takes Settings with the lowest
        // free number, and the entry takes its title's letters with the lowest free number.
        // "&Interrupt Enable" gives InterruptEnable1, or InterruptEnable2 once that is taken, and
        // "&1-2", having no letters, gives MenuItem1. In the third row Settings1 is free again, so
        // the category takes it.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("categoryName");
        QTest::addColumn<QString>("entryName");
        QTest::newRow("card layout") << InterruptEnable << QStringList() << "Settings1"
                                     << "InterruptEnable1";
        QTest::newRow("Settings1 taken") << InterruptEnable << QStringList{"Settings1"} << "Settings2"
                                         << "InterruptEnable1";
        QTest::newRow("entry name taken")
            << InterruptEnable << QStringList{"InterruptEnable1", "Settings2"} << "Settings1"
            << "InterruptEnable2";
        QTest::newRow("title without letters") << "&1-2" << QStringList() << "Settings1"
                                               << "MenuItem1";
    }

    void itemsTakeTheSmallestFreeName()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, taken);
        QFETCH(QString, categoryName);
        QFETCH(QString, entryName);
        BoardFixture fixture;
        for (const QString &name : taken)
            (new QObject(fixture.Window.centralWidget()))->setObjectName(name);
        FirstPaint(fixture.AddHighlight(title));

        QMenu *category = fixture.Category(Settings);
        QVERIFY(category);
        QCOMPARE(category->objectName(), categoryName);
        // Category and entry are both parented to the window rather than to their menu; the entry
        // starts checkable, unchecked and captioned with the title as given.
        QCOMPARE(category->parent(), &fixture.Window);
        QCOMPARE(category->actions().size(), 1);
        QAction *entry = category->actions().first();
        QCOMPARE(entry->objectName(), entryName);
        QCOMPARE(entry->text(), title);
        QCOMPARE(entry->parent(), &fixture.Window);
        QVERIFY(entry->isCheckable());
        QVERIFY(!entry->isChecked());
    }

    // Entries follow the first paints; a group's entry is made once, by the
    // member that paints first.
    void oneEntryPerGroupInPaintOrder()
    {
        BoardFixture fixture;
        // ien1 and ien2 share a title and so form one group; ien2 paints first, so the group's one
        // entry binds to it rather than to the ring added first, while ien1 still gets the board's
        // menu as host.
        TBoardHighlight *ien1 = fixture.AddHighlight(InterruptEnable);
        TBoardHighlight *ben = fixture.AddHighlight(BufferEnabling);
        TBoardHighlight *ien2 = fixture.AddHighlight(InterruptEnable);
        FirstPaint(ien2);
        FirstPaint(ben);
        FirstPaint(ien1);
        const QList<QAction *> entries = fixture.Category(Settings)->actions();
        QCOMPARE(Captions(entries), (QStringList{InterruptEnable, BufferEnabling}));
        QCOMPARE(THighlightMenuTestAccess::BoundHighlight(entries[0]), ien2);
        QCOMPARE(THighlightMenuTestAccess::BoundHighlight(entries[1]), ben);
        QCOMPARE(ien1->HostMenu(), fixture.Menu);
    }

    void emptyTitleMakesTheCategoryOnly()
    {
        BoardFixture fixture;
        // With no title the category is still made but holds no entry; Next on the popup then
        // leaves the ring open and pinned.
        TBoardHighlight *untitled = fixture.AddHighlight(QString());
        QVERIFY(fixture.Show());
        QMenu *category = fixture.Category(Settings);
        QVERIFY(category);
        QVERIFY(category->actions().isEmpty());

        TBoardHighlightTestAccess::MouseEnter(untitled, false);
        TBoardHighlightTestAccess::Click(untitled);
        QTest::mouseClick(untitled->Popup()->NextButton(), Qt::LeftButton);
        QVERIFY(OpenAndPinned(untitled));
    }

    // The entry toggles the group's popup between open-and-pinned and
    // closed, whichever member of the group owns the popup.
    void choosingTheEntryToggles_data()
    {
        QTest::addColumn<bool>("otherMemberOwnsPopup");
        QTest::newRow("entry's own ring owns the popup") << false;
        QTest::newRow("fellow member owns the popup") << true;
    }

    void choosingTheEntryToggles()
    {
        QFETCH(bool, otherMemberOwnsPopup);
        BoardFixture fixture;
        TBoardHighlight *ien1 = fixture.AddHighlight(InterruptEnable);
        // ien2 sits at (100, 10), clear of ien1. In the second row, entering ien2 makes its popup,
        // which is then closed, so ien2 owns the group's popup while the entry stays bound to
        // ien1.
        TBoardHighlight *ien2 = fixture.AddHighlight(InterruptEnable, htSettings, QPoint(100, 10));
        QVERIFY(fixture.Show());
        if (otherMemberOwnsPopup) {
            TBoardHighlightTestAccess::MouseEnter(ien2, false);
            ien2->Popup()->close();
        }
        TBoardHighlight *owner = otherMemberOwnsPopup ? ien2 : ien1;
        QAction *entry = fixture.Category(Settings)->actions().first();
        QCOMPARE(THighlightMenuTestAccess::BoundHighlight(entry), ien1);

        // The first trigger opens the owner's popup pinned, checks the entry and makes the popup
        // active; ien1 has no popup of its own when ien2 owns it. The second trigger hides it,
        // unchecks the entry and leaves neither ring hot.
        entry->trigger();
        QVERIFY(OpenAndPinned(owner));
        QVERIFY(entry->isChecked());
        QVERIFY(WaitActive(owner->Popup()));
        QCOMPARE(ien1->Popup() != nullptr, !otherMemberOwnsPopup);

        entry->trigger();
        QVERIFY(owner->Popup()->isHidden());
        QVERIFY(!entry->isChecked());
        QVERIFY(!ien1->Hot());
        QVERIFY(!ien2->Hot());
    }

    void walkWrapsWithinTheCategory_data()
    {
        // Indexes count from 0 over rings A, B, C: Next from 2 wraps to 0, Previous from 0 wraps
        // to 2, and a lone ring's Next reopens itself.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("to");
        QTest::newRow("next from C opens A") << 3 << 2 << "NextButton" << 0;
        QTest::newRow("previous from A opens C") << 3 << 0 << "PreviousButton" << 2;
        QTest::newRow("previous from B opens A") << 3 << 1 << "PreviousButton" << 0;
        QTest::newRow("next from A opens B") << 3 << 0 << "NextButton" << 1;
        QTest::newRow("single entry opens itself again") << 1 << 0 << "NextButton" << 0;
    }

    void walkWrapsWithinTheCategory()
    {
        QFETCH(int, count);
        QFETCH(int, from);
        QFETCH(QString, button);
        QFETCH(int, to);
        BoardFixture fixture;
        QList<TBoardHighlight *> rings;
        // Titles &A, &B, &C at x 10, 80 and 150 in Settings; &Zero is in the Calibration category,
        // and its popup staying null shows the walk never leaves Settings.
        for (int i = 0; i < count; ++i)
            rings << fixture.AddHighlight(QStringLiteral("&%1").arg(QChar('A' + i)), htSettings,
                                          QPoint(10 + 70 * i, 10));
        TBoardHighlight *calibration = fixture.AddHighlight(QStringLiteral("&Zero"), htCalibration, QPoint(10, 100));
        QVERIFY(fixture.Show());
        const QList<QAction *> entries = fixture.Category(Settings)->actions();
        entries[from]->trigger();
        QVERIFY(OpenAndPinned(rings[from]));

        // The button is found by object name; afterwards only the target ring may be open and
        // pinned and only its entry checked.
        QTest::mouseClick(rings[from]->Popup()->findChild<QPushButton *>(button), Qt::LeftButton);
        QVERIFY(OpenAndPinned(rings[to]));
        QVERIFY(entries[to]->isChecked());
        for (int i = 0; i < count; ++i)
            if (i != to) {
                QVERIFY(!IsOpen(rings[i]));
                QVERIFY(!entries[i]->isChecked());
            }
        QCOMPARE(calibration->Popup(), nullptr);
    }

    // An item some other part of the program put into the category is
    // chosen as the menu would choose it; without a handler nothing opens.
    void walkOntoAnItemMadeElsewhere_data()
    {
        QTest::addColumn<bool>("withHandler");
        QTest::newRow("with a handler") << true;
        QTest::newRow("without a handler") << false;
    }

    void walkOntoAnItemMadeElsewhere()
    {
        QFETCH(bool, withHandler);
        BoardFixture fixture;
        TBoardHighlight *ring = fixture.AddHighlight(InterruptEnable);
        QVERIFY(fixture.Show());
        QMenu *category = fixture.Category(Settings);
        // The separator and &Defaults come after the ring's entry, so Next passes the separator
        // and reaches &Defaults, whose handler runs once when present; either way the ring's popup
        // closes.
        category->addSeparator();
        QAction *foreign = category->addAction(QStringLiteral("&Defaults"));
        int chosen = 0;
        if (withHandler)
            connect(foreign, &QAction::triggered, this, [&chosen] { ++chosen; });
        category->actions().first()->trigger();
        QVERIFY(OpenAndPinned(ring));

        QTest::mouseClick(ring->Popup()->NextButton(), Qt::LeftButton);
        QVERIFY(!IsOpen(ring));
        QCOMPARE(chosen, withHandler ? 1 : 0);
    }

    void withoutMenuOnlyDoneActs()
    {
        BoardFixture fixture;
        // The menu is removed before the ring is added, so the ring has no host menu and no
        // category exists; Next and Previous then leave the popup open and pinned, and only Done
        // closes it.
        fixture.Board->SetMenu(nullptr);
        TBoardHighlight *ring = fixture.AddHighlight(InterruptEnable);
        QVERIFY(fixture.Show());
        QCOMPARE(ring->HostMenu(), nullptr);
        QCOMPARE(fixture.Category(Settings), nullptr);
        TBoardHighlightTestAccess::MouseEnter(ring, false);
        TBoardHighlightTestAccess::Click(ring);
        QTest::mouseClick(ring->Popup()->NextButton(), Qt::LeftButton);
        QTest::mouseClick(ring->Popup()->PreviousButton(), Qt::LeftButton);
        QVERIFY(OpenAndPinned(ring));
        QTest::mouseClick(ring->Popup()->DoneButton(), Qt::LeftButton);
        QVERIFY(!IsOpen(ring));
    }

    // IEN1 holds IENPanel, BEN holds BENPanel.
    void radioPanelBelongsToOneGroup_data()
    {
        // Rows name the ring given a panel, whether it is offered IENPanel or nothing, and which
        // panel it holds afterwards. A ring with IEN's title but another kind (IENRED) is refused,
        // and so is BEN, which keeps BENPanel. A fellow IEN member is accepted, and so is a ring
        // with no parent, even though its title is BufferEnabling.
        QTest::addColumn<QString>("assignee");
        QTest::addColumn<bool>("toIenPanel");
        QTest::addColumn<QString>("result"); // "ien", "ben" or "none"
        QTest::newRow("other group refused") << "BEN" << true << "ben";
        QTest::newRow("same title, other kind refused") << "IENRED" << true << "none";
        QTest::newRow("fellow member accepted") << "IEN2" << true << "ien";
        QTest::newRow("no panel clears") << "BEN" << false << "none";
        QTest::newRow("ring without parent accepted") << "ORPHAN" << true << "ien";
    }

    void radioPanelBelongsToOneGroup()
    {
        QFETCH(QString, assignee);
        QFETCH(bool, toIenPanel);
        QFETCH(QString, result);
        BoardFixture fixture;
        TRadioPanel *ienPanel = fixture.AddPanel(QRect(494, 231, 224, 70));
        TRadioPanel *benPanel = fixture.AddPanel(QRect(285, 222, 180, 99));
        // Each panel first goes to a ring of its own group, so IEN holds IENPanel and BEN holds
        // BENPanel before the row's ring asks.
        fixture.AddHighlight(InterruptEnable)->SetRadioPanel(ienPanel);
        TBoardHighlight *ben = fixture.AddHighlight(BufferEnabling);
        ben->SetRadioPanel(benPanel);
        // orphan is a stack object with no parent, so it belongs to no group on the board.
        TBoardHighlight orphan;
        orphan.SetTitle(BufferEnabling);
        const QMap<QString, TBoardHighlight *> rings{
            {QStringLiteral("BEN"), ben},
            {QStringLiteral("IENRED"), fixture.AddHighlight(InterruptEnable, htCalibration)},
            {QStringLiteral("IEN2"), fixture.AddHighlight(InterruptEnable)},
            {QStringLiteral("ORPHAN"), &orphan},
        };
        const QMap<QString, TRadioPanel *> panels{
            {QStringLiteral("ien"), ienPanel}, {QStringLiteral("ben"), benPanel}, {QStringLiteral("none"), nullptr}};
        TBoardHighlight *ring = rings.value(assignee);
        ring->SetRadioPanel(toIenPanel ? ienPanel : nullptr);
        QCOMPARE(ring->RadioPanel(), panels.value(result));
    }

    // The tour's start message makes the First ring enter, click and leave:
    // its popup stays open, pinned, and its entry is checked.
    void startMessageOpensFirstPinned()
    {
        BoardFixture fixture;
        fixture.AddHighlight(InterruptEnable);
        TBoardHighlight *ben = fixture.AddHighlight(BufferEnabling, htSettings, QPoint(100, 10));
        // SetFirst picks ben, not the ring added first; sendEvent delivers the start message
        // synchronously, so its effect is complete when the call returns.
        fixture.Board->SetFirst(ben);
        QVERIFY(fixture.Show());
        QEvent start(TBoardImage::StartGuideEvent);
        QCoreApplication::sendEvent(fixture.Board, &start);
        QVERIFY(OpenAndPinned(ben));
        // CloseOnLeave being false is what keeps the popup open after the ring's simulated leave;
        // ben's entry is the second in Settings.
        QVERIFY(!ben->Popup()->CloseOnLeave());
        QVERIFY(fixture.Category(Settings)->actions().at(1)->isChecked());
        // Openness is checked again once the popup is active, so activation must not close it.
        QVERIFY(WaitActive(ben->Popup()));
        QVERIFY(IsOpen(ben));
    }
};

QTEST_MAIN(TestHighlightMenu)
#include "tst_highlightmenu.moc"
