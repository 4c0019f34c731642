/*
 * Exposes a popup form as an accessible dialog whose empty description is filled from its status
 * memo's plain text.
 */
#include "SetupCtrls/access/PopupFormAccessible_p.h"

#include "SetupCtrls/PopupForm.h"

#include <QPlainTextEdit>

TPopupFormAccessible::TPopupFormAccessible(TPopupForm *popup)
    : QAccessibleWidget(popup, QAccessible::Dialog)
{ }

QString TPopupFormAccessible::text(QAccessible::Text kind) const
{
    QString result = QAccessibleWidget::text(kind);
    const auto *popup = static_cast<const TPopupForm *>(widget());
    // A description set elsewhere wins; without a memo it stays empty.
    if (kind == QAccessible::Description && result.isEmpty() && popup->StatusMemo())
        return popup->StatusMemo()->toPlainText();
    return result;
}
