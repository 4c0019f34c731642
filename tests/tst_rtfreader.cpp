/*
 * Feeds RTF bytes to TRtfReader::Load and checks the result in a fresh QTextDocument, through
 * table-driven Qt tests. The text rows compare the shown text, and the format rows compare the
 * character format of the run holding X. Together the rows cover escapes, code-page hex, Unicode
 * with its fallback skipped, skipped destinations, group scoping and the clamping of sizes and
 * colour indices. The malformed and random rows only ask that loading returns and leaves readable
 * text behind. Every test builds its own document, so no order between the tests matters.
 */
#include "platform/RtfReader.h"
#include "tests/TextProbe.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <random>

namespace {

// The text with paragraphs as line feeds and line breaks left as they are.
QString Shown(const QByteArray &rtf)
{
    // A new document for each call, so no text or format from an earlier row carries over.
    QTextDocument document;
    TRtfReader::Load(rtf, &document);
    // Only paragraph separators become line feeds. The U+2028 that a \line gives stays as it is,
    // which lets the "dashes, tab and line" row tell a line break from a new paragraph.
    return document.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void characterFormat_data();
    void characterFormat();
    void malformedInputIsAbsorbed_data();
    void malformedInputIsAbsorbed();
    void randomBytesNeverBreakTheReader();
};

void TestRtfReader::text_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("shown");

    // The RTF is a raw string, so its backslashes are read as written. The expected text is an
    // ordinary literal, where "\\" is a single backslash.
    QTest::newRow("escaped symbols") << QByteArray(R"({\rtf1 a\\b\{c\}d})") << QStringLiteral("a\\b{c}d");
    // \b is followed by two spaces: the first only ends the control word, and the second is text,
    // which gives " two".
    QTest::newRow("delimiter space belongs to the word") << QByteArray(R"({\b  two})") << QStringLiteral(" two");
    // Carriage returns and line feeds between ordinary characters add nothing to the text.
    QTest::newRow("line breaks in the source are not text") << QByteArray("{a\r\nb\nc}") << QStringLiteral("abc");
    // The space after \'e9 is kept as text, since a hex escape takes exactly two digits and no
    // delimiter.
    QTest::newRow("hex character in code page 1252")
        << QByteArray(R"({caf\'e9 \'80\'97})") << QStringLiteral("café €—");
    QTest::newRow("unicode with its fallback skipped")
        << QByteArray(R"({\uc1 x\u8212?y})") << QStringLiteral("x\u2014y");
    QTest::newRow("negative unicode") << QByteArray(R"({\u-3971?})") << QString(QChar(char16_t(0xF07D)));
    QTest::newRow("unicode fallback of two") << QByteArray(R"({\uc2\u233\'65\'65!})") << QStringLiteral("é!");
    // \line must come out as U+2028 rather than a paragraph, and \tab as a tab character.
    QTest::newRow("dashes, tab and line")
        << QByteArray(R"({a\emdash b\endash c\tab d\line e})") << QStringLiteral("a\u2014b\u2013c\td\u2028e");
    // Unknown words are dropped together with their parameters, negative ones included, and with
    // the single space that ends them.
    QTest::newRow("unknown control words are skipped")
        << QByteArray(R"({\zork12 \qux-4 x\viewkind4 y})") << QStringLiteral("xy");
    // A {\* group is skipped up to its own closing brace, and the text after it is read again.
    QTest::newRow("starred destination skipped")
        << QByteArray(R"({a{\*\generator Writer 1.0;}b})") << QStringLiteral("ab");
    // Style sheet and info groups add no text, even with groups nested inside them.
    QTest::newRow("stylesheet and info skipped")
        << QByteArray(R"({{\stylesheet{\s0 Normal;}}{\info{\title T}}x})") << QStringLiteral("x");
    // Font and colour tables are read for formatting only and add no text.
    QTest::newRow("tables show nothing") << QByteArray(R"({{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}x})")
                                         << QStringLiteral("x");
    // A backslash followed by a raw line feed counts as a paragraph break.
    QTest::newRow("escaped line break is a paragraph") << QByteArray("{a\\\nb}") << QStringLiteral("a\nb");
}

void TestRtfReader::text()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, shown);
    QCOMPARE(Shown(rtf), shown);
}

void TestRtfReader::characterFormat_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour"); // invalid: the view's own colour

    // Colour table entry 0 is 10,20,30, and the second ";" closes an empty entry 1. The "automatic
    // colour" row relies on that empty entry meaning the default colour.
    const QByteArray tables(R"({\fonttbl{\f0 Verdana;}{\f1 Tahoma;}}{\colortbl\red10\green20\blue30;;})");
    // \fs counts half-points, so \fs40 is 20 points. The inner group changes the size, bold and
    // colour for "in" only, and X after the brace must see the outer 20 pt, bold and entry 0
    // again.
    QTest::newRow("group restores the outer state")
        << QByteArray(R"({\rtf1)" + tables + R"(\fs40\b\cf0{\fs20\b0\cf1 in}X})") << 20.0 << true << QColor(10, 20, 30);
    // With no \fs at all the size read back is 12 points.
    QTest::newRow("bold off") << QByteArray(R"({\b\b0 X})") << 12.0 << false << QColor();
    // \plain must drop the earlier bold, size and colour together.
    QTest::newRow("plain resets") << QByteArray(R"({)" + tables + R"(\b\fs40\cf0\plain X})") << 12.0 << false
                                  << QColor();
    // The twenty-digit parameter overflows any integer type, yet the size must come out at
    // MaxHalfPoints halved, not wrap round.
    QTest::newRow("huge size is capped") << QByteArray(R"({\fs99999999999999999999 X})")
                                         << TRtfReader::MaxHalfPoints / 2.0 << false << QColor();
    // \fs0 gives one half-point, 0.5 pt, rather than zero.
    QTest::newRow("zero size is the smallest") << QByteArray(R"({\fs0 X})") << 0.5 << false << QColor();
    QTest::newRow("automatic colour") << QByteArray(R"({)" + tables + R"(\cf1 X})") << 12.0 << false << QColor();
    // Entry 7 and entry -1 lie outside the two-entry table, so no foreground brush may be set.
    QTest::newRow("colour beyond the table") << QByteArray(R"({)" + tables + R"(\cf7 X})") << 12.0 << false << QColor();
    QTest::newRow("negative colour") << QByteArray(R"({)" + tables + R"(\cf-1 X})") << 12.0 << false << QColor();
}

void TestRtfReader::characterFormat()
{
    QFETCH(QByteArray, rtf);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);

    QTextDocument document;
    TRtfReader::Load(rtf, &document);
    const QTextCharFormat format = FormatOf(document, QStringLiteral("X"));
    // An invalid format fails the row before the size, weight and colour are compared.
    QVERIFY(format.isValid());
    QCOMPARE(format.fontPointSize(), points);
    // Only an exact QFont::Bold counts as bold; any other weight counts as not bold.
    QCOMPARE(format.fontWeight() == QFont::Bold, bold);
    // The view's own colour is tested through the absence of a ForegroundBrush property. A row
    // with an invalid colour therefore fails if any brush is set, even a black one.
    QCOMPARE(format.hasProperty(QTextFormat::ForegroundBrush), colour.isValid());
    if (colour.isValid())
        QCOMPARE(format.foreground().color(), colour);
}

void TestRtfReader::malformedInputIsAbsorbed_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("shown");

    QTest::newRow("empty") << QByteArray() << QString();
    // A lone backslash at the very end must neither add text nor read past the data.
    QTest::newRow("lone backslash") << QByteArray("\\") << QString();
    QTest::newRow("truncated control word") << QByteArray("{ab\\fs") << QStringLiteral("ab");
    QTest::newRow("truncated hex") << QByteArray("{ab\\'") << QStringLiteral("ab");
    QTest::newRow("half a hex") << QByteArray("{ab\\'4") << QStringLiteral("ab");
    QTest::newRow("truncated unicode") << QByteArray("{ab\\u") << QStringLiteral("ab");
    // Groups still open at the end of the data keep the text read so far.
    QTest::newRow("missing closing braces") << QByteArray("{\\rtf1{\\b x{y") << QStringLiteral("xy");
    // Closing braces with no matching group are ignored and do not stop the reading, so both x and
    // y appear.
    QTest::newRow("surplus closing braces") << QByteArray("}}}x}}{y}}") << QStringLiteral("xy");
    // An unterminated font table swallows everything after it, so no text appears.
    QTest::newRow("unterminated font table") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Verd") << QString();
    QTest::newRow("unterminated starred group") << QByteArray("x{\\*\\foo y") << QStringLiteral("x");
    // Two hundred thousand levels of nesting must still give the inner text and the text after the
    // last brace.
    QTest::newRow("deep nesting") << QByteArray(200000, '{') + "deep" + QByteArray(200000, '}') + "out"
                                  << QStringLiteral("deepout");
    QTest::newRow("deep nesting never closed") << QByteArray(200000, '{') + "deep" << QStringLiteral("deep");
    // A control word a million letters long, ended by a space, still lets the x after it through.
    QTest::newRow("endless control word") << "\\" + QByteArray(1000000, 'a') + " x" << QStringLiteral("x");
    // A parameter a million digits long must be dropped along with its word.
    QTest::newRow("endless parameter") << "{\\fs" + QByteArray(1000000, '9') + " x}" << QStringLiteral("x");
    QTest::newRow("endless colour table") << "{\\colortbl" + QByteArray(1000000, ';') + "}x" << QStringLiteral("x");
    // The length 3 keeps the NUL byte in the array; NUL bytes must add no text.
    QTest::newRow("nul bytes") << QByteArray("a\0b", 3) << QStringLiteral("ab");
}

void TestRtfReader::malformedInputIsAbsorbed()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, shown);
    QCOMPARE(Shown(rtf), shown);
}

// Whatever the bytes, the reader returns, and the document stays usable.
void TestRtfReader::randomBytesNeverBreakTheReader()
{
    const QByteArray alphabet("{}\\'*;abfsu0123456789- \r\n\x80\xff");
    // A fixed seed, so a failing round repeats on every run.
    std::mt19937 random(20240617u);
    std::uniform_int_distribution<int> pick(0, int(alphabet.size()) - 1);
    for (int round = 0; round < 200; ++round) {
        QByteArray rtf;
        for (int i = 0; i < 2000; ++i)
            rtf += alphabet[pick(random)];
        QTextDocument document;
        TRtfReader::Load(rtf, &document);
        // A QTextDocument always holds at least its final paragraph separator, so a count of one
        // or more shows the document still answers after the load.
        QVERIFY(document.characterCount() >= 1);
    }
}

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
