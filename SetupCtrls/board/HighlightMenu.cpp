/*
 * Builds and searches the highlight categories in a menu bar and the checkable entries under them.
 * Each category is a QMenu owned by the bar's window, marked with its caption, and placed by
 * BarOrder. Each entry holds a QPointer to its highlight, so BoundHighlight reads null once that
 * highlight is destroyed. New object names are a stem plus the first number still free.
 */
#include "SetupCtrls/board/HighlightMenu_p.h"

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/MenuCaption.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QVariant>
#include <algorithm>
#include <iterator>

namespace {

// Caption is the mark a category menu is found by; Stem begins its object name.
struct TCategoryName {
    const char *Caption;
    const char *Stem;
};

// Indexed by THighlightType.
const TCategoryName CategoryNames[] = {
    {TMenuCaption::Options, "Options"},
    {TMenuCaption::Settings, "Settings"},
    {TMenuCaption::Calibration, "Calibration"},
};

// The order the menu bar keeps; a new category goes before the first item
// present that this list puts after it.
const char *const BarOrder[] = {TMenuCaption::Settings, TMenuCaption::Calibration, TMenuCaption::Options,
                                TMenuCaption::Help};

// A title without a letter or "_" leaves no stem, and a bare number is no
// valid object name.
const char *const FallbackEntryStem = "MenuItem";

using TBinding = QPointer<TBoardHighlight>;

// Collects the menus present whose captions come after Kind's in BarOrder, then returns the first
// bar item that opens one of them; null appends at the end. For Options only Help follows, so
// Options goes just before Help.
QAction *InsertionPoint(const QMenuBar *menu, THighlightType kind)
{
    const auto *ownPlace = std::find(std::begin(BarOrder), std::end(BarOrder), CategoryNames[kind].Caption);
    QList<const QMenu *> later;
    for (const auto *place = ownPlace + 1; place != std::end(BarOrder); ++place)
        if (const QMenu *found = TMenuCaption::Find(menu, *place))
            later.append(found);
    const QList<QAction *> items = menu->actions();
    for (QAction *item : items)
        if (later.contains(item->menu()))
            return item;
    return nullptr;
}

} // namespace

QString THighlightMenu::CategoryCaption(THighlightType kind)
{
    return TMenuCaption::Text(CategoryNames[kind].Caption);
}

QMenu *THighlightMenu::Category(const QMenuBar *menu, THighlightType kind)
{
    return TMenuCaption::Find(menu, CategoryNames[kind].Caption);
}

QMenu *THighlightMenu::AddCategory(QMenuBar *menu, THighlightType kind)
{
    QWidget *owner = Owner(menu);
    auto *category = new QMenu(CategoryCaption(kind), owner);
    category->setObjectName(FreeName(owner, QString::fromLatin1(CategoryNames[kind].Stem)));
    TMenuCaption::Mark(category, CategoryNames[kind].Caption);
    menu->insertMenu(InsertionPoint(menu, kind), category);
    return category;
}

QList<QAction *> THighlightMenu::Entries(const QMenu *category)
{
    QList<QAction *> entries;
    if (!category)
        return entries;
    const QList<QAction *> items = category->actions();
    for (QAction *item : items)
        if (!item->isSeparator())
            entries.append(item);
    return entries;
}

QAction *THighlightMenu::Entry(const QMenu *category, const QString &title)
{
    const QList<QAction *> entries = Entries(category);
    for (QAction *entry : entries)
        if (entry->text() == title)
            return entry;
    return nullptr;
}

QAction *THighlightMenu::AddEntry(QMenuBar *menu, QMenu *category, TBoardHighlight *highlight)
{
    QWidget *owner = Owner(menu);
    const QString stem = highlight->ItemNameStem();
    auto *entry = new QAction(highlight->Title(), owner);
    // An empty stem falls back to FallbackEntryStem, giving names such as MenuItem1.
    entry->setObjectName(FreeName(owner, stem.isEmpty() ? QString::fromLatin1(FallbackEntryStem) : stem));
    entry->setCheckable(true);
    entry->setData(QVariant::fromValue(TBinding(highlight)));
    category->addAction(entry);
    return entry;
}

QAction *THighlightMenu::Neighbour(const QMenuBar *menu, THighlightType kind, const QString &title, int step)
{
    const QMenu *category = Category(menu, kind);
    const QList<QAction *> entries = Entries(category);
    // Entry returns null for a missing title or category, and indexOf(null) is -1, so either case
    // yields none.
    const int from = entries.indexOf(Entry(category, title));
    if (from < 0)
        return nullptr;
    const int count = int(entries.size());
    // The double modulo keeps negative steps in range: with 4 entries, from 0 and step -1 gives
    // ((-1 % 4) + 4) % 4 = 3, the last entry.
    return entries.at(((from + step) % count + count) % count);
}

TBoardHighlight *THighlightMenu::BoundHighlight(const QAction *entry)
{
    return entry->data().value<TBinding>();
}

QWidget *THighlightMenu::Owner(QMenuBar *menu)
{
    return menu->parentWidget() ? menu->parentWidget() : menu;
}

QString THighlightMenu::FreeName(const QObject *owner, const QString &stem)
{
    // Counts up from 1; findChild searches every descendant, so stem1 held by a grandchild moves
    // on to stem2.
    for (int n = 1;; ++n) {
        QString name = stem + QString::number(n);
        if (!owner->findChild<QObject *>(name))
            return name;
    }
}
