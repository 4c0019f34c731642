#pragma once
// References from one component of a form to another.  A form file holds no
// pointers, so Designer sets such a reference by the other component's
// object name; the name is looked up once the form is complete (when the
// component is first shown, or when the reference is first needed), within
// the holder's window, for an object of that name and class.  A name that
// finds none, or finds an object of another class, is refused, with one line
// on standard error.

#include <QString>
#include <QWidget>

#include <utility>

namespace FormReference {

// The first object named Name in Holder's window, the window included; null without one.
QObject *Find(const QWidget *holder, const QString &name);
// Says on standard error that Holder's Property names no object of ClassName.
void ReportRefused(const QObject *holder, const char *property, const QString &name, const char *className,
                   const QObject *found);

// The object of class T that Name names in Holder's window, taking Name as
// looked up; null, and said on standard error, when there is none.
template <typename T>
T *Resolve(const QWidget *holder, const char *property, QString &name)
{
    const QString wanted = std::exchange(name, QString());
    QObject *found = Find(holder, wanted);
    if (T *target = qobject_cast<T *>(found))
        return target;
    ReportRefused(holder, property, wanted, T::staticMetaObject.className(), found);
    return nullptr;
}

} // namespace FormReference
