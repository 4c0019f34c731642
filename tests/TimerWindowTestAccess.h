#pragma once
// Reaches into the support component's timer the way only tests may.

#include "SetupCtrls/support/TimerWindow_p.h"

class TTimerWindowTestAccess
{
public:
    // Makes every later Start fail, as on a system out of timers.
    static void SetRefused(TTimerWindow *timer, bool refused) { timer->FRefused = refused; }
};
