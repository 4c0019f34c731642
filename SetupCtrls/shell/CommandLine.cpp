#include "SetupCtrls/shell/CommandLine_p.h"

// The descriptions are read before any catalogue can be loaded, so --help is
// English; tr() still marks them for the translation template.
TCommandLine::TCommandLine(const TProgramInfo &program, const QStringList &arguments)
    : FHelp({QStringLiteral("h"), QStringLiteral("help")}, tr("Shows this help and ends."))
    , FVersion({QStringLiteral("v"), QStringLiteral("version")}, tr("Shows the program's name and version and ends."))
    , FPlatform(QStringLiteral("platform"),
                tr("Opens the windows on the named Qt platform (xcb, wayland, offscreen) instead of choosing one."),
                //: In --help, the value an option takes: the name of a Qt platform or style.
                tr("name"))
    , FDisplay(QStringLiteral("display"), tr("Opens the windows on the named X display instead of DISPLAY's."),
               //: In --help, the value -display takes: an X display, such as ":0".
               tr("display"))
    , FStyle(QStringLiteral("style"), tr("Draws the controls in the named Qt style (Fusion, Windows)."), tr("name"))
    , FReverse(QStringLiteral("reverse"), tr("Lays the windows out from right to left."))
    , FProgramPath(arguments.value(0, program.Name))
{
    Describe(program);
    // Without the program's own name the parser would take the first option
    // for it.
    QStringList withName = arguments;
    if (withName.isEmpty())
        withName << program.Name;
    Decide(program, FParser.parse(withName));
}

void TCommandLine::Describe(const TProgramInfo &program)
{
    FParser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    FParser.setApplicationDescription(TProgramInfo::Translated(program.Description));
    for (const QCommandLineOption &option : {FHelp, FVersion, FPlatform, FDisplay, FStyle, FReverse})
        FParser.addOption(option);
}

void TCommandLine::Decide(const TProgramInfo &program, bool parsed)
{
    if (!parsed) {
        FRequest = crFault;
        FText = FParser.errorText();
    } else if (!FParser.positionalArguments().isEmpty()) {
        FRequest = crFault;
        //: The program takes no file names or other arguments, only options.
        FText = tr("Unexpected argument '%1'.").arg(FParser.positionalArguments().constFirst());
    } else if (FParser.isSet(FHelp)) {
        FRequest = crHelp;
        FText = Usage(program);
    } else if (FParser.isSet(FVersion)) {
        FRequest = crVersion;
        FText = QStringLiteral("%1 %2\n").arg(program.Name, program.Version);
    }
    if (FRequest == crFault)
        //: %1 is the program's name; %2 says what is wrong with its command line.
        FText = tr("%1: %2 See '%1 --help'.").arg(program.Name, FText) + QLatin1Char('\n');
}

// The parser names the program only once an application object exists, which
// the command line must do without.
QString TCommandLine::Usage(const TProgramInfo &program) const
{
    const QString help = FParser.helpText();
    //: %1 is the program's name.
    return tr("Usage: %1 [options]").arg(program.Name) + help.mid(help.indexOf(QLatin1Char('\n')));
}

QStringList TCommandLine::QtArguments() const
{
    QStringList arguments{FProgramPath};
    for (const QCommandLineOption &option : {FPlatform, FDisplay, FStyle}) {
        if (FParser.isSet(option))
            arguments << QLatin1Char('-') + option.names().constFirst() << FParser.value(option);
    }
    if (FParser.isSet(FReverse))
        arguments << QStringLiteral("-reverse");
    return arguments;
}
