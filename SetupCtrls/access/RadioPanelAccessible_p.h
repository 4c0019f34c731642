#pragma once
// A radio panel as a grouping named by the popup it stands in.

#include <QAccessibleWidget>

class TRadioPanel;

class TRadioPanelAccessible : public QAccessibleWidget
{
public:
    explicit TRadioPanelAccessible(TRadioPanel *panel);

    QString text(QAccessible::Text kind) const override;
};
