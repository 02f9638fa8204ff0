/*
 * Places scored words on the row's 800 drawing columns, finds the band under a column and colours
 * bands by score. WordBands maps each word's start and end through WaveRow::indexAt into columns
 * of the chosen view. BandAt and the drawing then use the x0 and x1 values it fills.
 */
#include "WordBands.h"

#include <algorithm>

std::vector<WordBand> WordBands(const std::vector<ScoredWord>& words, const WaveRow& row, RowView view)
{
    std::vector<WordBand> bands;
    if (row.empty())
        return bands;
    // Columns are counted as sample × 800 ÷ (samples under the 800 columns).
    const qint64 spanned = view == RowView::Waveform
                               ? SamplesPerColumn(qint64(row.samples.size())) * 800
                               : qint64(SpectrogramHop) * SpectrogramShownColumns(row.samples.size());
    for (const ScoredWord& w : words) {
        // For 2 s of mono at 16 000 Hz, spanned is 39 × 800 = 31 200, so 500 ms (index 8000) falls
        // in column 205.
        const qint64 from = row.indexAt(w.start) * 800 / spanned;
        const qint64 to = row.indexAt(w.end) * 800 / spanned;
        if (from >= 800 || w.end < w.start)
            continue;
        WordBand band;
        band.word = w.word;
        band.score = int(std::clamp<int64_t>(RoundHalfEven(w.score), 0, 100));
        band.x0 = int(from);
        // A word that ends past the columns is cut at 800, and a word of zero width gets one
        // column.
        band.x1 = int(std::clamp<qint64>(to, from + 1, 800));
        band.startMs = w.start;
        band.endMs = w.end;
        bands.push_back(band);
    }
    return bands;
}

int BandAt(const std::vector<WordBand>& bands, int x)
{
    for (size_t i = 0; i < bands.size(); ++i)
        if (x >= bands[i].x0 && x < bands[i].x1)
            return int(i);
    return -1;
}

PaletteRgb BandColour(int score)
{
    const int s = std::clamp(score, 0, 100);
    const PaletteRgb red{220, 60, 60}, amber{240, 190, 40}, green{70, 180, 80};
    const auto mix = [](const PaletteRgb& a, const PaletteRgb& b, int t) {
        // Division is toward zero; score 25 gives red 230, green 125 and blue 50.
        return PaletteRgb{a.r + (b.r - a.r) * t / 50, a.g + (b.g - a.g) * t / 50, a.b + (b.b - a.b) * t / 50};
    };
    return s <= 50 ? mix(red, amber, s) : mix(amber, green, s - 50);
}
