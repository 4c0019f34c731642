#include "SetupCtrls/RadioPanel.h"

#include "SetupCtrls/DesignMode_p.h"
#include "SetupCtrls/PropertyChange_p.h"
#include "SetupCtrls/TwoJumper.h"
#include "platform/Application.h"

#include <QApplication>
#include <QPainter>

TRadioPanel::TRadioPanel(QWidget *parent)
    : QWidget(parent)
{
    // In the main window the panel keeps these anchors; FinalAnchors waits
    // for the popup.
    TAnchorKeeper::SetAnchors(this, DefaultAnchors);
    resize(DefaultSize);
    // Only a popup that takes the panel in shows it; being laid out, the
    // panel stays in view so that its controls can be drawn.
    if (!TDesignMode::Active())
        hide();
    FFocusWatch = connect(qApp, &QApplication::focusChanged, this, &TRadioPanel::FocusChanged);
}

// Qt drops the connection only once the QObject part is destroyed, and the
// children, destroyed before that, give up the focus on their way out: the
// signal would reach a panel that is no longer one.
TRadioPanel::~TRadioPanel()
{
    disconnect(FFocusWatch);
}

void TRadioPanel::SetFinalAnchors(TAnchors value)
{
    if (FInPopup)
        TAnchorKeeper::SetAnchors(this, value);
    FFinalAnchors = value;
}

void TRadioPanel::SetColor(TColor value)
{
    StoreAndRepaint(this, FColor, value);
}

void TRadioPanel::SetBevelOuter(TBevelCut value)
{
    if (value <= bvSpace)
        StoreAndRepaint(this, FBevelOuter, value);
}

void TRadioPanel::SetBevelInner(TBevelCut value)
{
    if (value <= bvSpace)
        StoreAndRepaint(this, FBevelInner, value);
}

void TRadioPanel::SetBevelWidth(int value)
{
    if (value >= 1)
        StoreAndRepaint(this, FBevelWidth, value);
}

void TRadioPanel::SelectJumper(TTwoJumper *jumper)
{
    bool changed = false;
    for (QObject *child : children()) {
        if (child->metaObject() != &TTwoJumper::staticMetaObject)
            continue;
        auto *twoJumper = static_cast<TTwoJumper *>(child);
        const bool closing = twoJumper == jumper;
        if (twoJumper->Closed() != closing)
            changed = true;
        twoJumper->SetClosed(closing);
    }
    if (changed)
        TApplication::RaiseWithSignal(
            this, [this, jumper] { emit radioChanged(jumper); }, FOnRadioChange, jumper);
}

bool TRadioPanel::Contains(const QWidget *widget) const
{
    return widget && (widget == this || isAncestorOf(widget));
}

void TRadioPanel::TakeFirstFocus()
{
    FFirstFocusPending = true;
    setFocus();
}

void TRadioPanel::FocusChanged(QWidget *old, QWidget *now)
{
    const bool wasInside = Contains(old);
    const bool isInside = Contains(now);
    if (wasInside == isInside)
        return;
    // Focus that comes or goes with a change of the active window is no move
    // between the controls of this one.
    const bool withinWindow = old && now && old->window() == now->window();
    if (isInside) {
        const bool entered = withinWindow || FFirstFocusPending;
        FFirstFocusPending = false;
        if (entered)
            TApplication::RaiseWithSignal(
                this, [this] { emit focusEntered(); }, FOnEnter, this);
    } else if (withinWindow) {
        TApplication::RaiseWithSignal(
            this, [this] { emit focusExited(); }, FOnExit, this);
    }
}

namespace {

void DrawBevel(QPainter &painter, QRect &area, TBevelCut cut, int width)
{
    if (cut == bvNone)
        return;
    const QColor light = QApplication::palette().color(QPalette::Light);
    const QColor dark = QApplication::palette().color(QPalette::Dark);
    const QColor topLeft = cut == bvRaised ? light : cut == bvLowered ? dark : QColor();
    const QColor bottomRight = cut == bvRaised ? dark : cut == bvLowered ? light : QColor();
    for (int i = 0; i < width && area.width() > 1 && area.height() > 1; ++i) {
        if (topLeft.isValid()) {
            painter.fillRect(area.left(), area.top(), area.width(), 1, topLeft);
            painter.fillRect(area.left(), area.top(), 1, area.height(), topLeft);
            painter.fillRect(area.left(), area.bottom(), area.width(), 1, bottomRight);
            painter.fillRect(area.right(), area.top(), 1, area.height(), bottomRight);
        }
        area.adjust(1, 1, -1, -1);
    }
}

} // namespace

void TRadioPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(FColor));
    QRect area = rect();
    DrawBevel(painter, area, FBevelOuter, FBevelWidth);
    DrawBevel(painter, area, FBevelInner, FBevelWidth);
}
