#include "platform/GdiCanvas.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// Left (and, by symmetry, right) inset of one row of an ellipse that fills a
// Width x Height box: the pixels whose centres lie inside the ellipse,
// widened where needed so that the shape touches all four sides of its box.
int EllipseInset(int width, int height, int row)
{
    if (row == (height - 1) / 2 || row == height / 2)
        return 0;
    const double a = width / 2.0;
    const double b = height / 2.0;
    const double dy = (row + 0.5 - b) / b;
    const double halfSpan = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    const int inset = static_cast<int>(std::ceil(a - halfSpan - 0.5 - 1e-9));
    return std::clamp(inset, 0, (width - 1) / 2);
}

// A rectangle is a rounded rectangle without corners and an ellipse one whose
// corners fill the box, so one rule serves all three shapes.
int RoundRectInset(int width, int height, int cornerWidth, int cornerHeight, int row)
{
    cornerWidth = std::min(cornerWidth, width);
    cornerHeight = std::min(cornerHeight, height);
    if (cornerWidth <= 0 || cornerHeight <= 0)
        return 0;
    const int roundedRows = cornerHeight / 2;
    if (row < roundedRows)
        return EllipseInset(cornerWidth, cornerHeight, row);
    if (row >= height - roundedRows)
        return EllipseInset(cornerWidth, cornerHeight, row - (height - cornerHeight));
    return 0;
}

QRgb Rgb(TColor color)
{
    return ColorToQColor(color).rgb();
}

} // namespace

TGdiCanvas::TGdiCanvas(QImage &target)
    : FTarget(target)
{ }

void TGdiCanvas::SetScale(double value)
{
    if (value > 0)
        FScale = value;
}

int TGdiCanvas::Device(int logical) const
{
    return FScale == 1 ? logical : Round(logical * FScale);
}

void TGdiCanvas::Rectangle(int left, int top, int right, int bottom)
{
    RoundRect(left, top, right, bottom, 0, 0);
}

// The corners of an ellipse are its whole box in device pixels, however
// the edges of the box were rounded.
void TGdiCanvas::Ellipse(int left, int top, int right, int bottom)
{
    const QRect box = DeviceBox(left, top, right, bottom);
    DrawRoundRect(box, box.width(), box.height());
}

void TGdiCanvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    DrawRoundRect(DeviceBox(left, top, right, bottom), Device(cornerWidth), Device(cornerHeight));
}

QRect TGdiCanvas::DeviceBox(int left, int top, int right, int bottom) const
{
    return QRect(QPoint(Device(left), Device(top)), QPoint(Device(right) - 1, Device(bottom) - 1));
}

void TGdiCanvas::DrawRoundRect(const QRect &box, int cornerWidth, int cornerHeight)
{
    const int left = box.left();
    const int top = box.top();
    const int right = box.right() + 1;
    const int bottom = box.bottom() + 1;
    const int pen = std::max(1, Device(1));
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0)
        return;
    const QRgb brush = Rgb(Brush.Color);
    // Without a pen the brush takes the outline's place, so the shape keeps its box.
    const QRgb outline = Pen.Style == psSolid ? Rgb(Pen.Color) : brush;
    const int firstRow = std::max(top, 0);
    const int endRow = std::min(bottom, FTarget.height());
    for (int y = firstRow; y < endRow; ++y) {
        const int row = y - top;
        const int inset = RoundRectInset(width, height, cornerWidth, cornerHeight, row);
        const int from = left + inset;
        const int to = right - inset;
        if (row < pen || row >= height - pen || width <= 2 * pen) {
            FillSpan(y, from, to, outline);
            continue;
        }
        // The interior is the same shape a pen's width smaller on every side;
        // what the shape covers beyond it is the outline.
        const int innerInset = RoundRectInset(width - 2 * pen, height - 2 * pen, cornerWidth - 2 * pen,
                                              cornerHeight - 2 * pen, row - pen);
        const int innerFrom = std::max(from, left + pen + innerInset);
        const int innerTo = std::min(to, right - pen - innerInset);
        FillSpan(y, from, innerFrom, outline);
        FillSpan(y, innerFrom, innerTo, brush);
        FillSpan(y, innerTo, to, outline);
    }
}

void TGdiCanvas::FillSpan(int row, int from, int to, QRgb color)
{
    from = std::max(from, 0);
    to = std::min(to, FTarget.width());
    if (from >= to)
        return;
    QRgb *line = reinterpret_cast<QRgb *>(FTarget.scanLine(row));
    std::fill(line + from, line + to, color);
}
