// Renders the photograph of the card that the setup program shows, so that the
// committed JPEGs can be made again byte for byte:
//   render-card resources/card.jpg
//   render-card --scale 2 resources/card@2x.jpg
#include "resources/render/CardPhoto.h"
#include "resources/render/JpegWriter.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    int scale = 1;
    const bool scaled = argc == 4 && QByteArray(argv[1]) == "--scale";
    if (scaled)
        scale = QByteArray(argv[2]).toInt();
    if ((argc != 2 && !scaled) || scale < 1 || scale > 8) {
        std::fprintf(stderr, "usage: render-card [--scale 1..8] <out.jpg>\n");
        return 2;
    }
    const char *out = argv[argc - 1];
    // Fonts need a GUI application, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QImage photo = TCardPhoto(scale).Render();
    if (!TJpegWriter::Write(photo, QString::fromLocal8Bit(out), 90)) {
        std::fprintf(stderr, "render-card: cannot write %s\n", out);
        return 1;
    }
    return 0;
}
