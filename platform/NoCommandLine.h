#pragma once
// The arguments a program that reads no command line hands to QApplication:
// its own name alone, so that Qt takes none of its options (-stylesheet,
// -platform and the like) from what the user typed.  QApplication keeps
// references to both, so this must outlive it.

/// The arguments of a program that reads no command line: its name alone.
class TNoCommandLine
{
public:
    /// Keeps argv[0], or FallbackName when argc is 0 or argv[0] is missing;
    /// every other argument is dropped.
    TNoCommandLine(int argc, char *argv[], const char *fallbackName);

    /// The argument count to hand to QApplication: always 1.
    int &Count() { return FCount; }
    /// The argument vector to hand to QApplication: the name and a null.
    char **Arguments() { return FArguments; }

private:
    int FCount = 1;
    char *FArguments[2];
};
