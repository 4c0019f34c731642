#pragma once
// Reaches into the installed-cards window the way only tests and benchmarks may.

#include "SetupCtrls/PCIForm.h"

class TPCIFormTestAccess
{
public:
    static bool FillListing(TPCIForm *form, std::int32_t count, const std::function<QString(std::int32_t)> &describe)
    {
        return form->FillListing(count, describe);
    }
};
