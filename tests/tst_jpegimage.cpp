/*
 * Checks TJpegImage on a photograph from Qt resources and on damaged input. The header gives Width
 * and Height at construction, Bitmap decodes once and hands back the same buffer later, and data
 * that can't be decoded leaves Bitmap null while a readable header's width is still reported.
 */
#include "platform/JpegImage.h"

#include <QFile>
#include <QtTest>

namespace {

QByteArray CardPhotograph()
{
    QFile file(QStringLiteral(":/card.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rewrites the frame header's height and width, leaving the rest intact.
QByteArray WithFrameSize(QByteArray data, int width, int height)
{
    // Walks marker segments from byte 2, past the start-of-image marker, using each big-endian
    // two-byte length. At the first baseline frame marker 0xC0, bytes 5 to 8 from the segment
    // start hold height then width. Without such a marker the result is empty.
    for (int i = 2; i + 9 < data.size();) {
        const auto marker = static_cast<unsigned char>(data[i + 1]);
        const int length = (static_cast<unsigned char>(data[i + 2]) << 8) | static_cast<unsigned char>(data[i + 3]);
        if (marker == 0xC0) {
            data[i + 5] = char(height >> 8);
            data[i + 6] = char(height & 0xFF);
            data[i + 7] = char(width >> 8);
            data[i + 8] = char(width & 0xFF);
            return data;
        }
        i += 2 + length;
    }
    return {};
}

} // namespace

class TestJpegImage : public QObject
{
    Q_OBJECT

private slots:
    void decodesEmbeddedPhotographOnce()
    {
        TJpegImage jpeg(CardPhotograph());
        QCOMPARE(jpeg.Width(), 600);
        QCOMPARE(jpeg.Height(), 418);
        const QImage &first = jpeg.Bitmap();
        QCOMPARE(first.size(), QSize(600, 418));
        QCOMPARE(first.format(), QImage::Format_RGB32);
        QCOMPARE(jpeg.Bitmap().constBits(), first.constBits());
    }

    void badDataLeavesEmptyPicture_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("headerWidth");
        const QByteArray photo = CardPhotograph();
        QTest::newRow("truncated") << photo.left(photo.size() / 2) << 600;
        QTest::newRow("header only") << photo.left(700) << 600;
        QByteArray noise(4096, '\0');
        // A fixed seed gives the same noise on every run; each byte is the top byte of the
        // generator's state.
        quint32 seed = 12345;
        for (char &byte : noise) {
            seed = seed * 1103515245u + 12345u;
            byte = char(seed >> 24);
        }
        QTest::newRow("random bytes") << noise << 0;
        QTest::newRow("random after SOI") << QByteArray("\xFF\xD8", 2) + noise << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        // 65000 by 65000 fits the header's 16-bit fields, yet must still give width 0 and a null
        // bitmap.
        QTest::newRow("absurd size") << WithFrameSize(photo, 65000, 65000) << 0;
    }

    void badDataLeavesEmptyPicture()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, headerWidth);
        TJpegImage jpeg(data);
        QCOMPARE(jpeg.Width(), headerWidth);
        QVERIFY(jpeg.Bitmap().isNull());
    }
};

QTEST_MAIN(TestJpegImage)
#include "tst_jpegimage.moc"
