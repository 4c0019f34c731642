#pragma once
// A drawable picture format (bitmap, JPEG) as a picture object holds it.

#include <QRect>
#include <memory>

class QPainter;

/// A picture in one format (a bitmap, JPEG data) as a TPicture holds it.
class TGraphic
{
public:
    virtual ~TGraphic() = default;

    /// Width of the picture in pixels; 0 when it has none.
    virtual int Width() const = 0;
    /// Height of the picture in pixels; 0 when it has none.
    virtual int Height() const = 0;
    /// Draws the graphic scaled into Dest, in Painter's coordinates; a graphic
    /// that cannot be shown draws nothing.
    virtual void Draw(QPainter &painter, const QRect &dest) = 0;
    /// An independent copy of the graphic, in the same format.
    virtual std::unique_ptr<TGraphic> Clone() const = 0;
    /// True when drawing would show nothing (for JPEG data: when it cannot be decoded).
    virtual bool Empty() = 0;

    /// Whether the format keeps its own transparency, as metafiles and icons
    /// do; none of the formats here is one.
    virtual bool IsMetafileOrIcon() const { return false; }
    /// Whether the graphic carries a palette; true-colour displays need none,
    /// so no format here does.
    virtual bool HasPalette() const { return false; }

    /// The graphic's transparency flag, as its owner sets it; false unless set.
    bool Transparent() const { return FTransparent; }
    /// Sets Transparent().
    void SetTransparent(bool value) { FTransparent = value; }
    /// Whether the palette changed since it was last realised, as its owner
    /// records it; false unless set.
    bool PaletteModified() const { return FPaletteModified; }
    /// Sets PaletteModified().
    void SetPaletteModified(bool value) { FPaletteModified = value; }

private:
    bool FTransparent = false;
    bool FPaletteModified = false;
};
