#pragma once
#include "platform/Graphic.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <utility>

/// Holds at most one graphic and tells its owner of every change.
class TPicture
{
public:
    /// Event raised after every change of the graphic; empty unless assigned.
    const std::function<void()> &OnChange() const { return FOnChange; }
    /// Assigns OnChange(); an empty function clears it.
    void SetOnChange(std::function<void()> value) { FOnChange = std::move(value); }

    /// The graphic held, or null when the picture is empty; the picture owns it.
    TGraphic *Graphic() const { return FGraphic.get(); }
    /// Takes Graphic in place of the one held (null empties the picture) and
    /// raises OnChange().
    void SetGraphic(std::unique_ptr<TGraphic> graphic);
    /// Copies the other picture's graphic; a null or empty source empties this one.
    void Assign(const TPicture *source);
    /// Holds Data as a JPEG graphic, decoded only when first drawn; data that
    /// cannot be decoded makes a graphic that is Empty() and draws nothing.
    void LoadJpeg(const QByteArray &data);

    /// Width of the graphic in pixels; 0 when the picture is empty.
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    /// Height of the graphic in pixels; 0 when the picture is empty.
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

private:
    std::function<void()> FOnChange;
    std::unique_ptr<TGraphic> FGraphic;
};
