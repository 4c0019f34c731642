/*
 * Translates an identity text in the "TProgramInfo" context, where programs mark these texts.
 */
#include "SetupCtrls/ProgramInfo.h"

#include <QCoreApplication>

QString TProgramInfo::Translated(const QString &text)
{
    return QCoreApplication::translate("TProgramInfo", text.toUtf8().constData());
}
