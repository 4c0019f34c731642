#include "platform/NoCommandLine.h"

TNoCommandLine::TNoCommandLine(int argc, char *argv[], const char *fallbackName)
    // Qt never writes through the name; it only reads it.
    : FArguments{argc > 0 && argv[0] ? argv[0] : const_cast<char *>(fallbackName), nullptr}
{ }
