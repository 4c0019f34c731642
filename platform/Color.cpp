/*
 * Turns a TColor into a QColor. With the top bit set, the low byte picks a palette role; otherwise
 * the low three bytes are red, green and blue.
 */
#include "platform/Color.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QPalette::ColorRole SystemColorRole(std::uint32_t index)
{
    switch (index) {
    case 0x05: return QPalette::Base; // window background
    case 0x08: return QPalette::WindowText;
    case 0x0D: return QPalette::Highlight;
    case 0x0E: return QPalette::HighlightedText;
    case 0x12: return QPalette::ButtonText;
    // Any index not listed also resolves to the button colour.
    case 0x0F: // button face
    default: return QPalette::Button;
    }
}

} // namespace

QColor ColorToQColor(TColor color)
{
    if (color & 0x80000000u) {
        const QColor resolved = QGuiApplication::palette().color(SystemColorRole(color & 0xFFu));
        return QColor(resolved.red(), resolved.green(), resolved.blue());
    }
    // For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}
