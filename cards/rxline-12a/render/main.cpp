// Renders the photograph of the RX-LINE-12A(Q) that its settings program
// shows, so the committed JPEG can be made again:
//   render-rxline-12a cards/rxline-12a/rxline-12a.jpg
#include "cards/rxline-12a/render/AnalogCardPhoto.h"
#include "resources/render/JpegWriter.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: render-rxline-12a <out.jpg>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (!TJpegWriter::Write(TAnalogCardPhoto().Render(), QString::fromLocal8Bit(argv[1]), 90)) {
        std::fprintf(stderr, "render-rxline-12a: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
