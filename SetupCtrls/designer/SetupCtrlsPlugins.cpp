/*
 * Registers the library's five components with the form designer as one collection. The
 * constructor switches design mode on and installs the accessibility factory. It then wraps each
 * description in a TWidgetPlugin parented to itself. customWidgets hands the designer that same
 * list each time it is asked.
 */
#include "SetupCtrls/designer/SetupCtrlsPlugins.h"

#include "SetupCtrls/designer/WidgetPlugin.h"

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/BoardImage.h"
#include "SetupCtrls/DesignMode_p.h"
#include "SetupCtrls/RadioPanel.h"
#include "SetupCtrls/ThreeJumper.h"
#include "SetupCtrls/TwoJumper.h"
#include "SetupCtrls/access/AccessibleFactory_p.h"

namespace {

// Gives each description a factory that builds its component under the given parent, so one
// template serves every class.
template <typename T>
QWidget *Create(QWidget *parent)
{
    return new T(parent);
}

} // namespace

TSetupCtrlsPlugins::TSetupCtrlsPlugins(QObject *parent)
    : QObject(parent)
{
    // Loaded, the plugin means a form is being laid out.
    TDesignMode::SetActive(true);
    // A designer's users read its forms with screen readers too.
    TAccessibleFactory::Install();
    // Each entry holds the class name, include file, icon resource, tool tip, whether components
    // can be dropped into it, and the factory. Only the photograph and the radio panel are
    // containers.
    const TWidgetDescription descriptions[] = {
        {QStringLiteral("TBoardImage"), QStringLiteral("SetupCtrls/BoardImage.h"),
         QStringLiteral(":/designer/BoardImage.png"),
         QStringLiteral("Photograph of the card; drop the highlight rings into it"), true, Create<TBoardImage>},
        {QStringLiteral("TBoardHighlight"), QStringLiteral("SetupCtrls/BoardHighlight.h"),
         QStringLiteral(":/designer/BoardHighlight.png"),
         QStringLiteral("Coloured ring over the photograph that opens its option's popup"), false,
         Create<TBoardHighlight>},
        {QStringLiteral("TRadioPanel"), QStringLiteral("SetupCtrls/RadioPanel.h"),
         QStringLiteral(":/designer/RadioPanel.png"),
         QStringLiteral("One option of the card: its explanation, its list and its jumper drawings"), true,
         Create<TRadioPanel>},
        {QStringLiteral("TTwoJumper"), QStringLiteral("SetupCtrls/TwoJumper.h"),
         QStringLiteral(":/designer/TwoJumper.png"), QStringLiteral("Two-pin jumper drawing, open or closed"), false,
         Create<TTwoJumper>},
        {QStringLiteral("TThreeJumper"), QStringLiteral("SetupCtrls/ThreeJumper.h"),
         QStringLiteral(":/designer/ThreeJumper.png"),
         QStringLiteral("Three-pin jumper drawing with its cap left, right or off"), false, Create<TThreeJumper>},
    };
    // Each plugin has the collection as its QObject parent, so it is deleted along with the
    // collection.
    for (const TWidgetDescription &description : descriptions)
        FWidgets.append(new TWidgetPlugin(description, this));
}

QList<QDesignerCustomWidgetInterface *> TSetupCtrlsPlugins::customWidgets() const
{
    return FWidgets;
}
