/*
 * Builds a settings sheet from the first board image among the direct children of the main
 * window's client area, one row per group of highlight rings. Groups come from the board's bound
 * menu entries, category by category; when no entry is bound, they come from the board's highlight
 * children instead. Each row gathers all rings of its group, the first radio panel found among
 * them, that panel's choice and its cap sentence. The supporter's calibration lists are collected
 * first, so a panel showing one of them reports every reading rather than one entry.
 */
#include "SetupCtrls/SettingsSheet.h"

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/SetupSupporter.h"
#include "SetupCtrls/board/HighlightMenu_p.h"
#include "platform/ClientArea.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

// The order of the categories in the menu bar.
const THighlightType MenuOrder[] = {htSettings, htCalibration, htOptions};

// Both title and type must match, so rings with the same title in two categories make two rows.
bool SameGroup(const TBoardHighlight *a, const TBoardHighlight *b)
{
    return a->Title() == b->Title() && a->HighlightType() == b->HighlightType();
}

// An exact meta-object match, unlike qobject_cast, so subclasses of TBoardHighlight are not taken
// as rings.
bool IsHighlight(const QObject *object)
{
    return object->metaObject() == &TBoardHighlight::staticMetaObject;
}

// Only direct children of the client area are searched; the first match wins.
TBoardImage *FindBoard(QWidget *mainWindow)
{
    for (QObject *child : ClientArea(mainWindow)->children())
        if (auto *board = qobject_cast<TBoardImage *>(child))
            return board;
    return nullptr;
}

QList<const QComboBox *> ReadingListsOf(const TSetupSupporter &supporter)
{
    QList<const QComboBox *> lists;
    // A display counts only when both its ChannelBox pointer and the box it points to are set.
    for (const TCalibDisplay &display : supporter.CalibDisplays())
        if (display.ChannelBox && *display.ChannelBox)
            lists.append(*display.ChannelBox);
    return lists;
}

QStringList ItemsOf(const QComboBox *list)
{
    QStringList items;
    // Blank items are skipped, so a list holding only blank entries gives an empty choice.
    for (int i = 0; i < list->count(); ++i)
        if (!list->itemText(i).isEmpty())
            items.append(list->itemText(i));
    return items;
}

QStringList ChoiceOf(const TRadioPanel *panel, const QList<const QComboBox *> &readingLists)
{
    const QComboBox *list = panel ? panel->List() : nullptr;
    // A calibration list yields all its readings; any other panel yields its one ChoiceText, and
    // no panel or an empty text yields nothing.
    if (list && readingLists.contains(list))
        return ItemsOf(list);
    const QString choice = panel ? panel->ChoiceText() : QString();
    return choice.isEmpty() ? QStringList() : QStringList(choice);
}

// The main-window frame names its program as the About box does; a window
// without one goes by the application's name.
QString ProgramNameAndVersion(const QWidget *mainWindow)
{
    QString title = mainWindow->property("ProgramTitle").toString();
    // The window's own ProgramTitle wins; otherwise the application's name, followed by a space
    // and its version when there is one.
    if (!title.isEmpty())
        return title;
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QCoreApplication::applicationName()
                             : QCoreApplication::applicationName() + QLatin1Char(' ') + version;
}

} // namespace

TSettingsSheet::TSettingsSheet(QWidget *mainWindow, const TSetupSupporter &supporter)
    : FTaken(QDateTime::currentDateTime())
    , FBoard(FindBoard(mainWindow))
    , FListsCards(supporter.PCIForm() != nullptr)
    , FFooter(ProgramNameAndVersion(mainWindow))
{
    //: The settings sheet's heading. %1 is the name of the card family, such as "RX-LINE-77(Q)/55Q".
    FHeading = tr("%1 jumper settings").arg(supporter.CardName());
    // Cards are copied only when the supporter has a PCI form, matching FListsCards.
    if (FListsCards)
        FCards = supporter.PCIForm()->Cards();
    // Runs in the body, after FBoard is set in the initialiser list, which TakeSettings depends
    // on.
    TakeSettings(ReadingListsOf(supporter));
}

TBoardImage *TSettingsSheet::Board() const
{
    return FBoard;
}

void TSettingsSheet::TakeSettings(const TReadingLists &readingLists)
{
    // Without a board the sheet has no rows.
    if (!FBoard)
        return;
    QList<TBoardHighlight *> groups = GroupsInMenuOrder();
    if (groups.isEmpty())
        groups = GroupsInChildOrder();
    for (const TBoardHighlight *first : groups)
        FSettings.append(SettingOf(first, readingLists));
}

QList<TBoardHighlight *> TSettingsSheet::GroupsInMenuOrder() const
{
    QList<TBoardHighlight *> groups;
    const QMenuBar *menu = FBoard->Menu();
    if (!menu)
        return groups;
    // The row order follows MenuOrder, then the entries within each category; entries with no
    // bound highlight are left out.
    for (const THighlightType kind : MenuOrder)
        for (const QAction *entry : THighlightMenu::Entries(THighlightMenu::Category(menu, kind)))
            if (TBoardHighlight *highlight = THighlightMenu::BoundHighlight(entry))
                groups.append(highlight);
    return groups;
}

// Before the rings have first been painted they have made no menu entries.
QList<TBoardHighlight *> TSettingsSheet::GroupsInChildOrder() const
{
    QList<TBoardHighlight *> groups;
    for (const THighlightType kind : MenuOrder) {
        for (QObject *child : FBoard->children()) {
            if (!IsHighlight(child))
                continue;
            auto *highlight = static_cast<TBoardHighlight *>(child);
            // Only the first highlight of each group represents it; later members are picked up by
            // SettingOf.
            const bool known = std::any_of(groups.cbegin(), groups.cend(),
                                           [highlight](const TBoardHighlight *g) { return SameGroup(g, highlight); });
            // Highlights without a title are never made into rows.
            if (highlight->HighlightType() == kind && !highlight->Title().isEmpty() && !known)
                groups.append(highlight);
        }
    }
    return groups;
}

TSettingsSheet::TSetting TSettingsSheet::SettingOf(const TBoardHighlight *first,
                                                   const TReadingLists &readingLists) const
{
    TSetting setting;
    setting.Title = first->PopupCaption();
    setting.RingColor = first->RingColor();
    // Walks all board children again, so every ring of the group is listed even if it has no menu
    // entry.
    for (const QObject *child : FBoard->children()) {
        if (!IsHighlight(child))
            continue;
        const auto *member = static_cast<const TBoardHighlight *>(child);
        if (!SameGroup(member, first))
            continue;
        setting.Rings.append(member->geometry());
        if (!setting.Panel)
            setting.Panel = member->RadioPanel();
    }
    setting.Choice = ChoiceOf(setting.Panel, readingLists);
    if (setting.Panel)
        setting.CapSentence = setting.Panel->CapSentence();
    return setting;
}
