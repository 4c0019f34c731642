#pragma once
// For a test that builds the library's controls without the program shell and
// reads what assistive tools get of them: describes the controls to Qt's
// accessibility as the shell does for a program.

#include "SetupCtrls/access/AccessibleFactory_p.h"

#include <QApplication>
#include <QtGlobal>

class TAccessibleControls
{
public:
    // Call once the application object exists, as from initTestCase: Qt asks
    // the factory installed last first, and QApplication installs its own for
    // Qt's widgets, which would otherwise describe a radio panel's list.
    static void Install()
    {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            qFatal("TAccessibleControls::Install: make the QApplication first");
        TAccessibleFactory::Install();
    }
};
