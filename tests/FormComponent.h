#pragma once

#include <QObject>
#include <QString>

// A component of a form found by its name in the stored layout; a layout
// that has lost it cannot be tested at all.
template <typename T>
T *FormComponent(const QObject *form, const char *name)
{
    T *found = form->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no component %s", name);
    return found;
}
