// Fitting the desktop: the platform asked for, the translation that is
// loaded or left out (and never taken from the working directory), menus
// still found once translated, whichever catalogue translates them, and the
// window icon made from the renderings that load.

#include "SetupCtrls/MenuCaption.h"
#include "SetupCtrls/shell/DesktopSession_p.h"
#include "app/MainForm.h"
#include "platform/Application.h"

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Translates the texts it is given, each as "context|source|translation", and no other.
class TListTranslator : public QTranslator
{
public:
    // Owned by the application, as the cleanup expects of every translator.
    explicit TListTranslator(const QStringList &entries)
        : QTranslator(QCoreApplication::instance())
    {
        for (const QString &entry : entries) {
            const QStringList parts = entry.split(QLatin1Char('|'));
            FTexts.insert(parts.at(0) + QLatin1Char('|') + parts.at(1), parts.at(2));
        }
    }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return FTexts.value(QLatin1String(context) + QLatin1Char('|') + QLatin1String(source));
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> FTexts;
};

} // namespace

class TestDesktopSession : public QObject
{
    Q_OBJECT

    static QStringList BarTitles(const TMainForm &form)
    {
        QStringList titles;
        for (QAction *item : form.findChild<QMenuBar *>(QStringLiteral("MainMenu1"))->actions())
            titles << item->text();
        return titles;
    }

    static QStringList ItemNames(const QMenu *menu)
    {
        QStringList names;
        for (QAction *item : menu->actions())
            names << item->objectName();
        return names;
    }

    // The File menu as the support component and the settings sheet complete it.
    static QStringList FileItemNames()
    {
        return {"DisplayPCI", "PrintSettingsSheet", "SaveSettingsSheet", "", "Exit2"};
    }

    // The main window as the program builds it, shown and painted, with the
    // support component's one-time construction run.
    static std::unique_ptr<TMainForm> ShownForm()
    {
        auto form = std::make_unique<TMainForm>();
        TApplication::Instance()->SetOnIdle(nullptr);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("main window not exposed");
        QCoreApplication::processEvents();
        form->SetSup->CreateSupportWindows();
        return form;
    }

private slots:
    void cleanup()
    {
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    void platformChoice_data()
    {
        QTest::addColumn<QByteArray>("requested");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<bool>("x");
        QTest::addColumn<QByteArray>("chosen");
        QTest::newRow("Wayland session with XWayland") << QByteArray() << true << true << QByteArray("xcb");
        QTest::newRow("Wayland session without X") << QByteArray() << true << false << QByteArray("wayland");
        QTest::newRow("X session") << QByteArray() << false << true << QByteArray("xcb");
        QTest::newRow("no display: left to Qt") << QByteArray() << false << false << QByteArray();
        QTest::newRow("user's wayland kept") << QByteArray("wayland") << true << true << QByteArray();
        QTest::newRow("user's offscreen kept") << QByteArray("offscreen") << false << false << QByteArray();
    }

    void platformChoice()
    {
        QFETCH(QByteArray, requested);
        QFETCH(bool, wayland);
        QFETCH(bool, x);
        QFETCH(QByteArray, chosen);
        QCOMPARE(TDesktopSession::ChoosePlatform(requested, wayland, x), chosen);
    }

    void menusFoundByTranslatedCaption()
    {
        QVERIFY(TDesktopSession::LoadTranslation(QLocale(QLocale::German), QStringLiteral("tst_desktopsession"),
                                                 QStringLiteral(TEST_CATALOGUE_DIR)));
        const auto form = ShownForm();
        QCOMPARE(form->windowTitle(), QStringLiteral("Einrichtung"));
        // The highlights' category goes between File and Help, found translated.
        QCOMPARE(BarTitles(*form), QStringList({"&Datei", "&Einstellungen", "&Hilfe"}));
        // The support component's entry goes first under the translated File menu.
        const auto *file = form->findChild<QMenu *>(QStringLiteral("File1"));
        QCOMPARE(ItemNames(file), FileItemNames());
        QCOMPARE(file->actions().first()->text(), QStringLiteral("Installierte RX-LINE-77(Q)/55Q-Karten anzeigen"));
    }

    // The program's catalogue and the library's translate the menus'
    // captions each its own way: the library's entries still go under File,
    // its categories before Help.
    void menusFoundWhicheverCatalogueTranslates_data()
    {
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<QStringList>("bar");
        QTest::newRow("the program's File only")
            << QStringList{"TMainForm|&File|&Datei"} << QStringList{"&Datei", "&Settings", "&Help"};
        QTest::newRow("the program's Help only")
            << QStringList{"TMainForm|&Help|&Hilfe"} << QStringList{"&File", "&Settings", "&Hilfe"};
        QTest::newRow("the library's only") << QStringList{"TMenuCaption|&File|&Datei", "TMenuCaption|&Help|&Hilfe",
                                                           "TMenuCaption|&Settings|&Einstellungen"}
                                            << QStringList{"&File", "&Einstellungen", "&Help"};
    }

    void menusFoundWhicheverCatalogueTranslates()
    {
        QFETCH(QStringList, translations);
        QFETCH(QStringList, bar);
        QCoreApplication::installTranslator(new TListTranslator(translations));
        const auto form = ShownForm();
        QCOMPARE(BarTitles(*form), bar);
        QCOMPARE(ItemNames(form->findChild<QMenu *>(QStringLiteral("File1"))), FileItemNames());
        QStringList entries;
        for (const QAction *entry : form->findChild<QMenu *>(QStringLiteral("Settings1"))->actions())
            entries << entry->text();
        QCOMPARE(entries, QStringList({"&Interrupt Enable", "&Buffer Enabling"}));
    }

    void unusableCatalogueLeavesEnglish_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not a catalogue") << QByteArray("<TS>this is no compiled catalogue</TS>") << true;
        QTest::newRow("truncated catalogue")
            << QByteArray("\x3C\xB8\x64\x18\xCA\xEF\x9C\x95\xCD\x21\x1C\xBF\x60\xA1\xBD\xDD\x42", 17) << true;
    }

    void unusableCatalogueLeavesEnglish()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        QTemporaryDir folder;
        if (present) {
            QFile file(folder.filePath(QStringLiteral("rxline-setup_de.qm")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            // The line starts with the command's name, here the test's.
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(QStringLiteral("^%1: the translation .*/rxline-setup_de.qm cannot "
                                                  "be read; the texts stay in English.$")
                                       .arg(QRegularExpression::escape(QCoreApplication::applicationName()))));
        } else {
            QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot be read")));
        }
        QVERIFY(
            !TDesktopSession::LoadTranslation(QLocale(QLocale::German), QStringLiteral("rxline-setup"), folder.path()));
        const auto form = ShownForm();
        QCOMPARE(form->windowTitle(), QStringLiteral("Setup"));
        QCOMPARE(BarTitles(*form), QStringList({"&File", "&Settings", "&Help"}));
        QCOMPARE(ItemNames(form->findChild<QMenu *>(QStringLiteral("File1"))), FileItemNames());
    }

    // QTranslator would read a relative folder, or none, from the working
    // directory; a catalogue planted there under every name the program
    // could look for is never loaded.  The program is one without catalogues:
    // the build tree ships the real programs' beside the test, where
    // LoadCatalogues rightly finds them.
    void noCatalogueFromTheWorkingDirectory_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("program's catalogues") << QString();
        QTest::newRow("no folder") << QStringLiteral("");
        QTest::newRow("working directory") << QStringLiteral(".");
        QTest::newRow("relative folder") << QStringLiteral("unshipped-setup/translations");
    }

    void noCatalogueFromTheWorkingDirectory()
    {
        QFETCH(QString, folder);
        QTemporaryDir planted;
        const QString catalogue = QStringLiteral(TEST_CATALOGUE_DIR "/tst_desktopsession_de.qm");
        const QString program = QStringLiteral("unshipped-setup");
        // The program's own catalogue and the library's, each under every
        // name the program could look for.
        for (const QString &name : {program, QStringLiteral("setupctrls")}) {
            for (const QString &within : {QString(), program + QStringLiteral("/translations/"),
                                          QStringLiteral("share/") + program + QStringLiteral("/translations/"),
                                          QStringLiteral("translations/")}) {
                const QString place = within + name + QStringLiteral("_de.qm");
                QVERIFY(QDir(planted.path()).mkpath(QFileInfo(planted.filePath(place)).path()));
                QVERIFY(QFile::copy(catalogue, planted.filePath(place)));
            }
        }
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(planted.path()));
        const bool loaded = folder.isNull()
                              ? TDesktopSession::LoadCatalogues(QLocale(QLocale::German), program)
                              : TDesktopSession::LoadTranslation(QLocale(QLocale::German), program, folder);
        QDir::setCurrent(before);
        QVERIFY(!loaded);
        QCOMPARE(TMenuCaption::Text(TMenuCaption::File), QStringLiteral("&File"));
    }

    // Each program's shell finds the catalogues the build compiles for it
    // where the installation puts them too: share/<program>/translations
    // beside bin/.
    void shippedCatalogueLoads_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("first card") << QStringLiteral("rxline-setup");
        QTest::newRow("second card") << QStringLiteral("rxline-12a-setup");
    }

    void shippedCatalogueLoads()
    {
        QFETCH(QString, program);
        QVERIFY(TDesktopSession::LoadCatalogues(QLocale(QLocale::German), program));
        QCOMPARE(TMenuCaption::Text(TMenuCaption::File), QStringLiteral("&Datei"));
    }

    // The library's catalogue and the program's own load apart: one that is
    // missing or damaged leaves its texts English and the other's German, and
    // only a damaged one is worth a line.  The program here is one of the
    // build tree's share/ beside the test, made up for each case.
    void libraryAndProgramCataloguesLoadApart_data()
    {
        QTest::addColumn<QByteArray>("library"); // "shipped", "missing" or "damaged"
        QTest::addColumn<QByteArray>("own");
        QTest::newRow("both") << QByteArray("shipped") << QByteArray("shipped");
        QTest::newRow("program's own missing") << QByteArray("shipped") << QByteArray("missing");
        QTest::newRow("program's own damaged") << QByteArray("shipped") << QByteArray("damaged");
        QTest::newRow("library's missing") << QByteArray("missing") << QByteArray("shipped");
        QTest::newRow("library's damaged") << QByteArray("damaged") << QByteArray("shipped");
        QTest::newRow("neither") << QByteArray("missing") << QByteArray("missing");
    }

    void libraryAndProgramCataloguesLoadApart()
    {
        QFETCH(QByteArray, library);
        QFETCH(QByteArray, own);
        const QString shipped = TDesktopSession::DataFolder() + QStringLiteral("/rxline-setup/translations/");
        QTemporaryDir share(TDesktopSession::DataFolder() + QStringLiteral("/made-up-setup-XXXXXX"));
        QVERIFY(share.isValid());
        const QString program = QFileInfo(share.path()).fileName();
        QVERIFY(QDir(share.path()).mkdir(QStringLiteral("translations")));
        const QString folder = share.filePath(QStringLiteral("translations/"));
        const auto place = [&](const QByteArray &state, const QString &from, const QString &name) {
            if (state == "shipped")
                return QFile::copy(shipped + from, folder + name);
            if (state == "damaged") {
                QFile file(folder + name);
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression(QStringLiteral("the translation .*/%1 cannot be "
                                                                       "read; the texts stay in English.$")
                                                            .arg(QRegularExpression::escape(name))));
                return file.open(QIODevice::WriteOnly) && file.write("<TS>no compiled catalogue</TS>") > 0;
            }
            return true;
        };
        QVERIFY(place(library, QStringLiteral("setupctrls_de.qm"), QStringLiteral("setupctrls_de.qm")));
        QVERIFY(place(own, QStringLiteral("rxline-setup_de.qm"), program + QStringLiteral("_de.qm")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

        const bool loaded = TDesktopSession::LoadCatalogues(QLocale(QLocale::German), program);
        QCOMPARE(loaded, library == "shipped" || own == "shipped");
        QCOMPARE(TMenuCaption::Text(TMenuCaption::File),
                 library == "shipped" ? QStringLiteral("&Datei") : QStringLiteral("&File"));
        QCOMPARE(QCoreApplication::translate("CardDescription", "Digital I/O Card"),
                 own == "shipped" ? QStringLiteral("Digitale E/A-Karte") : QStringLiteral("Digital I/O Card"));
    }

    void iconFromRenderingsThatLoad()
    {
        QTemporaryDir theme;
        QVERIFY(TDesktopSession::ApplicationIcon(theme.path(), QStringLiteral("rxline-setup"), 1.0).isNull());

        QVERIFY(QDir(theme.path()).mkpath(QStringLiteral("16x16/apps")));
        QVERIFY(QDir(theme.path()).mkpath(QStringLiteral("32x32/apps")));
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(theme.filePath(QStringLiteral("16x16/apps/rxline-setup.png"))));
        QFile damaged(theme.filePath(QStringLiteral("32x32/apps/rxline-setup.png")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("\x89PNG\r\n\x1a\n broken");
        damaged.close();

        const QIcon icon = TDesktopSession::ApplicationIcon(theme.path(), QStringLiteral("rxline-setup"), 1.0);
        QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(16, 16)}));
    }

    // Every window carries its icon to the X server: only the sizes a window
    // manager shows go with it, in device pixels of the screen's density.
    void windowIconSizesFollowDensity_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("1x") << 1.0 << QList<int>({16, 24, 32, 48, 64});
        QTest::newRow("1.5x") << 1.5 << QList<int>({24, 32, 48, 64});
        QTest::newRow("2x") << 2.0 << QList<int>({32, 48, 64, 128});
    }

    void windowIconSizesFollowDensity()
    {
        QFETCH(qreal, ratio);
        QFETCH(QList<int>, sizes);
        QTemporaryDir theme;
        for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QString folder = QStringLiteral("%1x%1/apps").arg(size);
            QVERIFY(QDir(theme.path()).mkpath(folder));
            QImage picture(size, size, QImage::Format_ARGB32);
            picture.fill(Qt::darkGreen);
            QVERIFY(picture.save(theme.filePath(folder + QStringLiteral("/rxline-setup.png"))));
        }
        QList<QSize> expected;
        for (const int size : sizes)
            expected.append(QSize(size, size));
        const QIcon icon = TDesktopSession::ApplicationIcon(theme.path(), QStringLiteral("rxline-setup"), ratio);
        QCOMPARE(icon.availableSizes(), expected);
        for (const QSize &size : expected)
            QCOMPARE(icon.pixmap(size, 1.0).size(), size);
    }
};

QTEST_MAIN(TestDesktopSession)
#include "tst_desktopsession.moc"
