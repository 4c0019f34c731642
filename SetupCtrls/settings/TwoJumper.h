#pragma once
// A two-pin jumper as the user finds it on the board: a grey housing with two
// yellow pins when open, a maroon cap over both pins when closed.  A click
// toggles it; inside a radio panel with RadioEnabled the panel's two-pin
// jumpers act as a radio group.

#include "SetupCtrls/JumperControl.h"

/// The drawing of a two-pin jumper, 34 x 18 logical pixels when new.
class TTwoJumper : public TJumperControl
{
    Q_OBJECT
    /// Whether the cap closes the two pins; false when new.
    Q_PROPERTY(bool Closed READ Closed WRITE SetClosed NOTIFY closedChanged)

public:
    /// Whether the cap closes the two pins.
    bool Closed() const { return FClosed; }
    /// Sets Closed(); setting it from code raises no OnClick().
    void SetClosed(bool value);

    /// A new, open jumper lying horizontally.
    explicit TTwoJumper(QWidget *parent = nullptr);

    /// "open" (0) and "closed" (1).
    QStringList StateNames() const override;
    /// Sets Closed() to State == 1; any other state is refused.
    bool SetState(int state) override;

signals:
    /// Closed() has changed, by a click, the radio rule or code; Closed is the new value.
    void closedChanged(bool closed);

protected:
    /// Draws the housing and pins, or the cap over them.
    void DrawPicture(TGdiCanvas &canvas, int width, int height) override;
    /// Toggles the jumper, applies the radio panel's radio rule, then raises OnClick().
    void Click() override;
    /// 1 when closed, 0 when open.
    int PictureState() const override { return int(FClosed); }
    /// "JP1: cap on both pins" or "JP1: no cap".
    QString PlacementFor(const QString &jumpers) const override;

private:
    bool FClosed = false;
};
