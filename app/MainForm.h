#pragma once
// The program's one main window: the card photograph with its rings, the
// radio panels of the card's options, the menu and the support component.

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

    // Each drop-down list and its jumper drawing follow each other.
    void ClockBoxChange(QObject *sender);
    void ClockJumperClick(QObject *sender);
    void BENPanelEnter(QObject *sender);
    void Slot8BoxChange(QObject *sender);
    void Slot8JumperClick(QObject *sender);
    void IENPanelEnter(QObject *sender);

    QString SetSupGetCardString(QObject *sender, std::int32_t cardIndex);

private:
    void LoadLayout();
    void LoadReferences();
    void LoadSupporter();
    void ConnectEvents();

    std::unique_ptr<Ui::TMainForm> FUi;
};
