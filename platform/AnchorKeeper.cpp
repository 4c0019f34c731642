/*
 * One keeper per parent widget, made on demand as the parent's child, watches the parent's resizes
 * and the moves of each control anchored in it. Each rule holds a reference rectangle with the
 * parent size of that time. On every parent resize ApplyAll works out each control's bounds afresh
 * from that reference through Axis. A move made by other code becomes the new reference.
 */
#include "platform/AnchorKeeper.h"

#include "platform/Rounding.h"

#include <QEvent>
#include <algorithm>

namespace {

// Stored on the control itself, so Anchors answers even for a control that has no parent and so no
// keeper.
const char *const AnchorsProperty = "Anchors";

// One axis of the anchoring rule: returns the new start and length.
std::pair<int, int> Axis(bool nearEdge, bool farEdge, int start, int length, int parentBefore, int parentNow)
{
    const int delta = parentNow - parentBefore;
    // Both edges: the length follows the parent, clamped at 0. For example, a length of 20 after
    // the parent shrinks by 30 becomes 0, not -10.
    if (nearEdge && farEdge)
        return {start, std::max(0, length + delta)};
    if (farEdge)
        return {start + delta, length};
    // A parent size of 0 or less has no centre fraction to keep, and dividing by it is avoided.
    if (nearEdge || parentBefore <= 0)
        return {start, length};
    // For example, start 10, length 20, parent 100 then 200: fraction (10 + 10) / 100 = 0.2, so
    // the new start is round(0.2 * 200 - 10) = 30.
    const double centreFraction = (start + length / 2.0) / parentBefore;
    return {Round(centreFraction * parentNow - length / 2.0), length};
}

} // namespace

TAnchorKeeper::TAnchorKeeper(QWidget *parent)
    : QObject(parent)
    , FParent(parent)
{
    setObjectName(QStringLiteral("AnchorKeeper"));
    parent->installEventFilter(this);
}

TAnchorKeeper *TAnchorKeeper::Of(QWidget *parent)
{
    // Reuses an existing keeper among the parent's children, so repeated anchoring never stacks
    // filters on the parent.
    for (QObject *child : parent->children())
        if (auto *keeper = qobject_cast<TAnchorKeeper *>(child))
            return keeper;
    return new TAnchorKeeper(parent);
}

void TAnchorKeeper::SetAnchors(QWidget *control, TAnchors anchors)
{
    control->setProperty(AnchorsProperty, anchors);
    if (QWidget *parent = control->parentWidget())
        Of(parent)->Place(control, anchors);
}

TAnchors TAnchorKeeper::Anchors(const QWidget *control)
{
    const QVariant value = control->property(AnchorsProperty);
    return value.isValid() ? value.toUInt() : DefaultAnchors;
}

void TAnchorKeeper::Place(QWidget *control, TAnchors anchors)
{
    auto existing = std::find_if(FRules.begin(), FRules.end(),
                                 [control](const TRule &rule) { return rule.Control == control; });
    // The filter is installed only at the first registration; anchoring the same control again
    // just updates its rule and takes a new reference.
    if (existing == FRules.end()) {
        control->installEventFilter(this);
        FRules.push_back({control, anchors, {}, {}, {}, {}});
        existing = FRules.end() - 1;
    }
    existing->Anchors = anchors;
    Record(*existing);
}

void TAnchorKeeper::Record(TRule &rule) const
{
    rule.Reference = rule.Control->geometry();
    rule.ParentReference = FParent->size();
    // Applied starts equal to the reference, so the current geometry is not later mistaken for a
    // move by other code.
    rule.Applied = rule.Reference;
    rule.ParentApplied = rule.ParentReference;
}

QRect TAnchorKeeper::Bounds(const TRule &rule) const
{
    const QSize now = FParent->size();
    const QRect &ref = rule.Reference;
    const auto [left, width] = Axis(rule.Anchors & akLeft, rule.Anchors & akRight, ref.left(), ref.width(),
                                    rule.ParentReference.width(), now.width());
    const auto [top, height] = Axis(rule.Anchors & akTop, rule.Anchors & akBottom, ref.top(), ref.height(),
                                    rule.ParentReference.height(), now.height());
    return QRect(left, top, width, height);
}

void TAnchorKeeper::ApplyAll()
{
    // Drops rules whose control was destroyed, which leaves the QPointer null, or moved to another
    // parent.
    FRules.erase(
        std::remove_if(FRules.begin(), FRules.end(),
                       [this](const TRule &rule) { return !rule.Control || rule.Control->parentWidget() != FParent; }),
        FRules.end());
    for (TRule &rule : FRules) {
        // A hidden control is moved by code without a Move or Resize event;
        // a place we did not give it is its new reference, set for the
        // parent size of that time.
        if (rule.Control->geometry() != rule.Applied) {
            rule.Reference = rule.Control->geometry();
            rule.ParentReference = rule.ParentApplied;
        }
        // Computed from the reference every time, never from the last result, so rounding errors
        // do not build up over many resizes.
        rule.Applied = Bounds(rule);
        rule.ParentApplied = FParent->size();
        // The Move and Resize events this causes find the geometry equal to Applied, so the filter
        // does not record them as a new reference.
        if (rule.Control->geometry() != rule.Applied)
            rule.Control->setGeometry(rule.Applied);
    }
}

bool TAnchorKeeper::eventFilter(QObject *watched, QEvent *event)
{
    const bool geometryEvent = event->type() == QEvent::Resize || event->type() == QEvent::Move;
    if (!geometryEvent)
        return false;
    if (watched == FParent) {
        if (event->type() == QEvent::Resize)
            ApplyAll();
        return false;
    }
    for (TRule &rule : FRules)
        if (rule.Control == watched && rule.Control->parentWidget() == FParent
            && rule.Control->geometry() != rule.Applied)
            Record(rule);
    return false;
}
