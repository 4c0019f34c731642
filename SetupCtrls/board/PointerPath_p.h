#pragma once
// The way of the pointer from a ring to its popup.  A person heading for a
// popup that stands apart from its ring crosses ground that belongs to
// neither; as menus do on the way to a submenu, the popup is held open while
// the pointer crosses the area between the two and keeps closing in, and let
// go as soon as it strays from that area or stops coming nearer.

#include <QElapsedTimer>
#include <QObject>
#include <QPolygon>
#include <QRect>
#include <QTimer>

class TPointerPath : public QObject
{
    Q_OBJECT
public:
    // How long the pointer may go without coming nearer to the popup.
    static constexpr int GraceMs = 400;

    explicit TPointerPath(QObject *parent = nullptr);

    // Starts following the pointer at Pointer from the ring at From to the
    // popup at To, all in screen coordinates.  Refused, and nothing followed,
    // when Pointer lies outside the area the two span: the pointer left the
    // ring the other way.
    bool Follow(const QRect &from, const QRect &to, const QPoint &pointer);
    // Stops following without a word.
    void Stop();
    bool Following() const { return FTimer.isActive(); }

    // The area between Ring and Popup: the smallest convex polygon holding both.
    static QPolygon Between(const QRect &ring, const QRect &popup);

signals:
    // The pointer has come into the popup.
    void Arrived();
    // The pointer left the area, or stopped coming nearer for too long.
    void Strayed();

private:
    void Look();
    bool CameNearer(const QPoint &pointer);
    // Out of the area, or too long without coming nearer.
    bool Strays(const QPoint &pointer) const;

    QRect FFrom;
    QRect FTo;
    QPolygon FArea;
    int FDistance = 0;
    QElapsedTimer FSinceNearer;
    QTimer FTimer;
};
