/*
 * Qt Test suite for the driver library's loader and for its card queries against a fake PCI device
 * tree. Qt Test runs slots in declaration order, so the first test sees the library unloaded: it
 * checks that the loader binds the copy in the program directory and, once bound, leaves the
 * function references alone. entryPoints then matches each bound reference to the global function
 * of the same name. The other tests build a FakeSysfs tree that the queries read. They check how
 * GetNumCards counts cards, how QueryCardInfo and QueryBARBase parse resource files, that port
 * calls fail without /dev/port, and that no file descriptor stays open.
 */
#include "TELLUX/DriverLibrary.h"
#include "tests/FakeSysfs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtTest>

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdint>

namespace {

// Turns a function pointer into an integer so that references and exported functions can be stored
// and compared as quintptr data columns.
template <typename TFunction>
quintptr Address(TFunction function)
{
    return reinterpret_cast<quintptr>(function);
}

// Asks the dynamic linker which shared object holds the function's code. Returns that object's
// canonical path, so symlinks and relative paths compare equal, or an empty string when dladdr
// finds no object or no file name.
template <typename TFunction>
QString LibraryFileOf(TFunction function)
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(function), &info) == 0 || info.dli_fname == nullptr)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
}

// Builds a device name from a slot number as two lower-case hex digits, e.g. slot 10 gives
// 0000:00:0a.0.
QString DeviceName(int slot)
{
    return QStringLiteral("0000:00:%1.0").arg(slot, 2, 16, QLatin1Char('0'));
}

// Counts the process's open descriptors by listing /proc/self/fd; QDir::System is needed so links
// to sockets, pipes and devices are listed too. The listing's own descriptor is open while it is
// read, so every call counts it alike.
int OpenDescriptors()
{
    return int(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

} // namespace

// Slots run in declaration order, so the loader test must stay first to see the library unloaded.
class TestDriverLibrary : public QObject
{
    Q_OBJECT

private slots:
    void loaderBindsFromProgramDirectoryOnce();
    void entryPoints_data();
    void entryPoints();

    void count_data();
    void count();
    void oddEntriesAreSkipped();
    void missingDeviceList_data();
    void missingDeviceList();
    void entryBound();

    void cardsInAddressOrder();
    void queriesAnswerFromTheLastCount();
    void queryCardInfo_data();
    void queryCardInfo();
    void queryCardInfoRefuses_data();
    void queryCardInfoRefuses();
    void queryBarBase_data();
    void queryBarBase();

    void portsFailWithoutDevPort();
    void noDescriptorLeaks();
};

void TestDriverLibrary::loaderBindsFromProgramDirectoryOnce()
{
    // Nothing has loaded the library yet, so GetNumCards is still a null reference.
    QVERIFY(!TELLUX::DriverLibraryLoaded());
    QVERIFY(TELLUX::GetNumCards == nullptr);

    // A copy planted in the working directory must not be the one loaded.
    const QString programLibrary = QCoreApplication::applicationDirPath() + QStringLiteral("/libTELLUX.so");
    QTemporaryDir planted;
    QVERIFY(QFile::copy(programLibrary, planted.filePath(QStringLiteral("libTELLUX.so"))));
    const QString previous = QDir::currentPath();
    // The previous directory is restored before any check, so a failing check can't leave the
    // process in the temporary directory.
    QVERIFY(QDir::setCurrent(planted.path()));
    TELLUX::LoadDriverLibrary();
    QVERIFY(QDir::setCurrent(previous));

    QVERIFY(TELLUX::DriverLibraryLoaded());
    // The file that holds any bound function tells which copy was loaded; canonical paths rule out
    // the planted copy.
    QCOMPARE(LibraryFileOf(TELLUX::RelOutPortDWord), QFileInfo(programLibrary).canonicalFilePath());

    // Once loaded, the loader leaves the references alone.
    const auto real = TELLUX::GetNumCards;
    // The fake returns 7. If the second load rebound the reference, the call would give the real
    // count instead.
    TELLUX::GetNumCards = []() -> std::int32_t { return 7; };
    TELLUX::LoadDriverLibrary();
    const std::int32_t faked = TELLUX::GetNumCards();
    // The real reference goes back before the comparison, so a failing QCOMPARE can't leave the
    // fake in place for later tests.
    TELLUX::GetNumCards = real;
    QCOMPARE(faked, 7);
    QVERIFY(TELLUX::DriverLibraryLoaded());
}

void TestDriverLibrary::entryPoints_data()
{
    // Loads here too because this data function may run without the loader test; a second load
    // leaves the references as they are.
    TELLUX::LoadDriverLibrary();
    QTest::addColumn<quintptr>("reference");
    QTest::addColumn<quintptr>("exported");
// Each row, titled by the name, pairs TELLUX's bound reference with the address of the global
// function of that name.
#define ENTRY(Name) QTest::newRow(#Name) << Address(TELLUX::Name) << Address(&::Name)
    ENTRY(GetNumCards);
    ENTRY(QueryCardInfo);
    ENTRY(QueryBARBase);
    ENTRY(WaitForIRQ);
    ENTRY(COSWaitForIRQ);
    ENTRY(WDGHandleIRQ);
    ENTRY(AbortRequest);
    ENTRY(CloseCard);
    ENTRY(WDGInit);
    ENTRY(WDGSetTimeout);
    ENTRY(WDGSetResetDuration);
    ENTRY(WDGPet);
    ENTRY(WDGReadTemp);
    ENTRY(WDGReadStatus);
    ENTRY(WDGStart);
    ENTRY(WDGStop);
    ENTRY(EmergencyReboot);
    ENTRY(InPortB);
    ENTRY(OutPortB);
    ENTRY(InPort);
    ENTRY(OutPort);
    ENTRY(InPortL);
    ENTRY(OutPortL);
    ENTRY(InPortDWord);
    ENTRY(OutPortDWord);
    ENTRY(RelInPortB);
    ENTRY(RelOutPortB);
    ENTRY(RelInPort);
    ENTRY(RelOutPort);
    ENTRY(RelInPortL);
    ENTRY(RelOutPortL);
    ENTRY(RelInPortDWord);
    ENTRY(RelOutPortDWord);
#undef ENTRY
}

void TestDriverLibrary::entryPoints()
{
    QFETCH(quintptr, reference);
    QFETCH(quintptr, exported);
    // A null reference means the loader bound nothing for this name. Equal addresses mean the
    // reference is the same function the program calls directly.
    QVERIFY(reference != 0);
    QCOMPARE(reference, exported);
}

// One device per entry; a null entry is a device without a vendor file.
void TestDriverLibrary::count_data()
{
    QTest::addColumn<QByteArrayList>("vendors");
    QTest::addColumn<int>("expected");

    QTest::newRow("empty list") << QByteArrayList{} << 0;
    QTest::newRow("other vendors only") << QByteArrayList{"0x8086\n", "0x1af4\n"} << 0;
    // Only the three 0x1f3c entries count; 0x8086 and 0x1af4 are passed over.
    QTest::newRow("family among others") << QByteArrayList{"0x8086\n", "0x1f3c\n", "0x1af4\n", "0x1f3c\n", "0x1f3c\n"}
                                         << 3;
    QTest::newRow("no line end") << QByteArrayList{"0x1f3c"} << 1;
    QTest::newRow("upper-case digits") << QByteArrayList{"0x1F3C\n"} << 1;
    QTest::newRow("vendor file missing") << QByteArrayList{QByteArray(), "0x1f3c\n"} << 1;
    QTest::newRow("vendor file empty") << QByteArrayList{""} << 0;
    // These rows show that a device counts only when its vendor file holds 0x, hex digits of
    // either case and at most one line end. Each row breaks one part of that, and the device is
    // not counted.
    QTest::newRow("no 0x") << QByteArrayList{"1f3c\n"} << 0;
    QTest::newRow("no digits") << QByteArrayList{"0x\n"} << 0;
    QTest::newRow("trailing text") << QByteArrayList{"0x1f3c \n"} << 0;
    QTest::newRow("second line") << QByteArrayList{"0x1f3c\n0x1f3c\n"} << 0;
    QTest::newRow("embedded NUL") << QByteArrayList{QByteArray("0x1f3c\n\0x", 9)} << 0;
    // The valid 7-byte value followed by 64 line ends is larger than the reader accepts, so even a
    // correct value is refused.
    QTest::newRow("file too large") << QByteArrayList{"0x1f3c\n" + QByteArray(64, '\n')} << 0;
}

void TestDriverLibrary::count()
{
    QFETCH(QByteArrayList, vendors);
    QFETCH(int, expected);
    // Devices are named by list position: 0000:00:00.0, 0000:00:01.0 and so on.
    FakeSysfs tree;
    for (int i = 0; i < vendors.size(); ++i)
        tree.write(DeviceName(i), QStringLiteral("vendor"), vendors[i]);
    QCOMPARE(GetNumCards(), expected);
}

// Real device entries are symbolic links to directories; anything else that
// turns up must be passed over without blocking.
void TestDriverLibrary::oddEntriesAreSkipped()
{
    FakeSysfs tree;
    // Card 1 is an ordinary card. Card 2 is a symbolic link to a directory outside the tree, as
    // real entries are, so it must be followed and counted.
    tree.addCard(DeviceName(1), 0x0770, 0x300);
    QTemporaryDir elsewhere;
    QVERIFY(QDir(elsewhere.path()).mkpath(QStringLiteral("pci0000:00/0000:00:02.0")));
    const QString target = elsewhere.filePath(QStringLiteral("pci0000:00/0000:00:02.0"));
    QFile vendor(target + QStringLiteral("/vendor"));
    QVERIFY(vendor.open(QIODevice::WriteOnly) && vendor.write("0x1f3c\n") == 7);
    vendor.close();
    QVERIFY(QFile::link(target, tree.path() + QLatin1Char('/') + DeviceName(2)));

    // Entry 3 is a plain file and entry 4 has a directory where the vendor file belongs. Entry 5's
    // vendor file is a FIFO; opening it for reading would block with no writer, so the reader must
    // pass it over.
    QFile plain(tree.path() + QLatin1Char('/') + DeviceName(3));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(tree.path()).mkpath(DeviceName(4) + QStringLiteral("/vendor")));
    QVERIFY(QDir(tree.path()).mkpath(DeviceName(5)));
    QCOMPARE(
        mkfifo(
            QFile::encodeName(tree.path() + QLatin1Char('/') + DeviceName(5) + QStringLiteral("/vendor")).constData(),
            0600),
        0);

    // Only cards 1 and 2 count.
    QCOMPARE(GetNumCards(), 2);
}

void TestDriverLibrary::missingDeviceList_data()
{
    QTest::addColumn<QString>("leaf");
    QTest::newRow("no such directory") << QStringLiteral("absent");
    QTest::newRow("plain file") << QStringLiteral("file");
}

void TestDriverLibrary::missingDeviceList()
{
    QFETCH(QString, leaf);
    FakeSysfs tree;
    tree.write(QStringLiteral("."), QStringLiteral("file"), "0x1f3c\n");
    qputenv("TELLUX_SYSFS_PCI", QFile::encodeName(tree.path() + QLatin1Char('/') + leaf));
    std::uint32_t id = 0;
    std::uint32_t base = 0;
    QCOMPARE(GetNumCards(), 0);
    QCOMPARE(QueryCardInfo(0, &id, &base, nullptr, nullptr), 0);
}

void TestDriverLibrary::entryBound()
{
    FakeSysfs tree;
    tree.addCard(QStringLiteral("0000:00:00.0"), 0x0770, 0x300);
    const QByteArray root = QFile::encodeName(tree.path()) + '/';
    // Adds an empty file named by a number straight into the tree; it is no device, but the reader
    // still has to go through it.
    auto addEntry = [&root](int number) {
        QFile entry(QString::fromLatin1(root + QByteArray::number(number)));
        return entry.open(QIODevice::WriteOnly);
    };
    // Files 1 to 65535 plus the card make 65536 entries, which are still read. The 65536th file
    // makes 65537 entries, and the whole listing is refused, so neither the count nor the query
    // finds the card.
    const int bound = 65536;
    for (int number = 1; number < bound; ++number)
        QVERIFY(addEntry(number));
    QCOMPARE(GetNumCards(), 1);

    QVERIFY(addEntry(bound));
    std::uint32_t id = 0;
    std::uint32_t base = 0;
    QCOMPARE(GetNumCards(), 0);
    QCOMPARE(QueryCardInfo(0, &id, &base, nullptr, nullptr), 0);
}

void TestDriverLibrary::cardsInAddressOrder()
{
    FakeSysfs tree;
    const QStringList sorted = {QStringLiteral("0000:00:1f.0"), QStringLiteral("0000:02:00.0"),
                                QStringLiteral("0000:09:00.0"), QStringLiteral("0000:0a:00.0"),
                                QStringLiteral("0000:0a:00.1"), QStringLiteral("0001:00:00.0")};
    // Cards are created in scrambled order. Each gets id 0x100 plus its sorted position and base
    // 0x1000 plus 0x100 times that position, e.g. 0000:0a:00.0 at position 3 gets id 0x103 and
    // base 0x1300.
    for (int i : {3, 5, 0, 4, 1, 2})
        tree.addCard(sorted[i], quint16(0x100 + i), 0x1000 + 0x100 * i);
    // A device with another vendor sits between the cards and must take no index.
    tree.write(QStringLiteral("0000:05:00.0"), QStringLiteral("vendor"), "0x8086\n");

    QCOMPARE(GetNumCards(), int(sorted.size()));
    // Index i must answer for the ith name in address order, domain first, so 0001:00:00.0 comes
    // last though it was added second.
    for (int i = 0; i < sorted.size(); ++i) {
        std::uint32_t id = 0;
        std::uint32_t base = 0;
        QVERIFY(QueryCardInfo(i, &id, &base, nullptr, nullptr) != 0);
        QCOMPARE(id, std::uint32_t(0x100 + i));
        QCOMPARE(base, std::uint32_t(0x1000 + 0x100 * i));
    }
}

// One reading of the device folder per count: a card added afterwards is not
// seen, and one removed fails its query, until the next count.
void TestDriverLibrary::queriesAnswerFromTheLastCount()
{
    FakeSysfs tree;
    tree.addCard(QStringLiteral("0000:02:00.0"), 0x0770, 0x300);
    tree.addCard(QStringLiteral("0000:03:00.0"), 0x0771, 0xe000);
    QCOMPARE(GetNumCards(), 2);
    // 0000:01:00.0 sorts ahead of both cards but arrives after the count, so index 0 still gives
    // 0x0770 and index 2 is out of range.
    tree.addCard(QStringLiteral("0000:01:00.0"), 0x0551, 0x200);
    std::uint32_t id = 0;
    std::uint32_t base = 0;
    QVERIFY(QueryCardInfo(0, &id, &base, nullptr, nullptr) != 0);
    QCOMPARE(id, 0x0770u);
    QCOMPARE(QueryCardInfo(2, &id, &base, nullptr, nullptr), 0);

    QCOMPARE(GetNumCards(), 3);
    QVERIFY(QueryCardInfo(0, &id, &base, nullptr, nullptr) != 0);
    QCOMPARE(id, 0x0551u);
    // After the second count, index 2 is 0000:03:00.0. Deleting its folder makes its query fail
    // even though the count has not changed.
    QVERIFY(QDir(tree.path() + QStringLiteral("/0000:03:00.0")).removeRecursively());
    QCOMPARE(QueryCardInfo(2, &id, &base, nullptr, nullptr), 0);
}

void TestDriverLibrary::queryCardInfo_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QByteArray>("resource");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<uint>("id");
    QTest::addColumn<uint>("base");

    // Each FakeSysfs::Region call gives one resource line from a start, an end and flags; the rows
    // join several lines into one file.
    const QByteArray id = FakeSysfs::Id(0x0770);
    const QByteArray unused = FakeSysfs::Region(0, 0, 0);
    const QByteArray memory = FakeSysfs::Region(0xfebf0000, 0xfebf0fff, FakeSysfs::MemoryRegion);
    const QByteArray io300 = FakeSysfs::Region(0x300, 0x31f, FakeSysfs::IoRegion);
    const QByteArray ioE000 = FakeSysfs::Region(0xe000, 0xe03f, FakeSysfs::IoRegion);
    const quint64 unset = 0x20000000;
    const quint64 disabled = 0x10000000;

    // These rows are reported: the first usable I/O region gives the base, whatever memory or
    // unused regions come before it.
    QTest::newRow("I/O region first") << id << io300 + memory + unused << true << 0x0770u << 0x300u;
    QTest::newRow("memory before I/O") << id << memory + unused + ioE000 << true << 0x0770u << 0xe000u;
    QTest::newRow("first of two I/O regions") << id << ioE000 + io300 << true << 0x0770u << 0xe000u;
    QTest::newRow("unset I/O region passed over")
        << id << FakeSysfs::Region(0, 0x1f, FakeSysfs::IoRegion | unset) + io300 << true << 0x0770u << 0x300u;
    QTest::newRow("last line without line end") << id << memory + io300.chopped(1) << true << 0x0770u << 0x300u;
    // An I/O start of 0xfffffff0 still fits the 32-bit base. The start 0x100000000 in a later row
    // does not, and is refused.
    QTest::newRow("I/O at the 32-bit limit")
        << id << FakeSysfs::Region(0xfffffff0, 0xffffffff, FakeSysfs::IoRegion) << true << 0x0770u << 0xfffffff0u;
    QTest::newRow("other device id") << FakeSysfs::Id(0x0551) << io300 << true << 0x0551u << 0x300u;

    // These rows are refused: no usable I/O region, a bad device id, or any malformed line in the
    // resource file, even when a valid I/O line follows it.
    QTest::newRow("memory only") << id << memory + unused << false << 0u << 0u;
    QTest::newRow("disabled I/O region only")
        << id << FakeSysfs::Region(0x300, 0x31f, FakeSysfs::IoRegion | disabled) << false << 0u << 0u;
    QTest::newRow("I/O region ending before it starts")
        << id << FakeSysfs::Region(0x31f, 0x300, FakeSysfs::IoRegion) << false << 0u << 0u;
    QTest::newRow("I/O above 32 bits") << id << FakeSysfs::Region(0x100000000, 0x10000001f, FakeSysfs::IoRegion)
                                       << false << 0u << 0u;
    QTest::newRow("no resource file") << id << QByteArray() << false << 0u << 0u;
    QTest::newRow("empty resource file") << id << QByteArray("") << false << 0u << 0u;
    QTest::newRow("blank line") << id << memory + '\n' + io300 << false << 0u << 0u;
    QTest::newRow("malformed line before I/O") << id << "garbage\n" + io300 << false << 0u << 0u;
    // mid(18) drops io300's start field, 0x and 16 digits. The 17-digit value put in its place
    // overflows 64 bits.
    QTest::newRow("start overflowing 64 bits") << id << "0x10000000000000300" + io300.mid(18) << false << 0u << 0u;
    QTest::newRow("two fields") << id << QByteArray("0x0000000000000300 0x000000000000031f\n") << false << 0u << 0u;
    QTest::newRow("four fields") << id << io300.chopped(1) + " 0x0\n" << false << 0u << 0u;
    QTest::newRow("tab separator") << id << QByteArray(io300).replace(' ', '\t') << false << 0u << 0u;
    // 32 unused lines after a valid first line make the file longer than the reader accepts, so
    // the card is refused.
    QTest::newRow("too many lines") << id << io300 + unused.repeated(32) << false << 0u << 0u;
    // A megabyte of text after a valid line must make the whole file be refused.
    QTest::newRow("huge file") << id << io300 + QByteArray(1 << 20, 'x') << false << 0u << 0u;
    QTest::newRow("no device file") << QByteArray() << io300 << false << 0u << 0u;
    QTest::newRow("device id wider than 16 bits") << QByteArray("0x10770\n") << io300 << false << 0u << 0u;
    QTest::newRow("device id malformed") << QByteArray("0770\n") << io300 << false << 0u << 0u;
}

void TestDriverLibrary::queryCardInfo()
{
    QFETCH(QByteArray, device);
    QFETCH(QByteArray, resource);
    QFETCH(bool, reported);
    FakeSysfs tree;
    const QString card = QStringLiteral("0000:01:00.0");
    tree.write(card, QStringLiteral("vendor"), "0x1f3c\n");
    tree.write(card, QStringLiteral("device"), device);
    tree.write(card, QStringLiteral("resource"), resource);

    // A card that cannot be reported is still installed: it counts.
    QCOMPARE(GetNumCards(), 1);
    // 0xdeadbeef marks untouched outputs: a refused query must leave both values as they were.
    std::uint32_t id = 0xdeadbeef;
    std::uint32_t base = 0xdeadbeef;
    QCOMPARE(QueryCardInfo(0, &id, &base, nullptr, nullptr) != 0, reported);
    if (reported) {
        QTEST(uint(id), "id");
        QTEST(uint(base), "base");
    } else {
        QCOMPARE(id, 0xdeadbeefu);
        QCOMPARE(base, 0xdeadbeefu);
    }
}

void TestDriverLibrary::queryCardInfoRefuses_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("nullId");
    QTest::addColumn<bool>("nullBase");
    QTest::addColumn<bool>("reported");

    // With two cards, 1 is the last valid index and gives the second card's 0x0771 and 0xe000.
    QTest::newRow("last card") << 1 << false << false << true;
    QTest::newRow("index past the last") << 2 << false << false << false;
    // Negative indices, indices past the last card and null output pointers are all refused, and
    // neither output is written.
    QTest::newRow("index -1") << -1 << false << false << false;
    QTest::newRow("lowest index") << INT32_MIN << false << false << false;
    QTest::newRow("highest index") << INT32_MAX << false << false << false;
    QTest::newRow("null device id") << 0 << true << false << false;
    QTest::newRow("null base address") << 0 << false << true << false;
}

void TestDriverLibrary::queryCardInfoRefuses()
{
    QFETCH(int, index);
    QFETCH(bool, nullId);
    QFETCH(bool, nullBase);
    QFETCH(bool, reported);
    FakeSysfs tree;
    tree.addCard(QStringLiteral("0000:01:00.0"), 0x0770, 0x300);
    tree.addCard(QStringLiteral("0000:02:00.0"), 0x0771, 0xe000);
    std::uint32_t id = 0xdeadbeef;
    std::uint32_t base = 0xdeadbeef;
    QCOMPARE(QueryCardInfo(index, nullId ? nullptr : &id, nullBase ? nullptr : &base, nullptr, nullptr) != 0, reported);
    QCOMPARE(id, reported ? 0x0771u : 0xdeadbeefu);
    QCOMPARE(base, reported ? 0xe000u : 0xdeadbeefu);
}

void TestDriverLibrary::queryBarBase_data()
{
    QTest::addColumn<int>("bar");
    QTest::addColumn<bool>("nullOut");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<quint64>("base");

    QTest::newRow("memory register") << 0 << false << true << quint64(0xfebf0000);
    QTest::newRow("I/O register") << 1 << false << true << quint64(0xe000);
    QTest::newRow("64-bit memory register") << 2 << false << true << quint64(0x38000000000);
    QTest::newRow("upper half of a 64-bit register") << 3 << false << false << quint64(0);
    QTest::newRow("expansion ROM is no register") << 6 << false << false << quint64(0);
    QTest::newRow("register -1") << -1 << false << false << quint64(0);
    QTest::newRow("null output") << 0 << true << false << quint64(0);
}

void TestDriverLibrary::queryBarBase()
{
    QFETCH(int, bar);
    QFETCH(bool, nullOut);
    QFETCH(bool, reported);
    QFETCH(quint64, base);
    FakeSysfs tree;
    const QString card = QStringLiteral("0000:01:00.0");
    const QByteArray unused = FakeSysfs::Region(0, 0, 0);
    tree.write(card, QStringLiteral("vendor"), "0x1f3c\n");
    tree.write(card, QStringLiteral("resource"),
               FakeSysfs::Region(0xfebf0000, 0xfebf0fff, FakeSysfs::MemoryRegion)
                   + FakeSysfs::Region(0xe000, 0xe03f, FakeSysfs::IoRegion)
                   + FakeSysfs::Region(0x38000000000, 0x38000003fff, 0x140204) + unused.repeated(3)
                   + FakeSysfs::Region(0xfeb80000, 0xfebbffff, 0x46200));
    std::uint64_t found = 0;
    // The card index is 0 in every row. found stays 0 on each refused row, and in the null-output
    // row it is not passed at all.
    QCOMPARE(QueryBARBase(0, bar, nullOut ? nullptr : &found) != 0, reported);
    QCOMPARE(quint64(found), base);
}

// Without /dev/port no port access can have happened, and none may claim it.
void TestDriverLibrary::portsFailWithoutDevPort()
{
    // Runs only where /dev/port is absent, so no real port is touched.
    if (QFileInfo::exists(QStringLiteral("/dev/port")))
        QSKIP("this machine has /dev/port; the tests touch no real port");
    FakeSysfs tree;
    tree.addCard(QStringLiteral("0000:01:00.0"), 0x0770, 0x300);
    std::uint8_t byte = 0xa5;
    std::uint16_t word = 0xa5a5;
    std::uint32_t doubleWord = 0xa5a5a5a5;
    // Each group of four calls is summed, so any one call that reports success makes the sum
    // non-zero. The 0xa5 patterns then show that no read wrote its output.
    QCOMPARE(InPortB(0x300, &byte) + InPort(0x300, &word) + InPortL(0x300, &doubleWord)
                 + InPortDWord(0x300, &doubleWord),
             0);
    QCOMPARE(OutPortB(0x300, 1) + OutPort(0x300, 1) + OutPortL(0x300, 1) + OutPortDWord(0x300, 1), 0);
    // The Rel calls address card 0 at offset 0; the card exists here, so only the missing
    // /dev/port can explain a refusal.
    QCOMPARE(RelInPortB(0, 0, &byte) + RelInPort(0, 0, &word) + RelInPortL(0, 0, &doubleWord)
                 + RelInPortDWord(0, 0, &doubleWord),
             0);
    QCOMPARE(RelOutPortB(0, 0, 1) + RelOutPort(0, 0, 1) + RelOutPortL(0, 0, 1) + RelOutPortDWord(0, 0, 1), 0);
    QCOMPARE(byte, std::uint8_t(0xa5));
    QCOMPARE(word, std::uint16_t(0xa5a5));
    QCOMPARE(doubleWord, 0xa5a5a5a5u);
}

void TestDriverLibrary::noDescriptorLeaks()
{
    FakeSysfs tree;
    tree.addCard(QStringLiteral("0000:01:00.0"), 0x0770, 0x300);
    // Card 2 has a malformed resource file and card 3 has none, so the loop goes down the failure
    // paths as well as the normal one.
    tree.write(QStringLiteral("0000:02:00.0"), QStringLiteral("vendor"), "0x1f3c\n");
    tree.write(QStringLiteral("0000:02:00.0"), QStringLiteral("resource"), "garbage\n");
    tree.write(QStringLiteral("0000:03:00.0"), QStringLiteral("vendor"), "0x1f3c\n");
    // Counted after the tree is built, so only descriptors left open by the calls below can change
    // the number.
    const int before = OpenDescriptors();
    std::uint32_t id = 0;
    std::uint32_t base = 0;
    std::uint64_t bar = 0;
    std::uint8_t byte = 0;
    // Indices -1 to 3 cover a negative index, the three cards and one index past them.
    for (int index = -1; index <= 3; ++index) {
        GetNumCards();
        QueryCardInfo(index, &id, &base, nullptr, nullptr);
        QueryBARBase(index, 0, &bar);
        // Just past the card's 32 ports: refused before any port is touched.
        RelInPortB(index, 0x20, &byte);
        RelOutPortB(index, 0x20, 0);
    }
    QCOMPARE(OpenDescriptors(), before);
}

// A QCoreApplication is enough: it provides applicationDirPath for the loader test.
QTEST_GUILESS_MAIN(TestDriverLibrary)
#include "tst_driverlibrary.moc"
