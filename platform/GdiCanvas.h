#pragma once
// Drawing with a pen and a brush on a 32-bit image, the way the Win32 GDI
// draws: every shape is given by its bounding box with exclusive right and
// bottom edges, the one-pixel outline lies inside the box, nothing is
// antialiased and nothing is painted outside the box.  A box whose right or
// bottom edge does not lie beyond its left or top edge draws nothing.
//
// At a scale other than 1 the shapes are still given in logical pixels and
// drawn by the same rules on the grid of device pixels: every edge of a box
// lands on the nearest device pixel, and the outline is one logical pixel,
// rounded to whole device pixels, wide.

#include "platform/Color.h"

#include <QImage>
#include <cstdint>

enum TPenStyle : std::uint8_t { psSolid, psClear };

/// Draws GDI-style shapes with a pen and a brush on a 32-bit image; see the
/// rules at the top of this header.
class TGdiCanvas
{
public:
    /// The outline of the shapes; always one logical pixel wide.
    struct TPen {
        /// Colour of the outline, 0x00BBGGRR or a system colour.
        TColor Color = clBlack;
        /// psClear draws no outline.
        TPenStyle Style = psSolid;
    };
    /// The fill of the shapes.
    struct TBrush {
        /// Colour of the fill, 0x00BBGGRR or a system colour.
        TColor Color = clWhite;
    };

    /// Draws into Target, which must outlive the canvas and be Format_RGB32
    /// whenever a shape is drawn; it may be reassigned in between.
    explicit TGdiCanvas(QImage &target);

    /// The pen the next shapes are outlined with.
    TPen Pen;
    /// The brush the next shapes are filled with.
    TBrush Brush;

    /// Device pixels per logical pixel; 1 unless set.
    double Scale() const { return FScale; }
    /// Sets Scale(); a value that is not above 0 is refused.
    void SetScale(double value);

    /// Outlines the box with the pen and fills its inside with the brush.
    /// Coordinates are logical pixels; right and bottom are exclusive.
    void Rectangle(int left, int top, int right, int bottom);
    /// A rectangle with rounded corners, each a quarter of an ellipse
    /// CornerWidth x CornerHeight logical pixels, limited to the size of the box.
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    /// The ellipse inscribed in the box, outlined and filled as a rectangle is.
    void Ellipse(int left, int top, int right, int bottom);

private:
    int Device(int logical) const;
    // The box with exclusive right and bottom edges, on the device grid.
    QRect DeviceBox(int left, int top, int right, int bottom) const;
    void DrawRoundRect(const QRect &box, int cornerWidth, int cornerHeight);
    void FillSpan(int row, int from, int to, QRgb color);

    QImage &FTarget;
    double FScale = 1;
};
