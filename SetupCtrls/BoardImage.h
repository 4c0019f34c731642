#pragma once
// The photograph of the card.  Its children are the highlight rings, painted
// over the picture; it keeps itself centred in its window, remembers where it
// was laid out and starts the guided tour at its First highlight.
//
// Beside Picture it takes a high-density picture of twice Picture's size.
// On a screen of more than one device pixel per logical pixel that one is
// shown, scaled smoothly to the screen's pixels when the ratio is not 2;
// Picture, scaled the same way, stands in for a high-density picture that is
// missing, damaged or of another size.  The logical size stays Picture's.

#include "SetupCtrls/SetupTypes.h"

#include "platform/Picture.h"

#include <QEvent>
#include <QImage>
#include <QWidget>

class QMenuBar;
class TBoardHighlight;

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TBoardImage : public QWidget
{
    Q_OBJECT
    Q_MOC_INCLUDE("SetupCtrls/BoardHighlight.h")
    Q_MOC_INCLUDE(<QMenuBar>)
    Q_PROPERTY(TBoardHighlight *First READ First WRITE SetFirst)
    Q_PROPERTY(QMenuBar *Menu READ Menu WRITE SetMenu)
    Q_PROPERTY(bool CenterOnForm READ CenterOnForm WRITE SetCenterOnForm)
    Q_PROPERTY(bool Scale READ Scale WRITE SetScale)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)

public:
    TBoardHighlight *First() const { return FFirst; }
    QMenuBar *Menu() const { return FMenu; }
    bool CenterOnForm() const { return FCenterOnForm; }
    bool Scale() const { return FScale; }
    bool AutoSize() const { return FAutoSize; }
    bool Center() const { return FCenter; }
    bool Stretch() const { return FStretch; }
    bool Transparent() const { return FTransparent; }
    TAlign Align() const { return FAlign; }
    TPicture *Picture() { return &FPicture; }
    TPicture *HighDensityPicture() { return &FHighDensityPicture; }

    void SetFirst(TBoardHighlight *value) { FFirst = value; }
    void SetMenu(QMenuBar *value) { FMenu = value; }
    void SetCenterOnForm(bool value) { FCenterOnForm = value; }
    void SetScale(bool value);
    void SetAutoSize(bool value);
    void SetCenter(bool value);
    void SetStretch(bool value);
    void SetTransparent(bool value);
    void SetAlign(TAlign value) { FAlign = value; }
    void SetPicture(const TPicture *value) { FPicture.Assign(value); }
    void SetHighDensityPicture(const TPicture *value) { FHighDensityPicture.Assign(value); }

    explicit TBoardImage(QWidget *parent = nullptr);
    ~TBoardImage() override;

    // The size a new one has.
    QSize sizeHint() const override { return DefaultSize; }

    // The start message, delivered synchronously with QCoreApplication::sendEvent.
    static const QEvent::Type StartGuideEvent = QEvent::Type(QEvent::User + WM_STARTGUIDE);

    // Where the photograph stands and how far it has come, read-only.
    double Aspect() const { return FAspect; }
    bool Painted() const { return FPainted; }
    // A paint that moves the control to the centre draws nothing; this turns
    // true at the first paint that has drawn the picture.
    bool PictureDrawn() const { return FPictureDrawn; }
    bool Drawing() const { return FDrawing; }
    int OriginLeft() const { return FOriginLeft; }
    int OriginTop() const { return FOriginTop; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A highlight paints the photograph beneath itself; tests reach the rest.
    friend class TBoardHighlight;
    friend class TBoardImageTestAccess;
    // The settings sheet prints the best picture where the control shows one.
    friend class TSheetPainter;

    // The size negotiation of AutoSize: proposes the picture's size.
    bool CanAutoSize(int &newWidth, int &newHeight) const;
    QRect DestRect() const;
    // Draws what the control shows without its children, in its own coordinates.
    void PaintContent(QPainter &painter);

    static constexpr QSize DefaultSize{105, 105};
    void PictureChanged();
    void HighDensityPictureChanged();
    void ForgetDeviceBitmap();
    bool HighDensityUsable();
    TGraphic *SourceFor(qreal ratio);
    // The picture scaled to the device pixels of the destination at Ratio,
    // made once per ratio and size.
    const QImage &DeviceBitmap(qreal ratio);
    void PaintForDesigner();
    bool PaletteCheck();
    bool CentreOnWindow();
    bool SettlePlace();
    void WatchWindowPaints();
    bool WindowPaintBegins(const QEvent *event) const;
    void PrepareFirstPaint();
    QSize ParentOuterSize() const;
    void StartGuide();

    TPicture FPicture;
    TPicture FHighDensityPicture;
    bool FHighDensityChecked = false;
    bool FHighDensityUsable = false;
    QImage FDeviceBitmap;
    qreal FDeviceBitmapRatio = 0;
    bool FStretch = false;
    bool FCenter = false;
    bool FTransparent = false;
    bool FDrawing = false;
    double FAspect = 1.0;
    bool FScale = true;
    QMenuBar *FMenu = nullptr;
    bool FCenterOnForm = true;
    bool FPainted = false;
    bool FPictureDrawn = false;
    TBoardHighlight *FFirst = nullptr;
    int FOriginLeft = 0;
    int FOriginTop = 0;
    bool FAutoSize = false;
    TAlign FAlign = alNone;
};
