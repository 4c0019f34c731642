/*
 * Tests for the help, technical-support and installed-cards windows: the byte-exact assembly of
 * the help text, how the help window's client size scales with the screen, where each child widget
 * sits before and after a resize, which keys close the help window, centring over the owner,
 * closing without deleting, and the loop that fills the card listing. Most windows are parented to
 * the member FOwner. The TestAccess helpers expose the text builders, the scaling function and the
 * listing fill, so these can be checked without showing a window. Each data-driven slot reads the
 * rows of its _data function through QFETCH.
 */
#include "SetupCtrls/HelpForm.h"
#include "SetupCtrls/PCIForm.h"
#include "SetupCtrls/TechForm.h"
#include "platform/AnchorKeeper.h"
#include "tests/HelpFormTestAccess.h"
#include "tests/PCIFormTestAccess.h"
#include "tests/TechFormTestAccess.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

namespace {

// The expected help text and the installed-cards window title contain this name verbatim, so any
// change to its parentheses or slash fails those comparisons.
const QString CardName = QStringLiteral("RX-LINE-77(Q)/55Q");

// The help text as it is meant to be joined, piece by piece.
QByteArray ExpectedHelpText(bool multiPort, bool listsCards)
{
    // The expected text is written out by hand rather than produced by the code under test, so the
    // QCOMPARE in helpText catches any drift in a single byte, including the CR LF line endings.
    QByteArray rtf;
    rtf += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}}"
           "{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64\\blue255;"
           "\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";
    // The maker and card names here are literal and must match the arguments that helpText()
    // passes to HelpText.
    rtf += "KIRVO RX-LINE-77(Q)/55Q Series";
    rtf += " Settings Program}\\par\\par\\fs24\r\n";
    rtf += "This program will help you configure the option jumpers and settings associated with this "
           "product. You should have the product in-hand when first using this program.\\par\\par\r\n";
    rtf += "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches.\\par\\par\r\n";
    rtf += "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard and "
           "optional features of the product family.\\par\\par\r\n";
    rtf += "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require actually "
           "controlling the hardware device. Run this settings program again once the card is installed. ";
    rtf += "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then "
           "perform the {\\cf3 calibration circles}.\\par\\par\r\n";
    rtf += "Mouse over the highlight circles to see configuration or information popups for {\\cf1 setup}, "
           "{\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup remain "
           "on-screen. ";
    rtf += "You can have all or as many of these popups onscreen at the same time as you desire.\\par\\par\r\n";
    // Only rows with multiPort true include this note. In the RTF, the space right after the
    // emdash control word ends that word, so only the second space is text.
    if (multiPort)
        rtf += "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
               "configuration options for each port are handled identically; this program only shows the "
               "setup once, but you need to perform this setup for each group of options on your "
               "device.\\par\\par\r\n";
    // The card-listing paragraph appears only when listsCards is true. Every helpText row passes
    // true for the third HelpText argument, so that flag is never varied here.
    if (listsCards)
        rtf += "To see a list of RX-LINE-77(Q)/55Q cards installed, click \"Display RX-LINE-77(Q)/55Q Cards "
               "Installed\" under the File menu.\\par\\par\r\n";
    // This brace closes the group opened at the start of the header, so the document ends
    // balanced.
    rtf += "}";
    return rtf;
}

} // namespace

class TestSupportWindows : public QObject
{
    Q_OBJECT

private slots:
    void helpText_data();
    void helpText();
    void scaling_data();
    void scaling();
    void helpWindowLayout();
    void helpWindowFollowsResize();
    void helpWindowKeys_data();
    void helpWindowKeys();
    void helpWindowCentresOverOwner();
    void closingOnlyHides();
    void techWindow();
    void pciWindow();
    void listing_data();
    void listing();

private:
    QWidget FOwner;
};

// The four rows cover every combination of the two flags.
void TestSupportWindows::helpText_data()
{
    QTest::addColumn<bool>("multiPort");
    QTest::addColumn<bool>("listsCards");

    QTest::newRow("this card") << false << true;
    QTest::newRow("multi-port, listing cards") << true << true;
    QTest::newRow("multi-port, no listing") << true << false;
    QTest::newRow("neither") << false << false;
}

void TestSupportWindows::helpText()
{
    QFETCH(bool, multiPort);
    QFETCH(bool, listsCards);
    QCOMPARE(THelpFormTestAccess::HelpText(QStringLiteral("KIRVO"), CardName, true, multiPort, listsCards),
             ExpectedHelpText(multiPort, listsCards));
}

void TestSupportWindows::scaling_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("client");

    // At 640 wide the factor 640/800 = 0.8 would shrink the window, but the expected size stays at
    // the base 305x138.
    QTest::newRow("640x480 is not shrunk") << QSize(640, 480) << QSize(305, 138);
    QTest::newRow("800x600") << QSize(800, 600) << QSize(305, 138);
    // 305*1024/800 = 390.4 gives 390, and 138*1.28 = 176.64 gives 177.
    QTest::newRow("1024x768") << QSize(1024, 768) << QSize(390, 177);
    QTest::newRow("1280x1024") << QSize(1280, 1024) << QSize(488, 221);
    // The factor 1000/800 = 1.25 gives 305*1.25 = 381.25, so 381, and 138*1.25 = 172.5. That half
    // becomes 172, the even neighbour, not 173.
    QTest::newRow("a half goes to the even neighbour") << QSize(1000, 600) << QSize(381, 172);
    // The width factor 1600/800 = 2 would give 610 wide. The expected 366x166 is only 1.2 times
    // the base, a smaller factor set by the 540-pixel height.
    QTest::newRow("height limits") << QSize(1600, 540) << QSize(366, 166);
}

void TestSupportWindows::scaling()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, client);
    QCOMPARE(THelpFormTestAccess::ScaledClientSize(QSize(305, 138), screen), client);
}

void TestSupportWindows::helpWindowLayout()
{
    THelpForm help(&FOwner, THelpFormTestAccess::HelpText(QStringLiteral("KIRVO"), CardName, true, false, true));
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));

    QCOMPARE(help.objectName(), QStringLiteral("HelpForm"));
    QCOMPARE(help.windowTitle(), QStringLiteral("Instructions for Settings utility"));
    QVERIFY(help.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(help.parentWidget(), &FOwner);

    // The expected size comes from the primary screen's actual size, so this test holds on any
    // display resolution.
    const QSize client = THelpFormTestAccess::ScaledClientSize(QSize(305, 138),
                                                               QGuiApplication::primaryScreen()->size());
    QCOMPARE(help.size(), client);

    QLabel *label = help.HelpLabel();
    QCOMPARE(label->objectName(), QStringLiteral("HelpLabel"));
    QCOMPARE(label->text(), QStringLiteral("How to use this program"));
    QCOMPARE(label->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(label->font().pointSize(), 12);
    QVERIFY(label->font().bold());
    QCOMPARE(label->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(label->width(), client.width());

    QTextEdit *rich = help.HelpRich();
    QCOMPARE(rich->objectName(), QStringLiteral("HelpRich"));
    QVERIFY(rich->isReadOnly());
    QCOMPARE(rich->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(rich->palette().color(QPalette::Base), QColor(0xDD, 0xDD, 0xDD));
    QVERIFY(rich->toPlainText().startsWith(QStringLiteral("KIRVO RX-LINE-77(Q)/55Q Series Settings Program")));
    QCOMPARE(rich->textCursor().position(), 0);
    QCOMPARE(rich->verticalScrollBar()->value(), 0);
    // The text box is 73 high at the base height of 138 and takes up all the extra height. For
    // example, a 390x177 client gives 0,24,390,112.
    QCOMPARE(rich->geometry(), QRect(0, 24, client.width(), client.height() - 138 + 73));

    QPushButton *start = help.StartButton();
    QCOMPARE(start->objectName(), QStringLiteral("StartButton"));
    QCOMPARE(start->text(), QStringLiteral("Start"));
    QCOMPARE(start->size(), QSize(173, 25));
    // The button is centred horizontally, and its top is 105 at the base height, 33 pixels above
    // the bottom edge. For example, a 390x177 client gives x = (390-173)/2 = 108 and y = 144.
    QCOMPARE(start->x(), (client.width() - 173) / 2);
    QCOMPARE(start->y(), client.height() - 138 + 105);
    // The keyboard focus starts on the Start button, and helpWindowKeys relies on that.
    QCOMPARE(help.focusWidget(), start);
    // The text box is anchored on all four sides and the button only at the bottom. As
    // helpWindowFollowsResize shows, the button still moves back to the centre horizontally.
    QCOMPARE(TAnchorKeeper::Anchors(rich), TAnchors(akLeft | akTop | akRight | akBottom));
    QCOMPARE(TAnchorKeeper::Anchors(start), TAnchors(akBottom));
}

// At the unscaled size the layout is the laid-out one; a resize stretches the
// text box and keeps the button centred at its distance from the bottom.
void TestSupportWindows::helpWindowFollowsResize()
{
    THelpForm help(&FOwner, QByteArray("{\\rtf1 x}"));
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // The window is resized back to the base size after show, because showing applies the screen
    // scaling checked in helpWindowLayout.
    help.resize(305, 138);
    QCOMPARE(help.HelpRich()->geometry(), QRect(0, 24, 305, 73));
    // 66 = (305-173)/2.
    QCOMPARE(help.StartButton()->geometry(), QRect(66, 105, 173, 25));

    // The window grows by 200x100. The text box grows from 73 to 173 high, the button moves from y
    // 105 to 205, and its x becomes (505-173)/2 = 166.
    help.resize(505, 238);
    QCOMPARE(help.HelpRich()->geometry(), QRect(0, 24, 505, 173));
    QCOMPARE(help.StartButton()->geometry(), QRect(166, 205, 173, 25));
    QCOMPARE(help.HelpLabel()->width(), 505);
}

void TestSupportWindows::helpWindowKeys_data()
{
    // The key is stored as an int and cast back to Qt::Key when the click is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("focusInText");
    QTest::addColumn<bool>("starts");

    QTest::newRow("Esc on the button") << int(Qt::Key_Escape) << false << true;
    QTest::newRow("Esc in the text") << int(Qt::Key_Escape) << true << true;
    QTest::newRow("Enter on the button") << int(Qt::Key_Return) << false << true;
    QTest::newRow("keypad Enter on the button") << int(Qt::Key_Enter) << false << true;
    // Return closes the window only from the button. With the focus in the text box it leaves the
    // window open, while Esc closes it from either place.
    QTest::newRow("Enter in the text") << int(Qt::Key_Return) << true << false;
    QTest::newRow("another key") << int(Qt::Key_A) << false << false;
}

void TestSupportWindows::helpWindowKeys()
{
    QFETCH(int, key);
    QFETCH(bool, focusInText);
    QFETCH(bool, starts);

    THelpForm help(&FOwner, QByteArray("{\\rtf1 x}"));
    help.show();
    // The test waits until the window is active, not just exposed, because the focus checks and
    // key clicks need an active window.
    QVERIFY(QTest::qWaitForWindowActive(&help));
    if (focusInText)
        help.HelpRich()->setFocus();
    // The static_cast gives both branches of the conditional the same type, QWidget*.
    QWidget *focus = focusInText ? static_cast<QWidget *>(help.HelpRich()) : help.StartButton();
    QCOMPARE(QApplication::focusWidget(), focus);

    QTest::keyClick(focus, Qt::Key(key));
    // Starting shows up only as the window being hidden, so visibility after a single key click is
    // what the test checks.
    QCOMPARE(help.isVisible(), !starts);
}

void TestSupportWindows::helpWindowCentresOverOwner()
{
    // A local owner is shown at a known geometry, so the help window's centre can be compared with
    // the owner's centre.
    QWidget owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    THelpForm help(&owner, QByteArray("{\\rtf1 x}"));
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(help.frameGeometry().center(), owner.frameGeometry().center());

    // Hiding the help window, moving the owner and showing again centres the help window on the
    // owner's new position.
    help.hide();
    owner.move(150, 130);
    help.show();
    QCOMPARE(help.frameGeometry().center(), owner.frameGeometry().center());

    // Shown again while on screen, it stays where the user put it.
    help.move(10, 10);
    // Calling show on a window that is already visible does not move it.
    help.show();
    QCOMPARE(help.pos(), QPoint(10, 10));
}

void TestSupportWindows::closingOnlyHides()
{
    // A QPointer becomes null if its object is destroyed, so the check after the posted deletions
    // are flushed shows whether closing had deleted any of the windows.
    QPointer<THelpForm> help = new THelpForm(&FOwner, QByteArray("{\\rtf1 x}"));
    QPointer<TTechForm> tech = new TTechForm(&FOwner, QStringLiteral("text"));
    QPointer<TPCIForm> pci = new TPCIForm(&FOwner, CardName);
    // The casts give the initializer list a single element type.
    for (QWidget *window : {static_cast<QWidget *>(help.data()), static_cast<QWidget *>(tech.data()),
                            static_cast<QWidget *>(pci.data())}) {
        window->show();
        // close() returns true when the close was accepted, yet the window must only end up
        // hidden.
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
    }
    // Runs any pending deleteLater now, so a deletion triggered by close would already have
    // happened before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(help && tech && pci);
    // The windows are deleted here explicitly, instead of waiting for FOwner to delete them when
    // the test object is destroyed.
    delete help;
    delete tech;
    delete pci;
}

void TestSupportWindows::techWindow()
{
    // SupportText inserts the two arguments into fixed paragraphs that are separated by a blank
    // line.
    const QString text = TTechFormTestAccess::SupportText(QStringLiteral("KIRVO"), QStringLiteral("at 555-0100"));
    QCOMPARE(text,
             QStringLiteral(
                 "There are several ways to get technical support. First and fastest is to skim the relevant "
                 "sections of the manual. However, some questions require personal assistance, and KIRVO stands "
                 "ready to provide that help. You can call us at 555-0100 for any of your product questions.\r\n\r\n"
                 "In order to provide the best and fastest support possible, we ask that you be at your computer "
                 "when you call, and have the KIRVO product manual and Gramble CD at hand."));

    TTechForm tech(&FOwner, text);
    QCOMPARE(tech.objectName(), QStringLiteral("TechForm"));
    QCOMPARE(tech.windowTitle(), QStringLiteral("Technical Support"));
    QVERIFY(tech.windowFlags() & Qt::WindowStaysOnTopHint);
    // The technical-support window stays hidden until show is called, unlike the installed-cards
    // window, which is visible as soon as it is built.
    QVERIFY(!tech.isVisible());
    tech.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tech));

    QCOMPARE(tech.size(), QSize(305, 122));
    QPlainTextEdit *memo = tech.TechMemo();
    QCOMPARE(memo->objectName(), QStringLiteral("TechMemo"));
    QCOMPARE(memo->geometry(), QRect(0, 0, 305, 89));
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // QPlainTextEdit keeps paragraphs as blocks, so each CR LF pair reads back as a single LF. The
    // blank line between the two paragraphs is an empty block, hence the count of 3.
    QCOMPARE(memo->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(memo->document()->blockCount(), 3);

    QPushButton *close = tech.CloseButton();
    QCOMPARE(close->objectName(), QStringLiteral("CloseButton"));
    QCOMPARE(close->text(), QStringLiteral("Close"));
    // 116 = (305-73)/2, and 97 places the button 25 pixels high and flush with the 122-pixel
    // bottom.
    QCOMPARE(close->geometry(), QRect(116, 97, 73, 25));
    QCOMPARE(TAnchorKeeper::Anchors(memo), TAnchors(akLeft | akTop | akRight | akBottom));
    QCOMPARE(TAnchorKeeper::Anchors(close), TAnchors(akBottom));

    tech.resize(405, 222);
    // After growing by 100x100 the memo is 189 high, and the button is centred again at (405-73)/2
    // = 166 with its top at 197.
    QCOMPARE(memo->geometry(), QRect(0, 0, 405, 189));
    QCOMPARE(close->geometry(), QRect(166, 197, 73, 25));
}

void TestSupportWindows::pciWindow()
{
    TPCIForm pci(&FOwner, CardName);
    QVERIFY(pci.isVisible());
    QCOMPARE(pci.objectName(), QStringLiteral("PCIForm"));
    QCOMPARE(pci.windowTitle(), QStringLiteral("RX-LINE-77(Q)/55Q Cards installed"));
    QVERIFY(pci.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(pci.size(), QSize(305, 122));

    QPlainTextEdit *memo = pci.PCIMemo();
    QVERIFY(memo->isVisible());
    QCOMPARE(memo->objectName(), QStringLiteral("PCIMemo"));
    QCOMPARE(memo->geometry(), QRect(0, 0, 305, 89));
    QCOMPARE(memo->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(memo->font().pointSize(), 10);
    QVERIFY(memo->font().bold());
    QVERIFY(memo->isReadOnly());

    // Placed from the outer width of a new window (frame included), moved by
    // the fit and not centred again.
    QPushButton *close = pci.CloseButton();
    QVERIFY(close->isVisible());
    // The frame is the outer width minus the client width, so it depends on the window decoration.
    const int frame = pci.frameGeometry().width() - pci.width();
    // The button x is worked out from the outer width of a new window: (width + frame - 73)/2 - 8.
    // It is not centred again on the final client width.
    QCOMPARE(close->geometry(), QRect((TSupportForm::NewWindowSize.width() + frame - 73) / 2 - 8, 97, 73, 25));
    QCOMPARE(TAnchorKeeper::Anchors(close), TAnchors(akBottom));
}

void TestSupportWindows::listing_data()
{
    QTest::addColumn<int>("count");
    // descriptions.value(index) returns an empty string for any index past the end, so an empty
    // list makes every card unknown.
    QTest::addColumn<QStringList>("descriptions"); // by card index; missing ones are empty
    QTest::addColumn<QString>("memo");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("asked");

    // Descriptions use CR LF line endings, which the memo shows as LF. Cards are joined with a
    // single LF.
    const QString a = QStringLiteral("RX-LINE-77     Digital I/O Card\r\nBase Address: 0300");
    const QString b = QStringLiteral("RX-LINE-55Q    Digital I/O Card\r\nBase Address: 1F0E0");
    const QString shownA = QStringLiteral("RX-LINE-77     Digital I/O Card\nBase Address: 0300");
    const QString shownB = QStringLiteral("RX-LINE-55Q    Digital I/O Card\nBase Address: 1F0E0");

    QTest::newRow("two cards") << 2 << QStringList{a, b} << shownA + "\n" + shownB << true << 2;
    // An empty description is skipped, but its index is still asked: three calls are made and only
    // two cards are shown.
    QTest::newRow("middle card unknown") << 3 << QStringList{a, QString(), b} << shownA + "\n" + shownB << true << 3;
    QTest::newRow("every card unknown") << 2 << QStringList{} << QStringLiteral("No Card Found") << false << 2;
    // A count of zero asks for nothing, even though a description exists for index 0.
    QTest::newRow("no card") << 0 << QStringList{a} << QStringLiteral("No Card Found") << false << 0;
    // A negative count is treated like zero.
    QTest::newRow("negative count") << -5 << QStringList{a} << QStringLiteral("No Card Found") << false << 0;
    // The count is capped at MaxCards. Only index 0 has a description, so the memo shows one card
    // after MaxCards calls.
    QTest::newRow("huge count asks only what a PCI system can hold")
        << int(std::numeric_limits<std::int32_t>::max()) << QStringList{a} << shownA << true << int(TPCIForm::MaxCards);
}

void TestSupportWindows::listing()
{
    QFETCH(int, count);
    QFETCH(QStringList, descriptions);
    QFETCH(QString, memo);
    QFETCH(bool, found);
    QFETCH(int, asked);

    TPCIForm pci(&FOwner, CardName);
    QList<std::int32_t> indices;
    // The callback records every index it is asked for, so the final loop can check the indices
    // are 0, 1, 2, … in order, with no gap or repeat.
    const bool listed = TPCIFormTestAccess::FillListing(&pci, count, [&](std::int32_t index) {
        indices.append(index);
        return descriptions.value(index);
    });
    QCOMPARE(listed, found);
    QCOMPARE(pci.PCIMemo()->toPlainText(), memo);
    QCOMPARE(indices.size(), asked);
    for (int i = 0; i < indices.size(); ++i)
        QCOMPARE(indices[i], i);
}

QTEST_MAIN(TestSupportWindows)
#include "tst_supportwindows.moc"
