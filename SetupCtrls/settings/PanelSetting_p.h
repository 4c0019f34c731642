#pragma once
// The setting a radio panel makes: its list and its first jumper drawing,
// kept in step by the drawing state that the panel's EntryStates declare for
// each entry, and the entry the setting stands at.  The drawing is what the
// card will carry, so the choice is the entry of the drawing's state, also
// while the list shows none, as it does until the panel is first entered;
// an entry that stands for nothing moves no drawing.  Without a declaration the list alone says what is chosen, and the
// program keeps list and drawing in step, if at all.

#include "SetupCtrls/JumperControl.h"

#include <QComboBox>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>

class TPanelSetting : public QObject
{
    Q_OBJECT
public:
    const QStringList &EntryStates() const { return FEntryStates; }
    // Names not naming a state of the drawing, and names past the list's
    // last entry, stand for nothing; entries past the last name too.
    void SetEntryStates(const QStringList &names);

    // Takes List and Drawing, either of which may be null, in place of those
    // it had; Follow says whether to keep them in step, which a form being
    // laid out in a designer does not.
    void Attach(QComboBox *list, TJumperControl *drawing, bool follow);
    QComboBox *List() const { return FList; }
    TJumperControl *Drawing() const { return FDrawing; }

    // The entry the setting stands at, -1 without one, and its text.
    int Choice() const;
    QString ChoiceText() const;

    // The list shows the entry of the drawing's state.
    void ShowChoiceInList();

    // What in the declaration the list or the drawing cannot take, one
    // sentence each; empty when the declaration fits or there is none.
    QStringList Mismatches() const;

signals:
    void choiceChanged(int choice, const QString &text);

private:
    bool Declared() const;
    // The state of the drawing that Entry stands for, -1 for none.
    int StateOf(int entry) const;
    // The first entry that stands for State, -1 for none.
    int EntryOf(int state) const;
    void ListChanged(int entry);
    void DrawingChanged();
    // A state that no entry stands for is moved on, in the order a click
    // moves it, to the next one that an entry stands for.
    void SettleDrawing();
    void NoteChoice();

    QStringList FEntryStates;
    QPointer<QComboBox> FList;
    QPointer<TJumperControl> FDrawing;
    QList<QMetaObject::Connection> FConnections;
    // Set while one of the pair follows the other, whose change it then
    // does not answer.
    bool FFollowing = false;
    int FChoice = -1;
    QString FChoiceText;
};
