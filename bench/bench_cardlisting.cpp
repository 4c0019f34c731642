// The installed-cards listing against the number of the family's devices in a
// crafted PCI device folder: the driver library alone (GetNumCards, then
// QueryCardInfo for every card) and the whole listing the window makes.  The
// figure that matters is the cost per card: flat when the folder is read once
// per listing, growing with the count when it is read once per card.
// Usage: bench_cardlisting [COUNT...]   (default 10 1000 10000)

#include "SetupCtrls/PCIForm.h"
#include "TELLUX/DriverLibrary.h"
#include "TELLUX/substitute/TELLUX.h"
#include "app/CardDescription.h"
#include "tests/PCIFormTestAccess.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Count RX-LINE-77 cards named by PCI address, each with its own I/O range.
bool MakeTree(const QString &root, int count)
{
    for (int n = 0; n < count; ++n) {
        const QString name = QString::asprintf("%04x:%02x:%02x.%x", n / 65536, n / 256 % 256, n / 8 % 32, n % 8);
        const QString device = root + QLatin1Char('/') + name;
        const quint64 base = 0x1000 + 32ull * quint64(n);
        if (!QDir().mkpath(device) || !WriteFile(device + QStringLiteral("/vendor"), "0x1f3c\n")
            || !WriteFile(device + QStringLiteral("/device"), "0x0770\n")
            || !WriteFile(device + QStringLiteral("/resource"),
                          QString::asprintf("0x%016llx 0x%016llx 0x%016llx\n", base, base + 31, 0x40101ull).toLatin1()))
            return false;
    }
    return true;
}

double LibraryMs()
{
    QElapsedTimer timer;
    timer.start();
    const std::int32_t count = GetNumCards();
    std::uint32_t id = 0;
    std::uint32_t base = 0;
    for (std::int32_t index = 0; index < count; ++index)
        QueryCardInfo(index, &id, &base, nullptr, nullptr);
    return double(timer.nsecsElapsed()) / 1e6;
}

double ListingMs(TPCIForm &form)
{
    QElapsedTimer timer;
    timer.start();
    TELLUX::LoadDriverLibrary();
    const std::int32_t count = TELLUX::GetNumCards ? TELLUX::GetNumCards() : 0;
    TPCIFormTestAccess::FillListing(&form, count, [](std::int32_t index) { return CardDescription(index); });
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::max(1, std::atoi(argv[i])));
    if (counts.empty())
        counts = {10, 1000, 10000};

    QWidget owner;
    TPCIForm form(&owner, QStringLiteral("RX-LINE-77(Q)/55Q"));
    double firstPerCardUs = 0;
    std::printf("%-8s %14s %14s %16s %12s\n", "devices", "library ms", "listing ms", "listing us/card", "per card x");
    for (const int count : counts) {
        QTemporaryDir tree;
        if (!tree.isValid() || !MakeTree(tree.path(), count)) {
            std::fprintf(stderr, "cannot build a tree of %d devices\n", count);
            return 1;
        }
        qputenv("TELLUX_SYSFS_PCI", QFile::encodeName(tree.path()));
        // Once to bring the tree into the page cache, then the figures.
        LibraryMs();
        const double library = LibraryMs();
        const double listing = ListingMs(form);
        const double perCardUs = listing * 1000 / count;
        if (firstPerCardUs == 0)
            firstPerCardUs = perCardUs;
        std::printf("%-8d %14.1f %14.1f %16.2f %12.2f\n", count, library, listing, perCardUs,
                    perCardUs / firstPerCardUs);
    }
    return 0;
}
