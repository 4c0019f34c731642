// Every text of the program's windows fits its place, in English and with
// each shipped catalogue loaded: the main window, each setting's popup (all
// opened), the help, technical-support and installed-cards windows.

#include "SetupCtrls/shell/DesktopSession_p.h"
#include "app/MainForm.h"
#include "platform/FontSubstitutes.h"
#include "tests/TranslationFit.h"

#include <QTranslator>
#include <QtTest>

class TestTranslationFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void cleanup()
    {
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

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
        if (!language.isEmpty())
            QVERIFY(TDesktopSession::LoadTranslation(QLocale(language), QStringLiteral("rxline-setup"),
                                                     QStringLiteral(CATALOGUE_DIR)));
        TMainForm form;
        int popups = 0;
        const QStringList cut = TTranslationFit::CutTextsOfProgram(form, popups);
        QCOMPARE(form.windowTitle(), title);
        QCOMPARE(popups, 2);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslationFit)
#include "tst_translationfit.moc"
