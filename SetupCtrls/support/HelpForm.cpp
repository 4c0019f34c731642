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
// the em dash goes by its name, as RTF writers put it.  The rest, control
// words and groups included, is taken as it is.
QByteArray RtfMarkup(const QString &markup)
{
    QByteArray rtf;
    for (const QChar c : markup) {
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            rtf += char(unit);
        } else if (unit == u'\u2014') {
            rtf += "\\emdash ";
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
    for (const QChar c : text) {
        if (c == u'\\' || c == u'{' || c == u'}')
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return RtfMarkup(escaped);
}

// A translated sentence as RTF: its text escaped, then its placeholders %1,
// %2, ... filled in order with the pieces, which are RTF already.  The
// colour and size groups stay out of the translatable text, while their
// places in it stay the translator's choice.
QByteArray RtfSentence(const QString &text, const QList<QByteArray> &pieces = {})
{
    QString rtf = QString::fromLatin1(RtfText(text));
    for (const QByteArray &piece : pieces)
        rtf = rtf.arg(QString::fromLatin1(piece));
    return rtf.toLatin1();
}

QByteArray Paragraph(const QString &text, const QList<QByteArray> &pieces = {})
{
    return RtfSentence(text, pieces) + R"(\par\par)" + CrLf;
}

const QByteArray EndGroup("}");
const QByteArray Yellow(R"({\cf1 )");
const QByteArray Blue(R"({\cf2 )");
const QByteArray Red(R"({\cf3 )");

} // namespace

THelpForm::THelpForm(QWidget *owner, const QByteArray &helpText)
    //: Title of the help window.
    : TSupportForm(owner, QStringLiteral("HelpForm"), tr("Instructions for Settings utility"))
{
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
    //: Heading of the help window, above the help text.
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
    //: Help window button, 173 pixels wide: starts the guided tour of the settings.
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
    SetClientSize(QSize(FHelpRich->width(), height()));
    FitClientToControls();
    SetClientSize(QSize(width(), height() + 8));
    TAnchorKeeper::SetAnchors(FHelpRich, akLeft | akTop | akRight | akBottom);
    CentreHorizontally(FStartButton);
    TAnchorKeeper::SetAnchors(FStartButton, akBottom);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        SetClientSize(ScaledClientSize(size(), screen->size()));
}

QSize THelpForm::ScaledClientSize(const QSize &client, const QSize &screen)
{
    const double f = std::max(1.0, std::min(screen.height() / 450.0, screen.width() / 800.0));
    return QSize(Round(client.width() * f), Round(client.height() * f));
}

void THelpForm::StartButtonClick(QObject *)
{
    hide();
    QWidget *owner = parentWidget();
    if (!owner)
        return;
    for (QObject *child : ClientArea(owner->window())->children()) {
        if (auto *board = qobject_cast<TBoardImage *>(child)) {
            QEvent start(TBoardImage::StartGuideEvent);
            QCoreApplication::sendEvent(board, &start);
            return;
        }
    }
}

void THelpForm::setVisible(bool visible)
{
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
    outer.moveCenter(WindowFrame::OuterGeometry(owner->window()).center());
    WindowFrame::MoveOuter(this, outer.topLeft());
}

QByteArray THelpForm::HelpText(const QString &companyName, const QString &cardName, bool series, bool multiPort,
                               bool listsCards)
{
    QByteArray rtf;
    rtf += R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}})"
           R"({\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;\red255\green64\blue64;})"
           R"(\viewkind4\uc1\pard\f0\fs32\cf0)"
         + CrLf + R"({\b )";
    QString title;
    if (series)
        //: The help text's heading. %1 is the maker's name, %2 the name of the card family.
        title = tr("%1 %2 Series Settings Program").arg(companyName, cardName);
    else
        //: The help text's heading. %1 is the maker's name, %2 the name of the card.
        title = tr("%1 %2 Settings Program").arg(companyName, cardName);
    rtf += RtfText(title);
    rtf += R"(}\par\par\fs24)" + CrLf;
    rtf += Paragraph(tr("This program will help you configure the option jumpers and settings associated with "
                        "this product. You should have the product in-hand when first using this program."));
    const QByteArray heading(R"(\fs24\b )");
    //: Help text. %1 and %2 enclose the words shown bold in yellow; keep them around the words that name the
    //: circles.
    rtf += Paragraph(tr("%1Yellow circles%2 provide information on configuring jumpers and switches."),
                     {"{\\cf1" + heading, EndGroup});
    //: Help text. %1 and %2 enclose the words shown bold in blue.
    rtf += Paragraph(tr("%1Blue circles%2 are informational only. They provide information on standard and optional "
                        "features of the product family."),
                     {"{\\cf2" + heading, EndGroup});
    //: Help text. %1 and %2 enclose the words shown bold in red, %3 and %4 the words shown in yellow, %5 and %6
    //: the words shown in red. "Setup circles" are the yellow ones.
    rtf += Paragraph(tr("%1Red circles%2 handle calibration and types of configuration that require actually "
                        "controlling the hardware device. Run this settings program again once the card is "
                        "installed. Repeat the %3setup circles%4 (using the same settings) to configure this "
                        "program, then perform the %5calibration circles%6."),
                     {"{\\cf3" + heading, EndGroup, Yellow, EndGroup, Red, EndGroup});
    //: Help text. %1 and %2 enclose the word shown in yellow, %3 and %4 the word in blue, %5 and %6 the word in
    //: red; they name the three kinds of circle.
    rtf += Paragraph(tr("Mouse over the highlight circles to see configuration or information popups for "
                        "%1setup%2, %3features%4, and %5calibration%6. Click a highlight circle to make its popup "
                        "remain on-screen. You can have all or as many of these popups onscreen at the same time "
                        "as you desire."),
                     {Yellow, EndGroup, Blue, EndGroup, Red, EndGroup});
    if (multiPort)
        //: Help text for cards with several ports. %1 and %2 enclose the word shown large and bold.
        rtf += Paragraph(tr("%1Note:%2 Make sure to set the jumpers for each option group — the configuration "
                            "options for each port are handled identically; this program only shows the setup "
                            "once, but you need to perform this setup for each group of options on your device."),
                         {R"({\fs32\b )", EndGroup});
    if (listsCards)
        //: Help text. %1 is the name of the card family; the quoted text is the File menu's entry that lists the
        //: installed cards, and must match its translation.
        rtf += Paragraph(tr("To see a list of %1 cards installed, click \"Display %1 Cards Installed\" under the "
                            "File menu."),
                         {RtfText(cardName)});
    rtf += "}";
    return rtf;
}
