#pragma once
// The main window of the RX-LINE-12A(Q) settings program: the card's
// photograph with its setting, information and calibration rings, the
// input-range panel, the calibration panel, the menu and the support
// component.  The channels are read from a simulated converter.

#include "SetupCtrls/SetupSupporter.h"
#include "cards/rxline-12a/SimulatedConverter.h"

#include <QMainWindow>
#include <memory>

namespace Ui {
class TMainForm;
}

class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    Ui::TMainForm *Form() const { return FUi.get(); }
    TSimulatedConverter &Converter() { return FConverter; }
    TSetupSupporter *SetSup = nullptr;

    void FormCreate(QObject *sender);
    void Exit2Click(QObject *sender);
    void Howtousethisprogram1Click(QObject *sender);
    void TechnicalSupport1Click(QObject *sender);

    void RangeBoxChange(QObject *sender);
    void RangePanelEnter(QObject *sender);

    void SetSupBeginCalib(QObject *sender);
    QString SetSupGetCalibString(QObject *sender, std::uint8_t channel, bool &itsAllBad);
    void SetSupStartButtonClick(QObject *sender);
    void SetSupStopButtonClick(QObject *sender);
    void DeadCardButtonClick(QObject *sender);
    // The calibration popup closing ends a run that nobody could see or stop.
    void CalibPanelHide(QObject *sender);

public slots:
    // Connected to the drawing's click in the form.
    void RangeJumperClick(QObject *sender = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadLayout();
    void LoadReferences();
    void LoadSupporter();
    void ConnectEvents();
    void StateSimulation();

    std::unique_ptr<Ui::TMainForm> FUi;
    TSimulatedConverter FConverter;
};
