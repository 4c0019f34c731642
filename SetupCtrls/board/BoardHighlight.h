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

#include <memory>

class QMenuBar;
class TBoardImage;
class TPopupForm;
class TFocusIndication;
class TPointerPath;
class TPopupTether;
class TRadioPanel;

/// A soft coloured ring over the photograph, a child of a TBoardImage.  Its
/// geometry is in the board image's logical pixels; the ring is the ellipse
/// inscribed in it.
class TBoardHighlight : public QWidget
{
    Q_OBJECT
    Q_MOC_INCLUDE("SetupCtrls/RadioPanel.h")
    /// Whether the pointer entering the ring opens the group's popup; true when new.
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE SetCreatePopup)
    /// The kind of the ring: its colour and its menu; htSettings when new.
    Q_PROPERTY(SetupTypes::THighlightType HighlightType READ HighlightType WRITE SetHighlightType)
    /// The radio panel the group's popup takes in, by its object name: a
    /// plain reference, never owned, looked up in the ring's window once the
    /// form is complete (see SetRadioPanelName()).  Empty when new: the popup
    /// then shows only its buttons.
    Q_PROPERTY(QString RadioPanel READ RadioPanelName WRITE SetRadioPanelName)
    /// The group's name, with an "&" before its menu entry's access key; it
    /// captions the popup and the menu entry.  Empty when new.
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    /// The name printed on the card beside the jumper this ring marks, such
    /// as "JP1", which screen readers say; empty when new.
    Q_PROPERTY(QString JumperName READ JumperName WRITE SetJumperName)
    /// Whether the ring is lit, from the pointer entering its group until
    /// the group's popup closes.
    Q_PROPERTY(bool Hot READ Hot NOTIFY hotChanged)
    /// Whether the group's popup was pinned open by a click, a menu choice or
    /// the tour, rather than opened by the pointer alone.
    Q_PROPERTY(bool Pinned READ Pinned NOTIFY pinnedChanged)
    /// Whether the group's popup is the application's active window.
    Q_PROPERTY(bool PopupActive READ PopupActive NOTIFY popupActiveChanged)

public:
    /// Whether the pointer entering the ring opens the group's popup.
    bool CreatePopup() const { return FCreatePopup; }
    /// The kind of the ring.
    THighlightType HighlightType() const { return FHighlightType; }
    /// The radio panel of the group's popup, or null.
    TRadioPanel *RadioPanel() const;
    /// The group's name, with its "&".
    QString Title() const { return FTitle; }
    /// The name printed on the card beside the jumper this ring marks, such as
    /// "JP1"; empty for a ring over no jumper.  Screen readers say it after
    /// the ring's title, so that rings of one group can be told apart.  It is
    /// plain text, shown nowhere on the screen, and set once by the layout.
    QString JumperName() const { return FJumperName; }

    /// Sets CreatePopup().
    void SetCreatePopup(bool value) { FCreatePopup = value; }
    /// Sets HighlightType(); values outside the enumeration are refused: they
    /// name no colour scheme.  A new kind brings its own ring colour,
    /// replacing one set before.
    void SetHighlightType(THighlightType value);
    /// The ring's colour, 0x00BBGGRR, in place of its kind's, for a
    /// photograph on which the kind's colour would hardly show.  Set after
    /// HighlightType and before the first paint, which renders the ring's
    /// images once; a system colour (top bit set) is refused.
    void SetRingColor(TColor value);
    /// Sets RadioPanel(); a panel already linked to another group is refused
    /// without a message.
    void SetRadioPanel(TRadioPanel *value);
    /// The object name of RadioPanel(), or the name given to
    /// SetRadioPanelName() while it waits to be looked up.
    QString RadioPanelName() const;
    /// Names the radio panel as a form does.  The name is looked up when the
    /// ring's board is first shown, or when RadioPanel() is first asked for,
    /// once the form has made every component; the rings of one board look
    /// theirs up in the board's order, each then set as SetRadioPanel() sets
    /// it.  A name that finds no TRadioPanel in the ring's window is refused
    /// and said once on standard error.  A form being laid out in a designer
    /// looks up nothing.
    void SetRadioPanelName(const QString &value);
    /// Sets Title(), and with it PopupCaption() and ItemNameStem().
    void SetTitle(const QString &value);
    /// Sets JumperName(); plain text, set once by the layout.
    void SetJumperName(const QString &value) { FJumperName = value; }

    /// A new ring of the htSettings kind, 65 x 65 logical pixels, reached with
    /// Tab; a click leaves the focus where it is.
    explicit TBoardHighlight(QWidget *parent = nullptr);
    /// Destroys the group's popup it built first.
    ~TBoardHighlight() override;

    /// Event raised by a click of the left button on the ring, Enter or Space,
    /// or the guided tour, before the group's popup is pinned; Sender is the
    /// ring.  Empty unless assigned.
    const TNotifyEvent &OnClick() const { return FOnClick; }
    /// Assigns OnClick(), replacing the handler it had; an empty one clears it.
    void SetOnClick(TNotifyEvent value) { FOnClick = std::move(value); }

    /// The size a new one has, in logical pixels.
    QSize sizeHint() const override { return DefaultSize; }

    /// Pointer entered, click, pointer left: opens the popup pinned, with the
    /// focus, as the guided tour does; a keyboard has no hover before its click.
    void Press();

    /// Title() without its "&": the popup's caption.
    QString PopupCaption() const { return FPopupCaption; }
    /// Title() with what is no letter, digit or "_" left out, and nothing
    /// before its first letter or "_": the stem of the menu entry's object name.
    QString ItemNameStem() const { return FItemNameStem; }
    /// The ring's colour, 0x00BBGGRR, as HighlightType() gives it or
    /// SetRingColor() has set it.
    TColor RingColor() const { return FRingColor; }
    /// Whether the ring is lit.
    bool Hot() const { return FHot; }
    /// Whether the group's popup was pinned.
    bool Pinned() const { return FPinned; }
    /// Whether the group's popup is the active window.
    bool PopupActive() const { return FPopupActive; }
    /// Whether the ring's images have been made from the photograph beneath
    /// it, at the first paint of its window.
    bool ImagesReady() const { return FImagesReady; }
    /// The popup this ring built, or null; another member of the group may
    /// hold the group's popup.
    TPopupForm *Popup() const;
    /// The menu bar the ring added its entry to, or null before its first paint.
    QMenuBar *HostMenu() const;

signals:
    /// Emitted with OnClick(), after its handler.
    void clicked();
    /// The popup this ring built has been shown.
    void popupOpened();
    /// Hot() has changed; Hot is the new value.
    void hotChanged(bool hot);
    /// Pinned() has changed; Pinned is the new value.
    void pinnedChanged(bool pinned);
    /// PopupActive() has changed; Active is the new value.
    void popupActiveChanged(bool active);

protected:
    /// Draws the prepared image of the ring's state.
    void paintEvent(QPaintEvent *event) override;
    /// Keeps the ring opaque only where its image covers it.
    void resizeEvent(QResizeEvent *event) override;
    /// Lights the group and opens its popup; a form being laid out in a
    /// designer opens none.
    void enterEvent(QEnterEvent *event) override;
    /// Closes the group's popup unless the pointer went into it or it is pinned.
    void leaveEvent(QEvent *event) override;
    /// Takes the left button's press, so that its release can make a click.
    void mousePressEvent(QMouseEvent *event) override;
    /// Releasing the left button over the ring clicks it.
    void mouseReleaseEvent(QMouseEvent *event) override;
    /// Enter or Space without modifiers does what Press() does; auto-repeat does not.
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
    // Left is the member the pointer has left.
    void MouseLeave(bool relayed, const TBoardHighlight *left);
    // The pointer has left Left for somewhere outside the popup.
    void PointerGone(const TBoardHighlight *left);
    void PointerReachedPopup();
    QRect ScreenRect() const;
    void Click();
    void RaiseClick();
    void StoreHot(bool value);
    void StorePinned(bool value);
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
    // Looks up a radio panel named in the form; on a board, all its rings'
    // in the board's order.
    void ResolveReferences() const;
    void ResolvePanelName();
    void WatchChoice();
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
    // Moves a built popup along with the ring, wherever the ring has gone.
    void KeepPopupBeside();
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
    // The panel's name as the form gives it, until it is looked up.
    QString FRadioPanelName;
    QMetaObject::Connection FChoiceWatch;
    bool FPopupActive = false;
    // Owned by the control.
    TFocusIndication *FFocusIndication;
    TPointerPath *FPointerPath;
    std::unique_ptr<TPopupTether> FPopupTether;
    TNotifyEvent FOnClick;
};
