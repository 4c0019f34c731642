/*
 * Gives Qt an accessible description for each of the setup controls, so that assistive tools can
 * present them. Install registers Create with Qt. Qt then calls Create whenever an object needs an
 * interface. Create builds the wrapper that matches the class name, or returns null so that Qt
 * looks elsewhere.
 */
#include "SetupCtrls/AccessibleFactory_p.h"

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardHighlightAccessible_p.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/BoardImageAccessible_p.h"
#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/PopupFormAccessible_p.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/RadioPanelAccessible_p.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/ThreeJumperAccessible_p.h"
#include "SetupCtrls/TwoJumper.h"
#include "SetupCtrls/TwoJumperAccessible_p.h"

#include <QAccessible>

void TAccessibleFactory::Install()
{
    // This is set on the first call, so every later call returns before it reaches Qt.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&TAccessibleFactory::Create);
}

// Qt asks with the class name of the object and then of each of its base
// classes, so a class derived from one of ours is described as its base is.
QAccessibleInterface *TAccessibleFactory::Create(const QString &className, QObject *object)
{
    // Each static cast holds because Qt passes only names from the object's own class chain, so an
    // object asked about as TBoardImage is one.
    if (className == QLatin1String("TBoardHighlight"))
        return new TBoardHighlightAccessible(static_cast<TBoardHighlight *>(object));
    if (className == QLatin1String("TBoardImage"))
        return new TBoardImageAccessible(static_cast<TBoardImage *>(object));
    if (className == QLatin1String("TTwoJumper"))
        return new TTwoJumperAccessible(static_cast<TTwoJumper *>(object));
    if (className == QLatin1String("TThreeJumper"))
        return new TThreeJumperAccessible(static_cast<TThreeJumper *>(object));
    if (className == QLatin1String("TRadioPanel"))
        return new TRadioPanelAccessible(static_cast<TRadioPanel *>(object));
    if (className == QLatin1String("TPopupForm"))
        return new TPopupFormAccessible(static_cast<TPopupForm *>(object));
    // Null tells Qt that this factory does not know the name, so Qt tries its other factories or
    // its built-in ones.
    return nullptr;
}
