#pragma once
// The installed-cards window: one description per card that the driver
// library reports, or "No Card Found".

#include "SetupCtrls/SupportForm.h"

#include <QStringList>

#include <cstdint>
#include <functional>

class QPlainTextEdit;
class QPushButton;

/// The installed-cards window, made by TSetupSupporter.
class TPCIForm : public TSupportForm
{
    Q_OBJECT
public:
    /// Owned by Owner, the main window, and captioned after CardName; comes
    /// on screen at once, before its controls are added.
    TPCIForm(QWidget *owner, const QString &cardName);

    /// The read-only memo listing one card per line.
    QPlainTextEdit *PCIMemo() const { return FPCIMemo; }
    /// The Close button, which hides the window.
    QPushButton *CloseButton() const { return FCloseButton; }
    /// The card descriptions the listing shows, one entry per card, each as
    /// its lines joined by "\n"; empty while no card is listed.
    const QStringList &Cards() const { return FCards; }

    /// What the listing says while no card is listed: "No Card Found", translated.
    static QString NoCardText();

    /// The most cards ever asked for, whatever count a driver reports: a PCI
    /// system holds at most 256 buses of 32 devices of 8 functions.
    static constexpr std::int32_t MaxCards = 256 * 32 * 8;

private:
    // The support component fills the listing; tests and benchmarks fill it too.
    friend class TSetupSupporter;
    friend class TPCIFormTestAccess;

    // Lists the descriptions of cards 0 to Count - 1 that are not empty; a
    // count of zero or less lists none.  True when at least one was listed.
    bool FillListing(std::int32_t count, const std::function<QString(std::int32_t)> &describe);

    QPlainTextEdit *FPCIMemo = nullptr;
    QPushButton *FCloseButton = nullptr;
    QStringList FCards;
};
