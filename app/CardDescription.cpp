#include "app/CardDescription.h"

#include "TELLUX/substitute/TELLUX.h"

#include <QCoreApplication>

namespace {

QString ModelName(std::uint32_t deviceId)
{
    switch (deviceId) {
    case 0x0770: return QStringLiteral("RX-LINE-77");
    case 0x0771: return QStringLiteral("RX-LINE-77Q");
    case 0x0551: return QStringLiteral("RX-LINE-55Q");
    default: return QString();
    }
}

} // namespace

QString FormatCardDescription(std::uint32_t deviceId, std::uint32_t baseAddress)
{
    const QString model = ModelName(deviceId);
    if (model.isEmpty())
        return QString();
    return model.leftJustified(15)
         //: The kind of card, after its model name in the list of installed cards.
         + QCoreApplication::translate("CardDescription", "Digital I/O Card")
         + QStringLiteral("\r\n")
         //: %1 is the card's first I/O port, as four hexadecimal digits.
         + QCoreApplication::translate("CardDescription", "Base Address: %1")
               .arg(QStringLiteral("%1").arg(baseAddress, 4, 16, QLatin1Char('0')).toUpper());
}

QString CardDescription(std::int32_t cardIndex)
{
    std::uint32_t deviceId = 0;
    std::uint32_t baseAddress = 0;
    if (QueryCardInfo(cardIndex, &deviceId, &baseAddress, nullptr, nullptr) == 0)
        return QString();
    return FormatCardDescription(deviceId, baseAddress);
}
