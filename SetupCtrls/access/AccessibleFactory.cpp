#include "SetupCtrls/access/AccessibleFactory_p.h"

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/SpokenNotice_p.h"
#include "SetupCtrls/SupportForm.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"
#include "SetupCtrls/access/BoardHighlightAccessible_p.h"
#include "SetupCtrls/access/BoardImageAccessible_p.h"
#include "SetupCtrls/access/ChoiceListAccessible_p.h"
#include "SetupCtrls/access/PopupFormAccessible_p.h"
#include "SetupCtrls/access/RadioPanelAccessible_p.h"
#include "SetupCtrls/access/SpokenNoticeAccessible_p.h"
#include "SetupCtrls/access/ThreeJumperAccessible_p.h"
#include "SetupCtrls/access/TwoJumperAccessible_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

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
    // A radio panel's list, and no other, says the setting it chooses.
    if (className == QLatin1String("QComboBox") && qobject_cast<TRadioPanel *>(object->parent()))
        return new TChoiceListAccessible(static_cast<QComboBox *>(object));
    if (className == QLatin1String("TSpokenNotice"))
        return new TSpokenNoticeAccessible(static_cast<TSpokenNotice *>(object));
    // The help, technical-support and installed-cards windows, named by
    // their captions.
    if (className == QLatin1String("TSupportForm"))
        return new QAccessibleWidget(static_cast<TSupportForm *>(object), QAccessible::Dialog);
    if (className == QLatin1String("TPopupForm"))
        return new TPopupFormAccessible(static_cast<TPopupForm *>(object));
    return nullptr;
}
