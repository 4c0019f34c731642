#pragma once
// The main window of the RX-LINE-12A(Q) settings program: the card's
// photograph with its setting, information and calibration rings, the
// input-range panel, the calibration panel, the menu and the support
// component.  The channels are read from a simulated converter.

#include "SetupSupporter.h"
#include "SimulatedConverter.h"

#include <QMainWindow>
#include <memory>

namespace Ui {
class TMainForm;
}

class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget *Parent = nullptr);
    ~TMainForm() override;

    Ui::TMainForm *Form() const { return FUi.get(); }
    TSimulatedConverter &Converter() { return FConverter; }
    TSetupSupporter *SetSup = nullptr;

    void FormCreate(QObject *Sender);
    void Exit2Click(QObject *Sender);
    void Howtousethisprogram1Click(QObject *Sender);
    void TechnicalSupport1Click(QObject *Sender);

    void RangeBoxChange(QObject *Sender);
    void RangeJumperClick(QObject *Sender);
    void RangePanelEnter(QObject *Sender);

    void SetSupBeginCalib(QObject *Sender);
    QString SetSupGetCalibString(QObject *Sender, std::uint8_t Channel, bool &ItsAllBad);
    void SetSupStartButtonClick(QObject *Sender);
    void SetSupStopButtonClick(QObject *Sender);
    void DeadCardButtonClick(QObject *Sender);
    // The calibration popup closing ends a run that nobody could see or stop.
    void CalibPanelHide(QObject *Sender);

protected:
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void LoadLayout();
    void LoadReferences();
    void LoadSupporter();
    void ConnectEvents();
    void StateSimulation();

    std::unique_ptr<Ui::TMainForm> FUi;
    TSimulatedConverter FConverter;
};
