#pragma once
// Tells assistive tools what the library's controls are.  Whatever hosts the
// controls installs the factory before it builds them: the program shell for
// every card's program, the designer plugin for a form being laid out.  The
// controls themselves know nothing of it.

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
