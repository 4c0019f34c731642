#pragma once
// The main-menu side of the highlights: one category item per kind in the
// menu bar, kept in the order Settings, Calibration, Options, Help, and under
// it one checkable entry per highlight group.  Categories and Help are found
// by their marks (TMenuCaption), entries by their captions, so an entry that
// the program renames is simply not found.

#include "SetupCtrls/SetupTypes.h"

#include <QList>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;
class TBoardHighlight;

class THighlightMenu
{
private:
    // The highlights keep their groups' entries; tests look the binding up.
    friend class TBoardHighlight;
    friend class THighlightMenuTestAccess;
    // The settings sheet lists the groups in the order of their entries.
    friend class TSettingsSheet;

    static QString CategoryCaption(THighlightType kind);

    // The first top-level menu marked or captioned for Kind, or none.
    static QMenu *Category(const QMenuBar *menu, THighlightType kind);
    static QMenu *AddCategory(QMenuBar *menu, THighlightType kind);

    // The choosable items of a category, separators left out.
    static QList<QAction *> Entries(const QMenu *category);
    // The first entry captioned Title; none for a missing category.
    static QAction *Entry(const QMenu *category, const QString &title);
    // A checkable entry captioned with Highlight's title, owned by the menu
    // bar's owner and bound to Highlight.
    static QAction *AddEntry(QMenuBar *menu, QMenu *category, TBoardHighlight *highlight);

    // The entry Step places after the one captioned Title, wrapping around
    // within the category; none when either cannot be found.
    static QAction *Neighbour(const QMenuBar *menu, THighlightType kind, const QString &title, int step);

    // The highlight an entry was made for; none for items made elsewhere.
    static TBoardHighlight *BoundHighlight(const QAction *entry);

    // Who owns the items added to a menu bar: its window, or the bar itself.
    static QWidget *Owner(QMenuBar *menu);
    // Stem followed by the smallest n >= 1 that no object of Owner is named.
    static QString FreeName(const QObject *owner, const QString &stem);
};
