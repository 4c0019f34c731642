#include "SetupCtrls/TwoJumper.h"

#include "SetupCtrls/AccessibleNotice_p.h"
#include "SetupCtrls/PropertyChange_p.h"
#include "SetupCtrls/RadioPanel.h"
#include "platform/Application.h"
#include "platform/Rounding.h"

#include <algorithm>

TTwoJumper::TTwoJumper(QWidget *parent)
    : TJumperControl(parent, QSize(34, 18))
{ }

void TTwoJumper::SetClosed(bool value)
{
    if (!StoreAndRepaint(this, FClosed, value))
        return;
    TAccessibleNotice::CheckedChanged(this);
    TApplication::Guarded([&] { emit closedChanged(value); });
    StateStored();
}

QStringList TTwoJumper::StateNames() const
{
    return {QStringLiteral("open"), QStringLiteral("closed")};
}

bool TTwoJumper::SetState(int state)
{
    if (state != 0 && state != 1)
        return false;
    SetClosed(state == 1);
    return true;
}

QString TTwoJumper::PlacementFor(const QString &jumpers) const
{
    if (!FClosed)
        return NoCapSentence(jumpers);
    //: Where the cap goes on the card. %1 names the jumpers, as in "JP1: cap on both pins".
    return tr("%1: cap on both pins").arg(jumpers);
}

void TTwoJumper::DrawPicture(TGdiCanvas &canvas, int width, int height)
{
    if (FClosed) {
        canvas.Pen = {OutlineColor(JumperColor()), psSolid};
        canvas.Brush = {JumperColor()};
        canvas.Rectangle(0, 0, width, height);
    } else {
        DrawHousing(canvas, width, height);
    }
    // Drawn over the cap too, so a closed jumper still shows its pins.
    const int k = Round(width / 3.5);
    const int p = k + 1;
    const int r = std::min(k / 3, Round(height / 4.0));
    const int cy = height / 2;
    DrawPin(canvas, p, cy, r);
    DrawPin(canvas, width - p, cy, r);
}

void TTwoJumper::Click()
{
    // The toggle repaints even when the radio rule below sets it back.
    const bool wasClosed = FClosed;
    FClosed = !FClosed;
    update();
    TAccessibleNotice::CheckedChanged(this);
    TRadioPanel *panel = ParentRadioPanel();
    if (panel && panel->RadioEnabled())
        panel->SelectJumper(this);
    if (FClosed != wasClosed) {
        TApplication::Guarded([&] { emit closedChanged(FClosed); });
        StateStored();
    }
    TJumperControl::Click();
}
