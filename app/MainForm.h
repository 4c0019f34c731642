#pragma once
// The program's one main window: the card photograph with its rings, the
// radio panels of the card's options, the menu and the support component.
// The form declares the settings and the references between its components;
// the library keeps each list and its drawing in step.

#include "SetupCtrls/SetupMainForm.h"

#include <cstdint>
#include <memory>

namespace Ui {
class TMainForm;
}

class TMainForm : public TSetupMainForm
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    Ui::TMainForm *Form() const { return FUi.get(); }

    QString SetSupGetCardString(QObject *sender, std::int32_t cardIndex);

private:
    void LoadLayout();
    void LoadSupporter();

    std::unique_ptr<Ui::TMainForm> FUi;
};
