#include "TELLUX/substitute/PciFiles.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* The kernel's resource flags (IORESOURCE_*). */
#define REGION_IO 0x100u
#define REGION_MEM 0x200u
#define REGION_DISABLED 0x10000000u
#define REGION_UNSET 0x20000000u

#define BAR_COUNT 6
/* An identifier file holds "0xhhhh\n". */
#define ID_FILE_SIZE 16
/* A resource file holds a 57-byte line for each of at most 17 ranges (six
 * base address registers, the expansion ROM, six virtual-function and four
 * bridge windows), under 1 KiB. */
#define RESOURCE_FILE_SIZE 4096
#define MAX_REGIONS 32

typedef struct {
    TPciRegion Regions[MAX_REGIONS];
    int Count;
} TResources;

static int ReadAll(int fd, char *buffer, size_t size)
{
    size_t length = 0;
    while (length < size) {
        ssize_t got = read(fd, buffer + length, size - length);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return 0;
        if (got == 0) {
            buffer[length] = '\0';
            /* An embedded NUL would hide the rest of the file from the parser. */
            return strlen(buffer) == length;
        }
        length += (size_t)got;
    }
    return 0; /* no room left for the terminator: the file is too large */
}

/* Reads the whole of a small regular file as a string.  O_NONBLOCK and the
 * regular-file test keep a FIFO or device planted in the tree from hanging us. */
static int ReadSmallFile(int dirFd, const char *name, char *buffer, size_t size)
{
    int fd = openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return 0;
    struct stat info;
    int ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ReadAll(fd, buffer, size);
    close(fd);
    return ok;
}

static int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/* Reads "0x" and 1 to 16 hex digits, moving *Text past them. */
static int ParseHex(const char **text, uint64_t *value)
{
    const char *p = *text;
    if (p[0] != '0' || p[1] != 'x')
        return 0;
    p += 2;
    uint64_t result = 0;
    int digits = 0;
    for (int digit; (digit = HexDigit(*p)) >= 0; ++p) {
        if (++digits > 16)
            return 0;
        result = result << 4 | (uint64_t)digit;
    }
    if (digits == 0)
        return 0;
    *value = result;
    *text = p;
    return 1;
}

static int ParseChar(const char **text, char expected)
{
    if (**text != expected)
        return 0;
    ++*text;
    return 1;
}

/* The kernel ends every line; the last one may lack it in a hand-made tree. */
static int ParseLineEnd(const char **text)
{
    return **text == '\0' || ParseChar(text, '\n');
}

int PciReadId(int deviceFd, const char *file, uint32_t *id)
{
    char buffer[ID_FILE_SIZE];
    const char *p = buffer;
    uint64_t value;
    if (!ReadSmallFile(deviceFd, file, buffer, sizeof buffer) || !ParseHex(&p, &value) || !ParseLineEnd(&p)
        || *p != '\0' || value > 0xFFFF)
        return 0;
    *id = (uint32_t)value;
    return 1;
}

static int ParseRegion(const char **text, TPciRegion *region)
{
    return ParseHex(text, &region->Start) && ParseChar(text, ' ') && ParseHex(text, &region->End)
        && ParseChar(text, ' ') && ParseHex(text, &region->Flags) && ParseLineEnd(text);
}

/* Any line out of the kernel's format refuses the whole file: a half-read
 * list could shift the register numbers. */
static int ReadResources(int deviceFd, TResources *resources)
{
    char buffer[RESOURCE_FILE_SIZE];
    if (!ReadSmallFile(deviceFd, "resource", buffer, sizeof buffer))
        return 0;
    resources->Count = 0;
    for (const char *p = buffer; *p != '\0'; ++resources->Count)
        if (resources->Count == MAX_REGIONS || !ParseRegion(&p, &resources->Regions[resources->Count]))
            return 0;
    return 1;
}

/* An unset or disabled range has no address on the bus, whatever its line says. */
static int IsAssigned(const TPciRegion *region, uint64_t kind)
{
    return (region->Flags & kind) != 0 && (region->Flags & (REGION_DISABLED | REGION_UNSET)) == 0
        && region->End >= region->Start;
}

int PciReadIoRegion(int deviceFd, TPciRegion *region)
{
    TResources resources;
    if (!ReadResources(deviceFd, &resources))
        return 0;
    for (int i = 0; i < resources.Count; ++i)
        if (IsAssigned(&resources.Regions[i], REGION_IO)) {
            *region = resources.Regions[i];
            return 1;
        }
    return 0;
}

int PciReadBar(int deviceFd, int32_t bar, TPciRegion *region)
{
    TResources resources;
    if (bar < 0 || bar >= BAR_COUNT || !ReadResources(deviceFd, &resources) || bar >= resources.Count
        || !IsAssigned(&resources.Regions[bar], REGION_IO | REGION_MEM))
        return 0;
    *region = resources.Regions[bar];
    return 1;
}
