#pragma once
// How the program fits the desktop it is started on: the platform it opens,
// the one line it prints when no display can be opened, its translation, its
// window icon and the name of its desktop entry.

#include <QByteArray>
#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <QString>
#include <QtGlobal>

class TDesktopSession
{
    Q_DECLARE_TR_FUNCTIONS(TDesktopSession)

public:
    // Before the application object exists: asks for the platform to open,
    // and turns a display that cannot be opened into one line on standard
    // error and exit code 1 instead of Qt's abort.
    static void Prepare();
    // Right after the application object exists.
    static void Settle();

    // The platform to ask Qt for, or nothing to leave it to Qt.  A platform
    // the user named is kept.  The popups stand at screen positions beside
    // their rings and the pointer-left rule reads the pointer's screen
    // position; Wayland gives a client neither, so an X display, which
    // XWayland provides in a Wayland session, goes first.
    static QByteArray ChoosePlatform(const QByteArray &requested, bool hasWayland, bool hasX);

    // Installs the catalogue Name_<language>.qm for Locale from Folder; a
    // missing or broken one is left out and the texts stay English, and a
    // broken one is named in one warning.
    static bool LoadTranslation(const QLocale &locale, const QString &name, const QString &folder);
    // The PNG renderings under an icon theme's folder that load; none at all
    // gives an empty icon, and the windows go without one.
    static QIcon ApplicationIcon(const QString &themeFolder);
    // share/ beside the program's bin/, installed or in the build tree.
    static QString DataFolder();

private:
    // The file Name_<language>.qm in Folder that a translator for Locale
    // would try first, or nothing when none of them is there.
    static QString PresentCatalogue(const QLocale &locale, const QString &name, const QString &folder);
    static void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);
    static void ReleaseMessages();
};
