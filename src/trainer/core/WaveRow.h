#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// A row of the lesson window's drawing: the samples of a recording as one
// sequence (the channels of a stereo file stay interleaved), scaled for
// drawing, with what is needed to play a stretch of it again.
struct WaveRow {
    std::vector<int16_t> samples; // after NormaliseRow: −48 … +48
    double peak = 0.0;            // largest absolute sample before scaling
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> original; // the samples as read, for playing a stretch

    bool empty() const { return samples.empty(); }
    // Milliseconds of sound at sample index `i` (of the interleaved row).
    double msAt(qint64 i) const;
    // Index of the sample at `ms`.
    qint64 indexAt(double ms) const;
};

// The longest row kept: the spectrogram's buffer.
inline constexpr qint64 MaxRowSamples = 1 << 20;

// Reads a wave file into a row (not yet scaled). 16-bit samples as they are;
// 8-bit samples are unsigned, centred on 128 (v − 128) × 256; 24-, 32-bit and
// float samples are brought to 16 bits. Rows keep at most MaxRowSamples samples.
// Nothing when the file is missing or not a wave file of 1 or 2 channels.
std::optional<WaveRow> ReadWaveRow(const QString& path);
std::optional<WaveRow> WaveRowFromBytes(const QByteArray& wav);

// Scales a row for drawing: the peak p (largest absolute sample) is kept and
// each sample s becomes (s × 64 × 3) ÷ (4 × p), integer division toward zero,
// so the row spans −48 … +48. A peak of 0 leaves the (silent, flat) row as it is.
void NormaliseRow(WaveRow& row);

// The waveform's columns: 800 at most, each the (maximum, minimum) of its
// g = (n − 1) ÷ 800 samples (both start at 0); the columns stop when the next
// would start at or after sample n − 1.
std::vector<std::pair<int, int>> WaveformColumns(const std::vector<int16_t>& samples);

// Samples per waveform column, g = (n − 1) ÷ 800 (at least 1 for the mapping
// of times to columns).
qint64 SamplesPerColumn(qint64 n);

// A WAVE file of the original samples from `fromMs` to `toMs` of the row.
QByteArray RowStretchWav(const WaveRow& row, double fromMs, double toMs);
