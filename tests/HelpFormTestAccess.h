#pragma once
// Reaches into the help window the way only tests and benchmarks may.

#include "SetupCtrls/HelpForm.h"

class THelpFormTestAccess
{
public:
    static QByteArray HelpText(const QString &companyName, const QString &cardName, bool series, bool multiPort,
                               bool listsCards)
    {
        return THelpForm::HelpText(companyName, cardName, series, multiPort, listsCards);
    }
    static QSize ScaledClientSize(const QSize &client, const QSize &screen)
    {
        return THelpForm::ScaledClientSize(client, screen);
    }
};
