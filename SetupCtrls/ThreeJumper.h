#pragma once
// A three-pin jumper: a grey housing with three yellow pins in a row and a
// maroon cap over the first two pins, the last two, or none.  A click moves
// the cap on.  It takes no part in a radio panel's radio rule.

#include "SetupCtrls/JumperControl.h"

class TThreeJumper : public TJumperControl
{
    Q_OBJECT
    Q_PROPERTY(SetupTypes::TJumperState JumperState READ JumperState WRITE SetJumperState NOTIFY jumperStateChanged)
    Q_PROPERTY(bool AllowOpen READ AllowOpen WRITE SetAllowOpen)

public:
    TJumperState JumperState() const { return FJumperState; }
    bool AllowOpen() const { return FAllowOpen; }

    // jsOpen is refused while AllowOpen is false.
    void SetJumperState(TJumperState value);
    // Forbidding the open state moves an open jumper to jsLeft.
    void SetAllowOpen(bool value);

    explicit TThreeJumper(QWidget *parent = nullptr);

signals:
    void jumperStateChanged(SetupTypes::TJumperState state);

protected:
    void DrawPicture(TGdiCanvas &canvas, int width, int height) override;
    void Click() override;
    int PictureState() const override { return int(FJumperState); }

private:
    TJumperState NextState() const;

    TJumperState FJumperState = jsOpen;
    bool FAllowOpen = true;
};
