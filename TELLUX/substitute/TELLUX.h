#pragma once
/* The driver library's C interface, declared from its table of entry
 * points. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TELLUX_API __attribute__((visibility("default")))

#define TELLUX_ENTRY_POINT(Result, Name, Parameters) TELLUX_API Result Name Parameters;
#include "TELLUX/substitute/EntryPoints.def"

#ifdef __cplusplus
}
#endif
