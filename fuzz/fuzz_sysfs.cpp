// The substitute driver library reads the PCI device files that Linux lists.
// Here it reads a tree written from the fuzz input: up to four devices, each
// with "vendor", "device" and "resource" files of any content.  The library
// must not crash, must count no more cards than there are devices, must keep
// its outputs untouched whenever it fails, and the card description must only
// name a card the library reported.
//
// The input is the files' contents in that order, device after device,
// separated by the byte 0xFF.  A content of the single byte 0xFE leaves the
// file out; 0xFD makes a folder of that name instead.

#include "TELLUX/substitute/TELLUX.h"
#include "app/CardDescription.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int MaxDevices = 4;
const char *const FileNames[] = {"vendor", "device", "resource"};
constexpr std::uint8_t Separator = 0xFF;
constexpr std::uint8_t Absent = 0xFE;
constexpr std::uint8_t Folder = 0xFD;
constexpr std::uint32_t Untouched = 0xDEADBEEF;

std::string Root;
std::vector<std::string> Created; // removed in reverse order after each input

void Fail(const char *problem, std::int32_t index)
{
    std::fprintf(stderr, "%s (card %d)\n", problem, int(index));
    std::abort();
}

void MakeFolder(const std::string &path)
{
    if (mkdir(path.c_str(), 0700) == 0)
        Created.push_back(path);
}

void WriteFile(const std::string &path, const std::uint8_t *data, std::size_t size)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    Created.push_back(path);
    if (write(fd, data, size) != ssize_t(size))
        Fail("cannot write the fuzzed tree", -1);
    close(fd);
}

void WriteTree(const std::uint8_t *data, std::size_t size)
{
    const std::uint8_t *end = data + size;
    for (int device = 0; device < MaxDevices && data < end; ++device) {
        // Written in the opposite order of their addresses: the library sorts.
        char name[32];
        std::snprintf(name, sizeof name, "0000:%02x:00.0", MaxDevices - device);
        const std::string devicePath = Root + '/' + name;
        MakeFolder(devicePath);
        for (const char *file : FileNames) {
            const auto *next = static_cast<const std::uint8_t *>(std::memchr(data, Separator, std::size_t(end - data)));
            const std::uint8_t *fieldEnd = next ? next : end;
            const std::size_t length = std::size_t(fieldEnd - data);
            const std::string path = devicePath + '/' + file;
            if (length == 1 && *data == Folder)
                MakeFolder(path);
            else if (!(length == 1 && *data == Absent))
                WriteFile(path, data, length);
            data = next ? next + 1 : end;
        }
    }
}

void RemoveTree()
{
    for (auto path = Created.rbegin(); path != Created.rend(); ++path)
        remove(path->c_str());
    Created.clear();
}

void CheckCard(std::int32_t index, bool listed)
{
    std::uint32_t id = Untouched;
    std::uint32_t base = Untouched;
    const bool found = QueryCardInfo(index, &id, &base, nullptr, nullptr) != 0;
    if (!listed && found)
        Fail("a card beyond the count was described", index);
    if (!found && (id != Untouched || base != Untouched))
        Fail("a failed QueryCardInfo wrote its outputs", index);
    if (found && id > 0xFFFF)
        Fail("a device identifier wider than 16 bits", index);
    if (QueryCardInfo(index, nullptr, &base, nullptr, nullptr) != 0
        || QueryCardInfo(index, &id, nullptr, nullptr, nullptr) != 0)
        Fail("QueryCardInfo succeeded with a null output", index);

    const QString description = CardDescription(index);
    if (!found && !description.isEmpty())
        Fail("a card the library did not report was described", index);
    if (found && description != FormatCardDescription(id, base))
        Fail("the description differs from the library's answer", index);

    for (std::int32_t bar = -1; bar <= 6; ++bar) {
        std::uint64_t address = Untouched;
        const bool used = QueryBARBase(index, bar, &address) != 0;
        if (used && (!listed || bar < 0 || bar > 5))
            Fail("QueryBARBase answered for no register", index);
        if (!used && address != Untouched)
            Fail("a failed QueryBARBase wrote its output", index);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const char *temp = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(temp) + "/rxline-fuzz-sysfs-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        Fail("cannot make the fuzzed tree's folder", -1);
    Root = pattern;
    setenv("TELLUX_SYSFS_PCI", Root.c_str(), 1);
    std::atexit([] {
        RemoveTree();
        rmdir(Root.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    WriteTree(data, size);
    const std::int32_t count = GetNumCards();
    if (count < 0 || count > MaxDevices)
        Fail("a count beyond the devices in the tree", count);
    for (std::int32_t index = -1; index <= count; ++index)
        CheckCard(index, index >= 0 && index < count);
    RemoveTree();
    return 0;
}
