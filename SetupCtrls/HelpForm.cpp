/*
 * Builds and places the help window and writes the RTF text it shows. The constructor makes a
 * heading, a read-only text view loaded from that RTF and a Start button, then sizes the client
 * around them and scales it to the primary screen. Each time the window goes from hidden to shown,
 * it is centred over its owner's window. Start hides the window and sends
 * TBoardImage::StartGuideEvent to the first board image among the direct children of the owner
 * window's client area. HelpText assembles the document from fixed markup, escaped names and
 * translatable paragraphs that carry their own colour groups.
 */
#include "SetupCtrls/HelpForm.h"

#include "SetupCtrls/BoardImage.h"
#include "platform/AnchorKeeper.h"
#include "platform/ClientArea.h"
#include "platform/Rounding.h"
#include "platform/RtfReader.h"
#include "platform/WindowFrame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <algorithm>

namespace {

const QByteArray CrLf("\r\n");

// Characters beyond ASCII go as \uN with a '?' for readers without Unicode;
// the rest, control words and groups included, is taken as it is.
QByteArray RtfMarkup(const QString &markup)
{
    QByteArray rtf;
    for (const QChar c : markup) {
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            rtf += char(unit);
        } else {
            const int signedUnit = unit < 0x8000 ? int(unit) : int(unit) - 0x10000;
            rtf += "\\u" + QByteArray::number(signedUnit) + '?';
        }
    }
    return rtf;
}

// Text inserted into the RTF is escaped, so that a name holding \ { or } can
// neither end a group early nor start a control word.
QByteArray RtfText(const QString &text)
{
    QString escaped;
    // Escaping comes before RtfMarkup, so the added backslashes are ASCII and pass through
    // unchanged; "A{B" becomes "A\{B".
    for (const QChar c : text) {
        if (c == u'\\' || c == u'{' || c == u'}')
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return RtfMarkup(escaped);
}

// The translatable paragraphs carry their own colour and size groups, so a
// translation can move the coloured words within its sentence.
QByteArray Paragraph(const QString &markup)
{
    // The markup is not escaped, so control words and groups written in a translation still take
    // effect; the two \par leave a blank line after each paragraph.
    return RtfMarkup(markup) + R"(\par\par)" + CrLf;
}

} // namespace

THelpForm::THelpForm(QWidget *owner, const QByteArray &helpText)
    : TSupportForm(owner, QStringLiteral("HelpForm"), tr("Instructions for Settings utility"))
{
    // The order matters: FitAndScale reads the text view's width and centres the Start button, so
    // both must exist before it runs.
    BuildLabel();
    BuildRich(helpText);
    BuildStartButton();
    FitAndScale();
}

void THelpForm::BuildLabel()
{
    FHelpLabel = new QLabel(this);
    FHelpLabel->setObjectName(QStringLiteral("HelpLabel"));
    FHelpLabel->setTextFormat(Qt::PlainText);
    FHelpLabel->setText(tr("How to use this program"));
    FHelpLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font(QStringLiteral("Verdana"), 12);
    font.setBold(true);
    FHelpLabel->setFont(font);
    // Aligned to the top edge over the full width, and kept so on a resize.
    FHelpLabel->setGeometry(0, 0, width(), FHelpLabel->sizeHint().height());
    TAnchorKeeper::SetAnchors(FHelpLabel, akLeft | akTop | akRight);
}

void THelpForm::BuildRich(const QByteArray &helpText)
{
    FHelpRich = new QTextEdit(this);
    FHelpRich->setObjectName(QStringLiteral("HelpRich"));
    //: What a screen reader calls the help window's text area.
    FHelpRich->setAccessibleName(tr("Help text"));
    // Its width of 305 becomes the client width in FitAndScale.
    FHelpRich->setGeometry(0, 24, 305, 73);
    FHelpRich->setReadOnly(true);
    FHelpRich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = FHelpRich->palette();
    palette.setColor(QPalette::Base, QColor(0xDD, 0xDD, 0xDD));
    FHelpRich->setPalette(palette);
    TRtfReader::Load(helpText, FHelpRich->document());
    FHelpRich->moveCursor(QTextCursor::Start); // the reader leaves it, and the view, at the end
}

void THelpForm::BuildStartButton()
{
    FStartButton = new QPushButton(tr("Start"), this);
    FStartButton->setObjectName(QStringLiteral("StartButton"));
    FStartButton->setGeometry(0, 105, 173, 25);
    SetDefaultButton(FStartButton);
    SetCancelButton(FStartButton);
    PutFirst(FStartButton, FHelpRich);
    connect(FStartButton, &QPushButton::clicked, this, [this] { StartButtonClick(FStartButton); });
}

void THelpForm::FitAndScale()
{
    // The client width is taken from the text view (305) before fitting, and 8 pixels are added
    // below the controls after it.
    SetClientSize(QSize(FHelpRich->width(), height()));
    FitClientToControls();
    SetClientSize(QSize(width(), height() + 8));
    // The anchors go on only after the fitting, so the screen scaling that follows is what
    // stretches the text view and carries the button along the bottom edge.
    TAnchorKeeper::SetAnchors(FHelpRich, akLeft | akTop | akRight | akBottom);
    CentreHorizontally(FStartButton);
    TAnchorKeeper::SetAnchors(FStartButton, akBottom);
    // Without a primary screen, the window keeps its unscaled size.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        SetClientSize(ScaledClientSize(size(), screen->size()));
}

QSize THelpForm::ScaledClientSize(const QSize &client, const QSize &screen)
{
    // The factor follows the tighter of the two axes against 800 x 450 and never drops below 1. On
    // 1920 x 1080 both axes give 2.4, so 305 x 150 becomes 732 x 360. On 640 x 480 the width's 0.8
    // is raised to 1, so the window never shrinks.
    const double f = std::max(1.0, std::min(screen.height() / 450.0, screen.width() / 800.0));
    return QSize(Round(client.width() * f), Round(client.height() * f));
}

void THelpForm::StartButtonClick(QObject *)
{
    // The window is hidden before the board is told, and it is hidden even when there is no owner
    // to tell.
    hide();
    QWidget *owner = parentWidget();
    if (!owner)
        return;
    // children() is not recursive, so only a board image placed directly in the client area is
    // found, and only the first one gets the event.
    for (QObject *child : ClientArea(owner->window())->children()) {
        if (auto *board = qobject_cast<TBoardImage *>(child)) {
            QEvent start(TBoardImage::StartGuideEvent);
            // sendEvent delivers synchronously, so the guide has been started before this handler
            // returns, and a stack event is enough.
            QCoreApplication::sendEvent(board, &start);
            return;
        }
    }
}

void THelpForm::setVisible(bool visible)
{
    // Centring only on the change from hidden to shown leaves a window the user has moved where it
    // is on later shows. It is done before the base call, so the window appears already in place.
    if (visible && !isVisible())
        CentreOverOwner();
    TSupportForm::setVisible(visible);
}

void THelpForm::CentreOverOwner()
{
    const QWidget *owner = parentWidget();
    if (!owner)
        return;
    // Before its first showing the window manager is asked for the frame.
    QRect outer = rect().marginsAdded(WindowFrame::Request(this));
    // Both rectangles include the window frame, so the two outer frames share a centre.
    outer.moveCenter(WindowFrame::OuterGeometry(owner->window()).center());
    WindowFrame::MoveOuter(this, outer.topLeft());
}

QByteArray THelpForm::HelpText(const QString &companyName, const QString &cardName, const QString &seriesWord,
                               bool multiPort, bool listsCards)
{
    QByteArray rtf;
    rtf += R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
           R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;\red255\green64\blue64;})"
           R"(\viewkind4\uc1\pard\f0\fs32\cf0)"
         + CrLf + R"({\b )";
    // The whole translated title goes through RtfText, so neither the names nor the translation
    // can add markup here. No space is put before seriesWord.
    rtf += RtfText(tr("%1 Settings Program").arg(companyName + QLatin1Char(' ') + cardName + seriesWord));
    // This closes the bold group and sets the body size; \fs counts half-points, so 24 is 12 point
    // against the title's 16.
    rtf += R"(}\par\par\fs24)" + CrLf;
    rtf += Paragraph(tr("This program will help you configure the option jumpers and settings associated with "
                        "this product. You should have the product in-hand when first using this program."));
    rtf += Paragraph(tr(R"({\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.)"));
    rtf += Paragraph(tr(R"({\cf2\fs24\b Blue circles} are informational only. They provide information on standard )"
                        "and optional features of the product family."));
    rtf += Paragraph(tr(R"({\cf3\fs24\b Red circles} handle calibration and types of configuration that require )"
                        "actually controlling the hardware device. Run this settings program again once the card "
                        "is installed. "
                        R"(Repeat the {\cf1 setup circles} (using the same settings) to configure this program, )"
                        R"(then perform the {\cf3 calibration circles}.)"));
    rtf += Paragraph(tr(R"(Mouse over the highlight circles to see configuration or information popups for )"
                        R"({\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make )"
                        "its popup remain on-screen. "
                        "You can have all or as many of these popups onscreen at the same time as you desire."));
    if (multiPort)
        rtf += Paragraph(tr(R"({\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the )"
                            "configuration options for each port are handled identically; "
                            "this program only shows the setup once, but you need to perform this setup for "
                            "each group of options on your device."));
    // %1 appears twice in the sentence, and arg fills both.
    if (listsCards)
        rtf += Paragraph(tr("To see a list of %1 cards installed, click \"Display %1 Cards Installed\" under the "
                            "File menu.")
                             .arg(QString::fromLatin1(RtfText(cardName))));
    // Closes the group opened by {\rtf1.
    rtf += "}";
    return rtf;
}
