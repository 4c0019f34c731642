// Decoding the photograph and painting the board image, each against the bare
// operation it is built on, the two in turn, so the ratio is what counts.

#include "SetupCtrls/BoardImage.h"
#include "bench/Pairs.h"
#include "platform/JpegImage.h"
#include "tests/BoardImageTestAccess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <jpeglib.h>
#include <vector>

namespace {

// The bare decode underneath TJpegImage: libjpeg reads straight from the bytes in memory and
// writes four bytes per pixel, one scanline per call, into Pixels.
void DecodeWithLibjpeg(const QByteArray &data, std::vector<unsigned char> &pixels)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()), data.size());
    jpeg_read_header(&info, TRUE);
    // Set after the header is read and before decompression starts, as libjpeg requires; BGRX is
    // the byte order of QImage::Format_RGB32 on a little-endian machine.
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    // Four bytes per pixel: a 600 x 418 image needs 1,003,200 bytes. Pixels is reused across
    // rounds, so after the first round this resize keeps the same buffer and the libjpeg side pays
    // no allocation for it.
    pixels.resize(size_t(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        // output_scanline counts the rows already read, so each call fills the next row of the
        // buffer.
        JSAMPROW row = pixels.data() + size_t(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QFile file(QStringLiteral(":/card.jpg"));
    file.open(QIODevice::ReadOnly);
    const QByteArray data = file.readAll();
    // The number of rounds taken in turn for each decode comparison.
    const int rounds = 61;

    std::vector<unsigned char> pixels;
    // Each round decodes through TJpegImage and throws the bitmap away.
    Interleaved(
        rounds, [&] { TJpegImage(data).Bitmap(); }, [&] { DecodeWithLibjpeg(data, pixels); })
        .Print("decode photograph against libjpeg", "us", 1000);
    QFile highDensityFile(QStringLiteral(":/card@2x.jpg"));
    highDensityFile.open(QIODevice::ReadOnly);
    const QByteArray highDensity = highDensityFile.readAll();
    Interleaved(
        rounds, [&] { TJpegImage(highDensity).Bitmap(); }, [&] { DecodeWithLibjpeg(highDensity, pixels); })
        .Print("decode 2x photograph against libjpeg", "us", 1000);

    // With auto size off and stretch on at a fixed 600 x 418, the paint scales the photograph into
    // the whole widget, the same rectangle the drawImage side fills.
    TBoardImage board;
    board.SetAutoSize(false);
    board.SetStretch(true);
    board.resize(600, 418);
    board.Picture()->LoadJpeg(data);
    QImage target(600, 418, QImage::Format_RGB32);
    // The decoded bitmap is taken once, before the rounds, so the bare side times only drawImage.
    const QImage bitmap = static_cast<TJpegImage *>(board.Picture()->Graphic())->Bitmap();
    // One painter on one target serves every round of both sides.
    QPainter painter(&target);
    Interleaved(
        400, [&] { TBoardImageTestAccess::PaintContent(&board, painter); },
        [&] { painter.drawImage(QRect(0, 0, 600, 418), bitmap); })
        .Print("paint board image against drawImage", "us", 1000);
    return 0;
}
