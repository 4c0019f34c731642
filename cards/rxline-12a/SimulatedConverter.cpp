#include "cards/rxline-12a/SimulatedConverter.h"

#include <stdexcept>

namespace {

// Offset in LSB and gain error in hundredths of a percent of each channel, as
// a card fresh from the factory shows them before trimming.
constexpr int Offsets[TSimulatedConverter::ChannelCount] = {3, -2, 5, 0, -4, 1, 2, -1};
constexpr int GainErrors[TSimulatedConverter::ChannelCount] = {-12, 8, 15, -3, 21, -7, 4, 10};

QString Signed(int value)
{
    return (value > 0 ? QStringLiteral("+") : QString()) + QString::number(value);
}

} // namespace

void TSimulatedConverter::Reset()
{
    FPasses = 0;
}

void TSimulatedConverter::BeginPass()
{
    FAnswering = !FDropNextPass;
    FDropNextPass = false;
    if (!FAnswering)
        return;
    ++FSample;
    ++FPasses;
}

std::optional<QString> TSimulatedConverter::Read(int channel) const
{
    if (channel < 0 || channel >= ChannelCount)
        throw std::out_of_range("The converter has no channel " + std::to_string(channel) + ".");
    if (!FAnswering)
        return std::nullopt;
    if (channel >= Settled())
        return QStringLiteral("settling");
    const int gain = GainErrors[channel];
    return QStringLiteral("offset %1 LSB, gain %2%3.%4 %, sample %5")
        .arg(Signed(Offsets[channel]))
        .arg(gain < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        .arg(std::abs(gain) / 100)
        .arg(std::abs(gain) % 100, 2, 10, QLatin1Char('0'))
        .arg(FSample);
}
