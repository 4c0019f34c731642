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

class TPopupForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    int Tag() const { return FTag; }
    bool CloseOnLeave() const { return FCloseOnLeave; }

    void SetTag(int value) { FTag = value; }
    void SetCloseOnLeave(bool value) { FCloseOnLeave = value; }

    // The highlight owns the popup; the popup is a tool window of the
    // highlight's window.
    explicit TPopupForm(TBoardHighlight *highlight);

    const TNotifyEvent &OnClose() const { return FOnClose; }
    const TNotifyEvent &OnActivate() const { return FOnActivate; }
    const TNotifyEvent &OnDeactivate() const { return FOnDeactivate; }
    void SetOnClose(TNotifyEvent value) { FOnClose = std::move(value); }
    void SetOnActivate(TNotifyEvent value) { FOnActivate = std::move(value); }
    void SetOnDeactivate(TNotifyEvent value) { FOnDeactivate = std::move(value); }

    // The group it belongs to and the controls it was built with.
    TBoardHighlight *Highlight() const { return FHighlight; }
    QStatusBar *PopupStatus() const { return FPopupStatus; }
    QPushButton *PreviousButton() const { return FPreviousButton; }
    QPushButton *NextButton() const { return FNextButton; }
    QPushButton *DoneButton() const { return FDoneButton; }
    QPlainTextEdit *StatusMemo() const { return FStatusMemo; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The highlight builds, sizes and places its popup.
    friend class TBoardHighlight;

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
    void KeepOnScreen();

    QMargins Frame();
    static QWidget *FirstTabStop(QWidget *container);
    void WatchLists(QWidget *panel, const QString &name);
    QPushButton *AddButton(const char *name, const QString &caption, const QRect &bounds, TAnchors anchors);
    void WatchPointerLeaving();
    void PointerLeft();
    void FocusWindowChanged(QWindow *now);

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
