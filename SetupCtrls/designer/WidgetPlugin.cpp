/*
 * Answers the designer's questions about one component from a single TWidgetDescription. Name,
 * include file, icon, tool tip and container flag are read back from it, and createWidget and
 * domXml both call its factory. initialize only records that it ran, which isInitialized then
 * reports.
 */
#include "SetupCtrls/designer/WidgetPlugin.h"

#include <QIcon>
#include <QWidget>

TWidgetPlugin::TWidgetPlugin(TWidgetDescription description, QObject *parent)
    : QObject(parent)
    , FDescription(std::move(description))
{ }

QString TWidgetPlugin::GroupName()
{
    return QStringLiteral("Setup Controls");
}

QString TWidgetPlugin::name() const
{
    return FDescription.ClassName;
}

QString TWidgetPlugin::group() const
{
    return GroupName();
}

QString TWidgetPlugin::toolTip() const
{
    return FDescription.ToolTip;
}

QString TWidgetPlugin::whatsThis() const
{
    // What's This shows the same text as the tool tip.
    return FDescription.ToolTip;
}

QString TWidgetPlugin::includeFile() const
{
    return FDescription.IncludeFile;
}

QIcon TWidgetPlugin::icon() const
{
    return QIcon(FDescription.IconFile);
}

bool TWidgetPlugin::isContainer() const
{
    return FDescription.Container;
}

QWidget *TWidgetPlugin::createWidget(QWidget *parent)
{
    return FDescription.Create(parent);
}

bool TWidgetPlugin::isInitialized() const
{
    return FInitialized;
}

void TWidgetPlugin::initialize(QDesignerFormEditorInterface *)
{
    FInitialized = true;
}

// The object name is the class name without its T, as a form designer names
// a new component; the geometry is the size the component gives itself.
QString TWidgetPlugin::domXml() const
{
    // A throwaway instance without a parent, deleted on return, supplies the size its constructor
    // gives.
    const std::unique_ptr<QWidget> probe(FDescription.Create(nullptr));
    // mid(1) drops the first character, so TTwoJumper gives TwoJumper.
    const QString objectName = FDescription.ClassName.mid(1);
    // The first arg fills %1 and %2 with the two strings; the later ones fill %3 and %4 with width
    // and height in turn.
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"%1\" name=\"%2\">\n"
                          "  <property name=\"geometry\">\n"
                          "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
                          "  </property>\n"
                          " </widget>\n"
                          "</ui>\n")
        .arg(FDescription.ClassName, objectName)
        .arg(probe->width())
        .arg(probe->height());
}
