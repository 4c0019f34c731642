#include "SetupCtrls/support/TitleLabel_p.h"

#include "platform/PaintTarget.h"

#include <QEvent>
#include <QPainter>

TTitleLabel::TTitleLabel(QWidget *parent)
    : QLabel(parent)
{
    FDrawer.setAttribute(Qt::WA_DontShowOnScreen);
}

// The drawing is compared with the text and the density it was made for:
// setText is not virtual, and the density is that of what is painted on, a
// window on another screen or an image of another density.
bool TTitleLabel::Prepared(qreal devicePixelRatio) const
{
    return !FDrawing.isNull() && FDrawing.devicePixelRatio() == devicePixelRatio && FDrawnText == text();
}

void TTitleLabel::Prepare(qreal devicePixelRatio)
{
    FDrawnText = text();
    FDrawer.setTextFormat(textFormat());
    FDrawer.setAlignment(alignment());
    FDrawer.setFont(font());
    FDrawer.setPalette(palette());
    FDrawer.setEnabled(isEnabled());
    FDrawer.setText(FDrawnText);
    FDrawer.resize(size());
    FDrawing = QImage((QSizeF(size()) * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    FDrawing.setDevicePixelRatio(devicePixelRatio);
    FDrawing.fill(Qt::transparent);
    FDrawer.render(&FDrawing, QPoint(), QRegion(), QWidget::RenderFlags());
}

void TTitleLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal ratio = TargetRatio(painter);
    if (!Prepared(ratio))
        Prepare(ratio);
    painter.drawImage(QPoint(), FDrawing);
}

void TTitleLabel::changeEvent(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::PaletteChange || type == QEvent::StyleChange
        || type == QEvent::EnabledChange)
        FDrawing = QImage();
    QLabel::changeEvent(event);
}

void TTitleLabel::resizeEvent(QResizeEvent *event)
{
    FDrawing = QImage();
    QLabel::resizeEvent(event);
}
