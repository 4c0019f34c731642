#pragma once
// Captions of the menu items that other parts find by caption: the main
// window's "&File" and "&Help" and the highlights' categories.  Whoever makes
// such an item and whoever looks for it both read the caption here, in one
// translation context, so a loaded translation changes both alike and the
// lookups still meet.

#include <QString>

class TMenuCaption
{
public:
    static const char *const File;
    static const char *const Help;
    static const char *const Settings;
    static const char *const Calibration;
    static const char *const Options;

    // Source, one of the captions above, in the language of the loaded translation.
    static QString Text(const char *source);
};
