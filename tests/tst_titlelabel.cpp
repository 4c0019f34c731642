// The title line draws a prepared image of itself: at every density its
// pixels are those a plain label draws, over whatever lies beneath it, and a
// new text, font or size is drawn anew.

#include "SetupCtrls/support/TitleLabel_p.h"

#include <QLinearGradient>
#include <QtTest>

#include <functional>

namespace {

// A window with a shaded background, so that what the label leaves
// transparent shows, and a title laid out as the main window's.
struct TTitleWindow {
    QWidget Window;
    QLabel *Label;

    explicit TTitleWindow(QLabel *label)
        : Label(label)
    {
        Window.resize(420, 48);
        QLinearGradient shade(0, 0, 420, 48);
        shade.setColorAt(0, Qt::white);
        shade.setColorAt(1, QColor(40, 90, 30));
        QPalette palette = Window.palette();
        palette.setBrush(QPalette::Window, shade);
        Window.setPalette(palette);
        Window.setAutoFillBackground(true);
        label->setParent(&Window);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QFont font(QStringLiteral("Tahoma"), 18);
        font.setBold(true);
        label->setFont(font);
        label->setText(QStringLiteral("RX-LINE-77(Q)/55Q Series Settings Program"));
        label->setGeometry(0, 4, 420, label->fontMetrics().height());
    }

    QImage Drawn(qreal ratio)
    {
        QImage image((QSizeF(Window.size()) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        Window.render(&image);
        return image;
    }
};

} // namespace

class TestTitleLabel : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsAPlainLabel_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }

    void drawsAsAPlainLabel()
    {
        QFETCH(qreal, ratio);
        TTitleWindow plain(new QLabel);
        TTitleWindow title(new TTitleLabel(nullptr));
        QCOMPARE(title.Drawn(ratio), plain.Drawn(ratio));

        // Each change after the first drawing is drawn anew.
        const auto changeBoth = [&](const std::function<void(QLabel *)> &change) {
            change(plain.Label);
            change(title.Label);
            return title.Drawn(ratio) == plain.Drawn(ratio);
        };
        QVERIFY(changeBoth([](QLabel *label) { label->setText(QStringLiteral("No RX-LINE-77(Q)/55Q Found")); }));
        QVERIFY(changeBoth([](QLabel *label) { label->setFont(QFont(QStringLiteral("Tahoma"), 12)); }));
        QVERIFY(changeBoth([](QLabel *label) { label->resize(300, label->height()); }));
        QVERIFY(changeBoth([](QLabel *label) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::darkRed);
            label->setPalette(palette);
        }));
        // The other density after this one, from the same label.
        const qreal other = ratio == 1 ? 2 : 1;
        QCOMPARE(title.Drawn(other), plain.Drawn(other));
    }
};

QTEST_MAIN(TestTitleLabel)
#include "tst_titlelabel.moc"
