// Every text of the RX-LINE-12A(Q) program's windows fits its place, in
// English and with its German catalogue loaded: the main window, each
// setting's popup (all opened), the help, technical-support and
// installed-cards windows.

#include "cards/rxline-12a/MainForm.h"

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
        QTest::newRow("English") << QString() << QStringLiteral("Setup");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Einrichtung");
    }

    void everyTextFits()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QLocale(language), QStringLiteral("rxline-12a-setup"), QStringLiteral("_"),
                                    QStringLiteral(CATALOGUE_DIR)));
            QCoreApplication::installTranslator(&translator);
        }
        TMainForm form;
        int popups = 0;
        const QStringList cut = TTranslationFit::CutTextsOfProgram(form, popups);
        QCOMPARE(form.windowTitle(), title);
        QCOMPARE(popups, 4);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_RxLine12ATranslationFit)
#include "tst_rxline12a_translationfit.moc"
