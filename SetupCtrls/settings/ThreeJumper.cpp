#include "SetupCtrls/ThreeJumper.h"

#include "SetupCtrls/AccessibleNotice_p.h"
#include "SetupCtrls/PropertyChange_p.h"
#include "platform/Application.h"
#include "platform/Rounding.h"

#include <QLabel>
#include <QPointer>
#include <algorithm>

namespace {

// The side of the drawing, on screen, that the first two pins of the sketch
// face: the cap in jsLeft covers that end, in jsRight the other.
QPoint FirstPairSide(TOrientationType orientation)
{
    switch (orientation) {
    case otUp: return {-1, 0};
    case otDown: return {1, 0};
    case otLeft: return {0, 1};
    case otRight: break;
    }
    return {0, -1};
}

} // namespace

TThreeJumper::TThreeJumper(QWidget *parent)
    : TJumperControl(parent, QSize(43, 18))
{ }

void TThreeJumper::SetJumperState(TJumperState value)
{
    if (value > jsRight || (value == jsOpen && !FAllowOpen))
        return;
    if (!StoreAndRepaint(this, FJumperState, value))
        return;
    TAccessibleNotice::ValueChanged(this);
    TApplication::Guarded([&] { emit jumperStateChanged(value); });
    StateStored();
}

QStringList TThreeJumper::StateNames() const
{
    return {QStringLiteral("open"), QStringLiteral("left"), QStringLiteral("right")};
}

bool TThreeJumper::SetState(int state)
{
    if (state < jsOpen || state > jsRight)
        return false;
    SetJumperState(TJumperState(state));
    return FJumperState == state;
}

const QLabel *TThreeJumper::LabelAtCap() const
{
    if (FJumperState == jsOpen)
        return nullptr;
    QPoint side = FirstPairSide(Orientation());
    if (FJumperState == jsRight)
        side = -side;
    const QPoint centre = geometry().center();
    for (const QLabel *label : Labels()) {
        const QPoint offset = label->geometry().center() - centre;
        if (offset.x() * side.x() + offset.y() * side.y() > 0)
            return label;
    }
    return nullptr;
}

QString TThreeJumper::PlacementFor(const QString &jumpers) const
{
    if (FJumperState == jsOpen)
        return NoCapSentence(jumpers);
    if (const QLabel *label = LabelAtCap())
        //: Where the cap goes on the card. %1 names the jumpers, %2 is the label printed at the end
        //: the cap covers, as in "JP3: cap on the two pins toward BEN".
        return tr("%1: cap on the two pins toward %2").arg(jumpers, label->text());
    if (FJumperState == jsLeft)
        //: Where the cap goes on a card that prints no labels beside the jumper's pins.
        return tr("%1: cap on pins 1 and 2").arg(jumpers);
    //: Where the cap goes on a card that prints no labels beside the jumper's pins.
    return tr("%1: cap on pins 2 and 3").arg(jumpers);
}

void TThreeJumper::SetAllowOpen(bool value)
{
    if (!StoreChange(FAllowOpen, value))
        return;
    if (!FAllowOpen && FJumperState == jsOpen)
        SetJumperState(jsLeft);
    update();
}

TJumperState TThreeJumper::NextState() const
{
    switch (FJumperState) {
    case jsOpen: return jsLeft;
    case jsLeft: return jsRight;
    case jsRight: break;
    }
    return FAllowOpen ? jsOpen : jsLeft;
}

void TThreeJumper::DrawPicture(TGdiCanvas &canvas, int width, int height)
{
    const int k = Round((width - 2) / 4.5);
    const int p = k + 1;
    const int r = std::min(k / 3, Round((height - 2) / 4.0));
    const int cx = width / 2;
    const int cy = height / 2;
    const int e = (cx - p + 2) / 2;
    DrawHousing(canvas, width, height);
    if (FJumperState != jsOpen) {
        // The cap keeps its black outline even without a border.
        canvas.Pen = {clBlack, psSolid};
        canvas.Brush = {JumperColor()};
        if (FJumperState == jsLeft)
            canvas.Rectangle(0, 0, cx + e, height);
        else
            canvas.Rectangle(cx - e, 0, width, height);
    }
    DrawPin(canvas, p, cy, r);
    DrawPin(canvas, cx, cy, r);
    DrawPin(canvas, width - p, cy, r);
}

// The position is announced once the program has answered the click, since
// its handler may move the cap on again.
void TThreeJumper::Click()
{
    SetJumperState(NextState());
    const QPointer<TThreeJumper> self(this);
    TJumperControl::Click();
    if (self)
        TAccessibleNotice::AnnounceNameAndValue(this);
}
