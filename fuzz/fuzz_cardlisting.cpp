// The installed-cards window lists what the driver library answers.  Here the
// library's GetNumCards and QueryCardInfo are fakes that answer from the fuzz
// input: any count, any success value, any device identifier and address,
// outputs written even on failure.  The support component must list exactly
// the family's cards it was told of, ask only for cards the count covers, and
// say "No ... Found" when there are none.
//
// The input is the count (4 bytes, little-endian), then the answer for card
// 0, card 1, and so on, 9 bytes each: a flags byte (bit 0 success, bit 1
// outputs written on failure, bits 2-3 pick 0x0770, 0x0771, 0x0551 or the
// identifier that follows, bit 7 success told by -1), the device identifier
// and the base address (4 bytes each).  A card beyond the answers is missing.

#include "SetupCtrls/SetupSupporter.h"
#include "TELLUX/DriverLibrary.h"
#include "app/CardDescription.h"
#include "fuzz/FuzzApplication.h"
#include "platform/MessageBox.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t AnswerSize = 9;

struct TAnswers {
    const std::uint8_t *Data = nullptr; // the first card's answer
    std::size_t Cards = 0; // whole answers in the input
    std::int32_t Count = 0;
};

TAnswers Answers;

void Fail(const char *problem)
{
    std::fprintf(stderr, "%s\n", problem);
    std::abort();
}

std::uint32_t Word(const std::uint8_t *bytes)
{
    std::uint32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

struct TAnswer {
    bool Success;
    bool WritesOnFailure;
    bool Negative;
    std::uint32_t DeviceID;
    std::uint32_t BaseAddress;
};

TAnswer AnswerFor(std::size_t card)
{
    static constexpr std::uint32_t picks[] = {0x0770, 0x0771, 0x0551};
    const std::uint8_t *bytes = Answers.Data + card * AnswerSize;
    const std::uint8_t flags = bytes[0];
    const unsigned pick = (flags >> 2) & 3;
    return {bool(flags & 1), bool(flags & 2), bool(flags & 0x80), pick < 3 ? picks[pick] : Word(bytes + 1),
            Word(bytes + 5)};
}

bool IsFamily(std::uint32_t deviceId)
{
    return deviceId == 0x0770 || deviceId == 0x0771 || deviceId == 0x0551;
}

// What the window must show: the descriptions of the family's cards among
// those the count covers, in card order.
QString ExpectedListing()
{
    QStringList listed;
    const std::size_t covered = std::size_t(std::clamp(Answers.Count, 0, TPCIForm::MaxCards));
    for (std::size_t card = 0; card < std::min(covered, Answers.Cards); ++card) {
        const TAnswer answer = AnswerFor(card);
        if (answer.Success && IsFamily(answer.DeviceID))
            listed << FormatCardDescription(answer.DeviceID, answer.BaseAddress)
                          .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    return listed.join(QLatin1Char('\n'));
}

std::int32_t FakeGetNumCards()
{
    return Answers.Count;
}

} // namespace

extern "C" std::int32_t QueryCardInfo(std::int32_t cardIndex, std::uint32_t *deviceId, std::uint32_t *baseAddress,
                                      void *, void *)
{
    if (cardIndex < 0 || cardIndex >= Answers.Count || cardIndex >= TPCIForm::MaxCards)
        Fail("asked for a card the count does not cover");
    if (deviceId == nullptr || baseAddress == nullptr)
        Fail("asked with a null output");
    if (std::size_t(cardIndex) >= Answers.Cards)
        return 0;
    const TAnswer answer = AnswerFor(std::size_t(cardIndex));
    if (answer.Success || answer.WritesOnFailure) {
        *deviceId = answer.DeviceID;
        *baseAddress = answer.BaseAddress;
    }
    // Any nonzero value is success, a negative one too.
    if (!answer.Success)
        return 0;
    return answer.Negative ? -1 : 1;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StartFuzzApplication();
    SetMessageBoxHook([](const QString &text, const QString &, unsigned) -> int {
        std::fprintf(stderr, "message box: %s\n", qPrintable(text));
        std::abort();
    });
    // The loader leaves a fake alone once it has run.
    TELLUX::LoadDriverLibrary();
    TELLUX::GetNumCards = FakeGetNumCards;
    TELLUX::LoadDriverLibrary();
    if (TELLUX::GetNumCards != FakeGetNumCards)
        Fail("the driver loader replaced the fake GetNumCards");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Answers = TAnswers();
    if (size >= 4) {
        Answers.Count = std::int32_t(Word(data));
        Answers.Data = data + 4;
        Answers.Cards = (size - 4) / AnswerSize;
    }

    QMainWindow window;
    window.setCentralWidget(new QWidget(&window));
    auto *bar = new QMenuBar(&window);
    bar->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
    window.setMenuBar(bar);
    window.resize(831, 645);

    auto *supporter = new TSetupSupporter(&window);
    supporter->SetCardNameA(QStringLiteral("RX-LINE-77(Q)/55Q"));
    supporter->SetOnGetCardString([](QObject *, std::int32_t index) { return CardDescription(index); });
    supporter->CreateSupportWindows();

    const QString expected = ExpectedListing();
    const bool none = expected.isEmpty();
    const QString memo = supporter->PCIForm()->PCIMemo()->toPlainText();
    if (memo != (none ? QStringLiteral("No Card Found") : expected))
        Fail("the listing differs from the cards the driver reported");
    if (supporter->HeaderLabel()->text().endsWith(QStringLiteral(" Found")) != none)
        Fail("the title says the opposite of what the driver reported");
    return 0;
}
