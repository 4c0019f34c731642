// The yardstick for start-up, popups and frames: a plain Qt Widgets program
// that does the visible work of the setup program and nothing else.  It opens
// a maximised main window with the same menu bar and the photograph centred in
// a QLabel, a 305 x 122 list window at the first idle moment and a help window
// with a QTextBrowser of about 1,200 characters after a 100 ms timer.  The
// pointer entering the photograph shows a small tool window with a list, a
// drawing, a memo, three buttons and a status bar beside it; leaving hides it.
// It reports nothing itself: bench_startup reads every moment from the X
// server, as for the setup program.  Its windows carry the icon sizes the
// setup program's windows carry, given as PNG files in the arguments.

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>

namespace {

QString HelpText()
{
    QString text = QStringLiteral("<h3>Instructions</h3>");
    for (int i = 0; i < 12; ++i)
        text += QStringLiteral("<p>Move the mouse onto a ring of the photograph to see what its jumper sets; "
                               "choose a setting in the list.</p>");
    return text;
}

// The photograph at the density of the screen, as the setup program shows it.
QPixmap Photograph(qreal ratio)
{
    QPixmap photo(ratio > 1 ? QStringLiteral(":/card@2x.jpg") : QStringLiteral(":/card.jpg"));
    photo.setDevicePixelRatio(ratio > 1 ? 2 : 1);
    return photo;
}

class TBarePopup : public QWidget
{
public:
    explicit TBarePopup(QWidget *owner)
        : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                             | Qt::WindowCloseButtonHint)
    {
        setWindowTitle(QStringLiteral("Buffer Enabling"));
        resize(186, 200);
        auto *list = new QComboBox(this);
        list->addItems({QStringLiteral("Software Controlled"), QStringLiteral("Always Enabled")});
        list->setGeometry(15, 35, 106, 21);
        auto *drawing = new QLabel(this);
        QPixmap jumper(18, 43);
        jumper.fill(Qt::darkGray);
        drawing->setPixmap(jumper);
        drawing->setGeometry(137, 25, 18, 43);
        auto *memo = new QPlainTextEdit(this);
        memo->setReadOnly(true);
        memo->setPlainText(QStringLiteral("Sets whether the output buffers follow the program or stay on."));
        memo->setGeometry(6, 80, 174, 58);
        const char *captions[] = {"Previous", "Next", "Done"};
        for (int i = 0; i < 3; ++i)
            (new QPushButton(QLatin1String(captions[i]), this))->setGeometry(6 + i * 61, 156, 58, 25);
        (new QStatusBar(this))->setGeometry(0, 181, 186, 19);
    }
};

// The photograph; the pointer entering it shows the popup beside it.
class TBarePhoto : public QLabel
{
public:
    explicit TBarePhoto(QWidget *parent)
        : QLabel(parent)
    {
        setAlignment(Qt::AlignCenter);
    }

protected:
    void enterEvent(QEnterEvent *) override
    {
        if (!FPopup) {
            FPopup = new TBarePopup(this);
            FPopup->move(mapToGlobal(rect().center()) + QPoint(320, -200));
        }
        FPopup->show();
        FPopup->raise();
    }
    void leaveEvent(QEvent *) override
    {
        if (FPopup)
            FPopup->hide();
    }

private:
    TBarePopup *FPopup = nullptr;
};

QIcon WindowIcon(const QStringList &files)
{
    QIcon icon;
    for (const QString &file : files)
        icon.addPixmap(QPixmap(file));
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(WindowIcon(QApplication::arguments().mid(1)));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Setup"));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Exit"), &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("&Settings"))->addAction(QStringLiteral("&Buffer Enabling"));
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("H&ow to use this program"));
    help->addAction(QStringLiteral("&Technical Support"));
    auto *photo = new TBarePhoto(&window);
    photo->setPixmap(Photograph(window.screen()->devicePixelRatio()));
    window.setCentralWidget(photo);
    // Restored, it stands as large as the program's window does: the outer
    // size of the program's layout less the window manager's frame.
    window.resize(829, 620);
    window.setWindowState(Qt::WindowMaximized);
    window.show();

    QWidget list(&window, Qt::Window);
    QTextBrowser helpWindow(&window);
    helpWindow.setWindowFlag(Qt::Window);
    QTimer::singleShot(0, &window, [&] {
        list.setWindowTitle(QStringLiteral("RX-LINE Cards installed"));
        list.resize(305, 122);
        auto *cards = new QListWidget(&list);
        cards->addItem(QStringLiteral("RX-LINE-77Q  bus 3, slot 5"));
        cards->setGeometry(8, 8, 289, 74);
        (new QPushButton(QStringLiteral("Close"), &list))->setGeometry(116, 90, 73, 25);
        list.show();
        helpWindow.setWindowTitle(QStringLiteral("Instructions for Settings utility"));
        helpWindow.setHtml(HelpText());
        helpWindow.resize(500, 400);
        QTimer::singleShot(100, &helpWindow, [&] { helpWindow.show(); });
    });
    return application.exec();
}
