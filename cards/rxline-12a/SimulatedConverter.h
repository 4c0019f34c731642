#pragma once
// The analogue input of the card as this program models it: no card is read.
// A multiplexed converter settles one more channel every few conversion
// passes, so a person sees the list fill channel by channel; each
// settled channel answers with its offset and gain error against the
// calibration references, and every answer carries its sample number so a
// person sees the readings go on.  It can be made to answer nothing for one
// pass, as a card that is not installed does.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>

class TSimulatedConverter
{
public:
    static constexpr int ChannelCount = 8;
    static constexpr int PassesPerChannel = 3;

    // Starts every channel unsettled again.
    void Reset();
    // One conversion pass: every PassesPerChannel passes one more channel settles.
    void BeginPass();
    // The reading of Channel in this pass; none while the card answers
    // nothing.  Throws std::out_of_range for a channel the card does not have.
    std::optional<QString> Read(int channel) const;
    // The next pass gets no answer at all; the pass after it is answered again.
    void DropNextPass() { FDropNextPass = true; }

    int Settled() const { return std::min(FPasses / PassesPerChannel, ChannelCount); }
    int Sample() const { return FSample; }
    bool Answering() const { return FAnswering; }

private:
    int FPasses = 0;
    int FSample = 0;
    bool FAnswering = true;
    bool FDropNextPass = false;
};
