#pragma once
// The title line of a main window: a label that lays out and draws its text
// once and copies that drawing at every paint.  A full repaint of the window
// then costs one block copy for the title, not the shaping of a large font.

#include <QImage>
#include <QLabel>

class TTitleLabel : public QLabel
{
public:
    explicit TTitleLabel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Draws the label as QLabel draws it into FDrawing, transparent where the
    // label leaves its background alone.
    void Prepare(qreal devicePixelRatio);
    bool Prepared(qreal devicePixelRatio) const;

    QImage FDrawing;
    QString FDrawnText;
    // A label never shown that draws the drawing: a widget cannot render
    // itself while it paints.
    QLabel FDrawer;
};
