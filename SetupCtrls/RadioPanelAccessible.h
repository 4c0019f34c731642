#pragma once
// A radio panel as a grouping named by the popup it stands in.

#include <QAccessibleWidget>

class TRadioPanel;

class TRadioPanelAccessible : public QAccessibleWidget
{
public:
    explicit TRadioPanelAccessible(TRadioPanel *Panel);

    QString text(QAccessible::Text Kind) const override;
};
