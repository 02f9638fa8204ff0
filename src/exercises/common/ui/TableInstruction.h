#pragma once

#include "SmoothText.h"
#include "TAALabel.h"

#include <QColor>
#include <QRect>

// The instruction of the table windows (word, sorting and grammar table):
// Georgia 20 px in the tables' pink, at `geometry`.
inline void StyleTableInstruction(TAALabel* instruction, const QRect& geometry)
{
    instruction->setGeometry(geometry);
    instruction->setLabelFont(PixelFont(QStringLiteral("Georgia"), 20));
    instruction->setFontColor(QColor(227, 27, 107));
}
