#include "cards/rxline-12a/MainForm.h"

#include "SetupCtrls/ProgramShell.h"
#include "generated/ProjectVersion.h"

namespace {

// No desktop entry of its own yet: it shares the family's icon.
const TProgramInfo Program{
    QStringLiteral("rxline-12a-setup"),
    //: The program's name as people read it, in the About box and its Help menu entry.
    QT_TRANSLATE_NOOP("TProgramInfo", "RX-LINE-12A Setup"),
    QStringLiteral(RXLINE_VERSION),
    QT_TRANSLATE_NOOP("TProgramInfo",
                      "Guide for setting the jumpers and calibrating the RX-LINE-12A(Q) PCI analog input card."),
    //: The About box's copyright line; the makers' name stays as it is.
    QT_TRANSLATE_NOOP("TProgramInfo", "Copyright 2026 RX-LINE setup developers"),
    QT_TRANSLATE_NOOP("TProgramInfo", "Proprietary: all rights reserved."),
    QString(),
    QStringLiteral("rxline-setup"),
};

} // namespace

int main(int argc, char *argv[])
{
    return TProgramShell(argc, argv, Program).Run<TMainForm>();
}
