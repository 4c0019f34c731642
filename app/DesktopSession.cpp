#include "app/DesktopSession.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// Said before any translation can be loaded, so always in English.
const char
    *const NoDisplayLine = "rxline-setup: no graphical display could be opened; start the program from a desktop "
                           "session, or set DISPLAY or WAYLAND_DISPLAY to a running one.\n";
//: Printed on standard error at start under a Wayland session without X; keep the program's name first.
const char *const WaylandLine = QT_TRANSLATE_NOOP(
    "TDesktopSession", "rxline-setup: running on Wayland without an X display; the compositor may "
                       "place the windows itself, so a popup may not stand beside its ring.\n");

const char *const DesktopFileName = "org.example.rxlinesetup";
const char *const IconName = "rxline-setup";
const int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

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

std::mutex HeldLock;
std::vector<THeldMessage> Held;
QtMessageHandler PassOn = nullptr;

} // namespace

void TDesktopSession::Prepare()
{
    const QByteArray platform = ChoosePlatform(qgetenv("QT_QPA_PLATFORM"),
                                               !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
                                               !qEnvironmentVariableIsEmpty("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    PassOn = qInstallMessageHandler(HoldMessage);
}

void TDesktopSession::Settle()
{
    ReleaseMessages();
    const QString data = DataFolder();
    // Qt's own texts, such as the message boxes' buttons, follow only when the
    // program's are translated too, so a window never mixes two languages.
    if (LoadTranslation(QLocale::system(), QStringLiteral("rxline-setup"),
                        data + QStringLiteral("/rxline-setup/translations")))
        LoadTranslation(QLocale::system(), QStringLiteral("qtbase"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        std::fputs(tr(WaylandLine).toLocal8Bit().constData(), stderr);
    QApplication::setWindowIcon(ApplicationIcon(data + QStringLiteral("/icons/hicolor")));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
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

bool TDesktopSession::LoadTranslation(const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    // A catalogue that is there but does not load is worth a word; one that
    // is not there is the usual case of a language nobody has translated.
    const QString present = PresentCatalogue(locale, name, folder);
    if (!present.isEmpty())
        qWarning("rxline-setup: the translation %s cannot be read; the texts stay in English.",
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

QIcon TDesktopSession::ApplicationIcon(const QString &themeFolder)
{
    QIcon icon;
    for (const int size : IconSizes) {
        const QPixmap picture(
            QStringLiteral("%1/%2x%2/apps/%3.png").arg(themeFolder).arg(size).arg(QLatin1String(IconName)));
        if (!picture.isNull())
            icon.addPixmap(picture);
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
        std::fputs(NoDisplayLine, stderr);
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
