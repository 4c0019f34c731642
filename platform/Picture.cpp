/*
 * Every replacement, copy or JPEG load of the one owned graphic goes through SetGraphic, which
 * raises OnChange.
 */
#include "platform/Picture.h"

#include "platform/JpegImage.h"

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic)
{
    FGraphic = std::move(graphic);
    if (FOnChange)
        FOnChange();
}

void TPicture::Assign(const TPicture *source)
{
    SetGraphic(source && source->Graphic() ? source->Graphic()->Clone() : nullptr);
}

void TPicture::LoadJpeg(const QByteArray &data)
{
    SetGraphic(std::make_unique<TJpegImage>(data));
}
