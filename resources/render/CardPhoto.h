#pragma once

#include <QImage>

// The photograph of the card's component side as the setup program shows it:
// bracket at the left, edge connector at the bottom, and the three option
// jumpers exactly where the program's highlight rings fall.  The scene is laid
// out in the pixels of the 600 x 418 photograph; at a larger scale the same
// scene is rendered with that many times the detail.
class TCardPhoto
{
public:
    static constexpr int Width = 600;
    static constexpr int Height = 418;

    explicit TCardPhoto(int scale = 1);

    QImage Render() const;

private:
    int FScale;
};
