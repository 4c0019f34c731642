#pragma once
#include "platform/Graphic.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <utility>

// Holds at most one graphic and tells its owner of every change.
class TPicture
{
public:
    const std::function<void()> &OnChange() const { return FOnChange; }
    void SetOnChange(std::function<void()> value) { FOnChange = std::move(value); }

    TGraphic *Graphic() const { return FGraphic.get(); }
    void SetGraphic(std::unique_ptr<TGraphic> graphic);
    // Copies the other picture's graphic; a null or empty source empties this one.
    void Assign(const TPicture *source);
    void LoadJpeg(const QByteArray &data);

    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

private:
    std::function<void()> FOnChange;
    std::unique_ptr<TGraphic> FGraphic;
};
