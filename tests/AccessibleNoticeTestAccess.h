#pragma once
// Listens to the notices for assistive tools the way only tests may.

#include "SetupCtrls/AccessibleNotice_p.h"

#include <utility>

class TAccessibleNoticeTestAccess
{
public:
    using TListener = TAccessibleNotice::TListener;
    static void SetListener(TListener listener) { TAccessibleNotice::SetListener(std::move(listener)); }
};
