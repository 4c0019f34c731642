#include "TELLUX/DriverLibrary.h"

#include <dlfcn.h>

#include <algorithm>
#include <iterator>

namespace TELLUX {
namespace {

bool Loaded = false;

// The dynamic linker has already bound QueryCardInfo, from the library it
// found through the program's run path.  We ask it which file that was and
// open only that object, already in memory (RTLD_NOLOAD): no name search
// happens, so nothing in the working directory or on a planted path can be
// loaded instead.
void *OpenBoundLibrary()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&::QueryCardInfo), &info) == 0 || info.dli_fname == nullptr)
        return nullptr;
    return dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
}

template <typename TEntryPoint>
bool Bind(void *library, const char *name, TEntryPoint &reference)
{
    reference = reinterpret_cast<TEntryPoint>(dlsym(library, name));
    return reference != nullptr;
}

} // namespace

void LoadDriverLibrary()
{
    if (Loaded)
        return;
    void *const Library = OpenBoundLibrary();
    if (Library == nullptr)
        return;
    // The elements of a braced list are evaluated in order, so this is also
    // the order of the look-ups.
    const bool found[] = {
#define TELLUX_ENTRY_POINT(Result, Name, Parameters) Bind(Library, #Name, Name),
#include "TELLUX/substitute/EntryPoints.def"
    };
    Loaded = std::all_of(std::begin(found), std::end(found), [](bool each) { return each; });
}

bool DriverLibraryLoaded()
{
    return Loaded;
}

} // namespace TELLUX
