#pragma once
// A two-pin jumper as the user finds it on the board: a grey housing with two
// yellow pins when open, a maroon cap over both pins when closed.  A click
// toggles it; inside a radio panel with RadioEnabled the panel's two-pin
// jumpers act as a radio group.

#include "SetupCtrls/JumperControl.h"

class TTwoJumper : public TJumperControl
{
    Q_OBJECT
    Q_PROPERTY(bool Closed READ Closed WRITE SetClosed NOTIFY closedChanged)

public:
    bool Closed() const { return FClosed; }
    void SetClosed(bool value);

    explicit TTwoJumper(QWidget *parent = nullptr);

signals:
    void closedChanged(bool closed);

protected:
    void DrawPicture(TGdiCanvas &canvas, int width, int height) override;
    void Click() override;
    int PictureState() const override { return int(FClosed); }

private:
    bool FClosed = false;
};
