#pragma once

#include <QImage>

// The photograph of the RX-LINE-12A(Q) as its settings program shows it: the
// analogue input connector at the bracket, the input multiplexer, the
// converter with its calibration trimmers, the counter/timer and the input
// range jumper, each where the program's rings fall.
class TAnalogCardPhoto
{
public:
    static constexpr int Width = 600;
    static constexpr int Height = 418;

    QImage Render() const;
};
