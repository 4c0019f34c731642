/*
 * Checks how the popup opened by a board ring is built, placed, laid out, kept and closed, using
 * BoardFixture to make a window, board, rings and radio panels, and TBoardHighlightTestAccess to
 * send the ring's enter, leave and click handlers directly. Most tests hover a ring, take the
 * popup from TBoardHighlight::Popup, then compare its frame, child geometry, focus or visibility
 * with fixed numbers. Several rings with the same title form a group that shares the one popup
 * built by the first ring hovered. The cleanup slot returns the pointer to BoardFixture::Away
 * after every test so one test's pointer position cannot reach the next.
 */
#include "tests/BoardFixture.h"
#include "tests/BoardHighlightTestAccess.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

namespace {

const QString InterruptEnable = QStringLiteral("&Interrupt Enable");

// Counts the close requests a window receives.
class CloseCounter : public QObject
{
public:
    // The filter is installed on the window it watches, so the counter must not outlive that
    // window.
    explicit CloseCounter(QWidget *window) { window->installEventFilter(this); }
    int Closes = 0;

protected:
    // Returning false lets the close go on as usual, so counting never changes what the popup
    // does.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            ++Closes;
        return false;
    }
};

// Shows the fixture's window and hovers Ring: its popup once exposed, or null.
TPopupForm *ShowAndHover(BoardFixture &fixture, TBoardHighlight *ring)
{
    // Null when the window fails to show, so callers can QVERIFY the result and stop there.
    if (!fixture.Show())
        return nullptr;
    TBoardHighlightTestAccess::MouseEnter(ring, false);
    TPopupForm *popup = ring->Popup();
    // Null also when the ring built no popup or the popup never got exposed.
    return popup && QTest::qWaitForWindowExposed(popup) ? popup : nullptr;
}

// The screen that the placement tests clamp against; they assume the popup lands on the primary
// screen.
QRect Screen()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

class TestPopupForm : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test, so a pointer left over a ring or popup cannot trigger enter or leave
    // handling in the next one.
    void cleanup() { QCursor::setPos(BoardFixture::Away); }

    void popupWithoutPanelOpensBelowTheBoard()
    {
        BoardFixture fixture;
        TBoardHighlight *highlight = fixture.AddHighlight(InterruptEnable);
        QVERIFY(fixture.ShowMaximised());
        TBoardHighlightTestAccess::MouseEnter(highlight, false);

        TPopupForm *popup = highlight->Popup();
        QVERIFY(popup);
        QVERIFY(WaitActive(popup));
        // With no panel the frame is 194 wide, the least outer width, and 141 tall, and its top is
        // the sum 50 + 200 + 38 = 288 given in the expected rectangle.
        QCOMPARE(popup->frameGeometry(), QRect(100, 50 + 200 + 38, 194, 141));
        // The laid-out size is also the least size, so the user cannot shrink the popup below it.
        QCOMPARE(popup->minimumSize(), popup->size());
        QCOMPARE(popup->windowTitle(), QStringLiteral("Interrupt Enable"));
        QCOMPARE(popup->Tag(), int(htSettings));
        QCOMPARE(popup->parent(), highlight);
        QCOMPARE(popup->Highlight(), highlight);
        QVERIFY(popup->isWindow());
        QVERIFY(popup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(popup->windowType(), Qt::Tool);
        QCOMPARE(popup->StatusMemo()->height(), 58);
        QVERIFY(popup->StatusMemo()->toPlainText().isEmpty());
        // The Done button takes the focus when no panel is moved in.
        QCOMPARE(QApplication::focusWidget(), popup->DoneButton());
        QVERIFY(!highlight->Pinned());
    }

    void controlsStandAtTheBottom()
    {
        BoardFixture fixture;
        TBoardHighlight *highlight = fixture.AddHighlight(InterruptEnable);
        TBoardHighlightTestAccess::MouseEnter(highlight, false);
        TPopupForm *popup = highlight->Popup();
        // Client width and height; every control below is placed from these, so the rows hold for
        // any popup size.
        const int cw = popup->width();
        const int ch = popup->height();
        // From the bottom up: status bar 19 high at ch - 19; the three buttons 25 high at ch - 44,
        // ending on the status bar; the memo 58 high ending at ch - 50, six pixels above the
        // buttons. With ch = 141 the memo spans 33 to 91.
        const struct {
            const char *Name;
            QRect Bounds;
            const char *Caption;
        } controls[] = {
            {"PopupStatus", QRect(0, ch - 19, cw, 19), nullptr},
            {"PreviousButton", QRect(6, ch - 44, 58, 25), "Previous"},
            {"NextButton", QRect((cw - 58) / 2, ch - 44, 58, 25), "Next"},
            {"DoneButton", QRect(cw - 64, ch - 44, 58, 25), "Done"},
            {"StatusMemo", QRect(6, ch - 50 - 58, cw - 12, 58), nullptr},
        };
        for (const auto &control : controls) {
            auto *widget = popup->findChild<QWidget *>(QLatin1String(control.Name));
            QVERIFY2(widget, control.Name);
            QCOMPARE(widget->geometry(), control.Bounds);
            // Only the three buttons carry a caption; the status bar and memo rows hold nullptr
            // and skip the text check.
            if (control.Caption)
                QCOMPARE(static_cast<QPushButton *>(widget)->text(), QLatin1String(control.Caption));
        }
        QVERIFY(popup->StatusMemo()->isReadOnly());
        QCOMPARE(popup->StatusMemo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // Next keeps its centre at the same fraction of the width.
    void resizingStretchesStatusAndMemo()
    {
        BoardFixture fixture;
        TBoardHighlight *highlight = fixture.AddHighlight(InterruptEnable);
        TPopupForm *popup = ShowAndHover(fixture, highlight);
        QVERIFY(popup);
        // Taken before the resize so the new positions can be derived from the old ones.
        const QSize before = popup->size();
        const QRect next = popup->NextButton()->geometry();
        const QRect memo = popup->StatusMemo()->geometry();
        popup->resize(before + QSize(40, 30));
        const int cw = popup->width();
        const int ch = popup->height();
        // QTRY because the layout may be applied after the resize event is handled.
        QTRY_COMPARE(popup->PopupStatus()->geometry(), QRect(0, ch - 19, cw, 19));
        QCOMPARE(popup->PreviousButton()->geometry(), QRect(6, ch - 44, 58, 25));
        QCOMPARE(popup->DoneButton()->geometry(), QRect(cw - 64, ch - 44, 58, 25));
        // next.x() + 29 is the centre of the 58-wide button. For example, x 61 in a width of 180
        // gives 0.5; widened by 40 to 220 the button should stand at qRound(110 - 29) = 81.
        const double centre = (next.x() + 29.0) / before.width();
        QCOMPARE(popup->NextButton()->geometry(), QRect(qRound(centre * cw - 29), ch - 44, 58, 25));
        // The memo keeps its top-left corner and takes all of the added 40 by 30.
        QCOMPARE(popup->StatusMemo()->geometry(), memo.adjusted(0, 0, 40, 30));
    }

    // 180 x 99 with a memo of 58 asks for a 180 x 208 client area, which is
    // then widened to the least outer width of 194.
    void panelMovesIntoThePopup_data()
    {
        // Anchors the panel gets once it sits inside the popup; the right anchor decides whether
        // it follows the widening to 194.
        QTest::addColumn<unsigned>("finalAnchors");
        QTest::addColumn<bool>("panelStretches");
        QTest::newRow("left and top keep the width") << unsigned(akLeft | akTop) << false;
        QTest::newRow("right anchor follows the widening") << unsigned(akLeft | akTop | akRight) << true;
    }

    void panelMovesIntoThePopup()
    {
        QFETCH(unsigned, finalAnchors);
        QFETCH(bool, panelStretches);
        BoardFixture fixture;
        TBoardHighlight *highlight = fixture.AddHighlight(InterruptEnable);
        TRadioPanel *panel = fixture.AddPanel(QRect(285, 222, 180, 99),
                                              {QStringLiteral("First line"), QStringLiteral("Second line")});
        panel->SetFinalAnchors(finalAnchors);
        highlight->SetRadioPanel(panel);
        QVERIFY(fixture.ShowMaximised());
        TBoardHighlightTestAccess::MouseEnter(highlight, false);

        TPopupForm *popup = highlight->Popup();
        QVERIFY(WaitActive(popup));
        // 208 = 99 for the panel, 1 pixel gap, 58 for the memo, then 50 below it for buttons and
        // status bar, so the memo starts at y 100.
        QCOMPARE(popup->height(), 208);
        QCOMPARE(popup->frameGeometry().width(), 194);
        // The frame opens exactly at the panel's laid-out rectangle, 285, 222.
        QCOMPARE(popup->frameGeometry().topLeft(), QPoint(285, 222));
        // The panel is reparented into the popup, not copied, so the fixture's pointer now reaches
        // the popup's child.
        QCOMPARE(panel->parentWidget(), popup);
        QVERIFY(panel->isVisible());
        QVERIFY(panel->InPopup());
        QCOMPARE(TAnchorKeeper::Anchors(panel), finalAnchors);
        QCOMPARE(panel->geometry(), QRect(0, 0, panelStretches ? popup->width() : 180, 99));
        QCOMPARE(popup->StatusMemo()->geometry(), QRect(6, 100, popup->width() - 12, 58));
        // The panel's lines become the memo text, one per line.
        QCOMPARE(popup->StatusMemo()->toPlainText(), QStringLiteral("First line\nSecond line"));
        QCOMPARE(popup->DoneButton()->x(), popup->width() - 64);
        // With a panel present it, not the Done button, takes the focus.
        QCOMPARE(QApplication::focusWidget(), panel);
    }

    void popupFollowsTheBoardImageMove()
    {
        BoardFixture fixture;
        fixture.Board->SetCenterOnForm(true);
        TBoardHighlight *highlight = fixture.AddHighlight(InterruptEnable);
        highlight->SetRadioPanel(fixture.AddPanel(QRect(285, 222, 180, 99)));
        QVERIFY(fixture.ShowMaximised());
        // How far centring moved the board from where it is laid out at 100, 50; the test only
        // means something if that is not zero.
        const QPoint moved = fixture.Board->pos() - QPoint(100, 50);
        QVERIFY(moved != QPoint());
        TBoardHighlightTestAccess::MouseEnter(highlight, false);
        // The popup is shifted by the same amount as the board.
        QCOMPARE(highlight->Popup()->pos(), QPoint(285, 222) + moved);
    }

    void popupKeptOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("laidOut");
        // A coordinate of -1 means the frame's matching far edge must meet the screen's far edge
        // instead of a fixed value.
        QTest::addColumn<QPoint>("expected"); // -1: against the far edge
        QTest::newRow("left of the screen") << QPoint(-12, 100) << QPoint(0, 100);
        QTest::newRow("past the right edge") << QPoint(700, 100) << QPoint(-1, 100);
        QTest::newRow("above the screen") << QPoint(50, -30) << QPoint(50, 0);
        QTest::newRow("past the bottom edge") << QPoint(50, 700) << QPoint(50, -1);
    }

    void popupKeptOnTheScreen()
    {
        QFETCH(QPoint, laidOut);
        QFETCH(QPoint, expected);
        BoardFixture fixture;
        TBoardHighlight *highlight = fixture.AddHighlight(InterruptEnable);
        highlight->SetRadioPanel(fixture.AddPanel(QRect(laidOut, QSize(180, 99))));
        QVERIFY(fixture.ShowMaximised());
        TBoardHighlightTestAccess::MouseEnter(highlight, false);
        TPopupForm *popup = highlight->Popup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        const QRect frame = popup->frameGeometry();
        const QRect screen = Screen();
        // For the row past the right edge the frame's right() must equal the screen's right(); for
        // the row left of the screen, x -12 becomes 0.
        QCOMPARE(expected.x() < 0 ? frame.right() : frame.left(), expected.x() < 0 ? screen.right() : expected.x());
        QCOMPARE(expected.y() < 0 ? frame.bottom() : frame.top(), expected.y() < 0 ? screen.bottom() : expected.y());
    }

    // Wherever the restored window stands, a popup built there stands from
    // its ring as it does in the maximised window, and follows the window.
    void popupStandsBesideItsRing_data()
    {
        QTest::addColumn<QPoint>("windowAt");
        QTest::newRow("top left") << QPoint(0, 0);
        QTest::newRow("right and down") << QPoint(150, 120);
        QTest::newRow("partly off the left") << QPoint(-60, 40);
    }

    void popupStandsBesideItsRing()
    {
        QFETCH(QPoint, windowAt);
        // First the offset from ring to popup in the maximised window with nothing moved, the
        // value both later checks must reproduce.
        const QPoint fromRing = PopupFromRing([](BoardFixture &) {});
        const QPoint follow(30, 20);
        QPoint followed;
        // Then the window is restored to windowAt before the popup is built, and moved 30, 20
        // further after it, to see whether the popup follows and keeps the offset.
        const QPoint restored = PopupFromRing([&](BoardFixture &fixture) { MoveRestored(fixture, windowAt); },
                                              [&](BoardFixture &fixture, TPopupForm *popup) {
                                                  MoveRestored(fixture, windowAt + follow);
                                                  followed = popup->frameGeometry().topLeft() - RingAt(fixture);
                                              });
        QCOMPARE(restored, fromRing);
        QCOMPARE(followed, fromRing);
    }

    void popupFollowingTheWindowStaysOnTheScreen()
    {
        BoardFixture fixture;
        TBoardHighlight *highlight = fixture.AddHighlight(InterruptEnable);
        highlight->SetRadioPanel(fixture.AddPanel(QRect(285, 222, 180, 99)));
        QVERIFY(fixture.ShowMaximised());
        TBoardHighlightTestAccess::MouseEnter(highlight, false);
        TPopupForm *popup = highlight->Popup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        // The restored window's left edge is put 100 pixels from the screen's right side, so a
        // popup following it would run off; its right edge must stop at the screen's.
        MoveRestored(fixture, QPoint(Screen().width() - 100, 0));
        QCOMPARE(popup->frameGeometry().right(), Screen().right());
    }

    // A hidden popup comes back where the user left it, unpinned, with the
    // focus where it was, even off the screen, in the same native window.
    void hiddenPopupComesBackAsLeft()
    {
        BoardFixture fixture;
        TBoardHighlight *highlight = fixture.AddHighlight(InterruptEnable);
        QVERIFY(fixture.Show());
        TBoardHighlightTestAccess::MouseEnter(highlight, false);
        // The click pins the popup, which the later unpinned check expects to be undone.
        TBoardHighlightTestAccess::Click(highlight);
        TPopupForm *popup = highlight->Popup();
        QVERIFY(WaitActive(popup));
        popup->PreviousButton()->setFocus();
        // Partly off the left of the screen and grown by 10 by 10, to show that a popup shown
        // again keeps even this place and size instead of being laid out anew.
        popup->move(-50, 20);
        popup->resize(popup->size() + QSize(10, 10));
        const QRect left = popup->frameGeometry();
        // Kept to check that showing it again reuses the same native window rather than building
        // another.
        const WId native = popup->winId();
        // The close counts as done, or the application could not end while
        // a popup is open.
        QVERIFY(popup->close());
        // Closing only hides: the popup object and its platform window both stay.
        QVERIFY(popup->isHidden());
        QVERIFY(popup->windowHandle() && popup->windowHandle()->handle());

        TBoardHighlightTestAccess::MouseEnter(highlight, false);
        // Hovering again gives back the same object, not a new popup.
        QCOMPARE(highlight->Popup(), popup);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->winId(), native);
        QVERIFY(!highlight->Pinned());
        QCOMPARE(popup->frameGeometry(), left);
        QCOMPARE(popup->focusWidget(), popup->PreviousButton());
    }

    // Opened again while its close is still being handled, the popup ends
    // open, in its place, once, in the same native window.
    void popupReopenedDuringItsCloseStaysOpen()
    {
        BoardFixture fixture;
        TBoardHighlight *highlight = fixture.AddHighlight(InterruptEnable);
        TPopupForm *popup = ShowAndHover(fixture, highlight);
        QVERIFY(popup);
        const QRect placed = popup->frameGeometry();
        const WId native = popup->winId();
        // The single-shot connection re-hovers the ring from inside the first closed signal only,
        // so the reopening cannot repeat on a later close.
        connect(
            popup, &TPopupForm::closed, popup, [highlight] { TBoardHighlightTestAccess::MouseEnter(highlight, false); },
            Qt::SingleShotConnection);
        QVERIFY(popup->close());
        // The close still returns true, yet the popup ends visible because it was reopened while
        // closing.
        QVERIFY(popup->isVisible());
        QCOMPARE(highlight->Popup(), popup);
        QCOMPARE(popup->winId(), native);
        QCOMPARE(popup->frameGeometry(), placed);
        // Exactly one popup exists under the window, so the reopen did not build a second one.
        QCOMPARE(fixture.Window.findChildren<TPopupForm *>().size(), 1);
    }

    // A foreign top-level window with the popup's title may already hold it; whether a popup is
    // still built depends on its Tag property and the ring's kind.
    void popupCaptionAndTagAreTaken_data()
    {
        QTest::addColumn<QVariant>("tag");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("built");
        QTest::newRow("same caption and tag") << QVariant(1) << int(htSettings) << false;
        QTest::newRow("same caption, other tag") << QVariant(2) << int(htSettings) << true;
        // With no Tag at all the foreign window is treated like an options window, so it blocks an
        // htOptions ring but not an htSettings one.
        QTest::newRow("no tag counts as options") << QVariant() << int(htOptions) << false;
        QTest::newRow("no tag, settings") << QVariant() << int(htSettings) << true;
    }

    void popupCaptionAndTagAreTaken()
    {
        QFETCH(QVariant, tag);
        QFETCH(int, kind);
        QFETCH(bool, built);
        QWidget foreign;
        foreign.setWindowTitle(QStringLiteral("Interrupt Enable"));
        if (tag.isValid())
            foreign.setProperty("Tag", tag);
        BoardFixture fixture;
        TBoardHighlight *highlight = fixture.AddHighlight(InterruptEnable, THighlightType(kind));
        TBoardHighlightTestAccess::MouseEnter(highlight, false);
        QCOMPARE(highlight->Popup() != nullptr, built);
        // The ring lights in every row, whether or not it got a popup.
        QVERIFY(highlight->Hot());
    }

    void secondBoardWithTheSameGroupGetsNoPopup()
    {
        BoardFixture fixture;
        TBoardHighlight *first = fixture.AddHighlight(InterruptEnable);
        // A second board with a ring of the same title in the same window.
        auto *otherBoard = new TBoardImage(fixture.Window.centralWidget());
        auto *second = new TBoardHighlight(otherBoard);
        second->SetTitle(InterruptEnable);
        TBoardHighlightTestAccess::MouseEnter(first, false);
        // Only hidden, so the first ring's popup still exists and the second ring of that title
        // gets none.
        first->Popup()->close();
        TBoardHighlightTestAccess::MouseEnter(second, false);
        QCOMPARE(second->Popup(), nullptr);
    }

    // IEN1 owns the popup; IEN2, its fellow member, reaches it by relays.
    void leavingTheRing_data()
    {
        QTest::addColumn<bool>("pinnedBefore");
        QTest::addColumn<bool>("intoPopup");
        QTest::addColumn<bool>("leaveOwner");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("closeOnLeave");
        // Columns: pinned by a click first, pointer moved into the popup, leave sent to the owner
        // rather than ien2, then the expected visibility, pin state and CloseOnLeave.
        QTest::newRow("into the popup") << false << true << true << true << true;
        QTest::newRow("member ring into the popup") << false << true << false << true << true;
        QTest::newRow("elsewhere") << false << false << true << false << false;
        QTest::newRow("member ring elsewhere") << false << false << false << false << false;
        // When pinned the popup stays open after a leave elsewhere, and CloseOnLeave stays false
        // because the pin, not the pointer, keeps it.
        QTest::newRow("elsewhere when pinned") << true << false << true << true << false;
    }

    void leavingTheRing()
    {
        QFETCH(bool, pinnedBefore);
        QFETCH(bool, intoPopup);
        QFETCH(bool, leaveOwner);
        QFETCH(bool, open);
        QFETCH(bool, closeOnLeave);
        BoardFixture fixture;
        TBoardHighlight *ien1 = fixture.AddHighlight(InterruptEnable);
        // A second member of the same group, standing 100 pixels to the right, which never gets a
        // popup of its own.
        TBoardHighlight *ien2 = fixture.AddHighlight(InterruptEnable, htSettings, QPoint(100, 10));
        TPopupForm *popup = ShowAndHover(fixture, ien1);
        QVERIFY(popup);
        if (pinnedBefore)
            TBoardHighlightTestAccess::Click(ien1);
        if (intoPopup)
            QCursor::setPos(popup->frameGeometry().center());

        TBoardHighlightTestAccess::MouseLeave((leaveOwner ? ien1 : ien2), false);
        QCOMPARE(popup->isVisible(), open);
        // The owner counts as pinned exactly while the popup is open, including when the pointer
        // went into it.
        QCOMPARE(ien1->Pinned(), open);
        QCOMPARE(popup->CloseOnLeave(), closeOnLeave);
        QCOMPARE(ien1->Hot(), open);
        // Both members share the hot state, so they light and go dark together.
        QCOMPARE(ien2->Hot(), open);
        QCOMPARE(ien2->Popup(), nullptr);
    }

    // Closing inside the ring's leave runs the close handler at once, so the
    // relayed leaves find the group cold and close nothing again.
    void closingInsideTheLeaveHappensOnce()
    {
        BoardFixture fixture;
        TBoardHighlight *ien1 = fixture.AddHighlight(InterruptEnable);
        fixture.AddHighlight(InterruptEnable, htSettings, QPoint(100, 10));
        TBoardHighlightTestAccess::MouseEnter(ien1, false);
        // Counts close events reaching the group's one popup, which ien1 built.
        CloseCounter counter(ien1->Popup());
        TBoardHighlightTestAccess::MouseLeave(ien1, false);
        // One close only, though the leave is relayed to the second member too.
        QCOMPARE(counter.Closes, 1);
    }

    // With CloseOnLeave set the popup closes once the pointer has left its
    // frame, whichever of its controls reports the leave.
    void pointerLeavingThePopup_data()
    {
        QTest::addColumn<bool>("closeOnLeave");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("closes");
        QTest::newRow("button to memo") << true << "button"
                                        << "memo" << false;
        // QRect::bottomRight is the last pixel still inside the frame, while left() + width() is
        // one past right(). For a frame from x 280, 194 wide, right() is 473 and 474 is outside.
        QTest::newRow("last pixel inside") << true << "button"
                                           << "last inside" << false;
        QTest::newRow("right edge is outside") << true << "button"
                                               << "right edge" << true;
        QTest::newRow("bottom edge is outside") << true << "popup"
                                                << "bottom edge" << true;
        QTest::newRow("list inside the panel") << true << "panel child"
                                               << "away" << true;
        QTest::newRow("not marked to close") << false << "button"
                                             << "away" << false;
    }

    void pointerLeavingThePopup()
    {
        QFETCH(bool, closeOnLeave);
        QFETCH(QString, target);
        QFETCH(QString, where);
        QFETCH(bool, closes);
        BoardFixture fixture;
        TBoardHighlight *highlight = fixture.AddHighlight(InterruptEnable);
        TRadioPanel *panel = fixture.AddPanel(QRect(285, 222, 180, 99));
        // A combo box inside the panel, to show that a leave reported by a control of the moved-in
        // panel counts too.
        auto *list = new QComboBox(panel);
        highlight->SetRadioPanel(panel);
        TPopupForm *popup = ShowAndHover(fixture, highlight);
        QVERIFY(popup);
        // Set by hand here; in use it is set when the pointer leaves the ring into the popup, as
        // the leavingTheRing rows check.
        popup->SetCloseOnLeave(closeOnLeave);

        const QRect frame = popup->frameGeometry();
        const QMap<QString, QPoint> places{
            {QStringLiteral("memo"), popup->StatusMemo()->mapToGlobal(QPoint(5, 5))},
            {QStringLiteral("last inside"), frame.bottomRight()},
            {QStringLiteral("right edge"), QPoint(frame.left() + frame.width(), frame.center().y())},
            {QStringLiteral("bottom edge"), QPoint(frame.center().x(), frame.top() + frame.height())},
            {QStringLiteral("away"), BoardFixture::Away},
        };
        const QMap<QString, QWidget *> targets{
            {QStringLiteral("button"), popup->PreviousButton()},
            {QStringLiteral("popup"), popup},
            {QStringLiteral("panel child"), list},
        };
        // Only the pointer's position decides: the leave event is sent by hand to the chosen
        // target, and the popup closes when the pointer is outside its frame.
        QCursor::setPos(places.value(where));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(targets.value(target), &leave);
        QCOMPARE(popup->isHidden(), closes);
        // The ring stays lit exactly while the popup stays open.
        QCOMPARE(highlight->Hot(), !closes);
    }

    // The same through the window system: the pointer moves into the popup
    // and out again.
    void pointerMovedOutOfThePopupClosesIt()
    {
        BoardFixture fixture;
        TBoardHighlight *highlight = fixture.AddHighlight(InterruptEnable);
        TPopupForm *popup = ShowAndHover(fixture, highlight);
        QVERIFY(popup);
        // Off the main window, which would take the pointer here.
        popup->move(10, 300);
        QCursor::setPos(popup->StatusMemo()->mapToGlobal(QPoint(5, 5)));
        // The pointer is already inside the popup when the ring reports its leave, which marks the
        // popup to close on leaving.
        TBoardHighlightTestAccess::MouseLeave(highlight, false);
        QVERIFY(popup->CloseOnLeave());
        // A short wait to show that nothing closes while the pointer stays inside.
        QTest::qWait(20);
        QVERIFY(popup->isVisible());

        QCursor::setPos(BoardFixture::Away);
        // The window system then sends the leave, with no event sent by hand here.
        QTRY_VERIFY(popup->isHidden());
        QVERIFY(!highlight->Hot());
    }

    void closeBoxWhilePinnedResetsTheGroup()
    {
        BoardFixture fixture;
        TBoardHighlight *ien1 = fixture.AddHighlight(InterruptEnable);
        TBoardHighlight *ien2 = fixture.AddHighlight(InterruptEnable, htSettings, QPoint(100, 10));
        QVERIFY(fixture.Show());
        TBoardHighlightTestAccess::MouseEnter(ien2, false);
        TBoardHighlightTestAccess::Click(ien2);
        // Guarded, so a deleted popup would read as null; the test expects it to stay alive after
        // closing.
        QPointer<TPopupForm> popup = ien2->Popup();
        QVERIFY(WaitActive(popup));
        QVERIFY(ien1->PopupActive());
        // The first entry in the Settings category, checked while the group's popup is open.
        QAction *entry = fixture.Category(QStringLiteral("&Settings"))->actions().value(0);
        QVERIFY(entry->isChecked());

        // The close box of a pinned popup closes it outright and resets the whole group: unchecked
        // entry, CloseOnLeave cleared and both rings dark.
        popup->close();
        QVERIFY(popup);
        QVERIFY(popup->isHidden());
        QVERIFY(!entry->isChecked());
        QVERIFY(!popup->CloseOnLeave());
        QVERIFY(!ien1->Hot());
        QVERIFY(!ien2->Hot());
        // QTRY because ien1, the member whose ring was not clicked, may lose PopupActive only once
        // later events are handled.
        QTRY_VERIFY(!ien1->PopupActive());
        QVERIFY(!ien2->PopupActive());
    }

    void activationLightsTheGroup()
    {
        BoardFixture fixture;
        TBoardHighlight *ien1 = fixture.AddHighlight(InterruptEnable);
        TBoardHighlight *ien2 = fixture.AddHighlight(InterruptEnable, htSettings, QPoint(100, 10));
        TBoardHighlight *ben = fixture.AddHighlight(QStringLiteral("&Buffer Enabling"), htSettings, QPoint(200, 10));
        QVERIFY(fixture.Show());
        TBoardHighlightTestAccess::MouseEnter(ien1, false);
        QVERIFY(WaitActive(ien1->Popup()));
        QVERIFY(ien1->PopupActive());
        QVERIFY(ien2->PopupActive());
        // A ring with another title is in another group and stays out of it.
        QVERIFY(!ben->PopupActive());
        // The member ring shows its glow image pixel for pixel while the popup is the active
        // window.
        QCOMPARE(ien2->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 TBoardHighlightTestAccess::GlowImage(ien2));

        // Activating the main window takes the activity away from the popup and so from both
        // members.
        fixture.Window.activateWindow();
        QVERIFY(WaitActive(&fixture.Window));
        QVERIFY(!ien1->PopupActive());
        QVERIFY(!ien2->PopupActive());
    }

    // The panel's handlers are copied once, when the popup is built, and
    // hear of the popup itself.
    void panelActivationHandlersGetThePopup()
    {
        BoardFixture fixture;
        TBoardHighlight *highlight = fixture.AddHighlight(InterruptEnable);
        TRadioPanel *panel = fixture.AddPanel(QRect(285, 222, 180, 99));
        QStringList heard;
        QList<QObject *> senders;
        panel->SetOnActivate([&](QObject *sender) {
            heard << QStringLiteral("activate");
            senders << sender;
        });
        panel->SetOnDeactivate([&](QObject *sender) {
            heard << QStringLiteral("deactivate");
            senders << sender;
        });
        highlight->SetRadioPanel(panel);
        QVERIFY(fixture.Show());
        TBoardHighlightTestAccess::MouseEnter(highlight, false);
        TPopupForm *popup = highlight->Popup();
        QVERIFY(WaitActive(popup));
        // Replaced after the popup was built; the copy made then is what runs, so this handler is
        // never heard.
        panel->SetOnDeactivate([&](QObject *) { heard << QStringLiteral("too late"); });

        fixture.Window.activateWindow();
        QVERIFY(WaitActive(&fixture.Window));
        QCOMPARE(heard, (QStringList{QStringLiteral("activate"), QStringLiteral("deactivate")}));
        // Both handlers receive the popup as sender, not the panel.
        QCOMPARE(senders, (QList<QObject *>{popup, popup}));
    }

private:
    static QPoint RingAt(BoardFixture &fixture)
    {
        // The global top-left corner of the board's first ring; offsets are measured from it so
        // they hold wherever the window stands.
        return fixture.Board->findChild<TBoardHighlight *>()->mapToGlobal(QPoint());
    }

    // Restored, with its frame's top-left corner at At.
    static void MoveRestored(BoardFixture &fixture, const QPoint &at)
    {
        // Restoring first moves the frame to BoardFixture::RestoredAt; waiting for that keeps it
        // from overriding the move that follows.
        if (fixture.Window.isMaximized()) {
            fixture.Window.showNormal();
            QVERIFY(
                QTest::qWaitFor([&] { return fixture.Window.frameGeometry().topLeft() == BoardFixture::RestoredAt; }));
        }
        fixture.Window.move(at);
        // Moves are done by the window system later, so this waits until the frame really stands
        // at At.
        QVERIFY(QTest::qWaitFor([&] { return fixture.Window.frameGeometry().topLeft() == at; }));
    }

    // Where the popup of a ring stands from the ring, once Prepare has put
    // the maximised window where it should be; Then is given the popup.
    template <typename Prepare, typename Then = void (*)(BoardFixture &, TPopupForm *)>
    static QPoint PopupFromRing(
        Prepare prepare, Then then = [](BoardFixture &, TPopupForm *) {})
    {
        BoardFixture fixture;
        TBoardHighlight *highlight = fixture.AddHighlight(InterruptEnable);
        highlight->SetRadioPanel(fixture.AddPanel(QRect(285, 222, 180, 99)));
        // -1, -1 as the result makes the comparisons in the calling test fail when the window
        // could not be shown maximised.
        if (!fixture.ShowMaximised())
            return QPoint(-1, -1);
        prepare(fixture);
        TBoardHighlightTestAccess::MouseEnter(highlight, false);
        TPopupForm *popup = highlight->Popup();
        // Measured before Then runs, so Then's moves do not change the returned offset.
        const QPoint fromRing = popup->frameGeometry().topLeft() - RingAt(fixture);
        then(fixture, popup);
        return fromRing;
    }
};

QTEST_MAIN(TestPopupForm)
#include "tst_popupform.moc"
