#pragma once
// Help > About of a card's program: its name, version, what it is for, its
// copyright and its licence.

#include "SetupCtrls/ProgramInfo.h"

#include <QMessageBox>

/// The About box of one program: a dialog with a Close button, which Esc
/// presses too.  Its window title and accessible name are "About " and the
/// program's name.
class TAboutBox : public QMessageBox
{
    Q_OBJECT

public:
    /// Describes Program; Parent is the main window it stands over.
    explicit TAboutBox(const TProgramInfo &program, QWidget *parent = nullptr);

private:
    static QString Describe(const TProgramInfo &program);
};
