#pragma once
// Puts a settings sheet on paper or into a file.  A file is written as a
// whole into a temporary file of the same folder, which takes the chosen
// name only once it is complete, so a failure never leaves half a sheet, or
// a damaged earlier one, under that name.

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageSize>
#include <QString>

class QByteArray;
class QIODevice;
class QPrinter;
class TSettingsSheet;

/// Puts a settings sheet on paper or into a file, never leaving half a sheet under the chosen name.
class TSheetFile
{
    Q_DECLARE_TR_FUNCTIONS(TSheetFile)

public:
    /// The kinds of file a sheet is saved as, told by the name's extension.
    enum TFormat { sfUnknown, sfPdf, sfPng };

    /// The format FileName's extension names, in any case: ".pdf" or ".png";
    /// sfUnknown for any other extension or none.
    static TFormat FormatOf(const QString &fileName);

    /// Saves Sheet as one page in FileName, in the format its extension
    /// names, at Resolution dots per inch.  Returns an empty string when the
    /// file is complete, else the reason it is not, as a sentence; an
    /// extension other than ".pdf" or ".png" is refused before anything is
    /// written.
    static QString Save(const TSettingsSheet &sheet, const QString &fileName);

    /// Paints Sheet on one page of Printer, as its settings stand.  Returns
    /// an empty string on success, else the reason, as a sentence.
    static QString Print(const TSettingsSheet &sheet, QPrinter &printer);

    /// Letter where the locale measures in inches the US way, A4 elsewhere.
    static QPageSize LocalePageSize();

    /// The margins of the sheet's page, in millimetres, where the printer allows.
    static QMarginsF Margins();

    /// Dots per inch of a saved sheet.
    static constexpr int Resolution = 300;

private:
    static bool WriteWhole(QIODevice &device, const QByteArray &bytes);
    static QString WritePdf(const TSettingsSheet &sheet, QIODevice &device);
    static QString WritePng(const TSettingsSheet &sheet, QIODevice &device);
};
