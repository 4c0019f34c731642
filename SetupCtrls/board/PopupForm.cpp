#include "SetupCtrls/PopupForm.h"

#include "SetupCtrls/AccessibleNotice_p.h"
#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/RadioPanel.h"

#include "platform/Application.h"
#include "platform/WindowFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

namespace {

const int ButtonWidth = 58;
const int ButtonHeight = 25;
const int StatusHeight = 19;

bool IsForm(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return type != Qt::Popup && type != Qt::ToolTip;
}

// Start of a span of Length kept within [Low, High): a span before Low starts
// at Low, one past High ends there.
int IntoRange(int start, int length, int low, int high)
{
    if (start < low)
        return low;
    if (start + length > high)
        return high - length;
    return start;
}

// A ring that stands on no screen at all goes by the screen of its window.
const QScreen *RingScreen(const QWidget *ring)
{
    if (const QScreen *screen = QGuiApplication::screenAt(ring->mapToGlobal(ring->rect().center())))
        return screen;
    return ring->screen();
}

} // namespace

TPopupForm::TPopupForm(TBoardHighlight *highlight)
    : QWidget(highlight, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                             | Qt::WindowCloseButtonHint)
    , FHighlight(highlight)
{
    setFont(highlight->window()->font());
    FFocusWindowWatch = connect(qApp, &QGuiApplication::focusWindowChanged, this, &TPopupForm::FocusWindowChanged);
}

// The window goes before the QObject part that Qt disconnects in, and with it
// the focus: the signal would reach a popup that is no longer one.
TPopupForm::~TPopupForm()
{
    disconnect(FFocusWindowWatch);
}

QWidget *TPopupForm::FindWindow(const QString &caption, int tag)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (IsForm(window) && window->windowTitle() == caption && window->property("Tag").toInt() == tag)
            return window;
    return nullptr;
}

QPoint TPopupForm::TakeIn(TRadioPanel *panel)
{
    FOnActivate = panel->OnActivate();
    FOnDeactivate = panel->OnDeactivate();
    const QPoint laidOut = panel->pos();
    resize(panel->width(), panel->height() + panel->MemoHeight() + 51);
    panel->setParent(this);
    panel->move(0, 0);
    panel->show();
    TAnchorKeeper::SetAnchors(panel, panel->FinalAnchors());
    panel->SetInPopup(true);
    // The panel shows no focus of its own: the focus given to it goes on to
    // its first control, the list that chooses the setting.
    panel->setFocusProxy(FirstTabStop(panel));
    WatchList(panel, FHighlight->PopupCaption());
    return laidOut;
}

QWidget *TPopupForm::FirstTabStop(QWidget *container)
{
    for (QWidget *next = container->nextInFocusChain(); container->isAncestorOf(next); next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && !next->isHidden())
            return next;
    return nullptr;
}

// The panel's list chooses the setting the popup is titled with, and screen
// readers say that setting with the list's entry.  A list with the focus
// reports its own change; one changed by its drawing, or by the program, is
// announced.
void TPopupForm::WatchList(const TRadioPanel *panel, const QString &name)
{
    QComboBox *list = panel->List();
    if (!list)
        return;
    if (list->accessibleName().isEmpty())
        list->setAccessibleName(name);
    connect(list, &QComboBox::currentIndexChanged, this, [list] {
        if (!list->hasFocus())
            TAccessibleNotice::AnnounceName(list);
    });
}

// Until the popup is first shown, the window manager is asked for the frame
// it will give it.
QMargins TPopupForm::Frame()
{
    return isVisible() ? WindowFrame::Of(this) : WindowFrame::Request(this);
}

QSize TPopupForm::OuterSize()
{
    return geometry().marginsAdded(Frame()).size();
}

void TPopupForm::SetOuterSize(const QSize &outer)
{
    resize(QRect(QPoint(), outer).marginsRemoved(Frame()).size());
}

void TPopupForm::ApplyMinimumOuterSize(const QSize &least)
{
    SetOuterSize(OuterSize().expandedTo(least));
    setMinimumSize(size());
}

void TPopupForm::CreateControls(int memoHeight, const QStringList &lines)
{
    const int cw = width();
    const int ch = height();
    const int buttonTop = ch - 44;

    FPopupStatus = new QStatusBar(this);
    FPopupStatus->setObjectName(QStringLiteral("PopupStatus"));
    FPopupStatus->setGeometry(0, ch - StatusHeight, cw, StatusHeight);
    TAnchorKeeper::SetAnchors(FPopupStatus, akLeft | akRight | akBottom);

    //: Popup button, 58 pixels wide: opens the popup of the setting before this one.
    FPreviousButton = AddButton("PreviousButton", tr("Previous"), QRect(6, buttonTop, ButtonWidth, ButtonHeight),
                                akLeft | akBottom);
    //: Popup button, 58 pixels wide: opens the popup of the next setting.
    FNextButton = AddButton("NextButton", tr("Next"),
                            QRect((cw - ButtonWidth) / 2, buttonTop, ButtonWidth, ButtonHeight), akBottom);
    //: Popup button, 58 pixels wide: closes the popup.
    FDoneButton = AddButton("DoneButton", tr("Done"), QRect(cw - 64, buttonTop, ButtonWidth, ButtonHeight),
                            akRight | akBottom);
    connect(FPreviousButton, &QPushButton::clicked, this, [this] { FHighlight->PreviousButtonClick(FPreviousButton); });
    connect(FNextButton, &QPushButton::clicked, this, [this] { FHighlight->NextButtonClick(FNextButton); });
    connect(FDoneButton, &QPushButton::clicked, this, [this] { FHighlight->DoneButtonClick(FDoneButton); });

    FStatusMemo = new QPlainTextEdit(this);
    FStatusMemo->setObjectName(QStringLiteral("StatusMemo"));
    FStatusMemo->setReadOnly(true);
    FStatusMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FStatusMemo->setGeometry(6, buttonTop - 6 - memoHeight, cw - 12, memoHeight);
    TAnchorKeeper::SetAnchors(FStatusMemo, akLeft | akTop | akRight | akBottom);
    FStatusMemo->setPlainText(lines.join(QLatin1Char('\n')));

    WatchPointerLeaving();
}

QPushButton *TPopupForm::AddButton(const char *name, const QString &caption, const QRect &bounds, TAnchors anchors)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(bounds);
    TAnchorKeeper::SetAnchors(button, anchors);
    return button;
}

void TPopupForm::KeepOnScreen()
{
    const QScreen *screen = RingScreen(FHighlight);
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QRect outer = geometry().marginsAdded(Frame());
    WindowFrame::MoveOuter(this, QPoint(IntoRange(outer.x(), outer.width(), area.left(), area.left() + area.width()),
                                        IntoRange(outer.y(), outer.height(), area.top(), area.top() + area.height())));
}

// Every control passes the pointer leaving it on to the popup, so moving
// between two controls is checked as well and changes nothing.
void TPopupForm::WatchPointerLeaving()
{
    installEventFilter(this);
    const QList<QWidget *> controls = findChildren<QWidget *>();
    for (QWidget *control : controls)
        control->installEventFilter(this);
}

bool TPopupForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && watched == windowHandle()) {
        CloseKeepingWindow();
        return true;
    }
    if (event->type() == QEvent::Leave)
        PointerLeft();
    return false;
}

// A native window that takes its close event is destroyed, and every
// reopening would make a new one and send the window's icon to the display
// again; so the close event stops at the native window, which stays, only
// hidden.  The close counts as done, so the application can still end.
void TPopupForm::CloseKeepingWindow()
{
    // A destroyed window gave the focus back to the window it stood over; a
    // hidden one is handed back the same way.
    const bool hadFocus = isActiveWindow();
    hide();
    if (hadFocus)
        FHighlight->window()->activateWindow();
    QCloseEvent close;
    QCoreApplication::sendEvent(this, &close);
}

void TPopupForm::PointerLeft()
{
    // QRect::contains on integer points is the half-open test: right and
    // bottom edges lie outside.
    if (frameGeometry().contains(QCursor::pos()))
        return;
    if (FCloseOnLeave)
        close();
}

bool TPopupForm::event(QEvent *event)
{
    if (event->type() == QEvent::Show && windowHandle())
        windowHandle()->installEventFilter(this);
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        FHighlight->SetPopupActive(QApplication::activeWindow() == this, true);
    return QWidget::event(event);
}

// The panel's activation handlers follow the application's active window,
// which does not change while another program has the focus.
void TPopupForm::FocusWindowChanged(QWindow *now)
{
    if (!now || now->type() == Qt::Popup || now->type() == Qt::ToolTip)
        return;
    const bool mine = now == windowHandle();
    if (mine == FFormActive)
        return;
    FFormActive = mine;
    if (mine)
        TApplication::RaiseWithSignal(
            this, [this] { emit activated(); }, FOnActivate, this);
    else
        TApplication::RaiseWithSignal(
            this, [this] { emit deactivated(); }, FOnDeactivate, this);
}

// Esc does what Done does; a list whose choices are open closes them first.
void TPopupForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && FDoneButton)
        FHighlight->DoneButtonClick(FDoneButton);
    else
        QWidget::keyPressEvent(event);
}

// Through CloseKeepingWindow the handler runs with the popup already hidden,
// so it sees it closed, and a handler that opens it again has the last word.
void TPopupForm::closeEvent(QCloseEvent *event)
{
    TApplication::RaiseWithSignal(
        this, [this] { emit closed(); }, FOnClose, this);
    event->accept();
}
