#pragma once
// A three-pin jumper drawing as a push button whose value names where the
// cap sits ("on TST", "on BEN", "open"); pressing it does what a click does.
// The AT-SPI bridge passes on no text value of a button; the description,
// which says where the cap goes, names the position too.

#include "SetupCtrls/access/JumperAccessible_p.h"

class TThreeJumper;

class TThreeJumperAccessible : public TJumperAccessible
{
public:
    explicit TThreeJumperAccessible(TThreeJumper *jumper);

    QString text(QAccessible::Text kind) const override;

protected:
    QString PlainName() const override;

private:
    QString Position() const;
};
