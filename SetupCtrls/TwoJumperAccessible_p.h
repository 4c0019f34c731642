#pragma once
// A two-pin jumper drawing as a check box, checked while the jumper is
// installed; toggling it does what a click does.

#include "SetupCtrls/JumperAccessible_p.h"

class TTwoJumper;

class TTwoJumperAccessible : public TJumperAccessible
{
public:
    explicit TTwoJumperAccessible(TTwoJumper *jumper);

    QAccessible::State state() const override;

protected:
    QString PlainName() const override;
};
