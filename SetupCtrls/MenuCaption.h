#pragma once
// Captions of the menu items that other parts find by caption: the main
// window's "&File" and "&Help" and the highlights' categories.  Whoever makes
// such an item and whoever looks for it both read the caption here, in one
// translation context, so a loaded translation changes both alike and the
// lookups still meet.

#include <QString>

/// The captions of the menus that are found by caption, in one translation context.
class TMenuCaption
{
public:
    /// "&File", the main window's menu that the installed-cards entry joins.
    static const char *const File;
    /// "&Help", the main window's help menu.
    static const char *const Help;
    /// "&Settings", the menu of the yellow rings.
    static const char *const Settings;
    /// "&Calibration", the menu of the red rings.
    static const char *const Calibration;
    /// "&Options", the menu of the blue rings.
    static const char *const Options;

    /// Source, one of the captions above, in the language of the loaded
    /// translation; English when none is loaded.
    static QString Text(const char *source);
};
