#pragma once
// Reaches into the support component the way only tests may.

#include "SetupCtrls/SetupSupporter.h"

class TSetupSupporterTestAccess
{
public:
    // Restarts the timer, as the component does whenever its state changes.
    static void UpdateTimer(TSetupSupporter *supporter) { supporter->UpdateTimer(); }
};
