#pragma once
// What the two- and three-pin jumper drawings share: the colours, border and
// orientation, the way a paint draws a horizontal sketch and turns it into the
// face shown on screen, and the mouse handling that turns a press and release
// into a click.  The kinds differ only in their picture and their click.

#include "SetupCtrls/SetupTypes.h"

#include "platform/Color.h"
#include "platform/GdiCanvas.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <tuple>

class QLabel;
class TFocusIndication;
class TRadioPanel;

/// The base of the jumper drawings TTwoJumper and TThreeJumper.  Colours are
/// TColor values, 0x00BBGGRR or a system colour.
class TJumperControl : public QWidget
{
    Q_OBJECT
    /// Colour of the housing; grey (0x00808080) when new.
    Q_PROPERTY(unsigned BaseColor READ BaseColor WRITE SetBaseColor)
    /// Colour of the pins; yellow (0x0000FFFF) when new.
    Q_PROPERTY(unsigned PinColor READ PinColor WRITE SetPinColor)
    /// Colour of the cap; maroon (0x00000080) when new.
    Q_PROPERTY(unsigned JumperColor READ JumperColor WRITE SetJumperColor)
    /// The direction the top side of the horizontal sketch faces on screen; otUp when new.
    Q_PROPERTY(SetupTypes::TOrientationType Orientation READ Orientation WRITE SetOrientation)
    /// bsSingle outlines the housing in black, bsNone in its own colour; bsSingle when new.
    Q_PROPERTY(SetupTypes::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)

public:
    /// Colour of the housing.
    TColor BaseColor() const { return FBaseColor; }
    /// Colour of the pins.
    TColor PinColor() const { return FPinColor; }
    /// Colour of the cap.
    TColor JumperColor() const { return FJumperColor; }
    /// The direction the top side of the sketch faces.
    TOrientationType Orientation() const { return FOrientation; }
    /// Whether the housing has a black outline.
    TBorderStyle BorderStyle() const { return FBorderStyle; }

    /// Sets BaseColor() and repaints on a change.
    void SetBaseColor(TColor value);
    /// Sets PinColor() and repaints on a change.
    void SetPinColor(TColor value);
    /// Sets JumperColor() and repaints on a change.
    void SetJumperColor(TColor value);
    /// Sets Orientation(); a value outside the enumeration is refused.  A
    /// change to the other axis swaps width and height at the next paint,
    /// unless the control has never been painted.
    void SetOrientation(TOrientationType value);
    /// Sets BorderStyle(); a value outside the enumeration is refused.
    void SetBorderStyle(TBorderStyle value);

    /// Event raised by a click of the left button, Space or an assistive
    /// tool's press, after the click has moved the jumper on, so it sees the
    /// new state; Sender is the jumper.  Setting the state from code raises
    /// nothing.  Empty unless assigned.
    const TNotifyEvent &OnClick() const { return FOnClick; }
    /// Assigns OnClick(), replacing the handler it had; an empty one clears it.
    void SetOnClick(TNotifyEvent value) { FOnClick = std::move(value); }

    /// The size a new one has, in logical pixels, turned upright for a
    /// vertical orientation.
    QSize sizeHint() const override;

    /// The names of the states the drawing can take, indexed by State():
    /// "open" and "closed" for a two-pin drawing, "open", "left" and "right"
    /// for a three-pin one.  A radio panel's EntryStates use these names.
    virtual QStringList StateNames() const = 0;
    /// The state the drawing shows, an index into StateNames().
    int State() const { return PictureState(); }
    /// Sets State() from code, as the kind's own setter does, so raising no
    /// OnClick(); a state the drawing refuses leaves it as it is.  True when
    /// the drawing then shows State.
    virtual bool SetState(int state) = 0;

    /// The labels that stand beside the drawing in its parent, within 8
    /// logical pixels of it, top to bottom and then left to right; each names
    /// a position of the jumper, as printed on the card ("TST", "BEN").
    QList<const QLabel *> Labels() const;
    /// Where the cap goes on the card, in one translated sentence made of the
    /// state, the orientation and the labels: "JP3: cap on the two pins
    /// toward BEN", "JP1 and JP2: no cap".  JumperNames are the names printed
    /// on the card beside the jumpers the drawing stands for; without any the
    /// sentence says "Jumper".
    QString CapSentence(const QStringList &jumperNames) const;
    /// CapSentence() for the jumpers the rings linked to the drawing's radio
    /// panel mark (TRadioPanel::JumperNames()); "Jumper" outside a panel.
    QString CapSentence() const;

signals:
    /// Emitted with OnClick(), after its handler.
    void clicked();
    /// State() has changed, by a click, the radio rule or code; State is the new value.
    void stateChanged(int state);

protected:
    /// HorizontalSize is the size of a new one, which lies horizontally, in
    /// logical pixels.
    TJumperControl(QWidget *parent, QSize horizontalSize);

    /// Draws the jumper's own picture into a Width x Height horizontal sketch
    /// whose background is already painted; sizes and shapes are in logical
    /// pixels, whatever the canvas's scale.
    virtual void DrawPicture(TGdiCanvas &canvas, int width, int height) = 0;
    /// What a click does: the kinds move the jumper on, then call this, which
    /// raises OnClick() and emits clicked().
    virtual void Click();
    /// The kind's own state, as far as the picture shows it; a change of it
    /// draws the face again.
    virtual int PictureState() const = 0;
    /// Where the cap goes, as CapSentence() says it, for Jumpers, the jumper
    /// names already joined into one text.
    virtual QString PlacementFor(const QString &jumpers) const = 0;
    /// The sentence for a jumper without its cap.
    static QString NoCapSentence(const QString &jumpers);
    /// Emits stateChanged() with the new State(); the kinds call it whenever their state has changed.
    void StateStored();

    /// The parent when its class is exactly TRadioPanel, else null.
    TRadioPanel *ParentRadioPanel() const;
    /// The outline colour of a shape filled with Fill: black with a border,
    /// Fill itself without.
    TColor OutlineColor(TColor fill) const;
    /// Draws the rounded housing over the whole Width x Height sketch.
    void DrawHousing(TGdiCanvas &canvas, int width, int height) const;
    /// Draws one pin, a disc of Radius around (CentreX, CentreY), in sketch pixels.
    void DrawPin(TGdiCanvas &canvas, int centreX, int centreY, int radius) const;

    /// Copies the prepared face, drawing it again first when anything it shows has changed.
    void paintEvent(QPaintEvent *event) override;
    /// A press of the left button begins a click.
    void mousePressEvent(QMouseEvent *event) override;
    /// Releasing the left button over the drawing after a press clicks it.
    void mouseReleaseEvent(QMouseEvent *event) override;
    /// The second press of a double click is no click: it is ignored.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    /// Space without modifiers clicks an enabled drawing; auto-repeat does not.
    void keyPressEvent(QKeyEvent *event) override;
    /// The tooltip says where the cap goes, for the jumpers of the rings
    /// linked to its radio panel, as the drawing shows it at that moment.
    bool event(QEvent *event) override;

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
