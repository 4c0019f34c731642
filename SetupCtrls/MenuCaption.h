#pragma once
// The menus that other parts find: the main window's "&File" and "&Help" and
// the highlights' categories.  A menu is found by the mark its maker or the
// main-window frame gives it, whatever the program's catalogue or the
// library's makes of its caption; a menu without a mark is found by its
// caption, in English or as the library's catalogue translates it.

#include <QString>

class QMenu;
class QMenuBar;

/// The captions and marks of the menus that are found by other parts.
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

    /// Source, one of the captions above, in the language of the library's
    /// loaded translation; English when none is loaded.
    static QString Text(const char *source);

    /// Marks Menu as the one Source, one of the captions above, stands for,
    /// whatever its caption.
    static void Mark(QMenu *menu, const char *source);
    /// The first top-level menu of Bar marked as Source; without one, the
    /// first unmarked one captioned Source in English or as Text() gives
    /// it; null when there is neither.
    static QMenu *Find(const QMenuBar *bar, const char *source);
};
