#pragma once
// How a card's program fits the desktop it is started on: the platform it
// opens, the one line it prints when no display can be opened, its
// translation, its window icon and the name of its desktop entry.

#include "SetupCtrls/ProgramInfo.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <QString>
#include <QtGlobal>

/// The steps around making the application object that fit a program to its
/// desktop.  TProgramShell runs them; they are public for the tests.
class TDesktopSession
{
    Q_DECLARE_TR_FUNCTIONS(TDesktopSession)

public:
    /// Before the application object exists: asks for the platform to open,
    /// and turns a display that cannot be opened into one line on standard
    /// error, naming Program, and exit code 1 instead of Qt's abort.
    /// XDisplayNamed says that the command line names an X display.
    static void Prepare(const TProgramInfo &program, bool xDisplayNamed);
    /// Right after the application object exists: passes on Qt's messages
    /// held back while the display opened, loads Program's translations, says
    /// once when the windows cannot be placed, and sets the window icon and
    /// the desktop file name.
    static void Settle(const TProgramInfo &program);

    /// The platform to ask Qt for, or nothing to leave it to Qt.  A platform
    /// the user named is kept.  The popups stand at screen positions beside
    /// their rings and the pointer-left rule reads the pointer's screen
    /// position; Wayland gives a client neither, so an X display, which
    /// XWayland provides in a Wayland session, goes first.
    static QByteArray ChoosePlatform(const QByteArray &requested, bool hasWayland, bool hasX);

    /// Installs the library's catalogue setupctrls and then Program's own for
    /// Locale, both from share/<Program>/translations beside the program's
    /// bin/, and, only when one of them loads, Qt's own; true when one of
    /// them loaded.
    static bool LoadCatalogues(const QLocale &locale, const QString &program);
    /// Installs the catalogue Name_<language>.qm for Locale from Folder, an
    /// absolute path; a relative or empty Folder (which would name the
    /// working directory) is refused, and a missing or broken catalogue is
    /// left out.  Either way the texts stay English and false comes back; a
    /// broken one is named in one warning.
    static bool LoadTranslation(const QLocale &locale, const QString &name, const QString &folder);
    /// The window icon: the readable PNG renderings of the icon IconName under
    /// an icon theme's folder of the sizes a window manager shows, 16 to 64
    /// logical pixels at DevicePixelRatio (device pixels per logical pixel),
    /// read when a window is first shown.  None at all gives an empty icon,
    /// and the windows go without one.
    static QIcon ApplicationIcon(const QString &themeFolder, const QString &iconName, qreal devicePixelRatio);
    /// share/ beside the program's bin/, installed or in the build tree.
    static QString DataFolder();

private:
    /// The file Name_<language>.qm in Folder that a translator for Locale
    /// would try first, or nothing when none of them is there.
    static QString PresentCatalogue(const QLocale &locale, const QString &name, const QString &folder);
    static void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);
    static void ReleaseMessages();
};
