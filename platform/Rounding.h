#pragma once
#include <QSize>

#include <cmath>

// Nearest integer with halves going to the even neighbour (4.5 -> 4, 5.5 -> 6),
// which is what nearbyint does under the default rounding mode.
inline int Round(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

// The device pixels that a logical size covers at a device pixel ratio, those
// it covers only in part included, so that an image of this size leaves no
// seam at a fractional ratio.
inline QSize DeviceSize(const QSize &logical, double ratio)
{
    return QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                 static_cast<int>(std::ceil(logical.height() * ratio)));
}

// At a fractional ratio a widget's edges fall inside device pixels that the
// window system gives to the widget although its image leaves them out; such
// a widget must let what lies beneath it be painted first.
inline bool CoversItsDevicePixels(double ratio)
{
    return ratio == std::floor(ratio);
}
