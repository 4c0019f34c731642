#include "SetupCtrls/JumperControl.h"

#include "SetupCtrls/FocusIndication_p.h"
#include "SetupCtrls/PropertyChange_p.h"
#include "SetupCtrls/RadioPanel.h"
#include "platform/Application.h"
#include "platform/PaintTarget.h"
#include "platform/Rounding.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace {

// How far from the drawing a label may stand and still name one of its positions.
const int LabelReach = 8;

bool IsVertical(TOrientationType orientation)
{
    return orientation == otLeft || orientation == otRight;
}

// "JP1", "JP1 and JP2", "JP1, JP2 and JP3".
QString JoinedNames(QStringList names)
{
    names.removeAll(QString());
    if (names.isEmpty())
        //: Stands for the jumper's name on the card where it has none, as in "Jumper: no cap".
        return TJumperControl::tr("Jumper");
    QString joined = names.takeLast();
    if (!names.isEmpty())
        //: Joins the last two names of jumpers on the card, as in "JP1 and JP2".
        joined = TJumperControl::tr("%1 and %2").arg(names.takeLast(), joined);
    while (!names.isEmpty())
        //: Joins the names of jumpers on the card before the last two, as in "JP1, JP2 and JP3".
        joined = TJumperControl::tr("%1, %2").arg(names.takeLast(), joined);
    return joined;
}

} // namespace

TJumperControl::TJumperControl(QWidget *parent, QSize horizontalSize)
    : QWidget(parent)
    , FHorizontalSize(horizontalSize)
    , FFocusIndication(new TFocusIndication(this))
{
    // Reached with Tab only: a click must not move the focus into the radio
    // panel, where the focus coming in resets the list.
    setFocusPolicy(Qt::TabFocus);
    // The face covers every pixel, so Qt need not paint what lies beneath;
    // at a fractional device pixel ratio it may not, see KeepOpaqueWhereCovered.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click moves the cap on, as a click on a ring opens its popup.
    setCursor(Qt::PointingHandCursor);
    resize(horizontalSize);
}

QSize TJumperControl::sizeHint() const
{
    return IsVertical(FOrientation) ? FHorizontalSize.transposed() : FHorizontalSize;
}

void TJumperControl::SetBaseColor(TColor value)
{
    StoreAndRepaint(this, FBaseColor, value);
}

void TJumperControl::SetPinColor(TColor value)
{
    StoreAndRepaint(this, FPinColor, value);
}

void TJumperControl::SetJumperColor(TColor value)
{
    StoreAndRepaint(this, FJumperColor, value);
}

void TJumperControl::SetOrientation(TOrientationType value)
{
    if (value == FOrientation || value > otRight)
        return;
    // A second change of axis before the next paint cancels the first, so the
    // size always ends up matching the axis the control is painted on.
    if (IsVertical(value) != IsVertical(FOrientation))
        FSwapPending = !FSwapPending;
    FOrientation = value;
    update();
}

void TJumperControl::SetBorderStyle(TBorderStyle value)
{
    if (value > bsSingle)
        return;
    StoreAndRepaint(this, FBorderStyle, value);
}

void TJumperControl::PerformClick()
{
    if (isEnabled())
        Click();
}

void TJumperControl::Click()
{
    TApplication::RaiseWithSignal(
        this, [this] { emit clicked(); }, FOnClick, this);
}

void TJumperControl::StateStored()
{
    TApplication::Guarded([this] { emit stateChanged(State()); });
}

QList<const QLabel *> TJumperControl::Labels() const
{
    QList<const QLabel *> result;
    const QWidget *owner = parentWidget();
    if (!owner)
        return result;
    const QRect reach = geometry().adjusted(-LabelReach, -LabelReach, LabelReach, LabelReach);
    for (const QObject *child : owner->children()) {
        const auto *label = qobject_cast<const QLabel *>(child);
        if (label && !label->text().isEmpty() && label->geometry().intersects(reach))
            result.append(label);
    }
    std::sort(result.begin(), result.end(),
              [](const QLabel *a, const QLabel *b) { return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x(); });
    return result;
}

QString TJumperControl::CapSentence(const QStringList &jumperNames) const
{
    return PlacementFor(JoinedNames(jumperNames));
}

QString TJumperControl::CapSentence() const
{
    const TRadioPanel *panel = ParentRadioPanel();
    return CapSentence(panel ? panel->JumperNames() : QStringList());
}

QString TJumperControl::NoCapSentence(const QString &jumpers)
{
    //: Where the cap goes on the card: nowhere. %1 names the jumpers, as in "JP1 and JP2: no cap".
    return tr("%1: no cap").arg(jumpers);
}

TRadioPanel *TJumperControl::ParentRadioPanel() const
{
    QObject *owner = parent();
    if (owner && owner->metaObject() == &TRadioPanel::staticMetaObject)
        return static_cast<TRadioPanel *>(owner);
    return nullptr;
}

TColor TJumperControl::OutlineColor(TColor fill) const
{
    return FBorderStyle == bsSingle ? clBlack : fill;
}

void TJumperControl::DrawHousing(TGdiCanvas &canvas, int width, int height) const
{
    canvas.Pen = {OutlineColor(FBaseColor), psSolid};
    canvas.Brush = {FBaseColor};
    canvas.RoundRect(1, 1, width - 1, height - 1, height / 2, height / 2);
}

void TJumperControl::DrawPin(TGdiCanvas &canvas, int centreX, int centreY, int radius) const
{
    canvas.Pen = {FPinColor, psClear};
    canvas.Brush = {FPinColor};
    canvas.Ellipse(centreX - radius, centreY - radius, centreX + radius, centreY + radius);
}

// A paint copies the face; the face is drawn again first when anything it
// shows has changed, the density of the screen included.
void TJumperControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal ratio = TargetRatio(painter);
    const TFaceKey key = FaceKey(ratio);
    if (FDrawnFace != key) {
        DrawFace(ratio);
        FDrawnFace = key;
        KeepOpaqueWhereCovered(ratio);
    }
    ApplyPendingSwap();
    painter.drawImage(0, 0, FFace);
    painter.end();
    FFocusIndication->Draw();
    FPaintedOnce = true;
}

TJumperControl::TFaceKey TJumperControl::FaceKey(qreal ratio) const
{
    const TRadioPanel *panel = ParentRadioPanel();
    const QRgb background = ColorToQColor(panel ? panel->Color() : clBtnFace).rgb();
    return {size(), ratio, FOrientation, background, FBaseColor, FPinColor, FJumperColor, FBorderStyle, PictureState()};
}

void TJumperControl::KeepOpaqueWhereCovered(qreal ratio)
{
    const bool covers = CoversItsDevicePixels(ratio);
    if (testAttribute(Qt::WA_OpaquePaintEvent) == covers)
        return;
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
    update();
}

// The sketch is drawn in logical pixels on the grid of the screen's device
// pixels, so the face is as sharp as the text beside it.
void TJumperControl::DrawFace(qreal ratio)
{
    DrawFaceInto(ratio, FSketch, FFace, FCanvas);
}

QImage TJumperControl::FaceAt(qreal ratio)
{
    QImage sketch;
    QImage face;
    TGdiCanvas canvas(sketch);
    DrawFaceInto(ratio, sketch, face, canvas);
    return face;
}

void TJumperControl::DrawFaceInto(qreal ratio, QImage &sketch, QImage &face, TGdiCanvas &canvas)
{
    const bool vertical = IsVertical(FOrientation);
    const int sketchWidth = vertical ? height() : width();
    const int sketchHeight = vertical ? width() : height();
    SizeImages(sketchWidth, sketchHeight, ratio, sketch, face, canvas);
    DrawSketch(sketchWidth, sketchHeight, sketch, canvas);
    TurnIntoFace(sketch, face);
}

void TJumperControl::SizeImages(int sketchWidth, int sketchHeight, double ratio, QImage &sketch, QImage &face,
                                TGdiCanvas &canvas) const
{
    const QSize sketchSize = DeviceSize(QSize(sketchWidth, sketchHeight), ratio);
    const QSize faceSize = IsVertical(FOrientation) ? sketchSize.transposed() : sketchSize;
    if (sketch.size() != sketchSize)
        sketch = QImage(sketchSize, QImage::Format_RGB32);
    if (face.size() != faceSize)
        face = QImage(faceSize, QImage::Format_RGB32);
    canvas.SetScale(ratio);
    face.setDevicePixelRatio(ratio);
}

void TJumperControl::DrawSketch(int sketchWidth, int sketchHeight, QImage &sketch, TGdiCanvas &canvas)
{
    const TGdiCanvas::TPen pen = canvas.Pen;
    const TGdiCanvas::TBrush brush = canvas.Brush;
    const TRadioPanel *panel = ParentRadioPanel();
    canvas.Pen.Color = panel ? panel->Color() : clBtnFace;
    canvas.Brush.Color = canvas.Pen.Color;
    // At a fractional ratio the last device pixels lie beyond the nearest
    // pixel edge of the background rectangle; they show the background too.
    sketch.fill(ColorToQColor(canvas.Brush.Color));
    canvas.Rectangle(0, 0, sketchWidth, sketchHeight);
    DrawPicture(canvas, sketchWidth, sketchHeight);
    // Every paint starts from the same pen and brush, whatever the picture left.
    canvas.Pen = pen;
    canvas.Brush = brush;
}

void TJumperControl::TurnIntoFace(const QImage &sketch, QImage &face) const
{
    const int sketchWidth = sketch.width();
    const int sketchHeight = sketch.height();
    uchar *const faceBits = face.bits();
    const qsizetype stride = face.bytesPerLine();
    auto faceLine = [faceBits, stride](int y) { return reinterpret_cast<QRgb *>(faceBits + y * stride); };
    for (int y = 0; y < sketchHeight; ++y) {
        const QRgb *source = reinterpret_cast<const QRgb *>(sketch.constScanLine(y));
        switch (FOrientation) {
        case otUp: std::copy(source, source + sketchWidth, faceLine(y)); break;
        case otDown: std::reverse_copy(source, source + sketchWidth, faceLine(sketchHeight - 1 - y)); break;
        case otLeft:
            for (int x = 0; x < sketchWidth; ++x)
                faceLine(sketchWidth - 1 - x)[y] = source[x];
            break;
        case otRight:
            for (int x = 0; x < sketchWidth; ++x)
                faceLine(x)[sketchHeight - 1 - y] = source[x];
            break;
        }
    }
}

void TJumperControl::ApplyPendingSwap()
{
    if (!FSwapPending)
        return;
    FSwapPending = false;
    // Before the first paint the size is the one the form gave for the
    // orientation it also gave, so it stays.
    if (FPaintedOnce)
        resize(height(), width());
}

void TJumperControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        FLeftPressed = true;
}

void TJumperControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = FLeftPressed && rect().contains(event->position().toPoint());
    FLeftPressed = false;
    if (click)
        Click();
}

// The second press of a double click arrives here instead of as a press, and
// it is no click.
void TJumperControl::mouseDoubleClickEvent(QMouseEvent *) { }

bool TJumperControl::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), CapSentence(), this);
    return true;
}

void TJumperControl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat())
        PerformClick();
    else
        QWidget::keyPressEvent(event);
}
