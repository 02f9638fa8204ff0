/*
 * Computes the lesson window's spectrogram of a row of samples with FFTW. SpectrogramIndices cuts
 * the samples into frames, transforms each frame, scales the magnitudes against each frame's peak
 * and averages 3 × 3 neighbourhoods into palette indices. SpectrogramColour turns those indices
 * into colours, and SpectrogramShownColumns says how many columns hold real frames. Plans are made
 * and destroyed under one shared lock.
 */
#include "Spectrogram.h"

#include <fftw3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace {

constexpr int Buffer = 1 << 20;
constexpr int FrameLength = 256;
// 2^19 ÷ 800 = 655.36, truncated to 655.
constexpr int Hop = (Buffer / 2) / SpectrogramWidth;     // 655
constexpr int LastFrame = (Buffer - FrameLength) / Hop - 1; // F = 1599
constexpr int Bins = 128;

constexpr std::array<PaletteRgb, 5> Stops = {
    PaletteRgb{255, 50, 50}, PaletteRgb{255, 210, 40}, PaletteRgb{255, 255, 85},
    PaletteRgb{210, 255, 125}, PaletteRgb{125, 210, 255}};

// FFTW's planner is not thread-safe: plans are made one at a time.
std::mutex& plannerLock()
{
    static std::mutex m;
    return m;
}

} // namespace

PaletteRgb SpectrogramColour(int index)
{
    const int i = std::clamp(index, 0, 100);
    // Index 30 gives s = 1 and t = 5, so green is 210 + (45 × 5) ÷ 25 = 219 and blue is 40 + 9 =
    // 49. When t = 0 the stop itself is returned, which keeps index 100 from reading a sixth stop.
    const int s = i / 25;
    const int t = i % 25;
    if (t == 0)
        return Stops[size_t(s)];
    const PaletteRgb& a = Stops[size_t(s)];
    const PaletteRgb& b = Stops[size_t(s + 1)];
    // C++ integer division truncates toward zero, as the palette asks.
    return {a.r + ((b.r - a.r) * t) / 25, a.g + ((b.g - a.g) * t) / 25, a.b + ((b.b - a.b) * t) / 25};
}

std::vector<uint8_t> SpectrogramIndices(const std::vector<int16_t>& samples)
{
    const int n = int(std::min<size_t>(samples.size(), Buffer));
    // Only the frames the picture shows, and one more for the neighbourhood.
    const int frames = std::min(LastFrame, SpectrogramWidth) + 1;
    std::vector<std::array<double, Bins>> v(static_cast<size_t>(frames));

    double* in = fftw_alloc_real(FrameLength);
    fftw_complex* out = fftw_alloc_complex(FrameLength / 2 + 1);
    fftw_plan plan;
    {
        std::lock_guard lock(plannerLock());
        plan = fftw_plan_dft_r2c_1d(FrameLength, in, out, FFTW_ESTIMATE);
    }
    for (int f = 0; f < frames; ++f) {
        const int from = f * Hop;
        for (int k = 0; k < FrameLength; ++k)
            in[k] = from + k < n ? double(samples[size_t(from + k)]) : 0.0;
        fftw_execute(plan);
        // The bins above 128 mirror those below for real input, so the
        // largest of the 256 magnitudes is among bins 0 … 128.
        std::array<double, FrameLength / 2 + 1> mag{};
        double m = 0.0;
        for (int b = 0; b <= FrameLength / 2; ++b) {
            mag[size_t(b)] = std::sqrt(out[b][0] * out[b][0] + out[b][1] * out[b][1]);
            m = std::max(m, mag[size_t(b)]);
        }
        // A silent frame has no peak; using 1 keeps the division defined and leaves every bin at
        // 0.
        if (m == 0.0)
            m = 1.0;
        for (int b = 0; b < Bins; ++b)
            v[size_t(f)][size_t(b)] = std::clamp(2.0 * 255.0 * mag[size_t(b)] / m, 0.0, 255.0);
    }
    {
        std::lock_guard lock(plannerLock());
        fftw_destroy_plan(plan);
    }
    fftw_free(in);
    fftw_free(out);

    std::vector<uint8_t> pixels(size_t(SpectrogramWidth) * SpectrogramHeight, 100);
    // Bin 128 lies beyond the 128 bins kept, so the neighbours below the bottom row count as 0.
    const auto value = [&v](int f, int b) { return b < Bins ? v[size_t(f)][size_t(b)] : 0.0; };
    // min(1597, 799) = 799, so every column from 1 to 799 is computed.
    const int lastX = std::min(LastFrame - 2, SpectrogramWidth - 1);
    for (int f = 1; f <= lastX; ++f)
        for (int b = 1; b < SpectrogramHeight; ++b) {
            double sum = 0.0;
            for (int df = -1; df <= 1; ++df)
                for (int db = -1; db <= 1; ++db)
                    sum += value(f + df, b + db);
            const double a = sum / 9.0;
            const int rounded = int(std::nearbyint(a));
            // A mean of 255 gives index 0 (red), and a mean of 0 gives 100.
            pixels[size_t(b) * SpectrogramWidth + size_t(f)] = uint8_t(((255 - rounded) * 100) / 255);
        }
    return pixels;
}

int SpectrogramShownColumns(std::size_t n)
{
    // Rounds up: 655 samples fill 1 column and 656 fill 2. An empty row still reports 1.
    const size_t columns = (std::min<size_t>(n, Buffer) + SpectrogramHop - 1) / SpectrogramHop;
    return int(std::clamp<size_t>(columns, 1, SpectrogramWidth));
}
