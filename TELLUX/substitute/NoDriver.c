/* What needs the maker's kernel driver (interrupts, wait sessions, the
 * watchdog, the reboot) is not there: each entry point does nothing and says
 * so by returning 0. */
#include "TELLUX/substitute/TELLUX.h"

/* Returns 0 at once rather than blocking until an interrupt. */
int32_t WaitForIRQ(int32_t cardIndex)
{
    (void)cardIndex;
    return 0;
}

/* Likewise returns at once, leaving Buffer unwritten. */
int32_t COSWaitForIRQ(int32_t cardIndex, uint32_t size, void *buffer)
{
    (void)cardIndex;
    (void)size;
    (void)buffer;
    return 0;
}

int32_t WDGHandleIRQ(int32_t cardIndex)
{
    (void)cardIndex;
    return 0;
}

int32_t AbortRequest(int32_t cardIndex)
{
    (void)cardIndex;
    return 0;
}

int32_t CloseCard(int32_t cardIndex)
{
    (void)cardIndex;
    return 0;
}

/* The watchdog calls report failure without touching the card, so no timeout, reset duration or
   start takes effect. */
int32_t WDGInit(int32_t cardIndex)
{
    (void)cardIndex;
    return 0;
}

int32_t WDGSetTimeout(int32_t cardIndex, uint32_t milliseconds)
{
    (void)cardIndex;
    (void)milliseconds;
    return 0;
}

int32_t WDGSetResetDuration(int32_t cardIndex, uint32_t milliseconds)
{
    (void)cardIndex;
    (void)milliseconds;
    return 0;
}

int32_t WDGPet(int32_t cardIndex)
{
    (void)cardIndex;
    return 0;
}

/* *Celsius is left as the caller had it, so a caller must test for 0 before reading it. */
int32_t WDGReadTemp(int32_t cardIndex, double *celsius)
{
    (void)cardIndex;
    (void)celsius;
    return 0;
}

/* Likewise *Status is never written. */
int32_t WDGReadStatus(int32_t cardIndex, uint32_t *status)
{
    (void)cardIndex;
    (void)status;
    return 0;
}

int32_t WDGStart(int32_t cardIndex)
{
    (void)cardIndex;
    return 0;
}

int32_t WDGStop(int32_t cardIndex)
{
    (void)cardIndex;
    return 0;
}

/* Returns 0 without rebooting anything. */
int32_t EmergencyReboot(void)
{
    return 0;
}
