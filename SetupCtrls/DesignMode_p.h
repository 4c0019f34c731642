#pragma once
// Whether the components are being laid out in a form designer rather than
// running in a program.  Only the designer plugin switches it on, for the
// whole process: a designer shows every component as a layout is edited,
// never as a running program would.

class TDesignMode
{
public:
    static bool Active();
    static void SetActive(bool value);
};
