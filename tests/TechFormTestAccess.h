#pragma once
// Reaches into the technical-support window the way only tests may.

#include "SetupCtrls/TechForm.h"

class TTechFormTestAccess
{
public:
    static QString SupportText(const QString &companyName, const QString &callHow)
    {
        return TTechForm::SupportText(companyName, callHow);
    }
};
