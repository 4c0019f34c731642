/*
 * Keeps a drop-down list and a jumper drawing in step through EntryStates, a list of state names
 * with one per list entry, matched to the drawing's StateNames without regard to case. Attach
 * drops the old connections and wires the new pair. From then on, ListChanged moves the drawing
 * and DrawingChanged moves the list, while FFollowing stops each from answering the other's echo.
 * Choice prefers the entry for the drawing's state over the list's current index. NoteChoice emits
 * choiceChanged only when the choice or its text differs from the last one emitted.
 */
#include "SetupCtrls/settings/PanelSetting_p.h"

#include "SetupCtrls/JumperControl.h"
#include "platform/Application.h"

#include <QAbstractItemModel>
#include <QComboBox>

namespace {

// "open, left or right".
QString Alternatives(QStringList names)
{
    // For {"open", "left", "right"} this gives "open, left or right"; a single name comes back
    // alone.
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QString Counted(qsizetype count, const char *one, const char *more)
{
    // Counted(3, "entry", "entries") gives "3 entries"; only a count of exactly 1 takes the
    // singular.
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : more));
}

int IndexOfName(const QStringList &names, const QString &name)
{
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

void TPanelSetting::SetEntryStates(const QStringList &names)
{
    FEntryStates = names;
    // Re-attaches the same pair; it keeps following them only if the previous Attach made any
    // connection.
    Attach(FList, FDrawing, !FConnections.isEmpty());
}

void TPanelSetting::Attach(QComboBox *list, TJumperControl *drawing, bool follow)
{
    // Disconnecting first keeps a replaced list or drawing from still driving this setting.
    for (const QMetaObject::Connection &connection : qAsConst(FConnections))
        disconnect(connection);
    FConnections.clear();
    FList = list;
    FDrawing = drawing;
    if (follow && list) {
        FConnections << connect(list, &QComboBox::currentIndexChanged, this, &TPanelSetting::ListChanged);
        // A change of the entries' texts, a translation loaded for one, is a change of the choice's text.
        const QAbstractItemModel *model = list->model();
        FConnections << connect(model, &QAbstractItemModel::dataChanged, this, &TPanelSetting::NoteChoice)
                     << connect(model, &QAbstractItemModel::rowsInserted, this, &TPanelSetting::NoteChoice)
                     << connect(model, &QAbstractItemModel::rowsRemoved, this, &TPanelSetting::NoteChoice)
                     << connect(model, &QAbstractItemModel::modelReset, this, &TPanelSetting::NoteChoice);
    }
    if (follow && drawing) {
        FConnections << connect(drawing, &TJumperControl::stateChanged, this, &TPanelSetting::DrawingChanged);
        // The list keeps the empty field it starts with until the panel is entered.
        if (Declared()) {
            FFollowing = true;
            SettleDrawing();
            FFollowing = false;
        }
    }
    // Emits at once if the new pair changes the choice or its text.
    NoteChoice();
}

bool TPanelSetting::Declared() const
{
    return !FEntryStates.isEmpty() && FList && FDrawing;
}

int TPanelSetting::StateOf(int entry) const
{
    // An entry beyond the declared names, or beyond the list's entries, stands for no state.
    if (!Declared() || entry < 0 || entry >= FEntryStates.size() || entry >= FList->count())
        return -1;
    return IndexOfName(FDrawing->StateNames(), FEntryStates.at(entry));
}

int TPanelSetting::EntryOf(int state) const
{
    if (!Declared())
        return -1;
    for (int entry = 0; entry < FList->count(); ++entry)
        if (StateOf(entry) == state)
            return entry;
    return -1;
}

int TPanelSetting::Choice() const
{
    // With no declaration, EntryOf gives -1 and the list's current index decides.
    const int entry = FDrawing ? EntryOf(FDrawing->State()) : -1;
    if (entry >= 0)
        return entry;
    return FList ? FList->currentIndex() : -1;
}

QString TPanelSetting::ChoiceText() const
{
    const int choice = Choice();
    return FList && choice >= 0 ? FList->itemText(choice) : QString();
}

void TPanelSetting::ShowChoiceInList()
{
    const int entry = FDrawing ? EntryOf(FDrawing->State()) : -1;
    if (entry >= 0)
        FList->setCurrentIndex(entry);
}

void TPanelSetting::ListChanged(int entry)
{
    const int state = StateOf(entry);
    // While the list is being moved to follow the drawing, the drawing is not moved back.
    if (!FFollowing && state >= 0) {
        FFollowing = true;
        FDrawing->SetState(state);
        FFollowing = false;
    }
    NoteChoice();
}

void TPanelSetting::DrawingChanged()
{
    if (FFollowing || !Declared())
        return;
    FFollowing = true;
    SettleDrawing();
    const int entry = EntryOf(FDrawing->State());
    if (entry >= 0)
        FList->setCurrentIndex(entry);
    FFollowing = false;
    NoteChoice();
}

void TPanelSetting::SettleDrawing()
{
    const int state = FDrawing->State();
    if (EntryOf(state) >= 0)
        return;
    const int count = int(FDrawing->StateNames().size());
    // Example: a three-pin drawing at 0 ("open") whose entries name only "left" and "right" tries
    // 1 first and stops there; if SetState refuses a state, the next one is tried, wrapping modulo
    // count.
    for (int step = 1; step < count; ++step) {
        const int next = (state + step) % count;
        if (EntryOf(next) >= 0 && FDrawing->SetState(next))
            return;
    }
}

void TPanelSetting::NoteChoice()
{
    const int choice = Choice();
    const QString text = ChoiceText();
    // Repeated notes with nothing changed emit nothing.
    if (choice == FChoice && text == FChoiceText)
        return;
    FChoice = choice;
    FChoiceText = text;
    TApplication::Guarded([&] { emit choiceChanged(choice, text); });
}

QStringList TPanelSetting::Mismatches() const
{
    QStringList found;
    if (FEntryStates.isEmpty())
        return found;
    if (!FList)
        found << QStringLiteral("It holds no drop-down list whose entries they could stand for.");
    if (!FDrawing)
        found << QStringLiteral("It holds no jumper drawing whose states they could name.");
    // For example, "They name 2 states for the 3 entries of list".
    if (FList && FList->count() != FEntryStates.size())
        found << QStringLiteral("They name %1 for the %2 of %3.")
                     .arg(Counted(FEntryStates.size(), "state", "states"), Counted(FList->count(), "entry", "entries"),
                          FList->objectName());
    if (!FDrawing)
        return found;
    const QStringList states = FDrawing->StateNames();
    for (const QString &name : FEntryStates)
        if (IndexOfName(states, name) < 0)
            found << QStringLiteral("\"%1\" is no state of %2, which can be %3.")
                         .arg(name, FDrawing->objectName(), Alternatives(states));
    return found;
}
