#pragma once
// What the settings sheet of a card program shows, taken from its main window
// at one moment: the title line, the photograph with its rings, each setting
// with its choice and its panel, and the installed cards.  The sheet keeps
// references to the board image and the panels, whose pictures and jumper
// drawings are drawn when the sheet is painted; it is meant to be painted
// right after it is taken.

#include "platform/Color.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QStringList>

class QComboBox;
class QWidget;
class TBoardHighlight;
class TBoardImage;
class TRadioPanel;
class TSetupSupporter;

/// What the settings sheet of a card program shows, taken from its main window at one moment.
class TSettingsSheet
{
    Q_DECLARE_TR_FUNCTIONS(TSettingsSheet)

public:
    /// One row of the sheet: a group of rings and what its panel is set to.
    struct TSetting {
        /// The caption of the group's menu entry, without its "&".
        QString Title;
        /// The entry the panel's setting stands at (TRadioPanel::ChoiceText()),
        /// or every reading of a calibration list; empty for rings without a
        /// setting, and for a list that nothing has chosen or read.
        QStringList Choice;
        /// Where the cap goes, for the jumpers of the group's rings
        /// (TRadioPanel::CapSentence()); empty without a jumper drawing.
        QString CapSentence;
        /// The colour of the group's rings.
        TColor RingColor = 0;
        /// Every ring of the group, in the board image's coordinates
        /// (logical pixels).
        QList<QRect> Rings;
        /// The panel whose jumper drawings the row shows; none for rings
        /// without a panel.
        QPointer<TRadioPanel> Panel;
    };

    /// Takes the sheet of MainWindow, whose support component is Supporter.
    /// The settings come in the order of the menu entries of the first board
    /// image in MainWindow's client area (its rings' child order when the
    /// image has no menu); a window without a board image gives no
    /// photograph and no settings.
    TSettingsSheet(QWidget *mainWindow, const TSetupSupporter &supporter);

    /// The card's name and what the page is: "RX-LINE-77(Q)/55Q jumper settings".
    const QString &Heading() const { return FHeading; }
    /// When the sheet was taken, local time.
    const QDateTime &Taken() const { return FTaken; }
    /// The photograph's board image; none in a window without one.
    TBoardImage *Board() const;
    /// One row per group of rings, in the order described above.
    const QList<TSetting> &Settings() const { return FSettings; }
    /// Whether the program lists the installed cards at all.
    bool ListsCards() const { return FListsCards; }
    /// The installed cards as the installed-cards window lists them, each as
    /// its lines joined by "\n"; empty when none was found.
    const QStringList &Cards() const { return FCards; }
    /// The program's name and version as its About box names them, from
    /// the main window's ProgramTitle (TSetupMainForm); the application's
    /// name and version for a window without one.
    const QString &Footer() const { return FFooter; }

private:
    // The lists a calibration run writes its readings into.
    using TReadingLists = QList<const QComboBox *>;

    void TakeSettings(const TReadingLists &readingLists);
    QList<TBoardHighlight *> GroupsInMenuOrder() const;
    QList<TBoardHighlight *> GroupsInChildOrder() const;
    TSetting SettingOf(const TBoardHighlight *first, const TReadingLists &readingLists) const;

    QString FHeading;
    QDateTime FTaken;
    QPointer<TBoardImage> FBoard;
    QList<TSetting> FSettings;
    bool FListsCards = false;
    QStringList FCards;
    QString FFooter;
};
