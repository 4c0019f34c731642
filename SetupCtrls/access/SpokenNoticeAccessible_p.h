#pragma once
// A spoken notice as a notification, a child of the status bar or window
// that holds it, named by its message.  It has no place on the screen.

#include <QAccessibleObject>

class TSpokenNotice;

class TSpokenNoticeAccessible : public QAccessibleObject
{
public:
    explicit TSpokenNoticeAccessible(TSpokenNotice *notice);

    QAccessibleInterface *parent() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;
};
