#include "SetupCtrls/AboutBox.h"

TAboutBox::TAboutBox(const TProgramInfo &program, QWidget *parent)
    : QMessageBox(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    // The help and support windows stay on top of all others; so does the
    // box, or it would open behind the help window that stands where it does.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    //: Title of the About box; %1 is the program's name, such as "RX-LINE Setup".
    const QString title = tr("About %1").arg(TProgramInfo::Translated(program.DisplayName));
    setWindowTitle(title);
    setAccessibleName(title);
    setIconPixmap(windowIcon().pixmap(64, 64));
    setTextFormat(Qt::RichText);
    setText(Describe(program));
    setStandardButtons(QMessageBox::Close);
    setEscapeButton(QMessageBox::Close);
}

// Rich text for the name's heading; every text of the program is escaped.
QString TAboutBox::Describe(const TProgramInfo &program)
{
    const auto paragraph = [](const QString &text) {
        return QStringLiteral("<p>%1</p>").arg(TProgramInfo::Translated(text).toHtmlEscaped());
    };
    //: %1 is the program's version, such as "1.0.0".
    return QStringLiteral("<h3>%1</h3>").arg(TProgramInfo::Translated(program.DisplayName).toHtmlEscaped())
         + QStringLiteral("<p>%1</p>").arg(tr("Version %1").arg(program.Version).toHtmlEscaped())
         + paragraph(program.Description) + paragraph(program.Copyright) + paragraph(program.Licence);
}
