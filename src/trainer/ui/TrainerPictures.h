#pragma once

#include <QImage>
#include <QString>

// The pictures the trainer's windows keep with their layouts, drawn by the
// program: "imgBackgroundBig" (940 × 522) and "imgBackgroundSmall" (940 × 307)
// behind the drawing area, "imgWaveActive" and "imgWaveInactive" (804 × 132)
// framing a row, "imgStatGora", "imgStatSrodek", "imgStatDol" (280 wide) of
// the phrase popup, "naglUp1", "naglUp2", "naglUp3" of the grid's header and
// "imgRadioOn", "imgRadioOff", "imgCheckOn", "imgCheckOff" (16 × 16) of the
// view switches. An unknown name gives a null picture.
QImage TrainerPicture(const QString& name);
