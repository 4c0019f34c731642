#pragma once
// One entry of the designer's widget box: a component of the library with its
// icon, group, tool tip and whether things are dropped into it.  A new
// component gets the size its constructor gives it.

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <functional>
#include <memory>

struct TWidgetDescription {
    QString ClassName;
    QString IncludeFile;
    QString IconFile;
    QString ToolTip;
    bool Container = false;
    std::function<QWidget *(QWidget *parent)> Create;
};

class TWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    TWidgetPlugin(TWidgetDescription description, QObject *parent);

    static QString GroupName();

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QString domXml() const override;

private:
    TWidgetDescription FDescription;
    bool FInitialized = false;
};
