#pragma once
// Looks up a menu entry's highlight the way only tests may.

#include "SetupCtrls/board/HighlightMenu_p.h"

class THighlightMenuTestAccess
{
public:
    static TBoardHighlight *BoundHighlight(const QAction *entry) { return THighlightMenu::BoundHighlight(entry); }
};
