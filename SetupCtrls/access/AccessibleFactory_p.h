#pragma once
// Tells assistive tools what the library's controls are.  The controls
// install the factory themselves, the first time one of them is built, so
// that every program made of them is readable by a screen reader.

class QAccessibleInterface;
class QObject;
class QString;

class TAccessibleFactory
{
public:
    static void Install();

private:
    static QAccessibleInterface *Create(const QString &className, QObject *object);
};
