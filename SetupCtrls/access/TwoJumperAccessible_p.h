#pragma once
// A two-pin jumper drawing as a check box, checked while the jumper is
// installed, its value saying so; toggling it does what a click does.

#include "SetupCtrls/access/JumperAccessible_p.h"

class TTwoJumper;

class TTwoJumperAccessible : public TJumperAccessible
{
public:
    explicit TTwoJumperAccessible(TTwoJumper *jumper);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

protected:
    QString PlainName() const override;
};
