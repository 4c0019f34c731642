#pragma once
// The support component of a card's settings program.  At the first idle
// moment it builds, once, the title line of the main window, the help and
// technical-support windows and, when card descriptions are available, the
// File-menu entry and the window listing the installed cards.  Its 100 ms
// timer shows the help window once and drives the calibration passes.

#include "SetupCtrls/CalibDisplay.h"
#include "SetupCtrls/HelpForm.h"
#include "SetupCtrls/PCIForm.h"
#include "SetupCtrls/SetupTypes.h"
#include "SetupCtrls/TechForm.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <vector>

class QPushButton;
class TBoardImage;
class TTimerWindow;

/// The support component of a card's settings program: title line, help,
/// technical-support and installed-cards windows, and calibration runs.
class TSetupSupporter : public QObject
{
    Q_OBJECT
    /// The maker's name, in the help and support texts; empty when new.
    Q_PROPERTY(QString CompanyName READ CompanyName WRITE SetCompanyName)
    /// The card's name; empty when new.
    Q_PROPERTY(QString CardNameA READ CardNameA WRITE SetCardNameA)
    /// The card's other name, used instead with UseCardNameB; empty when new.
    Q_PROPERTY(QString CardNameB READ CardNameB WRITE SetCardNameB)
    /// Whether CardName() is CardNameB rather than CardNameA; false when new.
    Q_PROPERTY(bool UseCardNameB READ UseCardNameB WRITE SetUseCardNameB)
    /// The sentence end saying how to call the maker; empty when new.
    Q_PROPERTY(QString CallHow READ CallHow WRITE SetCallHow)
    /// Whether the card has more than one port, as the help text says; false when new.
    Q_PROPERTY(bool MultiPort READ MultiPort WRITE SetMultiPort)
    /// Channels read in each calibration pass, 0 to 255; 8 when new.
    Q_PROPERTY(quint8 Channels READ Channels WRITE SetChannels)
    /// Whether runs change the run buttons' captions and click handlers; true when new.
    Q_PROPERTY(bool ChangeButtons READ ChangeButtons WRITE SetChangeButtons)
    /// Whether the card's name is followed by " Series"; true when new.
    Q_PROPERTY(bool bSeries READ bSeries WRITE SetbSeries)
    /// Whether a calibration run is in progress, a pass following every 100 ms.
    Q_PROPERTY(bool Calibrating READ Calibrating WRITE SetCalibrating NOTIFY calibratingChanged)
    /// Whether the help window is still to be shown at the timer's next tick.
    Q_PROPERTY(bool HelpPending READ HelpPending NOTIFY helpPendingChanged)

public:
    /// The maker's name.
    const QString &CompanyName() const { return FCompanyName; }
    /// The card's name.
    const QString &CardNameA() const { return FCardNameA; }
    /// The card's other name.
    const QString &CardNameB() const { return FCardNameB; }
    /// Whether CardNameB() is used.
    bool UseCardNameB() const { return FUseCardNameB; }
    /// How to call the maker.
    const QString &CallHow() const { return FCallHow; }
    /// Whether the card has more than one port.
    bool MultiPort() const { return FMultiPort; }
    /// Channels read in each pass.
    quint8 Channels() const { return FChannels; }
    /// Whether runs change the run buttons.
    bool ChangeButtons() const { return FChangeButtons; }
    /// Whether the name is followed by " Series".
    bool bSeries() const { return FbSeries; }

    /// Sets CompanyName(); windows already built keep their texts.
    void SetCompanyName(const QString &value) { FCompanyName = value; }
    /// Sets CardNameA(); windows already built keep their texts.
    void SetCardNameA(const QString &value) { FCardNameA = value; }
    /// Sets CardNameB(); windows already built keep their texts.
    void SetCardNameB(const QString &value) { FCardNameB = value; }
    /// Sets UseCardNameB(); windows already built keep their texts.
    void SetUseCardNameB(bool value) { FUseCardNameB = value; }
    /// Sets CallHow(); windows already built keep their texts.
    void SetCallHow(const QString &value) { FCallHow = value; }
    /// Sets MultiPort(); windows already built keep their texts.
    void SetMultiPort(bool value) { FMultiPort = value; }
    /// Sets Channels(); it applies from the next pass.
    void SetChannels(quint8 value) { FChannels = value; }
    /// Sets ChangeButtons(); it applies from the next start or end of a run.
    void SetChangeButtons(bool value) { FChangeButtons = value; }
    /// Sets bSeries(); windows already built keep their texts.
    void SetbSeries(bool value) { FbSeries = value; }

    /// Owner's window is the application's main window: it receives the title
    /// line and owns the windows and the menu entry.
    explicit TSetupSupporter(QWidget *owner);
    /// Ends a run without touching the run buttons, which may be gone.
    ~TSetupSupporter() override;

    /// Event raised at the start of every calibration pass; Sender is the
    /// support component.  An exception from it ends the pass with the
    /// standard report.  Empty unless assigned.
    const TNotifyEvent &OnBeginCalib() const { return FOnBeginCalib; }
    /// Event asked for the description of the installed card with a given
    /// index, from 0; an empty description leaves the card out of the list.
    /// Empty unless assigned.
    const TPCIEvent &OnGetCardString() const { return FOnGetCardString; }
    /// Event asked for the reading of one channel in each pass; clearing
    /// ItsAllBad says the channel answered.  Without it a run ends at once
    /// with a message box.  Empty unless assigned.
    const TCalibEvent &OnGetCalibString() const { return FOnGetCalibString; }
    /// Click handler given to the run buttons as a run starts, with
    /// ChangeButtons(); the button is its Sender.  Empty unless assigned.
    const TNotifyEvent &OnStopButtonClick() const { return FOnStopButtonClick; }
    /// Click handler given back to the run buttons as a run ends, with
    /// ChangeButtons(); the button is its Sender.  Empty unless assigned.
    const TNotifyEvent &OnStartButtonClick() const { return FOnStartButtonClick; }

    /// Assigns OnBeginCalib(), and restarts the timer, so a running pass cycle
    /// begins a fresh period.  Throws EOutOfResources when the system refuses
    /// the timer.
    void SetOnBeginCalib(TNotifyEvent value);
    /// Assigns OnGetCardString().  Assigned before the first idle moment, it
    /// makes the installed-cards window, its menu entry and the help sentence
    /// about them.
    void SetOnGetCardString(TPCIEvent value) { FOnGetCardString = std::move(value); }
    /// Assigns OnGetCalibString(); it applies from the next pass.
    void SetOnGetCalibString(TCalibEvent value) { FOnGetCalibString = std::move(value); }
    /// Assigns OnStopButtonClick(); buttons already given the old one keep it.
    void SetOnStopButtonClick(TNotifyEvent value) { FOnStopButtonClick = std::move(value); }
    /// Assigns OnStartButtonClick(); buttons already given the old one keep it.
    void SetOnStartButtonClick(TNotifyEvent value) { FOnStartButtonClick = std::move(value); }

    /// The title line above the board; null until CreateSupportWindows() has run.
    QLabel *HeaderLabel() const { return FHeaderLabel; }
    /// The help window; null until CreateSupportWindows() has run.
    THelpForm *HelpForm() const { return FHelpForm; }
    /// The technical-support window; null until CreateSupportWindows() has run.
    TTechForm *TechForm() const { return FTechForm; }
    /// The installed-cards window; null until CreateSupportWindows() has run,
    /// and without OnGetCardString().
    TPCIForm *PCIForm() const { return FPCIForm; }
    /// Whether the help window is still to be shown.
    bool HelpPending() const { return FHelpPending; }
    /// Brings the help window to the front; before the first idle moment there
    /// is none yet, and nothing happens.
    void ShowHelp() const;
    /// Brings the technical-support window to the front; before the first idle
    /// moment there is none yet, and nothing happens.
    void ShowTechnicalSupport() const;

    /// The application's idle handler: unhooks itself from Sender, the
    /// application object, and builds everything.  Done is left as it is.
    void ApplicationIdle(QObject *sender, bool &done);
    /// Makes ApplicationIdle the application's idle handler, called once Board
    /// (if any) has drawn its photograph, so that building the support windows
    /// never holds back the first frame; a supporter destroyed before then is
    /// never called.
    void HookIdleAfterPhotograph(TBoardImage *board);
    /// Builds the title line, the windows and the menu entry once, lists the
    /// installed cards and starts the timer that shows the help window; later
    /// calls build nothing.  Throws EOutOfResources when the system refuses
    /// the timer.
    void CreateSupportWindows();

    /// The most calibration displays that can be registered: each is indexed with 8 bits.
    static constexpr std::size_t MaxCalibDisplays = 256;

    /// Registers a display that runs show themselves in; false, and nothing
    /// registered, when MaxCalibDisplays are registered already.
    bool AddCalibDisplay(const TCalibDisplay &display);
    /// The registered displays, in order.
    const std::vector<TCalibDisplay> &CalibDisplays() const { return FCalibDisplays; }
    /// Whether a run is in progress.
    bool Calibrating() const { return FCalibrating; }
    /// Begins a run: with ChangeButtons, every run button gets OnStopButtonClick
    /// and the caption "Stop"; a pass follows every 100 ms.
    void StartCalibration();
    /// Sets Calibrating(), starting or stopping the passes without touching
    /// the run buttons.  Throws EOutOfResources when the system refuses the timer.
    void SetCalibrating(bool value);
    /// Ends a run: with ChangeButtons, every run button gets OnStartButtonClick
    /// back and the caption "Start".
    void StopCalibration();
    /// Item Channel of every display's list reads "Channel <n>\t<Text>"; a list
    /// too short gets empty items up to it, so item N always shows channel N.
    void ShowChannel(quint8 channel, const QString &text);

    /// CardNameB when UseCardNameB is set, else CardNameA.
    QString CardName() const;

signals:
    /// Emitted with OnGetCardString() once it has described card CardIndex.
    void cardDescribed(qint32 cardIndex, const QString &description);
    /// Emitted with OnBeginCalib(), after its handler; an exception from a
    /// slot ends the pass as one from the handler does.
    void calibrationPassBegun();
    /// Emitted with OnGetCalibString() once its Reading of Channel is in the
    /// displays' lists.
    void channelRead(quint8 channel, const QString &reading);
    /// Calibrating() has changed; Calibrating is the new value.
    void calibratingChanged(bool calibrating);
    /// HelpPending() has changed; Pending is the new value.
    void helpPendingChanged(bool pending);

private:
    // The tests' seam, defined only in their sources.
    friend class TSetupSupporterTestAccess;

    // The handlers of the File-menu entry and of the windows' Close buttons.
    void DisplayPCIClick(QObject *sender);
    // Hides the window that holds the clicked button.
    void CloseButtonClick(QObject *sender);
    // Runs the timer while the help window is pending or a run is in progress;
    // throws EOutOfResources when the system refuses it.
    void UpdateTimer();

    QWidget *MainWindow() const;
    QLabel *CreateHeaderLabel(QWidget *mainWindow) const;
    // The main window's heading, once the cards have been looked for.
    QString HeaderText(const QString &cardName, bool found) const;
    void AddDisplayPCIEntry(QWidget *mainWindow, const QString &cardName);
    bool ListCards();
    void ConnectCloseButton(QPushButton *button);
    void TimerTick();
    void StoreHelpPending(bool value);
    void CalibrationPass();
    void ReportMissingReader();
    void ReportTotalFailure();
    void RestoreHiddenControls();
    void GiveRunButtons(const TNotifyEvent &handler, const QString &caption);

    QString FCompanyName;
    QString FCardNameA;
    QString FCardNameB;
    bool FUseCardNameB = false;
    QString FCallHow;
    bool FMultiPort = false;
    quint8 FChannels = 8;
    bool FChangeButtons = true;
    bool FbSeries = true;
    TNotifyEvent FOnBeginCalib;
    TPCIEvent FOnGetCardString;
    TCalibEvent FOnGetCalibString;
    TNotifyEvent FOnStopButtonClick;
    TNotifyEvent FOnStartButtonClick;

    bool FBuilt = false;
    bool FHelpPending = false;
    bool FCalibrating = false;
    // The passes of the present run.
    int FPasses = 0;
    TTimerWindow *FTimer = nullptr;
    // The main window owns these and may free them first.
    QPointer<QLabel> FHeaderLabel;
    QPointer<THelpForm> FHelpForm;
    QPointer<TTechForm> FTechForm;
    QPointer<TPCIForm> FPCIForm;
    std::vector<TCalibDisplay> FCalibDisplays;
};
