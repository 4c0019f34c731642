#pragma once
// Reaches into a highlight the way only tests and benchmarks may: the
// pointer and menu events without a real pointer, the popup's activation,
// and the three prepared images.

#include "SetupCtrls/BoardHighlight.h"

class TBoardHighlightTestAccess
{
public:
    static void MouseEnter(TBoardHighlight *highlight, bool relayed) { highlight->MouseEnter(relayed); }
    static void MouseLeave(TBoardHighlight *highlight, bool relayed) { highlight->MouseLeave(relayed, highlight); }
    static void Click(TBoardHighlight *highlight) { highlight->Click(); }
    static void ClearHot(TBoardHighlight *highlight) { highlight->ClearHot(); }
    static void SetPopupActive(TBoardHighlight *highlight, bool value, bool relay)
    {
        highlight->SetPopupActive(value, relay);
    }
    static void MenuItemClick(TBoardHighlight *highlight, QObject *sender) { highlight->MenuItemClick(sender); }

    static const QImage &IdleImage(const TBoardHighlight *highlight) { return highlight->IdleImage(); }
    static const QImage &LitImage(const TBoardHighlight *highlight) { return highlight->LitImage(); }
    static const QImage &GlowImage(const TBoardHighlight *highlight) { return highlight->GlowImage(); }

    static void ShadeEllipse(QImage &image, int w, int h, TColor color, float strength, bool whiteCore)
    {
        TBoardHighlight::ShadeEllipse(image, w, h, color, strength, whiteCore);
    }
};
