#pragma once
// Where a calibration run shows itself.  Each field is the address of a
// variable that holds the control, read each time the control is used, so a
// program may replace or clear a control while a run is registered.  A null
// address or a null control is passed over.

class QComboBox;
class QPushButton;
class QWidget;

/// The controls one calibration display shows a run in, each by the address
/// of the variable that holds it.
struct TCalibDisplay {
    /// The list whose item N shows channel N.
    QComboBox **ChannelBox = nullptr;
    /// The button that starts and stops a run; its caption and click handler
    /// change with the run.
    QPushButton **RunButton = nullptr;
    /// A control hidden while a run goes on; the run's progress stands in
    /// its place, and it comes back however the run ends.
    QWidget **HideControl = nullptr;
    /// Kept for the program's own use, never read.
    void **Reserved = nullptr;
};
