#include "SetupCtrls/MenuCaption.h"

#include <QCoreApplication>

const char *const TMenuCaption::File = QT_TRANSLATE_NOOP("TMenuCaption", "&File");
const char *const TMenuCaption::Help = QT_TRANSLATE_NOOP("TMenuCaption", "&Help");
const char *const TMenuCaption::Settings = QT_TRANSLATE_NOOP("TMenuCaption", "&Settings");
const char *const TMenuCaption::Calibration = QT_TRANSLATE_NOOP("TMenuCaption", "&Calibration");
const char *const TMenuCaption::Options = QT_TRANSLATE_NOOP("TMenuCaption", "&Options");

QString TMenuCaption::Text(const char *source)
{
    return QCoreApplication::translate("TMenuCaption", source);
}
