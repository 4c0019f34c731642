#include "SetupCtrls/board/PopupTether_p.h"

#include "SetupCtrls/PopupForm.h"
#include "platform/WindowFrame.h"

void TPopupTether::Tie(const TPopupForm *popup, const QPoint &ring)
{
    FTied = true;
    FRing = ring;
    FPlaced = WindowFrame::OuterGeometry(popup).topLeft();
    FOffset = FPlaced - ring;
}

// A popup found somewhere else than it was put has been moved by the user.
// A hidden one is left where it is, as the window system may not take a new
// place for it before it is shown: it follows once it is.
void TPopupTether::Follow(TPopupForm *popup, const QPoint &ring)
{
    if (!FTied || popup->isHidden())
        return;
    const QPoint standing = WindowFrame::OuterGeometry(popup).topLeft();
    if (standing != FPlaced)
        FOffset = standing - FRing;
    FRing = ring;
    const QPoint target = ring + FOffset;
    if (target != standing) {
        WindowFrame::MoveOuter(popup, target);
        popup->KeepOnScreen();
    }
    FPlaced = WindowFrame::OuterGeometry(popup).topLeft();
}
