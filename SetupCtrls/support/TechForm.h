#pragma once
// The technical-support window: how to reach the maker, and a Close button.

#include "SetupCtrls/SupportForm.h"

class QPlainTextEdit;
class QPushButton;

/// The technical-support window, made by TSetupSupporter.
class TTechForm : public TSupportForm
{
    Q_OBJECT
public:
    /// Owned by Owner, the main window, and showing SupportText, whose lines
    /// are separated by CR LF.
    TTechForm(QWidget *owner, const QString &supportText);

    /// The read-only memo showing the support text.
    QPlainTextEdit *TechMemo() const { return FTechMemo; }
    /// The Close button, which hides the window.
    QPushButton *CloseButton() const { return FCloseButton; }

private:
    // The support component writes the support text; tests read it too.
    friend class TSetupSupporter;
    friend class TTechFormTestAccess;

    // Paragraphs are separated by CR LF CR LF.
    static QString SupportText(const QString &companyName, const QString &callHow);

    QPlainTextEdit *FTechMemo = nullptr;
    QPushButton *FCloseButton = nullptr;
};
