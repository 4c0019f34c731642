/*
 * Reads and writes x86 I/O ports through /dev/port, either at an absolute port or at an offset
 * inside a card's I/O region. Every access opens /dev/port, moves the bytes at the file offset
 * equal to the port number, and closes it again; values travel low byte first. The card-relative
 * calls first find the card by its index in the PCI list's last scan, check that the access lies
 * wholly inside the card's I/O region, and then make the same absolute access. Each call returns 1
 * on success and 0 on any failure.
 */
#include "TELLUX/substitute/PciFiles.h"
#include "TELLUX/substitute/PciList.h"
#include "TELLUX/substitute/TELLUX.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

/* /dev/port covers the x86 port space, 0 to 0xFFFF. */
#define PORT_SPACE 0x10000u

/* One whole access or none: a short transfer is a failure. */
static int Transfer(uint64_t port, uint8_t *bytes, size_t width, int writing)
{
    /* Written as a subtraction so that port + width cannot overflow: port 0xFFFE with width 4
       leaves only 2 bytes of room and is refused. */
    if (port >= PORT_SPACE || width > PORT_SPACE - port)
        return 0;
    int fd = open("/dev/port", (writing ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        return 0;
    ssize_t done;
    /* A signal during the transfer restarts it; any other error, or a partial count, makes the
       result false. */
    do
        done = writing ? pwrite(fd, bytes, width, (off_t)port) : pread(fd, bytes, width, (off_t)port);
    while (done < 0 && errno == EINTR);
    close(fd);
    return done == (ssize_t)width;
}

static int In(uint64_t port, size_t width, uint32_t *value)
{
    uint8_t bytes[4];
    if (!Transfer(port, bytes, width, 0))
        return 0;
    uint32_t result = 0;
    /* Byte 0 is the lowest, so bytes 0x34, 0x12 read at width 2 give 0x1234. */
    for (size_t i = width; i-- > 0;)
        result = result << 8 | bytes[i];
    *value = result;
    return 1;
}

static int Out(uint64_t port, size_t width, uint32_t value)
{
    uint8_t bytes[4];
    /* Low byte first, matching In: width 2 with 0x1234 writes 0x34 and then 0x12. */
    for (size_t i = 0; i < width; ++i)
        bytes[i] = (uint8_t)(value >> 8 * i);
    return Transfer(port, bytes, width, 1);
}

static int In8(uint64_t port, uint8_t *value)
{
    uint32_t wide;
    /* A null destination fails before any port is touched. */
    if (value == NULL || !In(port, 1, &wide))
        return 0;
    *value = (uint8_t)wide;
    return 1;
}

static int In16(uint64_t port, uint16_t *value)
{
    uint32_t wide;
    if (value == NULL || !In(port, 2, &wide))
        return 0;
    *value = (uint16_t)wide;
    return 1;
}

static int In32(uint64_t port, uint32_t *value)
{
    return value != NULL && In(port, 4, value);
}

/* The port of offset in the card's I/O region, when the width bytes there lie
 * wholly inside the region. */
static int CardPort(int32_t cardIndex, uint32_t offset, size_t width, uint64_t *port)
{
    /* The index counts among the cards of the last scan; the device directory is opened and closed
       again on each call. */
    int fd = PciOpenCard(cardIndex);
    if (fd < 0)
        return 0;
    TPciRegion io;
    /* End is the region's last port and the sum is taken in 64 bits. For a region 0xE000 to
       0xE01F, offset 0x1E at width 4 ends at 0x21, past 0x1F, and is refused; offset 0x1C passes. */
    int ok = PciReadIoRegion(fd, &io) && (uint64_t)offset + width - 1 <= io.End - io.Start;
    close(fd);
    if (ok)
        *port = io.Start + offset;
    return ok;
}

int32_t InPortB(uint32_t port, uint8_t *value)
{
    return In8(port, value);
}

int32_t OutPortB(uint32_t port, uint8_t value)
{
    return Out(port, 1, value);
}

int32_t InPort(uint32_t port, uint16_t *value)
{
    return In16(port, value);
}

int32_t OutPort(uint32_t port, uint16_t value)
{
    return Out(port, 2, value);
}

int32_t InPortL(uint32_t port, uint32_t *value)
{
    return In32(port, value);
}

int32_t OutPortL(uint32_t port, uint32_t value)
{
    return Out(port, 4, value);
}

int32_t InPortDWord(uint32_t port, uint32_t *value)
{
    return InPortL(port, value);
}

int32_t OutPortDWord(uint32_t port, uint32_t value)
{
    return OutPortL(port, value);
}

int32_t RelInPortB(int32_t cardIndex, uint32_t offset, uint8_t *value)
{
    uint64_t port;
    /* The card's region is resolved before Value is checked for null. */
    return CardPort(cardIndex, offset, 1, &port) && In8(port, value);
}

int32_t RelOutPortB(int32_t cardIndex, uint32_t offset, uint8_t value)
{
    uint64_t port;
    return CardPort(cardIndex, offset, 1, &port) && Out(port, 1, value);
}

int32_t RelInPort(int32_t cardIndex, uint32_t offset, uint16_t *value)
{
    uint64_t port;
    return CardPort(cardIndex, offset, 2, &port) && In16(port, value);
}

int32_t RelOutPort(int32_t cardIndex, uint32_t offset, uint16_t value)
{
    uint64_t port;
    return CardPort(cardIndex, offset, 2, &port) && Out(port, 2, value);
}

int32_t RelInPortL(int32_t cardIndex, uint32_t offset, uint32_t *value)
{
    uint64_t port;
    return CardPort(cardIndex, offset, 4, &port) && In32(port, value);
}

int32_t RelOutPortL(int32_t cardIndex, uint32_t offset, uint32_t value)
{
    uint64_t port;
    return CardPort(cardIndex, offset, 4, &port) && Out(port, 4, value);
}

/* The DWord and L forms are the same 4-byte access. */
int32_t RelInPortDWord(int32_t cardIndex, uint32_t offset, uint32_t *value)
{
    return RelInPortL(cardIndex, offset, value);
}

int32_t RelOutPortDWord(int32_t cardIndex, uint32_t offset, uint32_t value)
{
    return RelOutPortL(cardIndex, offset, value);
}
