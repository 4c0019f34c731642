#pragma once
// The container for one option of the card: its explanation text and the
// controls that choose the setting.  It stays hidden in the main window until
// a highlight's popup takes it in; inside it, two-pin jumpers can act as a
// radio group.

#include "SetupCtrls/SetupTypes.h"

#include "platform/AnchorKeeper.h"
#include "platform/Color.h"

#include <QStringList>
#include <QWidget>

class TTwoJumper;

/// The container of one option's explanation and setting controls, taken
/// into its highlight group's popup window (TBoardHighlight::RadioPanel).
class TRadioPanel : public QWidget
{
    Q_OBJECT
    Q_MOC_INCLUDE("SetupCtrls/TwoJumper.h")
    /// Whether the two-pin jumpers that are its direct children act as a radio
    /// group: a click closes the clicked one and opens the others.  False when new.
    Q_PROPERTY(bool RadioEnabled READ RadioEnabled WRITE SetRadioEnabled)
    /// The explanation the popup shows in its memo, one paragraph per line; empty when new.
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    /// Height of the popup's memo in logical pixels; 58 when new.
    Q_PROPERTY(int MemoHeight READ MemoHeight WRITE SetMemoHeight)
    /// The edges of the popup the panel keeps its distances to once taken in
    /// (akLeft, akTop, akRight, akBottom or'ed); akLeft | akTop when new.
    Q_PROPERTY(unsigned FinalAnchors READ FinalAnchors WRITE SetFinalAnchors)
    /// Background colour, 0x00BBGGRR or a system colour; the button face when new.
    Q_PROPERTY(unsigned Color READ Color WRITE SetColor)
    /// The outer bevel; bvNone when new.
    Q_PROPERTY(SetupTypes::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    /// The inner bevel; bvNone when new.
    Q_PROPERTY(SetupTypes::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    /// Width of each bevel in logical pixels; 1 when new.
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)

public:
    /// Whether its two-pin jumpers act as a radio group.
    bool RadioEnabled() const { return FRadioEnabled; }
    /// The explanation shown in the popup's memo.
    const QStringList &Lines() const { return FLines; }
    /// Height of the popup's memo in logical pixels.
    int MemoHeight() const { return FMemoHeight; }
    /// The anchors the panel takes inside the popup.
    TAnchors FinalAnchors() const { return FFinalAnchors; }
    /// Background colour.
    TColor Color() const { return FColor; }
    /// The outer bevel.
    TBevelCut BevelOuter() const { return FBevelOuter; }
    /// The inner bevel.
    TBevelCut BevelInner() const { return FBevelInner; }
    /// Width of each bevel in logical pixels.
    int BevelWidth() const { return FBevelWidth; }

    /// Sets RadioEnabled(); it applies from the next click.
    void SetRadioEnabled(bool value) { FRadioEnabled = value; }
    /// Sets Lines(); a popup already built keeps the lines it was built with.
    void SetLines(const QStringList &value) { FLines = value; }
    /// Sets MemoHeight(); a popup already built keeps its memo.
    void SetMemoHeight(int value) { FMemoHeight = value; }
    /// Sets FinalAnchors().  Takes effect at once only inside the popup; in
    /// the main window the panel keeps its left and top anchors.
    void SetFinalAnchors(TAnchors value);
    /// Sets Color() and repaints on a change.
    void SetColor(TColor value);
    /// Sets BevelOuter(); a value outside the enumeration is refused.
    void SetBevelOuter(TBevelCut value);
    /// Sets BevelInner(); a value outside the enumeration is refused.
    void SetBevelInner(TBevelCut value);
    /// Sets BevelWidth(); a width below 1 is refused.
    void SetBevelWidth(int value);

    /// A new panel, 194 x 100 logical pixels; it stays hidden in its window
    /// until a popup takes it in.
    explicit TRadioPanel(QWidget *parent = nullptr);
    ~TRadioPanel() override;

    /// Event raised when a click under the radio rule has changed which
    /// two-pin jumper is closed; Sender is the clicked jumper.  Raised before
    /// the jumper's own OnClick.  Empty unless assigned.
    const TRadioPanelChangeEvent &OnRadioChange() const { return FOnRadioChange; }
    /// Event raised when the popup holding the panel becomes the application's
    /// active window; handed to the popup, which raises it with itself as
    /// Sender and emits TPopupForm::activated().  Empty unless assigned.
    const TNotifyEvent &OnActivate() const { return FOnActivate; }
    /// Event raised when the popup holding the panel stops being the
    /// application's active window; as OnActivate().  Empty unless assigned.
    const TNotifyEvent &OnDeactivate() const { return FOnDeactivate; }
    /// Event raised when the keyboard focus moves into the panel from another
    /// control of the same window, and once for the popup's first focus; a
    /// window activated again with its focus already inside the panel raises
    /// nothing.  Sender is the panel.  Empty unless assigned.
    const TNotifyEvent &OnEnter() const { return FOnEnter; }
    /// Event raised when the keyboard focus moves out of the panel to another
    /// control of the same window.  Sender is the panel.  Empty unless assigned.
    const TNotifyEvent &OnExit() const { return FOnExit; }
    /// Assigns OnRadioChange(), replacing the handler it had; an empty one clears it.
    void SetOnRadioChange(TRadioPanelChangeEvent value) { FOnRadioChange = std::move(value); }
    /// Assigns OnActivate(); only a popup built after the assignment takes it.
    void SetOnActivate(TNotifyEvent value) { FOnActivate = std::move(value); }
    /// Assigns OnDeactivate(); only a popup built after the assignment takes it.
    void SetOnDeactivate(TNotifyEvent value) { FOnDeactivate = std::move(value); }
    /// Assigns OnEnter(), replacing the handler it had; an empty one clears it.
    void SetOnEnter(TNotifyEvent value) { FOnEnter = std::move(value); }
    /// Assigns OnExit(), replacing the handler it had; an empty one clears it.
    void SetOnExit(TNotifyEvent value) { FOnExit = std::move(value); }

    /// The size a new one has, in logical pixels.
    QSize sizeHint() const override { return DefaultSize; }

    /// Whether a popup has taken the panel in.
    bool InPopup() const { return FInPopup; }

signals:
    /// Emitted with OnRadioChange(), after its handler; Jumper is the clicked jumper.
    void radioChanged(TTwoJumper *jumper);
    /// Emitted with OnEnter(), after its handler.
    void focusEntered();
    /// Emitted with OnExit(), after its handler.
    void focusExited();

protected:
    /// Fills the panel with Color() and draws its bevels.
    void paintEvent(QPaintEvent *event) override;

private:
    // The popup takes the panel in, the highlight gives it the popup's first
    // focus, and a two-pin jumper asks for the radio rule; tests reach them too.
    friend class TPopupForm;
    friend class TBoardHighlight;
    friend class TTwoJumper;
    friend class TRadioPanelTestAccess;

    void SetInPopup(bool value) { FInPopup = value; }
    // The radio rule: Jumper closes, every other two-pin jumper of the panel opens.
    void SelectJumper(TTwoJumper *jumper);
    // The popup's first focus: it arrives with the popup's activation, from
    // another window, and still counts as entering the panel, once.
    void TakeFirstFocus();

    static constexpr QSize DefaultSize{194, 100};
    void FocusChanged(QWidget *old, QWidget *now);
    QMetaObject::Connection FFocusWatch;
    bool Contains(const QWidget *widget) const;

    bool FRadioEnabled = false;
    QStringList FLines;
    int FMemoHeight = 58;
    TAnchors FFinalAnchors = DefaultAnchors;
    bool FInPopup = false;
    bool FFirstFocusPending = false;
    TColor FColor = clBtnFace;
    // Unlike a plain panel, no outer bevel.
    TBevelCut FBevelOuter = bvNone;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    TRadioPanelChangeEvent FOnRadioChange;
    TNotifyEvent FOnActivate;
    TNotifyEvent FOnDeactivate;
    TNotifyEvent FOnEnter;
    TNotifyEvent FOnExit;
};
