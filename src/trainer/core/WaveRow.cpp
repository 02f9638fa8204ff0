/*
 * Turns a wave file into one interleaved 16-bit sample row, scales it for drawing and cuts
 * stretches back out as wave files. WaveRowFromBytes fills original and samples with the same
 * converted values. NormaliseRow then rescales only samples, so original stays playable through
 * RowStretchWav. WaveformColumns and SamplesPerColumn share the (n − 1) ÷ 800 grouping, and msAt
 * and indexAt convert between interleaved indices and milliseconds.
 */
#include "WaveRow.h"

#include "WavPcm.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

double WaveRow::msAt(qint64 i) const
{
    if (sampleRate <= 0 || channels <= 0)
        return 0.0;
    // Index i covers i ÷ channels frames; stereo index 4 at 16 000 Hz is 2 frames, or 0.125 ms.
    return double(i) / channels * 1000.0 / sampleRate;
}

qint64 WaveRow::indexAt(double ms) const
{
    if (sampleRate <= 0 || channels <= 0)
        return 0;
    // Flooring to a whole frame before multiplying by channels keeps the index on a frame's first
    // channel; 500 ms at 16 000 Hz mono is index 8000.
    return qint64(std::floor(ms * sampleRate / 1000.0)) * channels;
}

std::optional<WaveRow> WaveRowFromBytes(const QByteArray& wav)
{
    const auto pcm = WavPcm::parse(wav);
    if (!pcm || pcm->channels < 1 || pcm->channels > 2)
        return std::nullopt;
    WaveRow row;
    row.sampleRate = pcm->sampleRate;
    row.channels = pcm->channels;
    // Frames times channels gives the interleaved sample count, which is cut to MaxRowSamples.
    const qint64 count = std::min<qint64>(pcm->frameCount() * pcm->channels, MaxRowSamples);
    row.original.resize(size_t(count));
    const uchar* data = reinterpret_cast<const uchar*>(pcm->samples.constData());
    for (qint64 i = 0; i < count; ++i) {
        int16_t s = 0;
        switch (pcm->format) {
        case WavPcm::Format::UInt8:
            // Unsigned 8-bit samples: 0x80 becomes 0, 0xff becomes 127 × 256 and 0x00 becomes −128
            // × 256.
            s = int16_t((int(data[i]) - 128) * 256);
            break;
        case WavPcm::Format::Int16: {
            std::memcpy(&s, data + 2 * i, 2);
            break;
        }
        case WavPcm::Format::Int32: {
            int32_t v;
            std::memcpy(&v, data + 4 * i, 4);
            // Only the top 16 bits of a 32-bit sample are kept.
            s = int16_t(v >> 16);
            break;
        }
        case WavPcm::Format::Float: {
            float v;
            std::memcpy(&v, data + 4 * i, 4);
            // Float samples are scaled by 32767 and clamped, so values beyond ±1 stop at the
            // 16-bit limits.
            s = int16_t(std::clamp(std::lround(double(v) * 32767.0), -32768L, 32767L));
            break;
        }
        }
        row.original[size_t(i)] = s;
    }
    row.samples = row.original;
    return row;
}

std::optional<WaveRow> ReadWaveRow(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return WaveRowFromBytes(f.readAll());
}

void NormaliseRow(WaveRow& row)
{
    int peak = 0;
    for (int16_t s : row.samples)
        peak = std::max(peak, std::abs(int(s)));
    row.peak = peak;
    if (peak == 0)
        return;
    for (int16_t& s : row.samples)
        s = int16_t((int64_t(s) * 64 * 3) / (4 * int64_t(peak)));
}

qint64 SamplesPerColumn(qint64 n)
{
    // The result is at least 1 so that WordBands can divide by it, even for rows of fewer than 801
    // samples.
    return std::max<qint64>(1, (n - 1) / 800);
}

std::vector<std::pair<int, int>> WaveformColumns(const std::vector<int16_t>& samples)
{
    std::vector<std::pair<int, int>> columns;
    const qint64 n = qint64(samples.size());
    // With 1601 samples g = 2, and column c covers samples 2c and 2c + 1; with fewer than 801
    // samples g = 0, and the 800 columns are all (0, 0).
    const qint64 g = (n - 1) / 800;
    for (qint64 c = 0; c < 800; ++c) {
        const qint64 start = c * g;
        // The loop also ends at once for 0 or 1 sample, so such rows draw no column.
        if (start >= n - 1)
            break;
        int hi = 0, lo = 0;
        for (qint64 i = start; i < start + g && i < n; ++i) {
            hi = std::max(hi, int(samples[size_t(i)]));
            lo = std::min(lo, int(samples[size_t(i)]));
        }
        columns.emplace_back(hi, lo);
    }
    return columns;
}

QByteArray RowStretchWav(const WaveRow& row, double fromMs, double toMs)
{
    if (row.original.empty() || row.sampleRate <= 0 || row.channels <= 0)
        return {};
    const qint64 n = qint64(row.original.size());
    // Reversed times are swapped and both ends are clamped to the original samples, so to is never
    // before from.
    const qint64 from = std::clamp<qint64>(row.indexAt(std::min(fromMs, toMs)), 0, n);
    const qint64 to = std::clamp<qint64>(row.indexAt(std::max(fromMs, toMs)), from, n);
    WavPcm pcm;
    pcm.sampleRate = row.sampleRate;
    pcm.channels = row.channels;
    pcm.format = WavPcm::Format::Int16;
    // Each 16-bit sample takes two bytes; 500–1000 ms at 16 000 Hz mono copies samples 8000 up to
    // 16 000.
    pcm.samples = QByteArray(reinterpret_cast<const char*>(row.original.data() + from), int((to - from) * 2));
    return pcm.toWav();
}
