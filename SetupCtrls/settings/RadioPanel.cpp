#include "SetupCtrls/RadioPanel.h"

#include "SetupCtrls/DesignMode_p.h"
#include "SetupCtrls/PropertyChange_p.h"
#include "SetupCtrls/TwoJumper.h"
#include "SetupCtrls/settings/PanelSetting_p.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QPainter>

TRadioPanel::TRadioPanel(QWidget *parent)
    : QWidget(parent)
    , FSetting(std::make_unique<TPanelSetting>())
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
    connect(FSetting.get(), &TPanelSetting::choiceChanged, this, &TRadioPanel::choiceChanged);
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

QStringList TRadioPanel::EntryStates() const
{
    return FSetting->EntryStates();
}

void TRadioPanel::SetEntryStates(const QStringList &value)
{
    if (value == FSetting->EntryStates())
        return;
    FSetting->SetEntryStates(value);
    CheckDeclarationSoon();
}

int TRadioPanel::Choice() const
{
    Settle();
    return FSetting->Choice();
}

QString TRadioPanel::ChoiceText() const
{
    Settle();
    return FSetting->ChoiceText();
}

QComboBox *TRadioPanel::List() const
{
    Settle();
    return FSetting->List();
}

QList<TJumperControl *> TRadioPanel::Drawings() const
{
    Settle();
    QList<TJumperControl *> drawings;
    for (const QPointer<TJumperControl> &drawing : qAsConst(FDrawings))
        if (drawing)
            drawings.append(drawing);
    return drawings;
}

// The rings belong to the board above the panel; their jumper names are read
// as the form sets them.
QStringList TRadioPanel::JumperNames() const
{
    QStringList names;
    for (const QPointer<QObject> &ring : FRings) {
        const QString name = ring ? ring->property("JumperName").toString() : QString();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

QString TRadioPanel::CapSentence() const
{
    Settle();
    const TJumperControl *drawing = FSetting->Drawing();
    return drawing ? drawing->CapSentence(JumperNames()) : QString();
}

void TRadioPanel::LinkRing(QObject *ring)
{
    if (!FRings.contains(ring))
        FRings.append(ring);
}

void TRadioPanel::UnlinkRing(QObject *ring)
{
    FRings.removeAll(ring);
}

// A form adds the list and the drawings one after another, each before it
// has its entries or its state; they are looked for once the form is
// complete, at the next turn of the event loop, or when first asked for.
void TRadioPanel::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
        FSettled = false;
        SettleSoon();
    }
}

void TRadioPanel::SettleSoon()
{
    if (FSettlePending)
        return;
    FSettlePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FSettlePending = false;
            Settle();
        },
        Qt::QueuedConnection);
}

void TRadioPanel::Settle() const
{
    if (FSettled)
        return;
    FSettled = true;
    QComboBox *list = nullptr;
    FDrawings.clear();
    for (QObject *child : children()) {
        if (auto *drawing = qobject_cast<TJumperControl *>(child))
            FDrawings.append(drawing);
        else if (!list)
            list = qobject_cast<QComboBox *>(child);
    }
    FSetting->Attach(list, FDrawings.isEmpty() ? nullptr : FDrawings.first().data(), !TDesignMode::Active());
}

// Checked once the form that sets the declaration is complete, so that its
// list and drawing are there.
void TRadioPanel::CheckDeclarationSoon()
{
    if (!TDesignMode::Active() || FCheckPending)
        return;
    FCheckPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FCheckPending = false;
            CheckDeclaration();
        },
        Qt::QueuedConnection);
}

void TRadioPanel::CheckDeclaration()
{
    Settle();
    const QStringList mismatches = FSetting->Mismatches();
    if (mismatches.isEmpty())
        return;
    MessageBox(QStringLiteral("The EntryStates of %1 do not fit its list and drawing.\n\n%2")
                   .arg(objectName(), mismatches.join(QLatin1Char('\n'))),
               QStringLiteral("EntryStates"), MB_OK | MB_ICONERROR);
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
        if (!entered)
            return;
        // Entering, the list shows the entry of what the drawing shows.
        Settle();
        FSetting->ShowChoiceInList();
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
