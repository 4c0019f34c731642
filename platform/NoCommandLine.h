#pragma once
// The arguments a program that reads no command line hands to QApplication:
// its own name alone, so that Qt takes none of its options (-stylesheet,
// -platform and the like) from what the user typed.  QApplication keeps
// references to both, so this must outlive it.

class TNoCommandLine
{
public:
    TNoCommandLine(int argc, char *argv[], const char *fallbackName);

    int &Count() { return FCount; }
    char **Arguments() { return FArguments; }

private:
    int FCount = 1;
    char *FArguments[2];
};
