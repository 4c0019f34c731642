#pragma once
// A three-pin jumper: a grey housing with three yellow pins in a row and a
// maroon cap over the first two pins, the last two, or none.  A click moves
// the cap on.  It takes no part in a radio panel's radio rule.

#include "SetupCtrls/JumperControl.h"

/// The drawing of a three-pin jumper, 43 x 18 logical pixels when new.
class TThreeJumper : public TJumperControl
{
    Q_OBJECT
    /// Where the cap sits: jsOpen (on no pins), jsLeft (the first two pins of
    /// the horizontal sketch) or jsRight (the last two); jsOpen when new.
    Q_PROPERTY(SetupTypes::TJumperState JumperState READ JumperState WRITE SetJumperState NOTIFY jumperStateChanged)
    /// Whether the cap may be off all pins; true when new.
    Q_PROPERTY(bool AllowOpen READ AllowOpen WRITE SetAllowOpen)

public:
    /// Where the cap sits.
    TJumperState JumperState() const { return FJumperState; }
    /// Whether the cap may be off all pins.
    bool AllowOpen() const { return FAllowOpen; }

    /// Sets JumperState(); jsOpen is refused while AllowOpen() is false, and a
    /// value outside the enumeration always.  Raises no OnClick().
    void SetJumperState(TJumperState value);
    /// Sets AllowOpen(); forbidding the open state moves an open jumper to jsLeft.
    void SetAllowOpen(bool value);

    /// A new, open jumper lying horizontally.
    explicit TThreeJumper(QWidget *parent = nullptr);

    /// "open", "left" and "right", the ordinals of TJumperState.
    QStringList StateNames() const override;
    /// Sets JumperState() to the state of that ordinal, as its setter does.
    bool SetState(int state) override;
    /// The label beside the drawing at the end where the cap sits, on
    /// screen; null while the jumper is open or no label stands there.
    const QLabel *LabelAtCap() const;

signals:
    /// JumperState() has changed, by a click or by code; State is the new value.
    void jumperStateChanged(SetupTypes::TJumperState state);

protected:
    /// Draws the housing, the three pins and the cap where it sits.
    void DrawPicture(TGdiCanvas &canvas, int width, int height) override;
    /// Moves the cap on (open, left, right, open, skipping open when it is
    /// not allowed), then raises OnClick().
    void Click() override;
    /// The ordinal of JumperState().
    int PictureState() const override { return int(FJumperState); }
    /// "JP3: cap on the two pins toward BEN", by the label at the cap's end,
    /// or by the pins' numbers without one; "JP3: no cap" while open.
    QString PlacementFor(const QString &jumpers) const override;

private:
    TJumperState NextState() const;

    TJumperState FJumperState = jsOpen;
    bool FAllowOpen = true;
};
