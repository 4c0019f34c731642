/*
 * Looks an object up by name in a widget's window, the window itself first, and writes a one-line
 * refusal to standard error when nothing of the wanted class is found.
 */
#include "SetupCtrls/board/FormReference_p.h"

#include <cstdio>

QObject *FormReference::Find(const QWidget *holder, const QString &name)
{
    QWidget *window = holder->window();
    if (window->objectName() == name)
        return window;
    return window->findChild<QObject *>(name);
}

void FormReference::ReportRefused(const QObject *holder, const char *property, const QString &name,
                                  const char *className, const QObject *found)
{
    // With Found set, the message names the class it actually has; without it, the name matched
    // nothing in the window.
    const QString what = found ? QStringLiteral("is a %1, not a %2")
                                     .arg(QLatin1String(found->metaObject()->className()), QLatin1String(className))
                               : QStringLiteral("names no %1 of its window").arg(QLatin1String(className));
    std::fprintf(stderr, "%s: %s \"%s\" %s; the reference is left unset\n", qUtf8Printable(holder->objectName()),
                 property, qUtf8Printable(name), qUtf8Printable(what));
}
