#pragma once
// Keeps a popup where it stands from its ring while the ring moves on the
// screen: the main window moved, maximised or restored, the photograph
// centred anew.  A place that the user gives the popup is kept from the ring
// from then on.

#include <QPoint>

class TPopupForm;

class TPopupTether
{
public:
    // The popup has just been placed for the ring at Ring (screen coordinates).
    void Tie(const TPopupForm *popup, const QPoint &ring);
    // Moves the shown popup by as far as the ring, now at Ring, has moved
    // since, and keeps it on the screen.  Nothing before the popup has been
    // tied, or while it is hidden.
    void Follow(TPopupForm *popup, const QPoint &ring);

private:
    bool FTied = false;
    QPoint FRing;
    // Where the popup's frame was put, and where it stands from the ring.
    QPoint FPlaced;
    QPoint FOffset;
};
