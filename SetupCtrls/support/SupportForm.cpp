/*
 * Makes a top-level window that stays above its owner, with helpers its subclasses call while
 * building themselves: they add a memo and a Close button at fixed places, fit the client area
 * around the visible controls, then centre controls in it. keyPressEvent sends Esc to the cancel
 * button and Enter to the default button. The first control named through PutFirst gets the focus
 * at once if the window is visible, and again in showEvent each time the window is shown.
 */
#include "SetupCtrls/SupportForm.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Text boxes keep Enter for themselves; it never reaches the default button.
bool WantsReturns(const QWidget *widget)
{
    return qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
}

} // namespace

TSupportForm::TSupportForm(QWidget *owner, const QString &name, const QString &caption)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    resize(NewWindowSize);
}

void TSupportForm::SetClientSize(const QSize &newSize)
{
    const QSize oldSize = size();
    resize(newSize);
    // A hidden window is told of its new size only when it is shown, but the
    // callers measure the anchored controls right away.
    if (testAttribute(Qt::WA_PendingResizeEvent) && oldSize != newSize) {
        QResizeEvent resized(newSize, oldSize);
        QCoreApplication::sendEvent(this, &resized);
    }
}

void TSupportForm::FitClientToControls()
{
    QList<QWidget *> controls;
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->isHidden())
            controls.append(child);
    QRect box;
    for (const QWidget *control : controls)
        box |= control->geometry();
    // An empty box, as when no direct child is visible, leaves the window and its controls as they
    // are.
    if (box.isEmpty())
        return;
    // With the memo at 8,8 sized 305x89 and Close at 165,105 sized 73x25, the box runs from 8,8 to
    // 312,129: each control shifts 8 left and 8 up, and the client becomes 305x122.
    for (QWidget *control : controls)
        control->move(control->pos() - box.topLeft());
    SetClientSize(box.size());
}

void TSupportForm::CentreHorizontally(QWidget *control) const
{
    // Integer halving: a 73-wide button in a 305-wide client lands at x 116, and a control wider
    // than the client gets a negative x.
    control->move((width() - control->width()) / 2, control->y());
}

QPlainTextEdit *TSupportForm::AddMemo(const QString &name)
{
    auto *memo = new QPlainTextEdit(this);
    memo->setObjectName(name);
    memo->setGeometry(8, 8, 305, 89);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->show(); // a control added to a window already on screen stays hidden otherwise
    return memo;
}

QPushButton *TSupportForm::AddCloseButton(int left, QWidget *next)
{
    auto *button = new QPushButton(tr("Close"), this);
    button->setObjectName(QStringLiteral("CloseButton"));
    button->setGeometry(left, 105, 73, 25);
    button->show();
    SetCancelButton(button);
    PutFirst(button, next);
    return button;
}

void TSupportForm::PutFirst(QWidget *control, QWidget *next)
{
    FFirstControl = control;
    setTabOrder(control, next);
    if (isVisible())
        control->setFocus();
}

void TSupportForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (FFirstControl)
        FFirstControl->setFocus();
}

QString TSupportForm::MemoText(QString text)
{
    // CR LF is replaced first so that it becomes one line feed; replacing lone CRs first would
    // turn a\r\nb into two line feeds.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void TSupportForm::keyPressEvent(QKeyEvent *event)
{
    QPushButton *target = nullptr;
    switch (event->key()) {
    case Qt::Key_Escape: target = FCancelButton; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A null focus widget fails both casts, so Enter then presses the default button.
        if (!WantsReturns(focusWidget()))
            target = FDefaultButton;
        break;
    default: break;
    }
    if (target)
        target->click();
    else
        QWidget::keyPressEvent(event);
}
