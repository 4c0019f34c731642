#include "SetupCtrls/shell/DesktopSession_p.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// Said before any translation can be loaded, so always in English, after the
// program's name.
const char *const NoDisplayText = ": no graphical display could be opened; start the program from a desktop "
                                  "session, or set DISPLAY or WAYLAND_DISPLAY to a running one.\n";
//: Printed on standard error at start under a Wayland session without X.
//: %1 is the program's command name; keep it first.
const char *const WaylandLine = QT_TRANSLATE_NOOP(
    "TDesktopSession", "%1: running on Wayland without an X display; the compositor may "
                       "place the windows itself, so a popup may not stand beside its ring.\n");

// The renderings the theme holds; the larger ones are for launchers and
// software centres, which read the theme themselves.
const int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// A window manager shows a window's icon at 16 to 64 logical pixels; every
// window carries its icon to the X server, so it carries no larger ones.
const int LeastWindowIcon = 16;
const int LargestWindowIcon = 64;

// Messages Qt gives while it opens the display are kept back: when opening
// fails they would bury the one line that says what to do, and when it works
// they are passed on unchanged.
struct THeldMessage {
    QtMsgType Type;
    QByteArray File;
    int Line;
    QByteArray Function;
    QByteArray Category;
    QString Text;
};

QByteArray NoDisplayLine;
std::mutex HeldLock;
std::vector<THeldMessage> Held;
QtMessageHandler PassOn = nullptr;

} // namespace

void TDesktopSession::Prepare(const TProgramInfo &program, bool xDisplayNamed)
{
    NoDisplayLine = program.Name.toLocal8Bit() + NoDisplayText;
    const QByteArray platform = ChoosePlatform(qgetenv("QT_QPA_PLATFORM"),
                                               !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
                                               xDisplayNamed || !qEnvironmentVariableIsEmpty("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    PassOn = qInstallMessageHandler(HoldMessage);
}

void TDesktopSession::Settle(const TProgramInfo &program)
{
    ReleaseMessages();
    LoadCatalogues(QLocale::system(), program.Name);
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        std::fputs(tr(WaylandLine).arg(program.Name).toLocal8Bit().constData(), stderr);
    if (!program.IconName.isEmpty()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        QApplication::setWindowIcon(ApplicationIcon(DataFolder() + QStringLiteral("/icons/hicolor"), program.IconName,
                                                    screen ? screen->devicePixelRatio() : 1.0));
    }
    if (!program.DesktopFileName.isEmpty())
        QGuiApplication::setDesktopFileName(program.DesktopFileName);
}

QByteArray TDesktopSession::ChoosePlatform(const QByteArray &requested, bool hasWayland, bool hasX)
{
    if (!requested.isEmpty())
        return {};
    if (hasX)
        return QByteArrayLiteral("xcb");
    if (hasWayland)
        return QByteArrayLiteral("wayland");
    return {};
}

// The library's catalogue goes in first: a translator installed later is
// asked first, so a program's own catalogue may word a library text its own
// way.  Qt's own texts, such as the message boxes' buttons, follow only when
// ours are translated too, so English texts never get translated buttons.
bool TDesktopSession::LoadCatalogues(const QLocale &locale, const QString &program)
{
    const QString folder = DataFolder() + QLatin1Char('/') + program + QStringLiteral("/translations");
    const bool library = LoadTranslation(locale, QStringLiteral("setupctrls"), folder);
    const bool own = LoadTranslation(locale, program, folder);
    if (!library && !own)
        return false;
    LoadTranslation(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

// QTranslator reads a relative folder from the working directory, where
// anybody may have put a catalogue.
bool TDesktopSession::LoadTranslation(const QLocale &locale, const QString &name, const QString &folder)
{
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return false;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    // A catalogue that is there but does not load is worth a word; one that
    // is not there is the usual case of a language nobody has translated.
    // The line starts with the command's name, as Unix tools' complaints do:
    // the shell loads the catalogues before it renames the application for
    // the message boxes' caption.
    const QString present = PresentCatalogue(locale, name, folder);
    if (!present.isEmpty())
        qWarning("%s: the translation %s cannot be read; the texts stay in English.",
                 qUtf8Printable(QCoreApplication::applicationName()),
                 qUtf8Printable(QDir::toNativeSeparators(present)));
    return false;
}

QString TDesktopSession::PresentCatalogue(const QLocale &locale, const QString &name, const QString &folder)
{
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // de_DE, then de, as the translator looks for them.
        for (;;) {
            QString path = QStringLiteral("%1/%2_%3.qm").arg(folder, name, language);
            if (QFileInfo::exists(path))
                return path;
            const qsizetype cut = language.lastIndexOf(QLatin1Char('_'));
            if (cut < 0)
                break;
            language.truncate(cut);
        }
    }
    return {};
}

QIcon TDesktopSession::ApplicationIcon(const QString &themeFolder, const QString &iconName, qreal devicePixelRatio)
{
    QIcon icon;
    for (const int size : IconSizes) {
        if (size < LeastWindowIcon * devicePixelRatio || size > LargestWindowIcon * devicePixelRatio)
            continue;
        const QString file = QStringLiteral("%1/%2x%2/apps/%3.png").arg(themeFolder).arg(size).arg(iconName);
        // Read only when a window is first shown.
        if (QImageReader(file).size().isValid())
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

QString TDesktopSession::DataFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share"));
}

void TDesktopSession::HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        // Opening the platform is the one fatal step of making the
        // application object; exiting here leaves no core and no abort.
        std::fputs(NoDisplayLine.constData(), stderr);
        std::_Exit(1);
    }
    const std::lock_guard<std::mutex> lock(HeldLock);
    Held.push_back({type, context.file, context.line, context.function, context.category, message});
}

void TDesktopSession::ReleaseMessages()
{
    qInstallMessageHandler(PassOn);
    std::vector<THeldMessage> held;
    {
        const std::lock_guard<std::mutex> lock(HeldLock);
        held.swap(Held);
    }
    for (const THeldMessage &message : held) {
        const QMessageLogContext context(message.File.constData(), message.Line, message.Function.constData(),
                                         message.Category.constData());
        PassOn(message.Type, context, message.Text);
    }
}
