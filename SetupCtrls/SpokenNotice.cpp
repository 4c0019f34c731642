#include "SetupCtrls/SpokenNotice_p.h"

#include <QStatusBar>
#include <QWidget>

TSpokenNotice::TSpokenNotice(QWidget *control, QObject *host)
    : QObject(host)
    , FControl(control)
{
    connect(control, &QObject::destroyed, this, &QObject::deleteLater);
}

// The main window's status bar; the window a popup belongs to is the one it
// was opened from.  A window without a status bar gets one that stays hidden.
QStatusBar *TSpokenNotice::Host(QWidget *control)
{
    QWidget *window = control->window();
    while (window->parentWidget())
        window = window->parentWidget()->window();
    auto *statusBar = window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (!statusBar) {
        statusBar = new QStatusBar(window);
        statusBar->setObjectName(QStringLiteral("SpokenNoticeBar"));
        statusBar->hide();
    }
    return statusBar;
}

TSpokenNotice *TSpokenNotice::For(QWidget *control)
{
    QStatusBar *host = Host(control);
    const QList<TSpokenNotice *> notices = host->findChildren<TSpokenNotice *>(QString(), Qt::FindDirectChildrenOnly);
    for (TSpokenNotice *notice : notices)
        if (notice->FControl == control)
            return notice;
    return new TSpokenNotice(control, host);
}
