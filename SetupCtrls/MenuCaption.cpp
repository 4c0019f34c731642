/*
 * Holds the menu captions as untranslated sources under the "TMenuCaption" context and translates
 * them on demand. It finds a menu bar's top-level menu either by the dynamic property that Mark
 * sets or, for unmarked menus, by its title.
 */
#include "SetupCtrls/MenuCaption.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

#include <functional>

namespace {

// The dynamic property that carries a menu's mark: the English caption it stands for.
const char *const MarkProperty = "SetupMenuCaption";

QMenu *FirstMenu(const QMenuBar *bar, const std::function<bool(const QMenu *)> &wanted)
{
    // Only entries that open a submenu are tested; plain actions are skipped.
    const QList<QAction *> items = bar->actions();
    for (QAction *item : items)
        if (QMenu *menu = item->menu(); menu && wanted(menu))
            return menu;
    return nullptr;
}

} // namespace

const char *const TMenuCaption::File = QT_TRANSLATE_NOOP("TMenuCaption", "&File");
const char *const TMenuCaption::Help = QT_TRANSLATE_NOOP("TMenuCaption", "&Help");
const char *const TMenuCaption::Settings = QT_TRANSLATE_NOOP("TMenuCaption", "&Settings");
const char *const TMenuCaption::Calibration = QT_TRANSLATE_NOOP("TMenuCaption", "&Calibration");
const char *const TMenuCaption::Options = QT_TRANSLATE_NOOP("TMenuCaption", "&Options");

QString TMenuCaption::Text(const char *source)
{
    return QCoreApplication::translate("TMenuCaption", source);
}

void TMenuCaption::Mark(QMenu *menu, const char *source)
{
    // The untranslated source is stored, so the mark stays the same whatever language is loaded.
    menu->setProperty(MarkProperty, QString::fromLatin1(source));
}

QMenu *TMenuCaption::Find(const QMenuBar *bar, const char *source)
{
    const QString english = QString::fromLatin1(source);
    // All menus are searched for the mark before any title is compared, so a marked menu wins even
    // over an earlier unmarked one whose title matches.
    if (QMenu *marked = FirstMenu(
            bar, [&](const QMenu *menu) { return menu->property(MarkProperty).toString() == english; }))
        return marked;
    const QString translated = Text(source);
    return FirstMenu(bar, [&](const QMenu *menu) {
        // Marked menus are left out, so a menu marked as one caption is never taken for another by
        // its title.
        return !menu->property(MarkProperty).isValid() && (menu->title() == english || menu->title() == translated);
    });
}
