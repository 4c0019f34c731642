#pragma once

#include "TELLUX/substitute/TELLUX.h"

// The driver library's entry points, looked up by name at run time by
// LoadDriverLibrary.  Each reference has the type of the library's own
// declaration and stays null until the loader has found its entry point.
//
// QueryCardInfo is also bound when the program is loaded: card descriptions
// call ::QueryCardInfo directly.  The card listing calls GetNumCards through
// TELLUX::GetNumCards only, after LoadDriverLibrary.  A null TELLUX::GetNumCards
// means the entry point is not available: the listing must not call it then,
// and lists no cards.
//
// The references are plain pointers so that a test can put a fake in one.  Run
// LoadDriverLibrary before doing so: once the library is loaded the loader
// returns at once, leaving the fake in place.
namespace TELLUX {

// Name is an identifier here, where parentheses cannot go.
#define TELLUX_ENTRY_POINT(Result, Name, Parameters)                                                                   \
    inline decltype(&::Name) Name = nullptr; // NOLINT(bugprone-macro-parentheses)
#include "TELLUX/substitute/EntryPoints.def"

// Loads the driver library, unless it is loaded already, and looks up all
// the entry points above.  The library is never unloaded.  On failure the
// references of the entry points not found stay null.
void LoadDriverLibrary();
// True once the loader has found all the entry points.
bool DriverLibraryLoaded();

} // namespace TELLUX
