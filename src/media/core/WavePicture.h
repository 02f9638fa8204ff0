#pragma once

#include "WaveColumns.h"

#include <QImage>
#include <QPoint>

#include <vector>

// How a reduced wave file is laid out in its picture.
struct WavePlot {
    int columns = 600;  // W: columns 1 … W − 1 are drawn (Szer_Wykresu)
    int offset = 0;     // column i is drawn at x = offset + 1 + i (Szer_Belek)
    int yScale = 50;    // a level v is drawn at y = round(v × yScale ÷ 100)
    bool curve = false; // the averaged curve (Krzywa)
};

// The y of a level: v × yScale ÷ 100 rounded to the nearest integer, halves
// to even (level 127 at 50 % is 64).
int WaveLevelY(int level, int yScale);

// The waveform as one polyline: from (offset + 1, height ÷ 2), for each
// column a point at its maximum and one at its minimum.
std::vector<QPoint> WaveOutline(const WaveColumns& wave, const WavePlot& plot, int height);
// The averaged curve: from (offset + 1, height ÷ 2), for group g a point at
// x = offset + 1 + 15(g − 1), y of the group's mean minimum.
std::vector<QPoint> WaveCurve(const WaveColumns& wave, const WavePlot& plot, int height);

// Draws the picture over white: the silver grid (a line every 16 pixels from
// the top), then, when `wave` is given, the blue waveform, and with
// plot.curve the red averaged curve 2 pixels wide.
void DrawWavePicture(QImage& picture, const WaveColumns* wave, const WavePlot& plot);
