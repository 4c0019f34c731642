#pragma once
// What the support component's windows have in common: a window owned by the
// main window and staying above it, hidden rather than destroyed when closed,
// with a default button for Enter and a cancel button for Esc, and a client
// area that can be fitted to its controls.

#include <QSize>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

/// The base of the help, technical-support and installed-cards windows.
class TSupportForm : public QWidget
{
    Q_OBJECT
public:
    /// A window owned by Owner, the main window, with Name as its object name
    /// and Caption as its title; it starts at NewWindowSize.
    TSupportForm(QWidget *owner, const QString &name, const QString &caption);

    /// The client size of a new window, in logical pixels.
    static constexpr QSize NewWindowSize{320, 240};

protected:
    /// The button Enter presses; null for none.
    void SetDefaultButton(QPushButton *button) { FDefaultButton = button; }
    /// The button Esc presses; null for none.
    void SetCancelButton(QPushButton *button) { FCancelButton = button; }
    /// Control comes first in the tab order, ahead of Next, and has the focus
    /// whenever the window is shown.
    void PutFirst(QWidget *control, QWidget *next);
    /// Resizes the client area to NewSize logical pixels; anchored controls
    /// follow at once, even while the window is hidden.
    void SetClientSize(const QSize &newSize);
    /// Shrinks or grows the client area to the bounding box of the visible
    /// controls, moving them so that the box starts at the client origin.
    void FitClientToControls();
    /// Moves Control to the horizontal centre of the client area.
    void CentreHorizontally(QWidget *control) const;

    /// The read-only, wrapping memo of the technical-support and installed-cards
    /// windows, at its laid-out place, with Name as its object name.
    QPlainTextEdit *AddMemo(const QString &name);
    /// The Close button at Left logical pixels, top 105; the cancel button,
    /// first in the tab order, ahead of Next.
    QPushButton *AddCloseButton(int left, QWidget *next);
    /// Text with its CR LF line ends, as the texts have them, turned into the
    /// line feeds of a memo.
    static QString MemoText(QString text);

    /// Enter presses the default button, unless the focused control takes
    /// Enter itself, and Esc the cancel button.
    void keyPressEvent(QKeyEvent *event) override;
    /// Gives the first control the focus.
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *FDefaultButton = nullptr;
    QPushButton *FCancelButton = nullptr;
    QWidget *FFirstControl = nullptr;
};
