#pragma once
// What the two- and three-pin jumper drawings share: the colours, border and
// orientation, the way a paint draws a horizontal sketch and turns it into the
// face shown on screen, and the mouse handling that turns a press and release
// into a click.  The kinds differ only in their picture and their click.

#include "SetupCtrls/SetupTypes.h"

#include "platform/Color.h"
#include "platform/GdiCanvas.h"

#include <QImage>
#include <QWidget>

#include <optional>
#include <tuple>

class TFocusIndication;
class TRadioPanel;

class TJumperControl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(unsigned BaseColor READ BaseColor WRITE SetBaseColor)
    Q_PROPERTY(unsigned PinColor READ PinColor WRITE SetPinColor)
    Q_PROPERTY(unsigned JumperColor READ JumperColor WRITE SetJumperColor)
    Q_PROPERTY(SetupTypes::TOrientationType Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(SetupTypes::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)

public:
    TColor BaseColor() const { return FBaseColor; }
    TColor PinColor() const { return FPinColor; }
    TColor JumperColor() const { return FJumperColor; }
    TOrientationType Orientation() const { return FOrientation; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }

    void SetBaseColor(TColor value);
    void SetPinColor(TColor value);
    void SetJumperColor(TColor value);
    // A change to the other axis swaps width and height at the next paint,
    // unless the control has never been painted.
    void SetOrientation(TOrientationType value);
    void SetBorderStyle(TBorderStyle value);

    // Raised after the click has moved the jumper on, so it sees the new state.
    const TNotifyEvent &OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent value) { FOnClick = std::move(value); }

    // The size a new one has, turned upright for a vertical orientation.
    QSize sizeHint() const override;

protected:
    // HorizontalSize is the size of a new one, which lies horizontally.
    TJumperControl(QWidget *parent, QSize horizontalSize);

    // Draws the jumper's own picture into a Width x Height horizontal sketch
    // whose background is already painted; sizes and shapes are in logical
    // pixels, whatever the canvas's scale.
    virtual void DrawPicture(TGdiCanvas &canvas, int width, int height) = 0;
    virtual void Click();
    // The kind's own state, as far as the picture shows it.
    virtual int PictureState() const = 0;

    // The parent when its class is exactly TRadioPanel, else null.
    TRadioPanel *ParentRadioPanel() const;
    TColor OutlineColor(TColor fill) const;
    void DrawHousing(TGdiCanvas &canvas, int width, int height) const;
    void DrawPin(TGdiCanvas &canvas, int centreX, int centreY, int radius) const;

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The accessible interface offers the click as its press action; the
    // settings sheet prints the face.
    friend class TJumperAccessible;
    friend class TSheetPainter;

    // The face as a paint at Ratio would show it, drawn into images of its
    // own, so the face on screen stays as it is.
    QImage FaceAt(qreal ratio);

    // What a click of the left button does, for the keyboard and assistive
    // tools; a disabled drawing ignores it as it ignores clicks.
    void PerformClick();

    // Everything the face is drawn from: its size, ratio and orientation,
    // the colours (the background resolved) and the border, and the state.
    using TFaceKey = std::tuple<QSize, qreal, int, QRgb, TColor, TColor, TColor, int, int>;
    TFaceKey FaceKey(qreal ratio) const;
    void DrawFace(qreal ratio);
    void DrawFaceInto(qreal ratio, QImage &sketch, QImage &face, TGdiCanvas &canvas);
    // Opaque only while the face covers every device pixel of the control.
    void KeepOpaqueWhereCovered(qreal ratio);
    // Sizes the images to the device pixels of a sketch given in logical pixels.
    void SizeImages(int sketchWidth, int sketchHeight, double ratio, QImage &sketch, QImage &face,
                    TGdiCanvas &canvas) const;
    void DrawSketch(int sketchWidth, int sketchHeight, QImage &sketch, TGdiCanvas &canvas);
    void TurnIntoFace(const QImage &sketch, QImage &face) const;
    void ApplyPendingSwap();

    const QSize FHorizontalSize;
    TOrientationType FOrientation = otUp;
    QImage FFace;
    QImage FSketch;
    TGdiCanvas FCanvas{FSketch};
    bool FSwapPending = false;
    bool FPaintedOnce = false;
    TColor FBaseColor = 0x00808080;
    TColor FJumperColor = 0x00000080;
    TColor FPinColor = 0x0000FFFF;
    TBorderStyle FBorderStyle = bsSingle;
    bool FLeftPressed = false;
    // The face is drawn again only when what it is drawn from has changed.
    std::optional<TFaceKey> FDrawnFace;
    // Owned by the control.
    TFocusIndication *FFocusIndication;
    TNotifyEvent FOnClick;
};
