// Every text of the program's windows fits its place, in English and with
// each shipped catalogue loaded, the library's and the program's own: the
// main window, each setting's popup (all opened), the help, technical-support
// and installed-cards windows.

#include "SetupCtrls/MenuCaption.h"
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
        if (!language.isEmpty())
            for (const QString &catalogue : {QStringLiteral("setupctrls"), QStringLiteral("rxline-setup")})
                QVERIFY(TDesktopSession::LoadTranslation(QLocale(language), catalogue, QStringLiteral(CATALOGUE_DIR)));
        TMainForm form;
        int popups = 0;
        const QStringList cut = TTranslationFit::CutTextsOfProgram(form, popups);
        QCOMPARE(form.windowTitle(), title);
        QCOMPARE(TMenuCaption::Text(TMenuCaption::File), fileMenu);
        QCOMPARE(popups, 2);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslationFit)
#include "tst_translationfit.moc"
