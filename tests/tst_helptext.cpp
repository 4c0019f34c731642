/*
 * Builds the help window's RTF text with THelpFormTestAccess::HelpText and loads it into a
 * QTextDocument with TRtfReader, then checks the result as a reader would see it. The checks cover
 * the font, size, weight and colour of chosen runs, the paragraph layout, and that inserted
 * company and card names appear exactly as given. FormatOf from TextProbe looks up the character
 * format at a piece of text.
 */
#include "SetupCtrls/HelpForm.h"
#include "platform/RtfReader.h"
#include "tests/HelpFormTestAccess.h"
#include "tests/TextProbe.h"

#include <QTextDocument>
#include <QtTest>

namespace {

// Shared card name; its parentheses and slash must come through unchanged.
const QString CardName = QStringLiteral("RX-LINE-77(Q)/55Q");

} // namespace

// The help window's text, read back the way the window shows it.
class TestHelpText : public QObject
{
    Q_OBJECT

private slots:
    void helpTextFormatting_data();
    void helpTextFormatting();
    void helpTextParagraphs();
    void insertedNamesShowAsWritten_data();
    void insertedNamesShowAsWritten();
};

void TestHelpText::helpTextFormatting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");

    // Each row names a run of text and the size, weight and colour it must show with; every run
    // shares the one font family checked below.
    const QColor grey(64, 64, 64), yellow(255, 255, 64), blue(64, 64, 255), red(255, 64, 64);
    QTest::newRow("title") << QStringLiteral("KIRVO RX-LINE-77(Q)/55Q Series Settings Program") << 16.0 << true << grey;
    QTest::newRow("body") << QStringLiteral("This program will help") << 12.0 << false << grey;
    QTest::newRow("yellow heading") << QStringLiteral("Yellow circles") << 12.0 << true << yellow;
    QTest::newRow("blue heading") << QStringLiteral("Blue circles") << 12.0 << true << blue;
    QTest::newRow("red heading") << QStringLiteral("Red circles") << 12.0 << true << red;
    QTest::newRow("after a heading") << QStringLiteral(" provide information") << 12.0 << false << grey;
    QTest::newRow("yellow words") << QStringLiteral("setup circles") << 12.0 << false << yellow;
    QTest::newRow("red words") << QStringLiteral("calibration circles") << 12.0 << false << red;
    QTest::newRow("blue word") << QStringLiteral("features, and") << 12.0 << false << blue;
    QTest::newRow("note heading") << QStringLiteral("Note:") << 16.0 << true << grey;
    QTest::newRow("after the note") << QStringLiteral(" Make sure") << 12.0 << false << grey;
}

void TestHelpText::helpTextFormatting()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);

    QTextDocument document;
    TRtfReader::Load(THelpFormTestAccess::HelpText(QStringLiteral("KIRVO"), CardName, true, true, true), &document);
    const QTextCharFormat format = FormatOf(document, text);
    // A run that isn't found gives an invalid format, and its text is printed to show which one.
    QVERIFY2(format.isValid(), qPrintable(text));
    QCOMPARE(format.fontFamilies().toStringList(), QStringList{QStringLiteral("Verdana")});
    QCOMPARE(format.fontPointSize(), points);
    QCOMPARE(format.fontWeight() == QFont::Bold, bold);
    QCOMPARE(format.foreground().color(), colour);
}

void TestHelpText::helpTextParagraphs()
{
    QTextDocument document;
    TRtfReader::Load(THelpFormTestAccess::HelpText(QStringLiteral("KIRVO"), CardName, true, true, true), &document);
    const QStringList paragraphs = document.toPlainText().split(QLatin1Char('\n'));
    // Each \par\par leaves an empty paragraph between two of text.
    QCOMPARE(paragraphs.size(), 17);
    QCOMPARE(paragraphs[0], QStringLiteral("KIRVO RX-LINE-77(Q)/55Q Series Settings Program"));
    QCOMPARE(paragraphs[1], QString());
    // Paragraph 8 must hold calibration and setup text in one paragraph, with no break inside it.
    QVERIFY(paragraphs[8].startsWith(QStringLiteral("Red circles handle calibration")));
    QVERIFY(paragraphs[8].contains(QStringLiteral("once the card is installed. Repeat the setup circles")));
    QVERIFY(paragraphs[10].contains(QStringLiteral("remain on-screen. You can have all")));
    QVERIFY(paragraphs[12].contains(QStringLiteral("each option group \u2014 the configuration options")));
    QCOMPARE(paragraphs[14], QStringLiteral("To see a list of RX-LINE-77(Q)/55Q cards installed, click "
                                            "\"Display RX-LINE-77(Q)/55Q Cards Installed\" under the File menu."));
    // The document ends in an empty paragraph after the last text at 14.
    QCOMPARE(paragraphs[16], QString());
}

void TestHelpText::insertedNamesShowAsWritten_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("card");

    // The names hold RTF control characters, a leading closing brace and non-ASCII text up to a
    // character outside the Basic Multilingual Plane. Each must be escaped in the RTF so that it
    // reads back as given.
    QTest::newRow("backslash and braces in the company") << QStringLiteral("A\\B{C}\\par") << CardName;
    QTest::newRow("closing brace first in the card name") << QStringLiteral("KIRVO") << QStringLiteral("}X{\\b Y");
    QTest::newRow("beyond ASCII") << QStringLiteral("Kirvö\u2122") << QStringLiteral("RX\u2014\U0001D11E");
}

void TestHelpText::insertedNamesShowAsWritten()
{
    QFETCH(QString, company);
    QFETCH(QString, card);

    QTextDocument document;
    // Turning the second flag off drops one text paragraph and the empty one after it, so the
    // File-menu line moves from 14 to 12.
    TRtfReader::Load(THelpFormTestAccess::HelpText(company, card, true, false, true), &document);
    const QStringList paragraphs = document.toPlainText().split(QLatin1Char('\n'));
    // value() returns an empty string for a missing paragraph, so a short document fails the
    // comparison instead of going out of range.
    QCOMPARE(paragraphs.value(0), company + QLatin1Char(' ') + card + QStringLiteral(" Series Settings Program"));
    QCOMPARE(paragraphs.value(12), QStringLiteral("To see a list of ") + card
                                       + QStringLiteral(" cards installed, click \"Display ") + card
                                       + QStringLiteral(" Cards Installed\" under the File menu."));
    // An unescaped brace or \b in the names would leak bold into the body, which must keep normal
    // weight.
    QVERIFY(FormatOf(document, QStringLiteral("This program")).fontWeight() != QFont::Bold);
}

QTEST_MAIN(TestHelpText)
#include "tst_helptext.moc"
