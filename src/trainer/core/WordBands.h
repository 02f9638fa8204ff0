#pragma once

#include "AttemptScore.h"
#include "Spectrogram.h"
#include "WaveRow.h"

#include <vector>

// A recognized word drawn as a band under its stretch of a row: columns
// [x0, x1) of the row's 800 columns, with the word, its rounded score and the
// stretch of the recording it covers.
struct WordBand {
    QString word;
    int score = 0;
    int x0 = 0;
    int x1 = 0;
    double startMs = 0.0;
    double endMs = 0.0;
};

enum class RowView { Waveform, Spectrogram };

// Bands for the scored words of a row, in the 800 columns of the drawing: in
// the waveform a column holds (n − 1) ÷ 800 samples; in the spectrogram the
// SpectrogramShownColumns(n) columns of 655 samples are stretched over the 800.
// Words outside the columns shown are left out; a word narrower than a column
// still gets one column.
std::vector<WordBand> WordBands(const std::vector<ScoredWord>& words, const WaveRow& row, RowView view);

// The band under column x, or −1.
int BandAt(const std::vector<WordBand>& bands, int x);

// A band's colour by score: red at 0, amber at 50, green at 100.
PaletteRgb BandColour(int score);
