/*
 * Makes a rendered card image look photographed. Develop runs the steps in a fixed order: dust
 * motes are painted first and softened along with everything else, then come a mild blur blend, a
 * smooth random brightness field, lamp and lens falloff, and finally per-pixel grain. Mottle, Dust
 * and AddGrain all draw from the one seeded FRandom, so changing their order or how many values
 * each draws changes every later value and the output bytes. Blur is a separable box filter that
 * works in place on 32-bit pixels.
 */
#include "resources/render/PhotoFinish.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using TPixel = std::array<int, 4>;

TPixel Unpack(QRgb value)
{
    // Index 0 holds blue and index 2 red; Pack reads the same positions back, so only the two
    // functions have to agree.
    return {qBlue(value), qGreen(value), qRed(value), qAlpha(value)};
}

QRgb Pack(const TPixel &sum, int count)
{
    // Integer division truncates each channel mean; count is the box width 2 * radius + 1, so it
    // is never zero for a non-negative radius.
    return qRgba(sum[2] / count, sum[1] / count, sum[0] / count, sum[3] / count);
}

// One running-sum box pass over `count` pixels spaced `step` apart.
void BoxLine(QRgb *first, int count, int step, int radius)
{
    // The line is copied because results are written back in place while later pixels still need
    // the original neighbours.
    std::vector<QRgb> source(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        source[static_cast<size_t>(i)] = first[i * step];
    // Indices past either end clamp to the edge pixel, repeating the border; with radius 2, pixel
    // 0 averages p0 three times plus p1 and p2.
    auto at = [&](int i) { return Unpack(source[static_cast<size_t>(std::clamp(i, 0, count - 1))]); };
    TPixel sum{};
    for (int i = -radius; i <= radius; ++i)
        for (int c = 0; c < 4; ++c)
            sum[static_cast<size_t>(c)] += at(i)[static_cast<size_t>(c)];
    const int width = 2 * radius + 1;
    // Each step writes the current mean, then slides the window by adding pixel i + radius + 1 and
    // dropping pixel i - radius, so the cost per pixel does not grow with the radius.
    for (int i = 0; i < count; ++i) {
        first[i * step] = Pack(sum, width);
        const TPixel enter = at(i + radius + 1);
        const TPixel leave = at(i - radius);
        for (size_t c = 0; c < 4; ++c)
            sum[c] += enter[c] - leave[c];
    }
}

int Clamp8(double value)
{
    // Rounds half up, then saturates instead of wrapping: 254.6 becomes 255 and -3 becomes 0.
    return std::clamp(static_cast<int>(std::floor(value + 0.5)), 0, 255);
}

} // namespace

TPhotoFinish::TPhotoFinish(unsigned seed)
    : FRandom(seed)
{ }

void TPhotoFinish::Blur(QImage &image, int radius)
{
    // Converts scene pixels to device pixels: radius 1 at ratio 2 becomes 2; the cast truncates a
    // fractional ratio such as 1.5 to 1.
    radius *= static_cast<int>(image.devicePixelRatio());
    const int width = image.width();
    const int height = image.height();
    auto *bits = reinterpret_cast<QRgb *>(image.bits());
    // Row starts come from bytesPerLine, so any padding at the end of a row is stepped over.
    const int stride = image.bytesPerLine() / 4;
    // Each pass blurs every row, then every column, reaching down a column with a step of one row.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            BoxLine(bits + y * stride, width, 1, radius);
        for (int x = 0; x < width; ++x)
            BoxLine(bits + x, height, stride, radius);
    }
}

void TPhotoFinish::Develop(QImage &photo)
{
    Dust(photo);
    Soften(photo);
    Mottle(photo);
    FallOff(photo);
    AddGrain(photo);
}

void TPhotoFinish::Soften(QImage &photo)
{
    QImage blurred = photo.copy();
    Blur(blurred, 1);
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        const auto *soft = reinterpret_cast<const QRgb *>(blurred.constScanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const QRgb a = line[x];
            const QRgb b = soft[x];
            // Keeps three fifths of the original and two fifths of the blur: red 100 over blurred
            // 150 gives 120; qRgb makes every pixel opaque.
            line[x] = qRgb((qRed(a) * 3 + qRed(b) * 2) / 5, (qGreen(a) * 3 + qGreen(b) * 2) / 5,
                           (qBlue(a) * 3 + qBlue(b) * 2) / 5);
        }
    }
}

// The lamp stands to the upper left; the lens darkens the corners.
void TPhotoFinish::FallOff(QImage &photo)
{
    const double width = photo.width();
    const double height = photo.height();
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const double nx = (x - width * 0.45) / (width * 0.66);
            const double ny = (y - height * 0.42) / (height * 0.70);
            // Elliptical vignette centred at 45% across and 42% down, floored at 0.55; at the
            // top-left corner it is about 0.75.
            const double vignette = std::max(0.55, 1.0 - 0.30 * (nx * nx + ny * ny));
            const double band = (x * 0.55 + y - height * 0.45) / (height * 0.35);
            const double sheen = 0.05 * std::exp(-band * band);
            // Brightness falls from 1.05 at the top left to 0.88 at the bottom right, plus a
            // Gaussian sheen of at most 5% along the diagonal line x * 0.55 + y = 0.45 * height.
            const double lamp = 1.05 - 0.10 * x / width - 0.07 * y / height + sheen;
            const double factor = vignette * lamp;
            const QRgb p = line[x];
            line[x] = qRgb(Clamp8(qRed(p) * factor), Clamp8(qGreen(p) * factor), Clamp8(qBlue(p) * factor));
        }
    }
}

// Neither the lamp nor the mask is perfectly even: a coarse field of small
// brightness changes, smoothly blended between its cells.
void TPhotoFinish::Mottle(QImage &photo)
{
    const int cell = 36 * static_cast<int>(photo.devicePixelRatio());
    // Two extra columns and rows give the last partial cell its right and lower neighbours: width
    // 300 with cells of 36 gives 10 columns, and x = 299 uses columns 8 and 9.
    const int columns = photo.width() / cell + 2;
    const int rows = photo.height() / cell + 2;
    std::vector<double> field(static_cast<size_t>(columns * rows));
    for (double &value : field)
        value = FRandom.Uniform(-0.035, 0.035);
    auto at = [&](int column, int row) {
        return field[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)];
    };
    // Smoothstep has zero slope at both cell edges, so no seams show between cells; the factor
    // stays within 1 ± 0.035.
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        const int row = y / cell;
        const double ty = smooth(static_cast<double>(y % cell) / cell);
        for (int x = 0; x < photo.width(); ++x) {
            const int column = x / cell;
            const double tx = smooth(static_cast<double>(x % cell) / cell);
            const double top = at(column, row) * (1 - tx) + at(column + 1, row) * tx;
            const double bottom = at(column, row + 1) * (1 - tx) + at(column + 1, row + 1) * tx;
            const double factor = 1 + top * (1 - ty) + bottom * ty;
            const QRgb p = line[x];
            line[x] = qRgb(Clamp8(qRed(p) * factor), Clamp8(qGreen(p) * factor), Clamp8(qBlue(p) * factor));
        }
    }
}

// A few motes that settled on the card before the shot.
void TPhotoFinish::Dust(QImage &photo)
{
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 28; ++i) {
        // Positions are in device-independent units, matching the coordinates the painter uses;
        // each mote draws five values in a fixed order.
        const double x = FRandom.Uniform(0, photo.deviceIndependentSize().width());
        const double y = FRandom.Uniform(0, photo.deviceIndependentSize().height());
        const double radius = FRandom.Uniform(0.4, 1.1);
        painter.setBrush(QColor(230, 232, 226, static_cast<int>(FRandom.Uniform(50, 130))));
        painter.drawEllipse(QPointF(x, y), radius, radius * FRandom.Uniform(0.6, 1.0));
    }
}

// Grain is mostly brightness with a little colour; the draws are sequenced
// one per statement so the bytes never depend on argument evaluation order.
void TPhotoFinish::AddGrain(QImage &photo)
{
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            // Each pixel takes four Gauss draws: shared brightness noise of spread 2.4 plus 0.8
            // per channel.
            const double luma = 2.4 * FRandom.Gauss();
            const double red = luma + 0.8 * FRandom.Gauss();
            const double green = luma + 0.8 * FRandom.Gauss();
            const double blue = luma + 0.8 * FRandom.Gauss();
            const QRgb p = line[x];
            line[x] = qRgb(Clamp8(qRed(p) + red), Clamp8(qGreen(p) + green), Clamp8(qBlue(p) + blue));
        }
    }
}
