#include "app/MainForm.h"

#include "SetupCtrls/ProgramShell.h"
#include "generated/ProjectVersion.h"

namespace {

const TProgramInfo Program{
    QStringLiteral("rxline-setup"),
    //: The program's name as people read it, in the About box and its Help menu entry.
    QT_TRANSLATE_NOOP("TProgramInfo", "RX-LINE Setup"),
    QStringLiteral(RXLINE_VERSION),
    QT_TRANSLATE_NOOP("TProgramInfo",
                      "Guide for setting the option jumpers of the RX-LINE-77(Q)/55Q PCI digital I/O cards."),
    //: The About box's copyright line; the makers' name stays as it is.
    QT_TRANSLATE_NOOP("TProgramInfo", "Copyright 2026 RX-LINE setup developers"),
    QT_TRANSLATE_NOOP("TProgramInfo", "Proprietary: all rights reserved."),
    QStringLiteral("org.example.rxlinesetup"),
    QStringLiteral("rxline-setup"),
};

} // namespace

int main(int argc, char *argv[])
{
    return TProgramShell(argc, argv, Program).Run<TMainForm>();
}
