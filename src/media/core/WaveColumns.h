#pragma once

#include "Failure.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <vector>

// One pair of extreme levels of a plot column, each level 0 … 255 (silence is
// about 128; level 0 is drawn at the top).
struct WaveLevels {
    int max = 0;
    int min = 0;
    bool operator==(const WaveLevels&) const = default;
};

// A wave file reduced for a picture `width` columns wide: the extremes of
// columns 1 … width − 1 (columns[0] is column 1) and the averaged curve, one
// pair per 15 columns (averages[0] is group 1).
struct WaveColumns {
    int width = 0;
    int channels = 0;
    int bits = 0;
    qint64 unitsPerColumn = 0; // k: the samples of one channel read for a column
    std::vector<WaveLevels> columns;
    std::vector<WaveLevels> averages;
};

// The most columns a picture can hold.
constexpr int MaxWaveColumns = 1000;
// Columns per point of the averaged curve.
constexpr int WaveAverageGroup = 15;

// Reduces a WAVE file (its bytes) to one pair of extreme levels per column.
// Accepts PCM with one or two channels and 8 or 16 bits per sample; the RIFF
// chunks are walked, so a file with extra chunks reads like a canonical one.
// Levels: an 8-bit sample is its byte; a 16-bit sample s is the level
// s + 32767 (−32768 gives 0), divided by 256 once the extremes are taken.
// Each column reads k samples of the first channel (k as the file's length
// gives, with no upper limit), stereo frames a channel apart, and the next
// column starts where it stopped; a file too short for one sample per column
// gives (0, 255) for 8 bits and (0, 128) for 16 bits in every column.
// A data chunk longer than the file is read as far as the file goes. A file
// that is not such a WAVE file, or a width outside 2 … 1000, is refused with
// the reason.
Expected<WaveColumns> ReduceWave(QByteArrayView wav, int width);
// The same for a file on disk (mapped, not copied).
Expected<WaveColumns> ReduceWaveFile(const QString& path, int width);

// The averaged curve of columns 1 … W − 1: for groups g = 1 … (W − 1) ÷ 15,
// the integer means of the maxima and of the minima of columns
// 15(g − 1) + 1 … 15g.
std::vector<WaveLevels> AverageWaveColumns(const std::vector<WaveLevels>& columns);
