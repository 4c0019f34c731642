#pragma once
// Does to a radio panel what only its popup does, the way only tests may.

#include "SetupCtrls/RadioPanel.h"

class TRadioPanelTestAccess
{
public:
    static void SetInPopup(TRadioPanel *panel, bool value) { panel->SetInPopup(value); }
    static void TakeFirstFocus(TRadioPanel *panel) { panel->TakeFirstFocus(); }
};
