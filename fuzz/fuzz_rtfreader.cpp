// The help window's text goes through the RTF reader.  Any bytes must load
// without a crash or a hang, lay out, and replace whatever the document held.

#include "fuzz/FuzzApplication.h"
#include "platform/RtfReader.h"

#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray rtf(reinterpret_cast<const char *>(data), qsizetype(size));

    QTextDocument fresh;
    TRtfReader::Load(rtf, &fresh);
    // The layout asks the fonts for every family and size the input chose.
    fresh.setTextWidth(400);
    (void)fresh.size();

    QTextDocument reused;
    reused.setPlainText(QStringLiteral("text of an earlier load"));
    TRtfReader::Load(rtf, &reused);
    if (reused.toPlainText() != fresh.toPlainText()) {
        std::fprintf(stderr, "a second load kept text of the first\n");
        std::abort();
    }
    return 0;
}
