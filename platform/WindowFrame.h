#pragma once
// The frame that the window manager puts around a top-level window (caption
// and borders) as the manager itself reports it.  Qt's own copy of these
// margins is known only once a window is on screen and is not renewed when
// the window is maximised or restored; outer sizes and positions are taken
// from this one instead.  A manager that reports no frame gives zero margins.

#include <QMargins>
#include <QRect>

class QWidget;

namespace WindowFrame {

// The frame as last reported for Window.
QMargins Of(const QWidget *window);
// The frame the manager gives Window, asked for before Window is first shown.
// Where the platform cannot ask, the frame of Window's owner stands in.
QMargins Request(QWidget *window);
// Asks the window manager for the frame of Window, not yet shown, without
// waiting for the answer, so that a Request made later finds it given.
void Anticipate(QWidget *window);
// Window's place and size with its frame: its outer rectangle on the screen.
QRect OuterGeometry(const QWidget *window);
// Places Window so that its frame's top-left corner is at TopLeft.  Qt takes
// a position as the frame's only while the window has no native window yet,
// and then with the frame it knows, none before the window is first shown.
void MoveOuter(QWidget *window, const QPoint &topLeft);
// Gives Window its present size as its outer size, frame included, centres
// it on the primary screen by that outer size, and maximises it: restored,
// it stands where it was laid out to.
void PlaceRestoredCentred(QWidget *window);

} // namespace WindowFrame
