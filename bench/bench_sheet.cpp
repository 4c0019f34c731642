// Building the settings sheet of the main window and saving it as a PDF,
// against the floor under it: the photograph alone printed into a PDF page
// with QPdfWriter.  The two alternate round by round in one run, so the load
// of the machine falls on both alike and the ratio is what counts.

#include "SetupCtrls/SettingsSheet.h"
#include "SetupCtrls/SetupSupporter.h"
#include "SetupCtrls/SheetFile.h"
#include "app/MainForm.h"
#include "platform/Application.h"
#include "platform/JpegImage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// The photograph, decoded beforehand as the sheet finds it, over the width
// of an A4 page's printable area.
void PrintPhotographAlone(const QImage &photograph, const QString &fileName)
{
    QFile file(fileName);
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setResolution(TSheetFile::Resolution);
    writer.setPageLayout(QPageLayout(TSheetFile::LocalePageSize(), QPageLayout::Portrait, TSheetFile::Margins(),
                                     QPageLayout::Millimeter));
    QPainter painter(&writer);
    const int width = writer.pageLayout().paintRectPixels(TSheetFile::Resolution).width();
    painter.drawImage(QRect(0, 0, width, width * photograph.height() / photograph.width()), photograph);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TMainForm form;
    TApplication::Instance()->SetOnIdle(nullptr);
    form.show();
    QCoreApplication::processEvents();
    form.SetSup->CreateSupportWindows();

    QFile source(QStringLiteral(":/card@2x.jpg"));
    source.open(QIODevice::ReadOnly);
    TJpegImage jpeg(source.readAll());
    const QImage photograph = jpeg.Bitmap();
    QTemporaryDir folder;
    const QString floorFile = folder.filePath(QStringLiteral("photograph.pdf"));
    const QString sheetFile = folder.filePath(QStringLiteral("sheet.pdf"));
    const QString pngFile = folder.filePath(QStringLiteral("sheet.png"));

    // The first sheet decodes the 2x photograph, once per run; it is left out.
    TSheetFile::Save(TSettingsSheet(&form, *form.SetSup), sheetFile);
    const int rounds = 31;
    std::vector<double> floorMs;
    std::vector<double> sheetMs;
    std::vector<double> pngMs;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        PrintPhotographAlone(photograph, floorFile);
        floorMs.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        TSheetFile::Save(TSettingsSheet(&form, *form.SetSup), sheetFile);
        sheetMs.push_back(timer.nsecsElapsed() / 1e6);
        if (i % 10 == 0) {
            timer.restart();
            TSheetFile::Save(TSettingsSheet(&form, *form.SetSup), pngFile);
            pngMs.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    const double floor = Median(floorMs);
    const double sheet = Median(sheetMs);
    std::printf("photograph alone to PDF %10.1f ms  %8lld bytes\n", floor, QFileInfo(floorFile).size());
    std::printf("settings sheet to PDF   %10.1f ms  %8lld bytes  ratio %.2f\n", sheet, QFileInfo(sheetFile).size(),
                sheet / floor);
    std::printf("settings sheet to PNG   %10.1f ms  %8lld bytes\n", Median(pngMs), QFileInfo(pngFile).size());
    return 0;
}
