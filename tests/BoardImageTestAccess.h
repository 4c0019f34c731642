#pragma once
// Reaches into a board image the way only tests and benchmarks may: the
// picture's placement, the AutoSize proposal and the paint without children.

#include "SetupCtrls/BoardImage.h"

class TBoardImageTestAccess
{
public:
    static bool CanAutoSize(const TBoardImage *board, int &newWidth, int &newHeight)
    {
        return board->CanAutoSize(newWidth, newHeight);
    }
    static QRect DestRect(const TBoardImage *board) { return board->DestRect(); }
    static void PaintContent(TBoardImage *board, QPainter &painter) { board->PaintContent(painter); }
};
