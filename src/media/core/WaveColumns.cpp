#include "WaveColumns.h"

#include "WavPcm.h"

#include <QFile>
#include <QtEndian>

namespace {

Failure refused(const QString& why, const QString& path = {})
{
    return Failure::error(path.isEmpty() ? why : QStringLiteral("%1 (%2)").arg(why, path), path);
}

// The reduction over the samples of the first channel: `step` units from one
// sample to the next, `k` samples per column.
template <typename LevelOf>
void reduce(WaveColumns& out, qint64 units, int step, int initialMin, int divisor, LevelOf levelOf)
{
    const qint64 k = out.unitsPerColumn;
    qint64 at = 0;
    out.columns.reserve(out.width - 1);
    for (int i = 1; i < out.width; ++i) {
        int mx = 0;
        int mn = initialMin;
        for (qint64 j = 0; j < k && at < units; ++j, at += step) {
            const int v = levelOf(at);
            mx = std::max(mx, v);
            mn = std::min(mn, v);
        }
        out.columns.push_back({mx / divisor, mn / divisor});
    }
}

} // namespace

Expected<WaveColumns> ReduceWave(QByteArrayView wav, int width)
{
    if (width < 2 || width > MaxWaveColumns)
        return refused(QStringLiteral("Szerokość wykresu musi wynosić od 2 do %1 kolumn.").arg(MaxWaveColumns));
    const std::optional<WavPcm> pcm = WavPcm::parse(wav);
    if (!pcm)
        return refused(QStringLiteral("To nie jest plik WAVE z próbkami PCM."));
    if (pcm->channels != 1 && pcm->channels != 2)
        return refused(QStringLiteral("Nieobsługiwana liczba kanałów: %1 (tylko 1 albo 2).").arg(pcm->channels));
    if (pcm->format != WavPcm::Format::UInt8 && pcm->format != WavPcm::Format::Int16)
        return refused(QStringLiteral("Nieobsługiwana rozdzielczość próbek: %1 bitów (tylko 8 albo 16).")
                           .arg(pcm->bytesPerSample() * 8));

    WaveColumns out;
    out.width = width;
    out.channels = pcm->channels;
    const bool wide = pcm->format == WavPcm::Format::Int16;
    out.bits = wide ? 16 : 8;
    // A unit is one sample of one channel; a frame is `channels` units. The
    // block alignment is the frame's size, whatever the header says (a
    // header may hold 0 there).
    const qint64 units = pcm->samples.size() / (wide ? 2 : 1);
    const int step = pcm->channels;
    const qint64 align = qint64(pcm->channels) * (wide ? 2 : 1);
    // Samples of the first channel per column, about the frames divided among
    // the columns (rounded down to a multiple of 2 or 4 as the picture has
    // always been drawn); each is `step` units after the one before, so that
    // the columns cover the whole file.
    const int multiple = (wide ? 2 : 1) * step;
    out.unitsPerColumn = multiple * (units / (qint64(step) * align * width));

    const auto* bytes = reinterpret_cast<const uchar*>(pcm->samples.constData());
    if (wide)
        reduce(out, units, step, 32768, 256, [bytes](qint64 at) {
            const int s = qFromLittleEndian<qint16>(bytes + 2 * at);
            return std::max(0, s + 32767);
        });
    else
        reduce(out, units, step, 255, 1, [bytes](qint64 at) { return int(bytes[at]); });
    out.averages = AverageWaveColumns(out.columns);
    return out;
}

Expected<WaveColumns> ReduceWaveFile(const QString& path, int width)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("Nie można otworzyć pliku dźwiękowego."), path);
    const qint64 size = f.size();
    if (size < 44)
        return refused(QStringLiteral("Plik dźwiękowy jest za krótki."), path);
    uchar* mapped = f.map(0, size);
    QByteArray read;
    QByteArrayView view;
    if (mapped) {
        view = QByteArrayView(mapped, size);
    } else {
        read = f.readAll();
        view = read;
    }
    Expected<WaveColumns> result = ReduceWave(view, width);
    if (mapped)
        f.unmap(mapped);
    if (!result)
        return refused(result.failure().text, path);
    return result;
}

std::vector<WaveLevels> AverageWaveColumns(const std::vector<WaveLevels>& columns)
{
    std::vector<WaveLevels> averages;
    const size_t groups = columns.size() / WaveAverageGroup;
    averages.reserve(groups);
    for (size_t g = 0; g < groups; ++g) {
        int sumMax = 0, sumMin = 0;
        for (size_t c = g * WaveAverageGroup; c < (g + 1) * WaveAverageGroup; ++c) {
            sumMax += columns[c].max;
            sumMin += columns[c].min;
        }
        averages.push_back({sumMax / WaveAverageGroup, sumMin / WaveAverageGroup});
    }
    return averages;
}
