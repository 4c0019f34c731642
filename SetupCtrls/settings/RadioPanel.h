#pragma once
// The container for one option of the card: its explanation text and the
// controls that choose the setting.  It stays hidden in the main window until
// a highlight's popup takes it in; inside it, two-pin jumpers can act as a
// radio group.  Declared in the form, the drawing state each entry of its
// list stands for makes the panel keep list and drawing in step and say
// which entry the setting stands at.

#include "SetupCtrls/SetupTypes.h"

#include "platform/AnchorKeeper.h"
#include "platform/Color.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class QComboBox;
class TJumperControl;
class TPanelSetting;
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
    /// The state of the panel's jumper drawing that each entry of its list
    /// stands for, one name per entry in the list's order: "left", "right"
    /// or "open" for a three-pin drawing, "open" or "closed" for a two-pin
    /// one.  Declared, the panel keeps list and drawing in step both ways.
    /// Empty when new: the program then keeps them in step, if at all.
    Q_PROPERTY(QStringList EntryStates READ EntryStates WRITE SetEntryStates)
    /// The entry of the list the setting stands at: with EntryStates, the one
    /// that stands for the drawing's state, also before the list shows any;
    /// without, the list's current entry.  -1 without one.
    Q_PROPERTY(int Choice READ Choice NOTIFY choiceChanged)
    /// The text of the Choice entry; empty without one.
    Q_PROPERTY(QString ChoiceText READ ChoiceText NOTIFY choiceChanged)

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

    /// The drawing state each entry of the list stands for.
    QStringList EntryStates() const;
    /// Sets EntryStates().  A name that is no state of the drawing, and a
    /// name past the list's last entry, stands for nothing; so does an entry
    /// past the last name.  Picking an entry that stands for nothing leaves
    /// the drawing as it is; a drawing state that no entry stands for moves
    /// on, in the order its clicks take, to the next that one does (the
    /// three-pin open state to its left position).  A form being laid out in
    /// a designer gets a message box for each declaration that does not fit.
    void SetEntryStates(const QStringList &value);
    /// The entry the setting stands at, or -1.
    int Choice() const;
    /// The text of the Choice() entry, or empty.
    QString ChoiceText() const;

    /// The list that chooses the setting: the first drop-down list among the
    /// panel's own children; null without one.
    QComboBox *List() const;
    /// The jumper drawings among the panel's own children, in their order;
    /// the first is the one the setting keeps in step with List().
    QList<TJumperControl *> Drawings() const;
    /// The JumperName of each ring whose RadioPanel is this panel, in the
    /// order they were linked; empty ones are left out.
    QStringList JumperNames() const;
    /// Where the cap goes for the setting, as its first drawing says it for
    /// the jumpers of JumperNames() (TJumperControl::CapSentence()); empty
    /// without a drawing.
    QString CapSentence() const;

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
    /// Choice() or its text has changed; Choice and Text are the new values.
    void choiceChanged(int choice, const QString &text);
    /// Emitted with OnEnter(), after its handler.
    void focusEntered();
    /// Emitted with OnExit(), after its handler.
    void focusExited();

protected:
    /// Fills the panel with Color() and draws its bevels.
    void paintEvent(QPaintEvent *event) override;
    /// Notes a control that joins or leaves the panel, to find its list and
    /// drawings again once the form that adds them is complete.
    void childEvent(QChildEvent *event) override;

private:
    // The popup takes the panel in, the highlight links itself and gives the
    // panel the popup's first focus, and a two-pin jumper asks for the radio
    // rule; tests reach them too.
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
    // A ring linked to the panel, or unlinked from it.
    void LinkRing(QObject *ring);
    void UnlinkRing(QObject *ring);

    // Finds the list and drawings among the children, when they changed.
    void Settle() const;
    void SettleSoon();
    void CheckDeclarationSoon();
    void CheckDeclaration();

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

    // Found among the children, again after they changed.
    std::unique_ptr<TPanelSetting> FSetting;
    mutable QList<QPointer<TJumperControl>> FDrawings;
    mutable bool FSettled = false;
    bool FSettlePending = false;
    bool FCheckPending = false;
    QList<QPointer<QObject>> FRings;
};
