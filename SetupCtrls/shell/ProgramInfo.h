#pragma once
// What a card's program says about itself: on its command line, in its About
// box and to the desktop.  Each program fills one in its main.cpp and hands
// it to TProgramShell.

#include <QString>

/// The identity of one settings program.
///
/// The texts meant for people (DisplayName, Description, Copyright, Licence)
/// are English source texts marked in the program with
/// `QT_TRANSLATE_NOOP("TProgramInfo", ...)`; the library translates them where
/// it shows them.  An empty DesktopFileName or IconName leaves that out.
struct TProgramInfo {
    /// The command's name, as typed and as the binary is called
    /// ("rxline-setup"); it also names the translation catalogues
    /// `<Name>_<language>.qm` under `share/<Name>/translations/`.
    QString Name;
    /// The name people read, in the About box ("RX-LINE Setup").
    QString DisplayName;
    /// The release, from the project's version ("1.0.0").
    QString Version;
    /// One line saying what the program is for, in `--help` and the About box.
    QString Description;
    /// The copyright line ("Copyright 2026 ...").
    QString Copyright;
    /// One line naming the licence.
    QString Licence;
    /// The desktop entry's name without ".desktop" ("org.example.rxlinesetup").
    QString DesktopFileName;
    /// The icon's name in the hicolor theme under `share/icons/` ("rxline-setup").
    QString IconName;

    /// Text, one of the texts above, in the language of the loaded translation.
    static QString Translated(const QString &text);
};
