// The command line of a card's program: what each request gives, the one
// line a fault gets, the Qt options handed on and nothing else, and the
// manual page saying what --help says.

#include "SetupCtrls/shell/CommandLine_p.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// These are fixed program details that the help and version texts must echo back.
TProgramInfo Program()
{
    TProgramInfo program;
    program.Name = QStringLiteral("rxline-setup");
    program.Version = QStringLiteral("4.5.6");
    program.Description = QStringLiteral("Guide for setting the option jumpers.");
    return program;
}

// The manual page's text as a reader sees it: no requests or font changes,
// words separated by single spaces.
QString ManualText(const QString &roff)
{
    QString text;
    for (const QString &line : roff.split(QLatin1Char('\n'))) {
        QString words = line;
        // A roff request keeps only what follows its first space, so ".SH OPTIONS" becomes
        // "OPTIONS" and a bare ".PP" becomes empty.
        if (words.startsWith(QLatin1Char('.')))
            words = words.section(QLatin1Char(' '), 1);
        text += words + QLatin1Char(' ');
    }
    // The font changes \fB, \fI, \fR and \fP are dropped, and "\-\-help" becomes "--help", so
    // option names read as they do in --help.
    text.remove(QRegularExpression(QStringLiteral(R"(\\f[BIRP])")));
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    text.remove(QLatin1Char('"'));
    // Whitespace is collapsed so that wrapped help lines, once flattened, can be found in the page
    // as substrings.
    return text.simplified();
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void requests_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("request");
        // This column holds what is handed on to Qt: the program path first, then only the Qt
        // options that were recognised.
        QTest::addColumn<QStringList>("qtArguments");
        const QStringList alone{"/usr/bin/rxline-setup"};
        QTest::newRow("nothing") << alone << int(TCommandLine::crRun) << alone;
        // With no arguments at all, the name from Program() stands in as the program path.
        QTest::newRow("no name at all") << QStringList() << int(TCommandLine::crRun) << QStringList{"rxline-setup"};
        QTest::newRow("--help") << alone + QStringList{"--help"} << int(TCommandLine::crHelp) << alone;
        QTest::newRow("-h") << alone + QStringList{"-h"} << int(TCommandLine::crHelp) << alone;
        QTest::newRow("--version") << alone + QStringList{"--version"} << int(TCommandLine::crVersion) << alone;
        // Help wins over -v even when -v comes first.
        QTest::newRow("help before version")
            << alone + QStringList{"-v", "--help"} << int(TCommandLine::crHelp) << alone;
        // The options come out in a fixed order (platform, display, style, reverse), whatever
        // order they were given in.
        QTest::newRow("Qt's options, one dash")
            << alone + QStringList{"-platform", "offscreen", "-reverse", "-style", "Fusion", "-display", ":7"}
            << int(TCommandLine::crRun)
            << alone + QStringList{"-platform", "offscreen", "-display", ":7", "-style", "Fusion", "-reverse"};
        // The "--name=value" form is split into "-name value", and a double dash becomes a single
        // one.
        QTest::newRow("Qt's options, two dashes and =")
            << alone + QStringList{"--platform=xcb", "--reverse"} << int(TCommandLine::crRun)
            << alone + QStringList{"-platform", "xcb", "-reverse"};
        // Only the last -platform is passed on, so Qt sees one platform.
        QTest::newRow("the last platform named")
            << alone + QStringList{"-platform", "xcb", "-platform", "offscreen"} << int(TCommandLine::crRun)
            << alone + QStringList{"-platform", "offscreen"};
    }

    void requests()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, request);
        QFETCH(QStringList, qtArguments);
        const TCommandLine commandLine(Program(), arguments);
        QCOMPARE(int(commandLine.Request()), request);
        QCOMPARE(commandLine.QtArguments(), qtArguments);
        // A plain run has no text to print.
        if (request == TCommandLine::crRun)
            QVERIFY(commandLine.Text().isEmpty());
    }

    void helpAndVersion()
    {
        const TCommandLine help(Program(), {"rxline-setup", "--help"});
        QVERIFY(help.Text().startsWith(QStringLiteral("Usage: rxline-setup [options]\n")));
        QVERIFY(help.Text().contains(QStringLiteral("Guide for setting the option jumpers.")));
        for (const char *option : {"--help", "--version", "--platform", "--display", "--style", "--reverse"})
            QVERIFY2(help.Text().contains(QLatin1String(option)), option);
        // -v gives the version request, whose text is the name, a space, the version and a
        // newline.
        QCOMPARE(TCommandLine(Program(), {"rxline-setup", "-v"}).Text(), QStringLiteral("rxline-setup 4.5.6\n"));
    }

    // Nothing Qt would read besides the options named is passed on; it is
    // refused, so a mistyped option never starts the program doing
    // something else.
    void faults_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        // An unknown option is named without its dashes. A missing or unwanted value names the
        // option as it was typed, dashes included, as in "-platform" and "--reverse".
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "frobnicate";
        QTest::newRow("Qt option not taken") << QStringList{"-stylesheet", "magenta.qss"} << "stylesheet";
        QTest::newRow("missing value") << QStringList{"-platform"} << "-platform";
        QTest::newRow("value for a switch") << QStringList{"--reverse=yes"} << "--reverse";
        QTest::newRow("value for help") << QStringList{"--help=all"} << "--help";
        QTest::newRow("an argument") << QStringList{"card.ui"} << "card.ui";
        // After "--", even a Qt switch is a plain argument and is refused.
        QTest::newRow("an argument after --") << QStringList{"--", "-reverse"} << "-reverse";
        // A fault anywhere outweighs --help, even when --help comes first.
        QTest::newRow("fault beats help") << QStringList{"--help", "--bogus"} << "bogus";
    }

    void faults()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const TCommandLine commandLine(Program(), QStringList{"rxline-setup"} + arguments);
        QCOMPARE(commandLine.Request(), TCommandLine::crFault);
        const QString &text = commandLine.Text();
        QVERIFY2(text.startsWith(QStringLiteral("rxline-setup: ")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1Char('\'') + named + QLatin1Char('\'')), qPrintable(text));
        // The fault text is exactly one line, ending in a newline.
        QCOMPARE(text.count(QLatin1Char('\n')), 1);
        QVERIFY(text.endsWith(QLatin1Char('\n')));
    }

    // Every option --help lists is in the manual page with the same words,
    // and the manual page lists no other.
    void manualPageSaysWhatHelpSays()
    {
        // The page is found through RXLINE_SOURCE_DIR, and a failed open reports the path that was
        // tried.
        QFile page(qEnvironmentVariable("RXLINE_SOURCE_DIR") + QStringLiteral("/resources/package/rxline-setup.1.in"));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        const QString roff = QString::fromUtf8(page.readAll());
        // Only the text between ".SH OPTIONS" and the next ".SH " heading is kept.
        const QString options = roff.section(QStringLiteral(".SH OPTIONS"), 1).section(QStringLiteral(".SH "), 0, 0);
        const QString manual = ManualText(options);

        const QString help = TCommandLine(Program(), {"rxline-setup", "--help"}).Text();
        const QString listed = help.section(QStringLiteral("Options:\n"), 1);
        QStringList helpNames;
        // The split is made only at newlines followed by two spaces and a dash, so an entry's
        // wrapped description lines stay with it.
        for (const QString &entry : listed.split(QRegularExpression(QStringLiteral("\n(?=  -)")))) {
            const QString flat = entry.simplified();
            // The names end before the first whitespace that is followed by a capital letter,
            // which is taken as where the description begins.
            const QString names = flat.section(QRegularExpression(QStringLiteral("\\s{1}[A-Z]")), 0, 0);
            const QString description = flat.mid(names.size()).trimmed();
            QVERIFY2(manual.contains(description), qPrintable(description));
            const QRegularExpression longName(QStringLiteral("--([a-z]+)"));
            // Only the first long name of each entry is collected.
            helpNames << longName.match(flat).captured(1);
        }
        QStringList manualNames;
        // A name counts only at the start or after a space, so a "--" inside a word is skipped.
        // The duplicates removed below come from the page naming an option more than once.
        auto found = QRegularExpression(QStringLiteral("(?:^| )--([a-z]+)")).globalMatch(manual);
        while (found.hasNext())
            manualNames << found.next().captured(1);
        manualNames.removeDuplicates();
        helpNames.sort();
        manualNames.sort();
        // Sorting makes this a comparison in both directions: the page has no extra option and
        // lacks none.
        QCOMPARE(manualNames, helpNames);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
