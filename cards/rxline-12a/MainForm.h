#pragma once
// The main window of the RX-LINE-12A(Q) settings program: the card's
// photograph with its setting, information and calibration rings, the
// input-range panel, the calibration panel, the menu and the support
// component.  The form declares the input-range setting and the references
// between its components; the channels are read from a simulated converter.

#include "SetupCtrls/SetupMainForm.h"
#include "cards/rxline-12a/SimulatedConverter.h"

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
    TSimulatedConverter &Converter() { return FConverter; }

    void SetSupBeginCalib(QObject *sender);
    QString SetSupGetCalibString(QObject *sender, std::uint8_t channel, bool &itsAllBad);
    void SetSupStartButtonClick(QObject *sender);
    void SetSupStopButtonClick(QObject *sender);
    void DeadCardButtonClick(QObject *sender);
    // The calibration popup closing ends a run that nobody could see or stop.
    void CalibPanelHide(QObject *sender);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadLayout();
    void ColourRings();
    void LoadSupporter();
    void ConnectEvents();
    void StateSimulation();

    std::unique_ptr<Ui::TMainForm> FUi;
    TSimulatedConverter FConverter;
};
