// What assistive tools and the keyboard get from the card's window: names,
// roles, states and actions of the rings, the photograph, the drawings, the
// lists and the popups, the change events, and keyboard operation.  The
// offscreen platform has no accessibility bridge, so the change notices are
// caught where they would be handed to it.

#include "SetupCtrls/HelpForm.h"
#include "SetupCtrls/PCIForm.h"
#include "SetupCtrls/SpokenNotice_p.h"
#include "SetupCtrls/TechForm.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"
#include "SetupCtrls/access/ThreeJumperAccessible_p.h"
#include "app/MainForm.h"
#include "platform/Application.h"
#include "tests/AccessibleControls.h"
#include "tests/AccessibleNoticeTestAccess.h"
#include "tests/BoardFixture.h"
#include "tests/BoardHighlightTestAccess.h"
#include "tests/FormComponent.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QtTest>
#include <algorithm>

namespace {

struct TRecordedEvent {
    QAccessible::Event Type;
    QObject *Object;
    QAccessible::State Changed;
    QVariant Value;
    // What a notice said when it was shown; a notice is read when shown.
    QString Announced;
};

QList<TRecordedEvent> Recorded;

void Record(QAccessibleEvent *event)
{
    TRecordedEvent recorded{event->type(), event->object(), {}, {}, {}};
    if (event->type() == QAccessible::StateChanged)
        recorded.Changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
    if (event->type() == QAccessible::ValueChanged)
        recorded.Value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    if (event->type() == QAccessible::ObjectShow)
        recorded.Announced = event->accessibleInterface()->text(QAccessible::Name);
    Recorded.append(recorded);
}

int CheckedReports(const QObject *object)
{
    return int(std::count_if(Recorded.begin(), Recorded.end(), [object](const TRecordedEvent &e) {
        return e.Object == object && e.Type == QAccessible::StateChanged && e.Changed.checked;
    }));
}

int ExpandedReports(const QObject *object)
{
    return int(std::count_if(Recorded.begin(), Recorded.end(), [object](const TRecordedEvent &e) {
        return e.Object == object && e.Type == QAccessible::StateChanged && e.Changed.expanded;
    }));
}

int NameReports(const QObject *object)
{
    return int(std::count_if(Recorded.begin(), Recorded.end(), [object](const TRecordedEvent &e) {
        return e.Object == object && e.Type == QAccessible::NameChanged;
    }));
}

QStringList ValueReports(const QObject *object)
{
    QStringList values;
    for (const TRecordedEvent &e : std::as_const(Recorded))
        if (e.Object == object && e.Type == QAccessible::ValueChanged)
            values << e.Value.toString();
    return values;
}

QStringList Announcements()
{
    QStringList result;
    for (const TRecordedEvent &e : std::as_const(Recorded))
        if (e.Type == QAccessible::ObjectShow)
            result << e.Announced;
    return result;
}

QAccessibleInterface *Accessible(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return accessible;
}

QString Name(QObject *object)
{
    return Accessible(object)->text(QAccessible::Name);
}

// A key press delivered as the window system would deliver it to the focus.
void Press(Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;

    template <typename T>
    T *Child(const char *name) const
    {
        return FormComponent<T>(Form.get(), name);
    }

    int OpenPopups(const QString &caption) const
    {
        int count = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            count += window->isVisible() && window->windowTitle() == caption;
        return count;
    }

    // Tab until the focus reaches Target, at most once round the window.
    bool TabTo(QWidget *target)
    {
        for (int i = 0; i < 10 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form.get(), Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    }

private slots:
    void initTestCase()
    {
        TAccessibleControls::Install();
        TAccessibleNoticeTestAccess::SetListener(Record);
    }

    void init()
    {
        Recorded.clear();
        QCursor::setPos(BoardFixture::Away);
        Form = std::make_unique<TMainForm>();
        // The support windows are not under test here; keep them from taking the focus.
        TApplication::Instance()->SetOnIdle(nullptr);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    void cleanup() { Form.reset(); }

    void namesRolesAndDescriptions_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");

        QTest::newRow("photograph") << "BoardImage1" << int(QAccessible::Graphic)
                                    << "Photograph of the RX-LINE-77(Q)/55Q card" << QString();
        // Before their popups first open, the lists show no entry; the rings
        // say the entry each drawing stands for, and where the cap goes on
        // their own jumper.  A drawing says it for every jumper of its setting.
        QTest::newRow("first IEN ring") << "IENHighlight1" << int(QAccessible::Button)
                                        << "Interrupt Enable, JP1, Disabled"
                                        << "JP1: no cap";
        QTest::newRow("second IEN ring") << "IENHighlight2" << int(QAccessible::Button)
                                         << "Interrupt Enable, JP2, Disabled"
                                         << "JP2: no cap";
        QTest::newRow("BEN ring") << "BENHighlight" << int(QAccessible::Button)
                                  << "Buffer Enabling, JP3, Software Tristated"
                                  << "JP3: cap on the two pins toward TST";
        QTest::newRow("two-pin drawing") << "Slot8Jumper" << int(QAccessible::CheckBox) << "IEN jumper"
                                         << "JP1 and JP2: no cap";
        QTest::newRow("three-pin drawing") << "ClockJumper" << int(QAccessible::Button) << "TST/BEN jumper"
                                           << "JP3: cap on the two pins toward TST";
    }

    void namesRolesAndDescriptions()
    {
        QFETCH(QString, component);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QAccessibleInterface *accessible = Accessible(Child<QWidget>(qPrintable(component)));
        QCOMPARE(int(accessible->role()), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }

    // The popup restacks the rings of its group; the tree keeps the layout's order.
    void photographListsRingsInStoredOrder()
    {
        auto *board = Child<TBoardImage>("BoardImage1");
        TBoardHighlightTestAccess::SetPopupActive(Child<TBoardHighlight>("IENHighlight1"), true, true);
        QCOMPARE(board->children().last()->objectName(), QStringLiteral("IENHighlight2"));

        QAccessibleInterface *photograph = Accessible(board);
        QStringList order;
        for (int i = 0; i < photograph->childCount(); ++i)
            order << photograph->child(i)->object()->objectName();
        QCOMPARE(order, QStringList({"IENHighlight1", "IENHighlight2", "BENHighlight"}));
        QCOMPARE(photograph->indexOfChild(Accessible(Child<QWidget>("BENHighlight"))), 2);
    }

    // Pressing a ring opens its popup pinned, with the focus on the list, and
    // the whole group reads checked until the popup closes.
    void pressingRingOpensPinnedPopupWithListFocused()
    {
        auto *first = Child<TBoardHighlight>("IENHighlight1");
        auto *second = Child<TBoardHighlight>("IENHighlight2");
        QSignalSpy enters(Child<TRadioPanel>("IENPanel"), &TRadioPanel::focusEntered);

        // The member pressed builds the group's popup.
        Accessible(second)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        TPopupForm *popup = second->Popup();
        QVERIFY(popup && popup->isVisible());
        QVERIFY(second->Pinned());
        QTRY_COMPARE(QApplication::focusWidget(), Child<QWidget>("Slot8Box"));
        QCOMPARE(enters.size(), 1);
        QCOMPARE(Child<QComboBox>("Slot8Box")->currentIndex(), 0);
        for (TBoardHighlight *ring : {first, second}) {
            QVERIFY(Accessible(ring)->state().checked);
            QVERIFY(CheckedReports(ring) > 0);
        }
        QVERIFY(!Accessible(Child<QWidget>("BENHighlight"))->state().checked);

        Recorded.clear();
        popup->DoneButton()->click();
        for (TBoardHighlight *ring : {first, second}) {
            QVERIFY(!Accessible(ring)->state().checked);
            QVERIFY(CheckedReports(ring) > 0);
        }
    }

    void popupListAndPanelAreNamedBySetting()
    {
        auto *ring = Child<TBoardHighlight>("BENHighlight");
        ring->Press();
        QAccessibleInterface *popup = Accessible(ring->Popup());
        QCOMPARE(popup->role(), QAccessible::Dialog);
        QCOMPARE(popup->text(QAccessible::Name), QStringLiteral("Buffer Enabling"));
        QCOMPARE(popup->text(QAccessible::Description), Child<TRadioPanel>("BENPanel")->Lines().join('\n'));

        QAccessibleInterface *panel = Accessible(Child<QWidget>("BENPanel"));
        QCOMPARE(panel->role(), QAccessible::Grouping);
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Buffer Enabling"));

        // The list says the setting and its entry, in its name, since that is
        // what a screen reader speaks again when the value changes.
        auto *list = Child<QComboBox>("ClockBox");
        QTRY_COMPARE(QApplication::focusWidget(), list);
        QAccessibleInterface *accessibleList = Accessible(list);
        QCOMPARE(accessibleList->role(), QAccessible::ComboBox);
        QCOMPARE(accessibleList->text(QAccessible::Name), QStringLiteral("Buffer Enabling, Software Tristated"));
        QCOMPARE(accessibleList->text(QAccessible::Value), QStringLiteral("Software Tristated"));
        QVERIFY(accessibleList->relations(QAccessible::Label).isEmpty());
        QAccessibleValueInterface *value = accessibleList->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 1);
        QVERIFY(accessibleList->state().expandable && accessibleList->state().collapsed);
        QCOMPARE(accessibleList->childCount(), 1);
        QCOMPARE(accessibleList->child(0)->object(), list->view());

        // The ring says the setting too, and hears of its change.
        Recorded.clear();
        list->setCurrentIndex(1);
        QCOMPARE(accessibleList->text(QAccessible::Name), QStringLiteral("Buffer Enabling, Always Enabled"));
        QCOMPARE(value->currentValue().toInt(), 1);
        QCOMPARE(Name(ring), QStringLiteral("Buffer Enabling, JP3, Always Enabled"));
        QVERIFY(NameReports(ring) > 0);
        // A value set from outside the list is refused.
        value->setCurrentValue(0);
        QCOMPARE(list->currentIndex(), 1);
    }

    // Only a radio panel's lists say a setting; any other keeps Qt's own description.
    void otherListsAreQtsOwn()
    {
        QWidget holder;
        auto *list = new QComboBox(&holder);
        list->addItem(QStringLiteral("Entry"));
        QVERIFY(!Accessible(list)->valueInterface());
    }

    // A ring opens a popup, and says whether it is open.
    void ringReportsItsPopupOpenAndClosed()
    {
        auto *first = Child<TBoardHighlight>("IENHighlight1");
        auto *second = Child<TBoardHighlight>("IENHighlight2");
        QAccessible::State state = Accessible(second)->state();
        QVERIFY(state.expandable && state.hasPopup && state.collapsed && !state.expanded);

        first->Press();
        for (TBoardHighlight *ring : {first, second}) {
            state = Accessible(ring)->state();
            QVERIFY(state.expanded && !state.collapsed);
            QVERIFY(ExpandedReports(ring) > 0);
        }
        QTRY_COMPARE(Name(second), QStringLiteral("Interrupt Enable, JP2, Disabled"));
        Recorded.clear();
        first->Popup()->DoneButton()->click();
        for (TBoardHighlight *ring : {first, second}) {
            QVERIFY(!Accessible(ring)->state().expanded);
            QVERIFY(ExpandedReports(ring) > 0);
        }
    }

    // A ring without a panel says it opens a window.
    void ringWithoutPanelSaysItOpensAWindow()
    {
        BoardFixture fixture;
        TBoardHighlight *plain = fixture.AddHighlight(QStringLiteral("&Counter"));
        QCOMPARE(Name(plain), QStringLiteral("Counter"));
        QCOMPARE(Accessible(plain)->text(QAccessible::Description), QStringLiteral("opens a window"));
    }

    void twoPinDrawingTogglesAndReports()
    {
        Child<TBoardHighlight>("IENHighlight1")->Press();
        auto *jumper = Child<TTwoJumper>("Slot8Jumper");
        auto *list = Child<QComboBox>("Slot8Box");
        QAccessibleInterface *accessible = Accessible(jumper);
        QVERIFY(accessible->state().checkable);
        QVERIFY(!accessible->state().checked);

        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(jumper->Closed());
        QVERIFY(accessible->state().checked);
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("installed"));
        QCOMPARE(list->currentText(), QStringLiteral("Enabled"));
        QCOMPARE(CheckedReports(jumper), 1);

        // Setting the list moves the drawing, and the tool hears of it too.
        list->setCurrentIndex(0);
        emit list->activated(0);
        QVERIFY(!jumper->Closed());
        QCOMPARE(CheckedReports(jumper), 2);
        // Setting the state it already has is no change.
        jumper->SetClosed(false);
        QCOMPARE(CheckedReports(jumper), 2);
    }

    void threePinDrawingNamesCapPosition()
    {
        Child<TBoardHighlight>("BENHighlight")->Press();
        auto *jumper = Child<TThreeJumper>("ClockJumper");
        auto *list = Child<QComboBox>("ClockBox");
        QAccessibleInterface *accessible = Accessible(jumper);
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("on TST"));

        Recorded.clear();
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(jumper->JumperState(), jsRight);
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("on BEN"));
        QCOMPARE(list->currentText(), QStringLiteral("Always Enabled"));
        // The open state the click steps through is turned back to TST at once.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(ValueReports(jumper), QStringList({"on BEN", "open", "on TST"}));
        QCOMPARE(list->currentText(), QStringLiteral("Software Tristated"));
    }

    // A change the focused control does not report is announced: the
    // drawing's, once its handler has answered, and the list's when the list
    // has not the focus.  The notices are never seen.
    void changesAwayFromTheFocusAreAnnounced()
    {
        auto *ring = Child<TBoardHighlight>("BENHighlight");
        ring->Press();
        auto *list = Child<QComboBox>("ClockBox");
        auto *jumper = Child<TThreeJumper>("ClockJumper");
        QTRY_COMPARE(QApplication::focusWidget(), list);

        Recorded.clear();
        QTest::mouseClick(jumper, Qt::LeftButton);
        QCOMPARE(Announcements(), QStringList({"TST/BEN jumper, on BEN"}));

        jumper->setFocus(Qt::TabFocusReason);
        Recorded.clear();
        Press(Qt::Key_Space);
        QCOMPARE(Announcements(), QStringList({"Buffer Enabling, Software Tristated", "TST/BEN jumper, on TST"}));

        // Each control has its own notice, in the main window's status bar,
        // which stays hidden since this window has none of its own.
        const auto bars = Form->findChildren<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(bars.size(), 1);
        QVERIFY(bars.first()->isHidden());
        QCOMPARE(bars.first()->findChildren<TSpokenNotice *>().size(), 2);
        QAccessibleInterface *notice = Accessible(Recorded.last().Object);
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("TST/BEN jumper, on TST"));
        QCOMPARE(notice->parent()->role(), QAccessible::StatusBar);
        QVERIFY(notice->state().invisible);
    }

    // Without a screen reader nothing is announced and nothing is built for it.
    void noScreenReaderNoNotices()
    {
        Recorded.clear();
        TAccessibleNoticeTestAccess::SetListener(nullptr);
        Child<TBoardHighlight>("BENHighlight")->Press();
        QTest::mouseClick(Child<TThreeJumper>("ClockJumper"), Qt::LeftButton);
        Child<QComboBox>("ClockBox")->setCurrentIndex(0);
        TAccessibleNoticeTestAccess::SetListener(Record);
        QVERIFY(Form->findChildren<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        QVERIFY(Form->findChildren<TSpokenNotice *>().isEmpty());
        QVERIFY(Recorded.isEmpty());
    }

    // Opened again from the keyboard or by an assistive tool, by either ring
    // of its group, a popup starts at its list, wherever the focus was left.
    void reopenedFromKeyboardStartsAtList()
    {
        auto *ring = Child<TBoardHighlight>("IENHighlight1");
        auto *list = Child<QComboBox>("Slot8Box");
        auto *jumper = Child<TTwoJumper>("Slot8Jumper");
        QVERIFY(TabTo(ring));
        Press(Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), list);
        QVERIFY(TabTo(jumper));
        Press(Qt::Key_Escape);
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QTRY_COMPARE(QApplication::focusWidget(), ring);

        // The second ring of the group opens the popup the first one built.
        QVERIFY(TabTo(Child<TBoardHighlight>("IENHighlight2")));
        Press(Qt::Key_Space);
        QTRY_COMPARE(QApplication::focusWidget(), list);

        // An assistive tool's press does what a key does.
        QVERIFY(TabTo(jumper));
        Press(Qt::Key_Escape);
        Accessible(ring)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(QApplication::focusWidget(), list);
    }

    // The support windows are dialogs named by their captions, their text
    // areas named by what they hold.
    void supportWindowsAreNamedDialogs()
    {
        THelpForm help(Form.get(), QByteArray("{\\rtf1 Help.}"));
        TTechForm tech(Form.get(), QStringLiteral("Call us."));
        TPCIForm cards(Form.get(), QStringLiteral("RX-LINE"));
        const std::pair<QWidget *, QWidget *> windows[] = {
            {&help, help.HelpRich()}, {&tech, tech.TechMemo()}, {&cards, cards.PCIMemo()}};
        QStringList texts;
        for (const auto &[window, text] : windows) {
            QAccessibleInterface *accessible = Accessible(window);
            QCOMPARE(accessible->role(), QAccessible::Dialog);
            QCOMPARE(accessible->text(QAccessible::Name), window->windowTitle());
            texts << Name(text);
        }
        QCOMPARE(texts, QStringList({"Help text", "Technical support text", "Installed cards"}));
    }

    // Which label names the cap's place follows the drawing's orientation,
    // in its value and in where its description puts the cap.
    void capPositionFollowsOrientation_data()
    {
        QTest::addColumn<TOrientationType>("orientation");
        QTest::addColumn<TJumperState>("state");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("description");
        QTest::newRow("up, left pair") << otUp << jsLeft << "on A"
                                       << "Jumper: cap on the two pins toward A";
        QTest::newRow("up, right pair") << otUp << jsRight << "on B"
                                        << "Jumper: cap on the two pins toward B";
        QTest::newRow("down, left pair") << otDown << jsLeft << "on B"
                                         << "Jumper: cap on the two pins toward B";
        QTest::newRow("left, left pair") << otLeft << jsLeft << "on D"
                                         << "Jumper: cap on the two pins toward D";
        QTest::newRow("right, left pair") << otRight << jsLeft << "on C"
                                          << "Jumper: cap on the two pins toward C";
        QTest::newRow("right, right pair") << otRight << jsRight << "on D"
                                           << "Jumper: cap on the two pins toward D";
        QTest::newRow("open") << otRight << jsOpen << "open"
                              << "Jumper: no cap";
    }

    void capPositionFollowsOrientation()
    {
        QFETCH(TOrientationType, orientation);
        QFETCH(TJumperState, state);
        QFETCH(QString, value);
        QFETCH(QString, description);
        // A horizontal drawing with labels A left and B right of it, a
        // vertical one with C above and D below it.
        QWidget holder;
        auto *jumper = new TThreeJumper(&holder);
        const bool vertical = orientation == otLeft || orientation == otRight;
        jumper->setGeometry(vertical ? QRect(50, 50, 18, 43) : QRect(50, 50, 43, 18));
        jumper->SetOrientation(orientation);
        jumper->SetJumperState(state);
        const QStringList texts = vertical ? QStringList{"C", "D"} : QStringList{"A", "B"};
        const QList<QRect> places = vertical ? QList<QRect>{{50, 35, 18, 13}, {50, 96, 18, 13}}
                                             : QList<QRect>{{30, 52, 18, 13}, {96, 52, 18, 13}};
        for (int i = 0; i < 2; ++i)
            (new QLabel(texts[i], &holder))->setGeometry(places[i]);

        QCOMPARE(Name(jumper), texts.join('/') + " jumper");
        QCOMPARE(Accessible(jumper)->text(QAccessible::Value), value);
        QCOMPARE(Accessible(jumper)->text(QAccessible::Description), description);
    }

    void namesWithoutTitleOrLabels()
    {
        BoardFixture fixture;
        TBoardHighlight *untitled = fixture.AddHighlight(QString());
        QWidget plain;
        auto *two = new TTwoJumper(&plain);
        auto *three = new TThreeJumper(&plain);
        QCOMPARE(Name(untitled), QStringLiteral("Setting"));
        QCOMPARE(Name(two), QStringLiteral("Two-pin jumper"));
        QCOMPARE(Name(three), QStringLiteral("Three-pin jumper"));
        QCOMPARE(Accessible(three)->text(QAccessible::Value), QStringLiteral("open"));
        three->SetJumperState(jsRight);
        QCOMPARE(Accessible(three)->text(QAccessible::Value), QStringLiteral("on pins 2 and 3"));
        QCOMPARE(Accessible(three)->text(QAccessible::Description), QStringLiteral("Jumper: cap on pins 2 and 3"));
    }

    // A press twice, or while the pointer rests on another ring, leaves one
    // popup per group, the pressed one pinned, and each ring as its state says.
    void pressingTwiceOrWhileHoveringAnother()
    {
        auto *ben = Child<TBoardHighlight>("BENHighlight");
        auto *ien = Child<TBoardHighlight>("IENHighlight1");
        TBoardHighlightTestAccess::MouseEnter(ben, false);
        QVERIFY(ben->Popup() && !ben->Pinned());

        QAccessibleActionInterface *action = Accessible(ien)->actionInterface();
        action->doAction(QAccessibleActionInterface::pressAction());
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(OpenPopups("Interrupt Enable"), 1);
        QCOMPARE(OpenPopups("Buffer Enabling"), 1);
        QVERIFY(ien->Pinned());
        QVERIFY(!ben->Pinned());
        QTRY_VERIFY(ien->PopupActive());
        QVERIFY(ien->Hot() && Child<TBoardHighlight>("IENHighlight2")->Hot());
        QVERIFY(!ben->PopupActive());

        // The pointer leaving the hovered ring closes its popup as ever.
        TBoardHighlightTestAccess::MouseLeave(ben, false);
        QCOMPARE(OpenPopups("Buffer Enabling"), 0);
        QVERIFY(!ben->Hot());
        QCOMPARE(OpenPopups("Interrupt Enable"), 1);
    }

    void actionsOnHiddenDisabledOrDestroyedControlsDoNothing()
    {
        auto *ring = Child<TBoardHighlight>("BENHighlight");
        ring->hide();
        Accessible(ring)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!ring->Popup());

        // The drawings stay hidden in the main window until a popup takes their panel in.
        auto *two = Child<TTwoJumper>("Slot8Jumper");
        Accessible(two)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!two->Closed());

        QWidget holder;
        auto *disabled = new TTwoJumper(&holder);
        holder.show();
        disabled->setEnabled(false);
        Accessible(disabled)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!disabled->Closed());

        auto *doomed = new TThreeJumper(&holder);
        TThreeJumperAccessible detached(doomed);
        delete doomed;
        QVERIFY(!detached.isValid());
        detached.doAction(QAccessibleActionInterface::pressAction());
    }

    void keyboardWalkConfiguresBothSettings()
    {
        auto *ben = Child<TBoardHighlight>("BENHighlight");
        auto *clockBox = Child<QComboBox>("ClockBox");
        auto *clock = Child<TThreeJumper>("ClockJumper");
        QVERIFY(TabTo(ben));
        Press(Qt::Key_Return);
        QVERIFY(ben->Popup() && ben->Pinned());
        QTRY_COMPARE(QApplication::focusWidget(), clockBox);
        Press(Qt::Key_Down);
        QCOMPARE(clockBox->currentText(), QStringLiteral("Always Enabled"));
        QCOMPARE(clock->JumperState(), jsRight);
        Press(Qt::Key_Escape);
        QVERIFY(!ben->Popup()->isVisible());
        QVERIFY(!ben->Hot());

        auto *ien = Child<TBoardHighlight>("IENHighlight1");
        auto *slot8 = Child<TTwoJumper>("Slot8Jumper");
        // The window manager hands the main window back its focus; here there is none.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        QTRY_COMPARE(QApplication::focusWidget(), ben);
        QVERIFY(TabTo(ien));
        Press(Qt::Key_Space);
        QVERIFY(ien->Popup() && ien->Pinned());
        QTRY_COMPARE(QApplication::focusWidget(), Child<QWidget>("Slot8Box"));
        QVERIFY(TabTo(slot8));
        Press(Qt::Key_Space);
        QVERIFY(slot8->Closed());
        QCOMPARE(Child<QComboBox>("Slot8Box")->currentText(), QStringLiteral("Enabled"));
        Press(Qt::Key_Escape);
        QVERIFY(!ien->Popup()->isVisible());
    }

    // The mark is painted over the prepared image while the ring has a
    // keyboard focus; the three images themselves never change.
    void focusMarkLeavesRingImagesAlone()
    {
        auto *ring = Child<TBoardHighlight>("BENHighlight");
        QTRY_VERIFY(ring->ImagesReady());
        const QImage idle = TBoardHighlightTestAccess::IdleImage(ring);
        const QImage lit = TBoardHighlightTestAccess::LitImage(ring);
        const QImage glow = TBoardHighlightTestAccess::GlowImage(ring);
        const QImage unfocused = ring->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(unfocused, idle);

        ring->setFocus(Qt::TabFocusReason);
        const QImage focused = ring->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(focused != idle);
        // Only the outline differs; the inside is the idle image.
        const QRect inside = ring->rect().adjusted(1, 1, -1, -1);
        QCOMPARE(focused.copy(inside), idle.copy(inside));

        Child<QWidget>("IENHighlight1")->setFocus(Qt::TabFocusReason);
        QCOMPARE(ring->grab().toImage().convertToFormat(QImage::Format_RGB32), idle);
        QCOMPARE(TBoardHighlightTestAccess::IdleImage(ring), idle);
        QCOMPARE(TBoardHighlightTestAccess::LitImage(ring), lit);
        QCOMPARE(TBoardHighlightTestAccess::GlowImage(ring), glow);
    }

    // The activated window gives no ring the focus: Space and Enter open
    // nothing, and the first Tab goes to the first ring and shows its mark,
    // which goes with the focus.
    void activationGivesNoRingTheFocus()
    {
        auto *first = Child<TBoardHighlight>("IENHighlight1");
        QTRY_VERIFY(first->ImagesReady());
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>("BoardImage1"));
        Press(Qt::Key_Space);
        Press(Qt::Key_Return);
        QCOMPARE(OpenPopups(QStringLiteral("Interrupt Enable")) + OpenPopups(QStringLiteral("Buffer Enabling")), 0);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first);
        const QImage idle = TBoardHighlightTestAccess::IdleImage(first);
        QVERIFY(first->grab().toImage().convertToFormat(QImage::Format_RGB32) != idle);
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>("IENHighlight2"));
        QCOMPARE(first->grab().toImage().convertToFormat(QImage::Format_RGB32), idle);
    }

    // A click on a drawing leaves the focus where it was; the drawing shows
    // the mark once the focus is on it.
    void clickLeavesFocusOnTheList()
    {
        Child<TBoardHighlight>("BENHighlight")->Press();
        auto *jumper = Child<TThreeJumper>("ClockJumper");
        QTRY_COMPARE(QApplication::focusWidget(), Child<QWidget>("ClockBox"));
        QTest::mouseClick(jumper, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>("ClockBox"));
        QCOMPARE(jumper->JumperState(), jsRight);
        const QImage unfocused = jumper->grab().toImage();
        jumper->setFocus(Qt::TabFocusReason);
        const QImage focused = jumper->grab().toImage();
        QVERIFY(focused != unfocused);
        const QRect inside = jumper->rect().adjusted(1, 1, -1, -1);
        QCOMPARE(focused.copy(inside), unfocused.copy(inside));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
