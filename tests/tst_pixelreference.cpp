// At a device pixel ratio of 1 every drawing keeps the exact pixels it had
// before the program learnt to draw at other densities.  The references in
// tests/reference/pixels-1x.txt were made from that earlier program; running
// this test with RXLINE_WRITE_PIXEL_REFERENCE set to a file name writes the
// current hashes there instead of comparing.

#include "platform/Application.h"
#include "SetupCtrls/BoardHighlight.h"
#include "tests/BoardHighlightTestAccess.h"
#include "SetupCtrls/BoardImage.h"
#include "platform/JpegImage.h"
#include "app/MainForm.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QtTest>

namespace {

// Only the pixels count, not the padding at the end of a line.
QByteArray PixelHash(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)),
                                    qsizetype(image.width()) * 4));
    return QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ':'
        + hash.result().toHex();
}

QString ReferencePath()
{
    return qEnvironmentVariable("RXLINE_SOURCE_DIR") + "/tests/reference/pixels-1x.txt";
}

QMap<QByteArray, QByteArray> ReadReference()
{
    QMap<QByteArray, QByteArray> reference;
    QFile file(ReferencePath());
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

} // namespace

class TestPixelReference : public QObject
{
    Q_OBJECT

private slots:
    void oneToOnePixelsAreUnchanged()
    {
        QMap<QByteArray, QByteArray> hashes;

        QFile photograph(qEnvironmentVariable("RXLINE_SOURCE_DIR") + "/resources/card.jpg");
        QVERIFY(photograph.open(QIODevice::ReadOnly));
        TJpegImage photo(photograph.readAll());
        hashes.insert("photograph", PixelHash(photo.Bitmap()));

        TMainForm form;
        TApplication::Instance()->OnIdle = nullptr;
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

        const QString out = qEnvironmentVariable("RXLINE_WRITE_PIXEL_REFERENCE");
        if (!out.isEmpty()) {
            QFile file(out);
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (auto it = hashes.cbegin(); it != hashes.cend(); ++it)
                file.write(it.key() + ' ' + it.value() + '\n');
            QSKIP("references written");
        }
        const QMap<QByteArray, QByteArray> reference = ReadReference();
        QCOMPARE(reference.size(), hashes.size());
        for (auto it = hashes.cbegin(); it != hashes.cend(); ++it)
            QVERIFY2(reference.value(it.key()) == it.value(), it.key().constData());
    }
};

QTEST_MAIN(TestPixelReference)
#include "tst_pixelreference.moc"
