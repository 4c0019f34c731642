// Every text of the RX-LINE-12A(Q) program's windows fits its place, in
// English and with the German catalogues loaded, the library's and its own:
// the main window, each setting's popup (all opened), the help,
// technical-support and installed-cards windows.

#include "cards/rxline-12a/MainForm.h"

#include "SetupCtrls/MenuCaption.h"
#include "platform/FontSubstitutes.h"
#include "tests/TranslationFit.h"

#include <QTranslator>
#include <QtTest>

class tst_RxLine12ATranslationFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        // A text of the library's catalogue.
        QTest::addColumn<QString>("fileMenu");
        QTest::newRow("English") << QString() << QStringLiteral("Setup") << QStringLiteral("&File");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Einrichtung") << QStringLiteral("&Datei");
    }

    void everyTextFits()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, fileMenu);
        // The library's catalogue and the program's own, as the shell loads them.
        QTranslator library;
        QTranslator own;
        if (!language.isEmpty()) {
            QVERIFY(library.load(QLocale(language), QStringLiteral("setupctrls"), QStringLiteral("_"),
                                 QStringLiteral(CATALOGUE_DIR)));
            QVERIFY(own.load(QLocale(language), QStringLiteral("rxline-12a-setup"), QStringLiteral("_"),
                             QStringLiteral(CATALOGUE_DIR)));
            QCoreApplication::installTranslator(&library);
            QCoreApplication::installTranslator(&own);
        }
        TMainForm form;
        int popups = 0;
        const QStringList cut = TTranslationFit::CutTextsOfProgram(form, popups);
        QCOMPARE(form.windowTitle(), title);
        QCOMPARE(TMenuCaption::Text(TMenuCaption::File), fileMenu);
        QCOMPARE(popups, 4);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_RxLine12ATranslationFit)
#include "tst_rxline12a_translationfit.moc"
