// The card's layout and its settings kept in step, driven through the real
// main window built from its form; and the frame the library gives every
// card's window: Help > About after the Help entries, and F1.

#include "SetupCtrls/AboutBox.h"
#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/HelpForm.h"
#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"
#include "app/MainForm.h"
#include "platform/Application.h"
#include "tests/BoardHighlightTestAccess.h"
#include "tests/FormComponent.h"

#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// A fresh main window is built from its form before each slot and destroyed after it, so every
// slot starts from the stored layout.
class TestMainForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;

    // Finds a component of the form by its object name.
    template <typename T>
    T *Child(const char *name) const
    {
        return FormComponent<T>(Form.get(), name);
    }

    // Opens a ring's popup as the menu does: entered, pinned, left.
    TPopupForm *Open(const char *highlight)
    {
        // The ring is passed as both the ring and the sender of the menu click. The popup it then
        // holds is returned, and may be null if none opened.
        auto *ring = Child<TBoardHighlight>(highlight);
        TBoardHighlightTestAccess::MenuItemClick(ring, ring);
        return ring->Popup();
    }

    void PickEntry(QComboBox *box, int index)
    {
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to run
        // the handlers of a choice made by the user.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // A lit ring always has its group's popup on screen.
    void VerifyNoRingLitWithoutPopup()
    {
        // Only rings reporting Hot are checked. Each needs a visible top-level window titled like
        // the ring, with the '&' of its shortcut letter removed.
        for (auto *ring : Form->findChildren<TBoardHighlight *>()) {
            if (!ring->Hot())
                continue;
            bool shown = false;
            for (QWidget *window : QApplication::topLevelWidgets())
                shown |= window->isVisible() && window->windowTitle() == QString(ring->Title()).remove('&');
            QVERIFY2(shown, qPrintable(ring->objectName() + " is lit without its popup"));
        }
    }

    // Menu texts keep their '&', so titles are passed with it. A missing entry stops the whole run
    // through qFatal.
    QAction *Entry(const QString &title)
    {
        for (QAction *entry : Child<QMenu>("Settings1")->actions())
            if (entry->text() == title)
                return entry;
        qFatal("no entry");
    }

    // The description holds '<' and '&', so the About box must escape them, as
    // aboutBoxSaysWhatTheProgramIs checks.
    static TProgramInfo Program()
    {
        TProgramInfo program;
        program.Name = QStringLiteral("rxline-setup");
        program.DisplayName = QStringLiteral("RX-LINE Setup");
        program.Version = QStringLiteral("7.8.9");
        program.Description = QStringLiteral("Guide for <jumpers> & cards.");
        program.Copyright = QStringLiteral("Copyright 2026 the developers");
        program.Licence = QStringLiteral("All rights reserved.");
        return program;
    }

    QAction *Command(const char *name) const { return FormComponent<QAction>(Form.get(), name); }

private slots:
    void init()
    {
        Form = std::make_unique<TMainForm>();
        // The support windows are not under test here; keep them from taking the focus.
        TApplication::Instance()->SetOnIdle(nullptr);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        // Handles the events from showing the window before the slot starts.
        QCoreApplication::processEvents();
    }

    void cleanup() { Form.reset(); }

    // The rings are listed in child order, where BENHighlight comes last yet is the board's
    // First().
    void layoutAsStored()
    {
        auto *board = Child<TBoardImage>("BoardImage1");
        QStringList rings;
        for (QObject *child : board->children())
            if (auto *ring = qobject_cast<TBoardHighlight *>(child))
                rings << ring->objectName();
        QCOMPARE(rings, QStringList({"IENHighlight1", "IENHighlight2", "BENHighlight"}));
        QCOMPARE(board->First(), Child<TBoardHighlight>("BENHighlight"));
        QCOMPARE(board->OriginLeft(), 166);
        QCOMPARE(board->OriginTop(), 122);
        QCOMPARE(board->size(), QSize(600, 418));

        auto *ienPanel = Child<TRadioPanel>("IENPanel");
        auto *benPanel = Child<TRadioPanel>("BENPanel");
        QCOMPARE(Child<TBoardHighlight>("IENHighlight1")->RadioPanel(), ienPanel);
        QCOMPARE(Child<TBoardHighlight>("IENHighlight2")->RadioPanel(), ienPanel);
        QCOMPARE(Child<TBoardHighlight>("BENHighlight")->RadioPanel(), benPanel);
        QCOMPARE(Child<TBoardHighlight>("IENHighlight2")->geometry(), QRect(451, 27, 34, 26));
        QCOMPARE(Child<TBoardHighlight>("BENHighlight")->Title(), QStringLiteral("&Buffer Enabling"));
        QCOMPARE(benPanel->geometry(), QRect(285, 222, 180, 99));
        // The Buffer Enabling panel is hidden until its popup shows it, and it holds a single
        // line.
        QVERIFY(benPanel->isHidden());
        QCOMPARE(benPanel->Lines().size(), 1);

        auto *clock = Child<TThreeJumper>("ClockJumper");
        QCOMPARE(clock->JumperState(), jsLeft);
        QCOMPARE(clock->Orientation(), otRight);
        QVERIFY(clock->AllowOpen());
        QCOMPARE(clock->size(), QSize(18, 43));
        QVERIFY(!Child<TTwoJumper>("Slot8Jumper")->Closed());
        // Neither list has an entry chosen until its popup first opens, as
        // firstOpeningShowsFirstEntry shows.
        QCOMPARE(Child<QComboBox>("ClockBox")->currentIndex(), -1);
        QCOMPARE(Child<QComboBox>("Slot8Box")->currentIndex(), -1);
        QCOMPARE(Child<QComboBox>("ClockBox")->itemText(1), QStringLiteral("Always Enabled"));
    }

    void settingsMenuBetweenFileAndHelp()
    {
        QStringList titles;
        for (QAction *item : Child<QMenuBar>("MainMenu1")->actions())
            titles << item->text();
        QCOMPARE(titles, QStringList({"&File", "&Settings", "&Help"}));
        QStringList entries;
        for (QAction *entry : Child<QMenu>("Settings1")->actions())
            entries << entry->text();
        QCOMPARE(entries, QStringList({"&Interrupt Enable", "&Buffer Enabling"}));
    }

    // On first opening each list shows the entry of its drawing as stored: jsLeft gives "Software
    // Tristated" and an open two-pin jumper gives "Disabled".
    void firstOpeningShowsFirstEntry_data()
    {
        QTest::addColumn<QByteArray>("ring");
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("entry");
        QTest::newRow("buffer enabling") << QByteArray("BENHighlight") << QByteArray("ClockBox")
                                         << "Software Tristated";
        QTest::newRow("interrupt enable") << QByteArray("IENHighlight1") << QByteArray("Slot8Box") << "Disabled";
    }

    void firstOpeningShowsFirstEntry()
    {
        QFETCH(QByteArray, ring);
        QFETCH(QByteArray, box);
        QFETCH(QString, entry);
        TPopupForm *popup = Open(ring.constData());
        QVERIFY(popup);
        // The list is filled in after the popup opens, so the check polls. Opening must leave both
        // drawings as stored.
        QTRY_COMPARE(Child<QComboBox>(box.constData())->currentText(), entry);
        QCOMPARE(Child<TThreeJumper>("ClockJumper")->JumperState(), jsLeft);
        QVERIFY(!Child<TTwoJumper>("Slot8Jumper")->Closed());
    }

    void listDrivesThreePinDrawing()
    {
        Open("BENHighlight");
        auto *box = Child<QComboBox>("ClockBox");
        auto *clock = Child<TThreeJumper>("ClockJumper");
        // Entry 1 puts the cap on the right and entry 0 puts it on the left.
        PickEntry(box, 1);
        QCOMPARE(clock->JumperState(), jsRight);
        PickEntry(box, 0);
        QCOMPARE(clock->JumperState(), jsLeft);
    }

    // AllowOpen is on as stored, yet each click in the popup lands on right or left and never on
    // open, and the list follows every step.
    void threePinClicksAlternateAndNeverShowOpen()
    {
        Open("BENHighlight");
        auto *box = Child<QComboBox>("ClockBox");
        auto *clock = Child<TThreeJumper>("ClockJumper");
        QTRY_VERIFY(clock->isVisible());
        const QList<QPair<TJumperState, QString>> expected = {{jsRight, "Always Enabled"},
                                                              {jsLeft, "Software Tristated"},
                                                              {jsRight, "Always Enabled"},
                                                              {jsLeft, "Software Tristated"}};
        for (const auto &[state, entry] : expected) {
            // (9, 20) is near the middle of the 18x43 upright drawing.
            QTest::mouseClick(clock, Qt::LeftButton, {}, QPoint(9, 20));
            QCOMPARE(clock->JumperState(), state);
            QCOMPARE(box->currentText(), entry);
        }
    }

    void twoPinDrawingAndListFollowEachOther()
    {
        Open("IENHighlight1");
        auto *box = Child<QComboBox>("Slot8Box");
        auto *jumper = Child<TTwoJumper>("Slot8Jumper");
        QTRY_VERIFY(jumper->isVisible());
        // (17, 9) is the centre of the 34x18 drawing. Each click toggles the cap, and the list
        // follows; picking an entry then moves the drawing back the other way.
        QTest::mouseClick(jumper, Qt::LeftButton, {}, QPoint(17, 9));
        QVERIFY(jumper->Closed());
        QCOMPARE(box->currentText(), QStringLiteral("Enabled"));
        QTest::mouseClick(jumper, Qt::LeftButton, {}, QPoint(17, 9));
        QVERIFY(!jumper->Closed());
        QCOMPARE(box->currentText(), QStringLiteral("Disabled"));

        PickEntry(box, 1);
        QVERIFY(jumper->Closed());
        PickEntry(box, 0);
        QVERIFY(!jumper->Closed());
    }

    void enteringPanelShowsTheDrawingsEntry_data()
    {
        QTest::addColumn<QByteArray>("ring");
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("entry");
        QTest::newRow("buffer enabling") << QByteArray("BENHighlight") << QByteArray("ClockBox") << "Always Enabled";
        QTest::newRow("interrupt enable") << QByteArray("IENHighlight1") << QByteArray("Slot8Box") << "Enabled";
    }

    // Whichever way the focus comes back into the panel (from another control
    // of its popup, or with the popup activated again) the list shows the
    // entry of the drawing.
    void enteringPanelShowsTheDrawingsEntry()
    {
        QFETCH(QByteArray, ring);
        QFETCH(QByteArray, box);
        QFETCH(QString, entry);
        TPopupForm *popup = Open(ring.constData());
        auto *list = Child<QComboBox>(box.constData());
        QTRY_VERIFY(popup->isActiveWindow());
        // After this the drawing stands for entry 1, the entry each return below must show again.
        PickEntry(list, 1);

        // First return: the focus moves to another control of the popup and back to the list.
        popup->StatusMemo()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), popup->StatusMemo());
        list->setFocus();
        QCOMPARE(list->currentText(), entry);

        // Second return: another window is activated, then the popup again.
        Form->activateWindow();
        QTRY_VERIFY(Form->isActiveWindow());
        popup->activateWindow();
        QTRY_VERIFY(popup->isActiveWindow());
        QCOMPARE(list->currentText(), entry);

        // Third return: the popup is closed, opened again by hovering its ring, then activated.
        popup->close();
        TBoardHighlightTestAccess::MouseEnter(Child<TBoardHighlight>(ring.constData()), false);
        popup->activateWindow();
        QTRY_VERIFY(popup->isActiveWindow());
        QCOMPARE(list->currentText(), entry);
    }

    void interruptPanelStandsInOnePopupOnly()
    {
        auto *first = Child<TBoardHighlight>("IENHighlight1");
        auto *second = Child<TBoardHighlight>("IENHighlight2");
        // Both rings of the group are hovered, so a second popup could appear if rings did not
        // share one.
        TBoardHighlightTestAccess::MouseEnter(second, false);
        TBoardHighlightTestAccess::MouseEnter(first, false);
        int popups = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->windowTitle() == QLatin1String("Interrupt Enable"))
                ++popups;
        QCOMPARE(popups, 1);
        QVERIFY(first->Popup() || second->Popup());
        QVERIFY(!(first->Popup() && second->Popup()));
        TPopupForm *popup = first->Popup() ? first->Popup() : second->Popup();
        // The shared panel is moved into the single popup that exists.
        QCOMPARE(Child<TRadioPanel>("IENPanel")->parentWidget(), popup);
    }

    void previousAndNextSwitchBetweenThePopups()
    {
        TPopupForm *ben = Open("BENHighlight");
        QVERIFY(ben->isVisible());
        // Next goes from Buffer Enabling to the Interrupt Enable popup and hides the first one.
        // Previous comes back the same way.
        ben->NextButton()->click();
        QVERIFY(!ben->isVisible());
        auto *ring = Child<TBoardHighlight>("IENHighlight1");
        QVERIFY(ring->Popup() && ring->Popup()->isVisible());
        QCOMPARE(ring->Popup()->windowTitle(), QStringLiteral("Interrupt Enable"));
        ring->Popup()->PreviousButton()->click();
        QVERIFY(ben->isVisible());
        QVERIFY(!ring->Popup()->isVisible());
    }

    void hoveringBackAndForthLeavesNothingBehind()
    {
        // Parks the real pointer in a fixed spot on the form while the enters and leaves below are
        // simulated.
        QCursor::setPos(Form->mapToGlobal(QPoint(5, Form->height() - 5)));
        auto *ien1 = Child<TBoardHighlight>("IENHighlight1");
        auto *ien2 = Child<TBoardHighlight>("IENHighlight2");
        auto *ben = Child<TBoardHighlight>("BENHighlight");
        // Enters and leaves interleave across rings and groups, with the Buffer Enabling ring left
        // twice, and the lit-ring rule is checked twice per round. At the end no ring may stay
        // lit.
        for (int round = 0; round < 3; ++round) {
            TBoardHighlightTestAccess::MouseEnter(ien1, false);
            TBoardHighlightTestAccess::MouseEnter(ben, false);
            TBoardHighlightTestAccess::MouseLeave(ien1, false);
            VerifyNoRingLitWithoutPopup();
            TBoardHighlightTestAccess::MouseEnter(ien2, false);
            TBoardHighlightTestAccess::MouseLeave(ben, false);
            TBoardHighlightTestAccess::MouseLeave(ien2, false);
            TBoardHighlightTestAccess::MouseLeave(ben, false);
            VerifyNoRingLitWithoutPopup();
        }
        for (auto *ring : {ien1, ien2, ben})
            QVERIFY(!ring->Hot());
    }

    void menuEntryPinsHoverOpenedPopupThenCloses()
    {
        auto *ben = Child<TBoardHighlight>("BENHighlight");
        // Hovering opens the popup without pinning it. Triggering the menu entry then pins it and
        // checks the entry, and triggering it again closes the popup and clears the check.
        TBoardHighlightTestAccess::MouseEnter(ben, false);
        QVERIFY(ben->Popup() && ben->Popup()->isVisible());
        QVERIFY(!ben->Pinned());
        QAction *entry = Entry(QStringLiteral("&Buffer Enabling"));
        entry->trigger();
        QVERIFY(ben->Pinned());
        QVERIFY(entry->isChecked());
        QVERIFY(ben->Popup()->isVisible());
        entry->trigger();
        QVERIFY(!ben->Popup()->isVisible());
        QVERIFY(!entry->isChecked());
        VerifyNoRingLitWithoutPopup();
    }

    void closeBoxOnPinnedPopupResetsRingsAndEntry()
    {
        // A popup opened from the menu is pinned and its entry is checked. Its close box must
        // clear the check and unlight both rings of the group.
        TPopupForm *popup = Open("IENHighlight2");
        QAction *entry = Entry(QStringLiteral("&Interrupt Enable"));
        QVERIFY(entry->isChecked());
        popup->close();
        QVERIFY(!popup->isVisible());
        QVERIFY(!entry->isChecked());
        QVERIFY(!Child<TBoardHighlight>("IENHighlight1")->Hot());
        QVERIFY(!Child<TBoardHighlight>("IENHighlight2")->Hot());
        // and it opens again, from the other ring of the group
        TBoardHighlightTestAccess::MouseEnter(Child<TBoardHighlight>("IENHighlight1"), false);
        QVERIFY(popup->isVisible());
    }

    void startMessageOpensBufferEnablingPinned()
    {
        // The start event sent to the board opens Buffer Enabling already pinned, just as the menu
        // does.
        QEvent start(TBoardImage::StartGuideEvent);
        QCoreApplication::sendEvent(Child<TBoardImage>("BoardImage1"), &start);
        auto *ring = Child<TBoardHighlight>("BENHighlight");
        QVERIFY(ring->Popup() && ring->Popup()->isVisible());
        QVERIFY(ring->Pinned());
    }

    // The entries a mouse user knows keep their place, caption and look (no
    // shortcut beside them); About follows them, usable once the program is
    // known.
    void helpMenuEndsWithAbout()
    {
        const QList<QAction *> entries = FormComponent<QMenu>(Form.get(), "Help1")->actions();
        // Two help entries, a separator and About, in that order.
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries[0]->objectName(), QStringLiteral("Howtousethisprogram1"));
        QCOMPARE(entries[0]->text(), QStringLiteral("H&ow to use this program"));
        QCOMPARE(entries[1]->objectName(), QStringLiteral("TechnicalSupport1"));
        QCOMPARE(entries[1]->text(), QStringLiteral("&Technical Support"));
        QVERIFY(entries[0]->shortcut().isEmpty() && entries[1]->shortcut().isEmpty());
        QVERIFY(entries[2]->isSeparator());
        QCOMPARE(entries[3]->objectName(), QStringLiteral("About1"));
        // About stays disabled until SetProgram supplies a program, and its caption is then built
        // from the display name.
        QVERIFY(!entries[3]->isEnabled());

        Form->SetProgram(Program());
        QCOMPARE(entries[3]->text(), QStringLiteral("&About RX-LINE Setup"));
        QVERIFY(entries[3]->isEnabled());
    }

    void aboutBoxSaysWhatTheProgramIs()
    {
        Form->SetProgram(Program());
        Command("About1")->trigger();
        TAboutBox *box = Form->AboutBox();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->windowTitle(), QStringLiteral("About RX-LINE Setup"));
        QCOMPARE(box->accessibleName(), box->windowTitle());
        // The description is expected in escaped form, with &lt;, &gt; and &amp;, which shows the
        // box's text is treated as rich text.
        for (const char *shown : {"RX-LINE Setup", "Version 7.8.9", "Guide for &lt;jumpers&gt; &amp; cards.",
                                  "Copyright 2026 the developers", "All rights reserved."})
            QVERIFY2(box->text().contains(QLatin1String(shown)), shown);

        // Escape hides the box, and triggering About again shows the same box object rather than a
        // new one.
        QTest::keyClick(box, Qt::Key_Escape);
        QTRY_VERIFY(!box->isVisible());
        // Shown again, it is the same box.
        Command("About1")->trigger();
        QCOMPARE(Form->AboutBox(), box);
        QTRY_VERIFY(box->isVisible());
        box->close();
    }

    void f1ShowsTheHelpWindow()
    {
        // init removed the idle handler, so the support windows are created here and the slot
        // waits until help is no longer pending.
        Form->SetSup->CreateSupportWindows();
        QTRY_VERIFY(!Form->SetSup->HelpPending());
        // The help window is hidden and the main window activated, so F1 reaches the form and its
        // effect can be seen.
        Form->SetSup->HelpForm()->hide();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QTest::keyClick(Form.get(), Qt::Key_F1);
        QTRY_VERIFY(Form->SetSup->HelpForm()->isVisible());
    }
};

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
