/*
 * Keeps each button's click handler in one child object found again by its type, so giving a new
 * handler reuses that child instead of connecting a second one.
 */
#include "SetupCtrls/ClickBinding.h"

#include "platform/Application.h"

#include <QAbstractButton>

TClickBinding::TClickBinding(QAbstractButton *button)
    : QObject(button)
{
    setObjectName(QStringLiteral("ClickBinding"));
    connect(button, &QAbstractButton::clicked, this, &TClickBinding::Clicked);
}

TClickBinding *TClickBinding::Of(const QAbstractButton *button)
{
    // Only direct children are searched, so a nested button's binding is never taken for this
    // one's.
    return button->findChild<TClickBinding *>(QString(), Qt::FindDirectChildrenOnly);
}

void TClickBinding::SetOnClick(QAbstractButton *button, TNotifyEvent handler)
{
    TClickBinding *binding = Of(button);
    if (!binding)
        binding = new TClickBinding(button);
    binding->FOnClick = std::move(handler);
}

TNotifyEvent TClickBinding::OnClick(const QAbstractButton *button)
{
    const TClickBinding *binding = Of(button);
    return binding ? binding->FOnClick : TNotifyEvent();
}

void TClickBinding::Clicked()
{
    // The parent is the button, which is raised as Sender.
    TApplication::Raise(FOnClick, parent());
}
