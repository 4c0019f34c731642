#pragma once
// The small always-on-top window of one highlight group: the group's radio
// panel, its explanation in a memo, Previous, Next and Done, and a status
// bar.  It is built once and only hidden when closed.
//
// Outer sizes and positions are those of the frame, as the window manager
// reports it; before the popup is first shown the manager is asked for it.

#include "SetupCtrls/SetupTypes.h"

#include "platform/AnchorKeeper.h"

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class TBoardHighlight;
class TRadioPanel;

/// The popup window of one highlight group, built by the group's
/// TBoardHighlight.  Outer sizes and positions are those of its frame, in
/// screen pixels.
class TPopupForm : public QWidget
{
    Q_OBJECT
    /// The kind of the group it belongs to, as the ordinal of its
    /// THighlightType; 0 when new.
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    /// The kind of the group it belongs to.
    int Tag() const { return FTag; }
    /// Whether the popup closes when the pointer leaves it.
    bool CloseOnLeave() const { return FCloseOnLeave; }

    /// Sets Tag().
    void SetTag(int value) { FTag = value; }
    /// Sets CloseOnLeave().
    void SetCloseOnLeave(bool value) { FCloseOnLeave = value; }

    /// The highlight owns the popup; the popup is a tool window of the
    /// highlight's window, staying above it.
    explicit TPopupForm(TBoardHighlight *highlight);
    ~TPopupForm() override;

    /// Event raised as the popup closes, before it is hidden; Sender is the
    /// popup.  The group's highlight assigns it to unpin its rings.
    const TNotifyEvent &OnClose() const { return FOnClose; }
    /// Event raised when the popup becomes the application's active window;
    /// Sender is the popup.  The radio panel's OnActivate when it has one.
    const TNotifyEvent &OnActivate() const { return FOnActivate; }
    /// Event raised when the popup stops being the application's active
    /// window, which it stays while another program has the focus; Sender is
    /// the popup.  The radio panel's OnDeactivate when it has one.
    const TNotifyEvent &OnDeactivate() const { return FOnDeactivate; }
    /// Assigns OnClose(), replacing the handler it had; an empty one clears it.
    void SetOnClose(TNotifyEvent value) { FOnClose = std::move(value); }
    /// Assigns OnActivate(), replacing the handler it had; an empty one clears it.
    void SetOnActivate(TNotifyEvent value) { FOnActivate = std::move(value); }
    /// Assigns OnDeactivate(), replacing the handler it had; an empty one clears it.
    void SetOnDeactivate(TNotifyEvent value) { FOnDeactivate = std::move(value); }

    /// The highlight that built it.
    TBoardHighlight *Highlight() const { return FHighlight; }
    /// The status bar at the bottom.
    QStatusBar *PopupStatus() const { return FPopupStatus; }
    /// The Previous button, which opens the popup of the group before it in its kind's menu.
    QPushButton *PreviousButton() const { return FPreviousButton; }
    /// The Next button, which opens the popup of the group after it in its kind's menu.
    QPushButton *NextButton() const { return FNextButton; }
    /// The Done button, which closes the popup.
    QPushButton *DoneButton() const { return FDoneButton; }
    /// The read-only memo showing the radio panel's Lines.
    QPlainTextEdit *StatusMemo() const { return FStatusMemo; }

signals:
    /// Emitted with OnActivate(), after its handler.
    void activated();
    /// Emitted with OnDeactivate(), after its handler.
    void deactivated();
    /// Emitted with OnClose(), after its handler.
    void closed();

protected:
    /// Tells the group's rings when the popup becomes or stops being the active window.
    bool event(QEvent *event) override;
    /// Raises OnClose() and hides the popup; it is never destroyed on close.
    void closeEvent(QCloseEvent *event) override;
    /// Esc does what Done does.
    void keyPressEvent(QKeyEvent *event) override;
    /// Watches the pointer leaving the popup through any control inside it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The highlight builds, sizes and places its popup; the tether keeps it
    // on the screen as it follows the ring.
    friend class TBoardHighlight;
    friend class TPopupTether;

    // The first top-level window captioned Caption whose "Tag" property is
    // Tag (absent counts as 0); menus and tooltips are not windows here.
    static QWidget *FindWindow(const QString &caption, int tag);

    // Moves Panel in at the top-left corner and sizes the client area for it,
    // the memo and the buttons; returns where the panel stood before.
    QPoint TakeIn(TRadioPanel *panel);
    QSize OuterSize();
    void SetOuterSize(const QSize &outer);
    // Grows the popup to at least Least and makes its size the minimum.
    void ApplyMinimumOuterSize(const QSize &least);
    void CreateControls(int memoHeight, const QStringList &lines);
    // Within the screen that the highlight's ring stands on.
    void KeepOnScreen();

    QMargins Frame();
    static QWidget *FirstTabStop(QWidget *container);
    void WatchList(const TRadioPanel *panel, const QString &name);
    QPushButton *AddButton(const char *name, const QString &caption, const QRect &bounds, TAnchors anchors);
    void WatchPointerLeaving();
    void PointerLeft();
    void CloseKeepingWindow();
    void FocusWindowChanged(QWindow *now);
    QMetaObject::Connection FFocusWindowWatch;

    TBoardHighlight *FHighlight;
    bool FCloseOnLeave = false;
    int FTag = 0;
    // Whether the popup is the application's active window, which it stays
    // while another program has the focus.
    bool FFormActive = false;
    QStatusBar *FPopupStatus = nullptr;
    QPushButton *FPreviousButton = nullptr;
    QPushButton *FNextButton = nullptr;
    QPushButton *FDoneButton = nullptr;
    QPlainTextEdit *FStatusMemo = nullptr;
    TNotifyEvent FOnClose;
    TNotifyEvent FOnActivate;
    TNotifyEvent FOnDeactivate;
};
