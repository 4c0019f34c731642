#pragma once
// The technical-support window: how to reach the maker, and a Close button.

#include "SetupCtrls/SupportForm.h"

class QPlainTextEdit;
class QPushButton;

class TTechForm : public TSupportForm
{
    Q_OBJECT
public:
    TTechForm(QWidget *owner, const QString &supportText);

    // The controls it was built with.
    QPlainTextEdit *TechMemo() const { return FTechMemo; }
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
