/*
 * Wraps one QImage as a graphic. Its size, emptiness and drawing all come from that image, which
 * Image exposes read-only.
 */
#pragma once
#include "platform/Graphic.h"

#include <QImage>

// An already decoded image.
class TBitmapGraphic : public TGraphic
{
public:
    explicit TBitmapGraphic(QImage image);

    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }
    void Draw(QPainter &painter, const QRect &dest) override;
    std::unique_ptr<TGraphic> Clone() const override;
    bool Empty() override { return FImage.isNull(); }

    const QImage &Image() const { return FImage; }

private:
    QImage FImage;
};
