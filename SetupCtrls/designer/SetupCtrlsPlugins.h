#pragma once
// The designer plugin of the component library: every visual component in
// the group "Setup Controls" of the widget box.

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

class TSetupCtrlsPlugins : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit TSetupCtrlsPlugins(QObject *parent = nullptr);

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface *> FWidgets;
};
