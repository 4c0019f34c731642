#include "AccessibleFactory.h"

#include "BoardHighlight.h"
#include "BoardHighlightAccessible.h"
#include "BoardImage.h"
#include "BoardImageAccessible.h"
#include "PopupForm.h"
#include "PopupFormAccessible.h"
#include "RadioPanel.h"
#include "RadioPanelAccessible.h"
#include "ThreeJumper.h"
#include "ThreeJumperAccessible.h"
#include "TwoJumper.h"
#include "TwoJumperAccessible.h"

#include <QAccessible>

void TAccessibleFactory::Install()
{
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
    return nullptr;
}
