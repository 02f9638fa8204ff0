/*
 * Measures the quiet and loud levels of 16 kHz sound frame by frame and adds repeatable noise. One
 * kind is Gaussian hiss that raises the quietest frames to a floor under the loudest ones. The
 * other is a one-unit dither. Both come from a local xorshift32 generator with fixed seeds, so the
 * output depends only on the input.
 */
#include "NoiseFloor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

constexpr size_t kFrame = 160; // 10 ms at 16 kHz

// A small generator of its own (xorshift32), so that the noise is the same on
// every platform and standard library.
class Xorshift {
public:
    // A zero state would stay zero forever, so seed 0 becomes 1.
    explicit Xorshift(uint32_t seed) : m_state(seed ? seed : 1u) {}
    // Uniform in (0, 1].
    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // The state is never 0, so the value is above 0 and at most 1, and the log in
        // TopUpNoiseFloor stays finite.
        return (double(m_state) + 1.0) / 4294967296.0;
    }

private:
    uint32_t m_state;
};

} // namespace

SoundLevels MeasureLevels(const std::vector<int16_t>& sound)
{
    // Samples after the last whole frame are not measured.
    const size_t frames = sound.size() / kFrame;
    if (frames == 0)
        return {};
    std::vector<double> meanSquares(frames);
    for (size_t f = 0; f < frames; ++f) {
        double sum = 0.0;
        for (size_t i = f * kFrame; i < (f + 1) * kFrame; ++i)
            sum += double(sound[i]) * double(sound[i]);
        meanSquares[f] = sum / double(kFrame);
    }
    std::sort(meanSquares.begin(), meanSquares.end());
    // At least one frame per side: 25 frames give 2, and 5 frames give 1.
    const size_t tenth = std::max<size_t>(1, frames / 10);
    double quiet = 0.0, loud = 0.0;
    for (size_t f = 0; f < tenth; ++f) {
        quiet += meanSquares[f];
        loud += meanSquares[frames - 1 - f];
    }
    // Each level is the square root of the mean of its frames' mean squares, not the mean of their
    // RMS values.
    return {std::sqrt(quiet / double(tenth)), std::sqrt(loud / double(tenth))};
}

std::vector<int16_t> TopUpNoiseFloor(const std::vector<int16_t>& sound, double belowLoudDb)
{
    if (belowLoudDb <= 0.0)
        return sound;
    const SoundLevels levels = MeasureLevels(sound);
    // Example: a loud RMS of 3000 with 40 dB gives 3000 × 10^−2 = 30.
    const double floorRms = levels.loudRms * std::pow(10.0, -belowLoudDb / 20.0);
    if (levels.quietRms >= floorRms)
        return sound;
    // Independent noises add their powers.
    const double sigma = std::sqrt(floorRms * floorRms - levels.quietRms * levels.quietRms);
    std::vector<int16_t> out(sound.size());
    Xorshift random(0x2545F491u);
    // Samples are taken in pairs; for an odd length the last sample uses only the first noise
    // value.
    for (size_t i = 0; i < sound.size(); i += 2) {
        // Box-Muller: two Gaussian values from two uniform ones.
        const double radius = sigma * std::sqrt(-2.0 * std::log(random.next()));
        const double angle = 2.0 * std::numbers::pi * random.next();
        const double noise[2] = {radius * std::cos(angle), radius * std::sin(angle)};
        for (size_t k = 0; k < 2 && i + k < sound.size(); ++k) {
            // The sum is rounded and clamped, so loud samples plus noise saturate instead of
            // wrapping.
            const double v = std::round(double(sound[i + k]) + noise[k]);
            out[i + k] = int16_t(std::clamp(v, -32768.0, 32767.0));
        }
    }
    return out;
}

void AddDither(std::vector<int16_t>& sound)
{
    Xorshift random(0x9E3779B9u);
    for (int16_t& s : sound)
        if (random.next() <= 0.25 && s < INT16_MAX)
            ++s;
}
