#pragma once
// Anchoring of child controls: on a resize of its parent, a control keeps its
// distances to the edges it is anchored to, so one anchored to two opposite
// edges stretches, and one anchored to neither keeps its centre at the same
// fraction of the parent's size.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;
constexpr TAnchors DefaultAnchors = akLeft | akTop;

/// Keeps the anchored children of one parent in place as the parent is resized.
class TAnchorKeeper : public QObject
{
    Q_OBJECT
public:
    /// Anchors Control to the edges of its parent named in Anchors (akLeft,
    /// akTop, akRight, akBottom or'ed).  Takes the control's current bounds and
    /// its parent's current size as the reference; a later move of the control
    /// by code becomes the new reference.  A control without a parent only
    /// records them.
    static void SetAnchors(QWidget *control, TAnchors anchors);
    /// The anchors of Control; DefaultAnchors for one never anchored.
    static TAnchors Anchors(const QWidget *control);

protected:
    /// Follows the resizes of the parent and the moves of its anchored controls.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TRule {
        QPointer<QWidget> Control;
        TAnchors Anchors;
        QRect Reference;
        QSize ParentReference;
        QRect Applied;
        QSize ParentApplied;
    };

    explicit TAnchorKeeper(QWidget *parent);
    static TAnchorKeeper *Of(QWidget *parent);
    void Place(QWidget *control, TAnchors anchors);
    void Record(TRule &rule) const;
    void ApplyAll();
    QRect Bounds(const TRule &rule) const;

    QWidget *FParent;
    std::vector<TRule> FRules;
};
