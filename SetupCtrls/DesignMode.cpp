/*
 * Holds one process-wide flag, which is read and set through two static calls.
 */
#include "SetupCtrls/DesignMode_p.h"

namespace {
bool designing = false;
}

bool TDesignMode::Active()
{
    return designing;
}

void TDesignMode::SetActive(bool value)
{
    designing = value;
}
