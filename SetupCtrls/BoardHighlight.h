#pragma once
// A soft coloured ring over the photograph of the card.  Highlights with one
// board image as parent, one Title and one HighlightType form a group: the
// group lights up as one, shares one popup window and one menu entry.  The
// pointer entering a ring opens the popup, a click pins it.

#include "SetupCtrls/SetupTypes.h"

#include "platform/Color.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

class QMenuBar;
class TBoardImage;
class TPopupForm;
class TFocusIndication;
class TRadioPanel;

class TBoardHighlight : public QWidget
{
    Q_OBJECT
    Q_MOC_INCLUDE("SetupCtrls/RadioPanel.h")
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE SetCreatePopup)
    Q_PROPERTY(SetupTypes::THighlightType HighlightType READ HighlightType WRITE SetHighlightType)
    Q_PROPERTY(TRadioPanel *RadioPanel READ RadioPanel WRITE SetRadioPanel)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString JumperName READ JumperName WRITE SetJumperName)

public:
    bool CreatePopup() const { return FCreatePopup; }
    THighlightType HighlightType() const { return FHighlightType; }
    TRadioPanel *RadioPanel() const;
    QString Title() const { return FTitle; }
    /// The name printed on the card beside the jumper this ring marks, such as
    /// "JP1"; empty for a ring over no jumper.  Screen readers say it after
    /// the ring's title, so that rings of one group can be told apart.  It is
    /// plain text, shown nowhere on the screen, and set once by the layout.
    QString JumperName() const { return FJumperName; }

    void SetCreatePopup(bool value) { FCreatePopup = value; }
    // Values outside the enumeration are refused: they name no colour scheme.
    // A new kind brings its own ring colour, replacing one set before.
    void SetHighlightType(THighlightType value);
    /// The ring's colour, 0x00BBGGRR, in place of its kind's, for a
    /// photograph on which the kind's colour would hardly show.  Set after
    /// HighlightType and before the first paint, which renders the ring's
    /// images once; a system colour (top bit set) is refused.
    void SetRingColor(TColor value);
    // A panel already linked to another group is refused without a message.
    void SetRadioPanel(TRadioPanel *value);
    void SetTitle(const QString &value);
    void SetJumperName(const QString &value) { FJumperName = value; }

    explicit TBoardHighlight(QWidget *parent = nullptr);
    ~TBoardHighlight() override;

    const TNotifyEvent &OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent value) { FOnClick = std::move(value); }

    // The size a new one has.
    QSize sizeHint() const override { return DefaultSize; }

    // Pointer entered, click, pointer left: opens the popup pinned, with the
    // focus, as the guided tour does; a keyboard has no hover before its click.
    void Press();

    // What the ring shows, read-only.
    QString PopupCaption() const { return FPopupCaption; }
    QString ItemNameStem() const { return FItemNameStem; }
    TColor RingColor() const { return FRingColor; }
    bool Hot() const { return FHot; }
    bool Pinned() const { return FPinned; }
    bool PopupActive() const { return FPopupActive; }
    bool ImagesReady() const { return FImagesReady; }
    TPopupForm *Popup() const;
    QMenuBar *HostMenu() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The popup drives the group through its buttons and its activation, the
    // accessible interface reads the group's state; tests reach the rest.
    friend class TPopupForm;
    friend class TBoardImage;
    friend class TBoardHighlightAccessible;
    friend class TBoardHighlightTestAccess;

    // Whether the group's popup, whichever member built it, is shown and pinned.
    bool GroupPopupPinned() const;
    // The group's popup, whichever member built it; null before it is built.
    TPopupForm *GroupPopup() const;
    // Whether the group's popup is shown.
    bool GroupPopupShown() const;
    const QImage &IdleImage() const { return FIdleImage; }
    const QImage &GlowImage() const { return FGlowImage; }
    const QImage &LitImage() const { return FLitImage; }

    // Blends the ellipse inscribed in the W x H image with Color, in place.
    static void ShadeEllipse(QImage &image, int w, int h, TColor color, float strength, bool whiteCore);

    void MouseEnter(bool relayed);
    void MouseLeave(bool relayed);
    void Click();
    void Pin();
    void PinAndFocus();
    void FocusPopupStart();
    void ClearHot();
    void SetPopupActive(bool value, bool relay);

    void ShowPopup();
    void PopupClosed(QObject *sender);

    void BuildMenuEntry();
    void CheckMenuEntry(bool value);
    void MenuItemClick(QObject *sender);
    void PreviousButtonClick(QObject *sender);
    void NextButtonClick(QObject *sender);
    void DoneButtonClick(QObject *sender);

    static constexpr QSize DefaultSize{65, 65};
    TBoardImage *BoardParent() const;
    bool IsGroupMember(const QObject *object) const;
    bool PopupPinned() const;
    // Hands each member of the group, this one first, to Notice.
    void ReportToGroup(void (*notice)(QObject *control));
    bool PanelClaimedElsewhere(const TRadioPanel *panel) const;
    template <typename Action>
    void ForEachMember(Action act);

    // Renders the images and adds the menu entries; the photograph runs it
    // for its own rings as the first paint of their window begins.
    void PrepareOnFirstPaint(qreal ratio);
    // Renders the three images at Ratio device pixels per logical pixel.
    void RenderImages(qreal ratio);
    QImage Beneath() const;
    QImage Shaded(QImage image, float strength, bool whiteCore) const;
    const QImage &ChosenImage() const;
    void UpdateOpaque();

    void BuildPopup();
    QPoint PopupPosition(const QPoint &laidOut) const;
    void Walk(int step);

    QImage FIdleImage;
    QImage FGlowImage;
    QImage FLitImage;
    float FIdleStrength = 0;
    float FGlowStrength = 0;
    float FLitStrength = 0;
    TColor FRingColor = 0;
    THighlightType FHighlightType = htOptions;
    bool FHot = false;
    QPointer<TPopupForm> FPopup;
    QString FTitle;
    QString FJumperName;
    QString FPopupCaption;
    QString FItemNameStem;
    QPointer<QMenuBar> FHostMenu;
    bool FImagesReady = false;
    // The device pixel ratio the three images were made for.
    qreal FImagesRatio = 1;
    bool FCreatePopup = true;
    bool FPinned = false;
    QPointer<TRadioPanel> FRadioPanel;
    bool FPopupActive = false;
    // Owned by the control.
    TFocusIndication *FFocusIndication;
    TNotifyEvent FOnClick;
};
