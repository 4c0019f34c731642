/*
 * Exposes a radio panel as an accessible grouping that, when unnamed, borrows its popup window's
 * title.
 */
#include "SetupCtrls/access/RadioPanelAccessible_p.h"

#include "SetupCtrls/RadioPanel.h"

TRadioPanelAccessible::TRadioPanelAccessible(TRadioPanel *panel)
    : QAccessibleWidget(panel, QAccessible::Grouping)
{ }

QString TRadioPanelAccessible::text(QAccessible::Text kind) const
{
    QString result = QAccessibleWidget::text(kind);
    const auto *panel = static_cast<const TRadioPanel *>(widget());
    // Outside a popup an empty name stays empty; a set name always wins.
    if (kind == QAccessible::Name && result.isEmpty() && panel->InPopup())
        return panel->window()->windowTitle();
    return result;
}
