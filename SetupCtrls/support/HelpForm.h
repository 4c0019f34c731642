#pragma once
// The help window: how the coloured circles work, and the Start button that
// begins the guided tour at the board image's first highlight.

#include "SetupCtrls/SupportForm.h"

#include <QByteArray>

class QLabel;
class QPushButton;
class QTextEdit;

/// The help window, made by TSetupSupporter.
class THelpForm : public TSupportForm
{
    Q_OBJECT
public:
    /// Owner is the application's main window; the help window centres itself
    /// over it and starts the tour on its board image.  HelpText is the help
    /// text as RTF.
    THelpForm(QWidget *owner, const QByteArray &helpText);

    /// The read-only box showing the help text.
    QTextEdit *HelpRich() const { return FHelpRich; }
    /// The heading above the help text.
    QLabel *HelpLabel() const { return FHelpLabel; }
    /// The Start button, which hides the window and begins the guided tour.
    QPushButton *StartButton() const { return FStartButton; }

    /// Each time it comes on screen the window centres itself over its owner.
    void setVisible(bool visible) override;

private:
    // The support component writes the help text; tests reach the rest.
    friend class TSetupSupporter;
    friend class THelpFormTestAccess;

    // The help text as RTF.  The names are inserted as text: a backslash or a
    // brace in them shows as written.
    static QByteArray HelpText(const QString &companyName, const QString &cardName, bool series, bool multiPort,
                               bool listsCards);
    // The client size for a screen: grown with the screen, never shrunk.
    static QSize ScaledClientSize(const QSize &client, const QSize &screen);

    void StartButtonClick(QObject *sender);
    void BuildLabel();
    void BuildRich(const QByteArray &helpText);
    void BuildStartButton();
    void FitAndScale();
    void CentreOverOwner();

    QTextEdit *FHelpRich = nullptr;
    QLabel *FHelpLabel = nullptr;
    QPushButton *FStartButton = nullptr;
};
