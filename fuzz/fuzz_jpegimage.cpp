// The photograph is decoded from JPEG bytes at its first draw.  Damaged bytes
// must leave an empty picture, never a crash, and a decoded bitmap must have
// the size the header announced, within the limits.  A picture object's copy
// of the graphic must decode to the same bitmap.

#include "fuzz/FuzzApplication.h"
#include "platform/JpegImage.h"
#include "platform/Picture.h"

#include <QPainter>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Fail(const char *problem)
{
    std::fprintf(stderr, "%s\n", problem);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    TJpegImage picture(bytes);
    if (picture.Width() < 0 || picture.Height() < 0 || picture.Width() > TJpegImage::MaxSide
        || picture.Height() > TJpegImage::MaxSide)
        Fail("header size out of the limits");

    const QImage &bitmap = picture.Bitmap();
    if (bitmap.isNull())
        return 0;
    if (bitmap.width() != picture.Width() || bitmap.height() != picture.Height())
        Fail("bitmap size differs from the header's");
    if (bitmap.format() != QImage::Format_RGB32)
        Fail("bitmap is not 32-bit");
    if (picture.Empty())
        Fail("a decoded picture reports itself empty");

    QImage canvas(32, 32, QImage::Format_RGB32);
    QPainter painter(&canvas);
    picture.Draw(painter, canvas.rect());

    TPicture loaded;
    loaded.LoadJpeg(bytes);
    TPicture copy;
    copy.Assign(&loaded);
    auto *copied = dynamic_cast<TJpegImage *>(copy.Graphic());
    if (copied == nullptr || copied->Bitmap() != bitmap)
        Fail("a copied picture decodes differently");
    copied->Draw(painter, canvas.rect());
    return 0;
}
