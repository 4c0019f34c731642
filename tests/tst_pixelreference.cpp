// At a device pixel ratio of 1 every drawing keeps the exact pixels it had
// before the program learnt to draw at other densities.  The references in
// tests/reference/ were made from that earlier program: pixels-1x.txt for the
// drawings, windows-1x.txt for every window and popup as a whole.  Running
// this test with RXLINE_WRITE_PIXEL_REFERENCE set to a folder writes the
// current hashes there, under the same names, instead of comparing.

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"
#include "app/MainForm.h"
#include "platform/Application.h"
#include "platform/FontSubstitutes.h"
#include "platform/JpegImage.h"
#include "tests/BoardHighlightTestAccess.h"
#include "tests/EventLoop.h"
#include "tests/FakeSysfs.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QtTest>

#include <memory>

namespace {

// Text is part of the windows' pixels, so the fonts and the way they are
// rendered are fixed here rather than taken from the machine and the user.
const bool FontsFixed = [] {
    qputenv("FONTCONFIG_FILE",
            QFile::encodeName(qEnvironmentVariable("RXLINE_SOURCE_DIR") + "/tests/reference/fonts.conf"));
    return true;
}();

// Only the pixels count, not the padding at the end of a line.
QByteArray PixelHash(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(
            QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), qsizetype(image.width()) * 4));
    return QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ':' + hash.result().toHex();
}

QMap<QByteArray, QByteArray> ReadReference(const QString &name)
{
    QMap<QByteArray, QByteArray> reference;
    QFile file(qEnvironmentVariable("RXLINE_SOURCE_DIR") + "/tests/reference/" + name);
    if (!file.open(QIODevice::ReadOnly))
        return reference;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            reference.insert(fields[0], fields[1]);
    }
    return reference;
}

QString OrientationName(TOrientationType orientation)
{
    return QStringList{"up", "down", "left", "right"}.at(orientation);
}

// Every kind, state, orientation and border, on a radio panel and on a plain
// parent (whose background colour the drawing does not take).
void AddJumperDrawings(QMap<QByteArray, QByteArray> &hashes)
{
    QWidget host;
    auto *panel = new TRadioPanel(&host);
    panel->SetColor(0x00E0C0A0);
    for (QWidget *parent : {static_cast<QWidget *>(panel), &host}) {
        const QString where = parent == panel ? "panel" : "plain";
        for (int orientation = otUp; orientation <= otRight; ++orientation)
            for (int border = bsNone; border <= bsSingle; ++border)
                for (int state = 0; state < 5; ++state) {
                    const bool two = state < 2;
                    TJumperControl *jumper = nullptr;
                    if (two) {
                        auto *drawing = new TTwoJumper(parent);
                        drawing->SetClosed(state == 1);
                        jumper = drawing;
                    } else {
                        auto *drawing = new TThreeJumper(parent);
                        drawing->SetJumperState(TJumperState(state - 2));
                        jumper = drawing;
                    }
                    const auto turned = TOrientationType(orientation);
                    if (turned == otLeft || turned == otRight)
                        jumper->resize(jumper->size().transposed());
                    jumper->SetOrientation(turned);
                    jumper->SetBorderStyle(TBorderStyle(border));
                    const QString name = QString("jumper-%1-%2-%3-%4-%5")
                                             .arg(two ? "two" : "three")
                                             .arg(state)
                                             .arg(OrientationName(turned))
                                             .arg(border == bsSingle ? "single" : "none")
                                             .arg(where);
                    hashes.insert(name.toLatin1(), PixelHash(jumper->grab().toImage()));
                    delete jumper;
                }
    }
}

// The folder that takes the current hashes instead of comparing them, if any.
QString WriteFolder()
{
    return qEnvironmentVariable("RXLINE_WRITE_PIXEL_REFERENCE");
}

bool WriteReference(const QString &name, const QMap<QByteArray, QByteArray> &hashes)
{
    QFile file(WriteFolder() + '/' + name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (auto it = hashes.cbegin(); it != hashes.cend(); ++it)
        file.write(it.key() + ' ' + it.value() + '\n');
    return true;
}

} // namespace

class TestPixelReference : public QObject
{
    Q_OBJECT

public:
    TestPixelReference()
    {
        // The installed-cards window lists these two, and not the stranger.
        FCards.addCard(QStringLiteral("0000:01:00.0"), 0x0770, 0x300);
        FCards.addCard(QStringLiteral("0000:02:00.0"), 0x1234, 0x340);
        FCards.addCard(QStringLiteral("0000:03:00.0"), 0x0551, 0x2c0);
        InstallFontSubstitutes();
    }

private slots:
    void oneToOnePixelsAreUnchanged()
    {
        QMap<QByteArray, QByteArray> hashes;

        QFile photograph(qEnvironmentVariable("RXLINE_SOURCE_DIR") + "/resources/card.jpg");
        QVERIFY(photograph.open(QIODevice::ReadOnly));
        TJpegImage photo(photograph.readAll());
        hashes.insert("photograph", PixelHash(photo.Bitmap()));

        TMainForm form;
        TApplication::Instance()->SetOnIdle(nullptr);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
        auto *board = form.findChild<TBoardImage *>();
        QTRY_VERIFY(board->Painted());
        for (auto *ring : board->findChildren<TBoardHighlight *>()) {
            QTRY_VERIFY(ring->ImagesReady());
            const QByteArray name = "ring-" + ring->objectName().toLatin1();
            hashes.insert(name + "-idle", PixelHash(TBoardHighlightTestAccess::IdleImage(ring)));
            hashes.insert(name + "-lit", PixelHash(TBoardHighlightTestAccess::LitImage(ring)));
            hashes.insert(name + "-glow", PixelHash(TBoardHighlightTestAccess::GlowImage(ring)));
        }
        hashes.insert("window-board", PixelHash(board->grab().toImage()));

        AddJumperDrawings(hashes);

        if (!WriteFolder().isEmpty()) {
            QVERIFY(WriteReference("pixels-1x.txt", hashes));
            QSKIP("references written");
        }
        const QMap<QByteArray, QByteArray> reference = ReadReference("pixels-1x.txt");
        QCOMPARE(reference.size(), hashes.size());
        for (auto it = hashes.cbegin(); it != hashes.cend(); ++it)
            QVERIFY2(reference.value(it.key()) == it.value(), it.key().constData());
    }

    // Each window of the program as a whole, frame-less as the platform
    // draws none: text, controls, the photograph and the rings together.
    void windowIsUnchanged_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"main-window", "popup-BENHighlight", "popup-IENHighlight1", "popup-IENHighlight2",
                                 "help-window", "technical-support-window", "installed-cards-window"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void windowIsUnchanged()
    {
        QFETCH(QString, window);
        QWidget *shown = OpenWindow(window);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCoreApplication::processEvents();
        const QByteArray hash = PixelHash(shown->grab().toImage());
        if (shown != FForm.get())
            shown->close();
        const QByteArray key = window.toLatin1();
        FWindowHashes.insert(key, hash);
        if (WriteFolder().isEmpty())
            QCOMPARE(hash, ReadReference("windows-1x.txt").value(key));
    }

    void cleanupTestCase()
    {
        if (!WriteFolder().isEmpty())
            QVERIFY(WriteReference("windows-1x.txt", FWindowHashes));
        FForm.reset();
    }

private:
    // The main window as a person first sees it: painted, its support
    // windows built and the help window shown.
    TMainForm &ShownForm()
    {
        if (!FForm) {
            QCursor::setPos(0, 0);
            FForm = std::make_unique<TMainForm>();
            FForm->show();
            RunEventLoopFor(5000,
                            [this] { return FForm->SetSup->HelpForm() && FForm->SetSup->HelpForm()->isVisible(); });
        }
        return *FForm;
    }

    // A popup as the pointer opens it: over its ring, a click that keeps it
    // open, and the pointer gone again.  The rings of a group share one
    // popup, which the first of them to open it owns.
    QWidget *OpenPopup(const QString &ring)
    {
        TMainForm &form = ShownForm();
        auto *highlight = form.findChild<TBoardHighlight *>(ring);
        if (!highlight)
            return nullptr;
        QTest::mouseMove(highlight);
        QTest::mouseClick(highlight, Qt::LeftButton);
        QTest::mouseMove(&form, QPoint(2, form.height() - 2));
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<TPopupForm *>(window) && window->isVisible())
                return window;
        return nullptr;
    }

    QWidget *OpenWindow(const QString &name)
    {
        if (name.startsWith("popup-"))
            return OpenPopup(name.mid(6));
        TMainForm &form = ShownForm();
        if (name == "main-window")
            return &form;
        QWidget *support = nullptr;
        if (name == "help-window")
            support = form.SetSup->HelpForm();
        else if (name == "technical-support-window")
            support = form.SetSup->TechForm();
        else if (name == "installed-cards-window")
            support = form.SetSup->PCIForm();
        if (support)
            support->show();
        return support;
    }

    FakeSysfs FCards;
    std::unique_ptr<TMainForm> FForm;
    QMap<QByteArray, QByteArray> FWindowHashes;
};

QTEST_MAIN(TestPixelReference)
#include "tst_pixelreference.moc"
