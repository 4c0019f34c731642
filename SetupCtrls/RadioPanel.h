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

class TRadioPanel : public QWidget
{
    Q_OBJECT
    Q_MOC_INCLUDE("SetupCtrls/TwoJumper.h")
    Q_PROPERTY(bool RadioEnabled READ RadioEnabled WRITE SetRadioEnabled)
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    Q_PROPERTY(int MemoHeight READ MemoHeight WRITE SetMemoHeight)
    Q_PROPERTY(unsigned FinalAnchors READ FinalAnchors WRITE SetFinalAnchors)
    Q_PROPERTY(unsigned Color READ Color WRITE SetColor)
    Q_PROPERTY(SetupTypes::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(SetupTypes::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)

public:
    bool RadioEnabled() const { return FRadioEnabled; }
    const QStringList &Lines() const { return FLines; }
    int MemoHeight() const { return FMemoHeight; }
    TAnchors FinalAnchors() const { return FFinalAnchors; }
    TColor Color() const { return FColor; }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    TBevelCut BevelInner() const { return FBevelInner; }
    int BevelWidth() const { return FBevelWidth; }

    void SetRadioEnabled(bool value) { FRadioEnabled = value; }
    void SetLines(const QStringList &value) { FLines = value; }
    void SetMemoHeight(int value) { FMemoHeight = value; }
    // Takes effect at once only inside the popup; in the main window the
    // panel keeps its left and top anchors.
    void SetFinalAnchors(TAnchors value);
    void SetColor(TColor value);
    void SetBevelOuter(TBevelCut value);
    void SetBevelInner(TBevelCut value);
    void SetBevelWidth(int value);

    explicit TRadioPanel(QWidget *parent = nullptr);

    const TRadioPanelChangeEvent &OnRadioChange() const { return FOnRadioChange; }
    // Handed to the popup window, which raises them with itself as Sender.
    const TNotifyEvent &OnActivate() const { return FOnActivate; }
    const TNotifyEvent &OnDeactivate() const { return FOnDeactivate; }
    // Raised when the keyboard focus moves into the panel from another control
    // of the same window, and out again to one; a window activated again with
    // its focus already inside the panel raises nothing.
    const TNotifyEvent &OnEnter() const { return FOnEnter; }
    const TNotifyEvent &OnExit() const { return FOnExit; }
    void SetOnRadioChange(TRadioPanelChangeEvent value) { FOnRadioChange = std::move(value); }
    void SetOnActivate(TNotifyEvent value) { FOnActivate = std::move(value); }
    void SetOnDeactivate(TNotifyEvent value) { FOnDeactivate = std::move(value); }
    void SetOnEnter(TNotifyEvent value) { FOnEnter = std::move(value); }
    void SetOnExit(TNotifyEvent value) { FOnExit = std::move(value); }

    // The size a new one has.
    QSize sizeHint() const override { return DefaultSize; }

    // Whether a popup has taken the panel in.
    bool InPopup() const { return FInPopup; }

signals:
    void radioChanged(TTwoJumper *jumper);
    void focusEntered();
    void focusExited();

protected:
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
