#pragma once
// A popup as a dialog named by its caption and described by the explanation
// it shows.

#include <QAccessibleWidget>

class TPopupForm;

class TPopupFormAccessible : public QAccessibleWidget
{
public:
    explicit TPopupFormAccessible(TPopupForm *popup);

    QString text(QAccessible::Text kind) const override;
};
