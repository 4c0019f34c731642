#include "SetupCtrls/SheetFile.h"

#include "SetupCtrls/SettingsSheet.h"
#include "SetupCtrls/sheet/SheetPainter_p.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <cmath>

namespace {

constexpr double MarginMm = 15;
constexpr double InchesPerMetre = 39.3700787;

QPageLayout SheetPageLayout()
{
    return QPageLayout(TSheetFile::LocalePageSize(), QPageLayout::Portrait, TSheetFile::Margins(),
                       QPageLayout::Millimeter);
}

} // namespace

TSheetFile::TFormat TSheetFile::FormatOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return sfPdf;
    if (suffix == QLatin1String("png"))
        return sfPng;
    return sfUnknown;
}

QPageSize TSheetFile::LocalePageSize()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QMarginsF TSheetFile::Margins()
{
    return QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm);
}

// The page is made in memory and then written in one piece: a write that
// stops short (a full disc, a file size limit) is then seen, where a writer
// streaming into the file would not notice and leave it cut off.
QString TSheetFile::Save(const TSettingsSheet &sheet, const QString &fileName)
{
    const TFormat format = FormatOf(fileName);
    if (format == sfUnknown)
        //: Why a settings sheet was not saved; shown below the line naming the file.
        return tr("The name must end in .pdf for a PDF document or .png for a PNG image.");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString failure = format == sfPdf ? WritePdf(sheet, buffer) : WritePng(sheet, buffer);
    if (!failure.isEmpty())
        return failure;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!WriteWhole(file, bytes)) {
        QString reason = file.error() != QFileDevice::NoError
                           ? file.errorString()
                           : tr("Only part of the sheet could be written; the disc may be full.");
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

// A short write is tried again for the rest, so that the system says why it
// stopped.
bool TSheetFile::WriteWhole(QIODevice &device, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 now = device.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0)
            return false;
        written += now;
    }
    return true;
}

QString TSheetFile::WritePdf(const TSettingsSheet &sheet, QIODevice &device)
{
    QPdfWriter writer(&device);
    writer.setResolution(Resolution);
    writer.setPageLayout(SheetPageLayout());
    writer.setCreator(sheet.Footer());
    writer.setTitle(sheet.Heading());
    QPainter painter;
    if (!painter.begin(&writer))
        return tr("The page could not be drawn.");
    const QRect area(QPoint(), writer.pageLayout().paintRectPixels(Resolution).size());
    TSheetPainter(sheet, Resolution).Paint(painter, area);
    painter.end();
    return QString();
}

QString TSheetFile::WritePng(const TSettingsSheet &sheet, QIODevice &device)
{
    const QPageLayout layout = SheetPageLayout();
    QImage page(layout.pageSize().sizePixels(Resolution), QImage::Format_RGB32);
    if (page.isNull())
        return tr("There is not enough memory for the page.");
    const int dotsPerMetre = int(std::lround(Resolution * InchesPerMetre));
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    page.fill(Qt::white);
    QPainter painter(&page);
    TSheetPainter(sheet, Resolution).Paint(painter, layout.paintRectPixels(Resolution));
    painter.end();
    QImageWriter writer(&device, "png");
    // A page is mostly white: zlib's level 2 makes it a fifth larger than its
    // default level does, in a third of the time a person waits for it.
    writer.setQuality(78);
    if (!writer.write(page))
        return writer.errorString();
    return QString();
}

QString TSheetFile::Print(const TSettingsSheet &sheet, QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return tr("The printer could not be started.");
    const int resolution = printer.resolution();
    TSheetPainter(sheet, resolution)
        .Paint(painter, QRect(QPoint(), printer.pageLayout().paintRectPixels(resolution).size()));
    painter.end();
    return QString();
}
