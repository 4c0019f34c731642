/*
 * Implements the card count and the card queries over one card's PCI attribute files. Each query
 * opens the card's device directory, reads and checks what it needs, and closes it before writing
 * its outputs. It returns 1 on success, or 0 with the outputs untouched.
 */
#include "TELLUX/substitute/PciFiles.h"
#include "TELLUX/substitute/PciList.h"
#include "TELLUX/substitute/TELLUX.h"

#include <unistd.h>

int32_t GetNumCards(void)
{
    return PciCountCards();
}

/* The base address travels in 32 bits; a region above that is refused
 * rather than reported cut short. */
int32_t QueryCardInfo(int32_t cardIndex, uint32_t *deviceId, uint32_t *baseAddress, void *reserved1, void *reserved2)
{
    (void)reserved1;
    (void)reserved2;
    if (deviceId == NULL || baseAddress == NULL)
        return 0;
    int fd = PciOpenCard(cardIndex);
    if (fd < 0)
        return 0;
    uint32_t id;
    TPciRegion io;
    /* The && chain stops at the first failure; an I/O start of 0x100000000 fails only the last
       test. */
    int ok = PciReadId(fd, "device", &id) && PciReadIoRegion(fd, &io) && io.Start <= UINT32_MAX;
    close(fd);
    if (!ok)
        return 0;
    *deviceId = id;
    *baseAddress = (uint32_t)io.Start;
    return 1;
}

int32_t QueryBARBase(int32_t cardIndex, int32_t barIndex, uint64_t *baseAddress)
{
    if (baseAddress == NULL)
        return 0;
    int fd = PciOpenCard(cardIndex);
    if (fd < 0)
        return 0;
    TPciRegion bar;
    int ok = PciReadBar(fd, barIndex, &bar);
    close(fd);
    if (!ok)
        return 0;
    *baseAddress = bar.Start;
    return 1;
}
