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
#include <QPointer>
#include <QWidget>

class QMenuBar;
class TBoardHighlight;

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

/// The photograph of the card, parent of the TBoardHighlight rings.
/// Positions and sizes are in logical pixels of its parent; the picture's
/// pixels are logical pixels.
class TBoardImage : public QWidget
{
    Q_OBJECT
    Q_MOC_INCLUDE("SetupCtrls/BoardHighlight.h")
    Q_MOC_INCLUDE(<QMenuBar>)
    /// The highlight at which the guided tour starts, by its object name: a
    /// plain reference, never owned, null once its ring is gone, looked up
    /// in the board's window once the form is complete (see SetFirstName()).
    /// Empty when new: the tour then opens nothing.
    Q_PROPERTY(QString First READ FirstName WRITE SetFirstName)
    /// The main menu the highlights on this board add their entries to, by
    /// its object name, looked up as First is.  Empty when new.
    Q_PROPERTY(QString Menu READ MenuName WRITE SetMenuName)
    /// The photograph, by the name of a JPEG file among the program's
    /// resources (":/card.jpg"), which a form being laid out in Designer
    /// finds through the resource file the form includes.  A file of that
    /// name with "@2x" before its extension (":/card@2x.jpg") is taken as
    /// HighDensityPicture() when there is one.  Empty when new.
    Q_PROPERTY(QString Picture READ PictureName WRITE SetPictureName)
    /// Whether the board centres itself in its parent as each paint of its
    /// window begins; true when new.
    Q_PROPERTY(bool CenterOnForm READ CenterOnForm WRITE SetCenterOnForm)
    /// Whether a form designer keeps the height at width times Aspect(); true when new.
    Q_PROPERTY(bool Scale READ Scale WRITE SetScale)
    /// Whether the control takes the picture's size; false when new.
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    /// Whether the picture is drawn at its natural size, centred in the
    /// control; false when new.
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    /// Whether the picture is drawn scaled to the whole control; false when new.
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    /// Passed on to the picture's graphic; false when new.
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)

public:
    /// The highlight at which the guided tour starts.
    TBoardHighlight *First() const;
    /// The main menu the highlights extend.
    QMenuBar *Menu() const;
    /// Whether the board centres itself in its parent.
    bool CenterOnForm() const { return FCenterOnForm; }
    /// Whether a form designer keeps the aspect.
    bool Scale() const { return FScale; }
    /// Whether the control takes the picture's size.
    bool AutoSize() const { return FAutoSize; }
    /// Whether the picture is centred at its natural size.
    bool Center() const { return FCenter; }
    /// Whether the picture is scaled to the whole control.
    bool Stretch() const { return FStretch; }
    /// Whether the picture's graphic is transparent.
    bool Transparent() const { return FTransparent; }
    /// How the control aligns in its parent; alNone when new.
    TAlign Align() const { return FAlign; }
    /// The photograph; the board owns it.  Changing its graphic repaints.
    TPicture *Picture() { return &FPicture; }
    /// The photograph at twice Picture()'s size for screens of more than one
    /// device pixel per logical pixel; one missing, damaged or of another size
    /// is passed over.
    TPicture *HighDensityPicture() { return &FHighDensityPicture; }

    /// Sets First().
    void SetFirst(TBoardHighlight *value);
    /// Sets Menu(); highlights that have made their entries keep them.
    void SetMenu(QMenuBar *value);
    /// The object name of First(), or the name given to SetFirstName()
    /// while it waits to be looked up.
    QString FirstName() const;
    /// Names First() as a form does.  The name is looked up when the board
    /// is first shown, or when First() is first asked for, once the form has
    /// made every component; one that finds no TBoardHighlight in the
    /// board's window is refused and said once on standard error.  A form
    /// being laid out in a designer looks up nothing.
    void SetFirstName(const QString &value);
    /// The object name of Menu(), or the name waiting to be looked up.
    QString MenuName() const;
    /// Names Menu() as a form does, looked up as SetFirstName() says, for a QMenuBar.
    void SetMenuName(const QString &value);
    /// The resource the photograph was loaded from, as SetPictureName() was given it.
    QString PictureName() const { return FPictureName; }
    /// Loads Picture() from the JPEG file Value names, and
    /// HighDensityPicture() from the file of that name with "@2x" before its
    /// extension, emptied when there is none.  A file that cannot be read
    /// empties Picture() and is said once on standard error; an empty name
    /// empties both.  A form being laid out in a designer is read at the
    /// board's first paint, once Designer has loaded the form's resource files.
    void SetPictureName(const QString &value);
    /// Sets CenterOnForm().
    void SetCenterOnForm(bool value) { FCenterOnForm = value; }
    /// Sets Scale(); a change redraws the picture.
    void SetScale(bool value);
    /// Sets AutoSize(); switched on before the control has a native window it
    /// is only recorded.
    void SetAutoSize(bool value);
    /// Sets Center(); a change redraws the picture.
    void SetCenter(bool value);
    /// Sets Stretch(); a change redraws the picture.
    void SetStretch(bool value);
    /// Sets Transparent(); a change redraws the picture.
    void SetTransparent(bool value);
    /// Sets Align().
    void SetAlign(TAlign value) { FAlign = value; }
    /// Copies Value's graphic into Picture(); null empties it.
    void SetPicture(const TPicture *value) { FPicture.Assign(value); }
    /// Copies Value's graphic into HighDensityPicture(); null empties it.
    void SetHighDensityPicture(const TPicture *value) { FHighDensityPicture.Assign(value); }

    /// A new board, 105 x 105 logical pixels, without a picture.
    explicit TBoardImage(QWidget *parent = nullptr);
    ~TBoardImage() override;

    /// The size a new one has, in logical pixels.
    QSize sizeHint() const override { return DefaultSize; }

    /// The event type of the start message, which starts the guided tour at
    /// First(); deliver it synchronously with QCoreApplication::sendEvent.
    static const QEvent::Type StartGuideEvent = QEvent::Type(QEvent::User + WM_STARTGUIDE);

    /// Picture height divided by picture width, taken whenever the picture
    /// changes to one with a size; 1.0 until then.
    double Aspect() const { return FAspect; }
    /// Whether the board has been painted once.
    bool Painted() const { return FPainted; }
    /// Whether a paint has drawn the picture: a paint that moves the control
    /// to the centre draws nothing.
    bool PictureDrawn() const { return FPictureDrawn; }
    /// Whether a paint is in progress.
    bool Drawing() const { return FDrawing; }
    /// The left edge the board was laid out at, in its parent's coordinates,
    /// recorded at its first paint.
    int OriginLeft() const { return FOriginLeft; }
    /// The top edge the board was laid out at, in its parent's coordinates,
    /// recorded at its first paint.
    int OriginTop() const { return FOriginTop; }

signals:
    /// The start message has run the guided tour: First()'s popup is open and
    /// pinned, when there is a First().
    void guideStarted();

protected:
    /// Draws the picture as Center() and Stretch() say.
    void paintEvent(QPaintEvent *event) override;
    /// Starts following the paints of its window, to settle its place before each.
    void showEvent(QShowEvent *event) override;
    /// Handles the start message; made ready to be shown, looks up the
    /// components its form names (First, Menu, its rings' RadioPanel).
    bool event(QEvent *e) override;
    /// Settles the board's place as each paint of its window begins.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A highlight paints the photograph beneath itself; tests reach the rest.
    friend class TBoardHighlight;
    friend class TBoardImageTestAccess;
    // The settings sheet prints the best picture where the control shows one.
    friend class TSheetPainter;

    // Looks up First, Menu and the RadioPanel of each ring, in the rings'
    // order, where the form named them.
    void ResolveReferences() const;
    void ResolveOwnReferences();
    void LoadPicture();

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
    void KeepPopupsBeside();
    void WatchWindowPaints();
    void HoldWindowFocus();
    bool WindowPaintBegins(const QObject *watched, const QEvent *event) const;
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
    QPointer<QMenuBar> FMenu;
    // The names the form gives, until they are looked up.
    QString FMenuName;
    QString FFirstName;
    QString FPictureName;
    bool FPictureNamePending = false;
    bool FCenterOnForm = true;
    bool FPainted = false;
    bool FPictureDrawn = false;
    QPointer<TBoardHighlight> FFirst;
    int FOriginLeft = 0;
    int FOriginTop = 0;
    bool FAutoSize = false;
    TAlign FAlign = alNone;
};
