#pragma once

#include <cstdint>
#include <vector>

// A microphone in a room never records true silence: its quietest stretches
// still carry some hiss. Sound made by programs (synthesized or edited
// recordings) can fall silent completely, and the recognizer's acoustic model,
// trained on recorded speech, then sees pauses quieter than anything it knows,
// which spoils the match of the words around them. TopUpNoiseFloor gives such
// sound the hiss of a quiet room and leaves recorded sound alone.

// The loudness (RMS, in sample units) of the quietest and of the loudest tenth
// of the 10 ms frames of 16 kHz sound; both 0 for sound shorter than a frame.
struct SoundLevels {
    double quietRms = 0.0;
    double loudRms = 0.0;
};
SoundLevels MeasureLevels(const std::vector<int16_t>& sound);

// Adds white noise so that the quietest frames lie no more than `belowLoudDb`
// under the loudest ones (a microphone's hiss under the speech): none when they
// already do, or when `belowLoudDb` is 0 or less. Measured against the speech,
// so that a quietly recorded learner gets a quieter hiss. The noise comes from
// a fixed seed, so the same sound always gives the same result. Samples are
// limited to the 16-bit range.
std::vector<int16_t> TopUpNoiseFloor(const std::vector<int16_t>& sound, double belowLoudDb);

// Adds one sample unit to about every fourth sample, from a fixed seed: digital
// silence then has no stretch of exact zeros, whose logarithm the recognizer's
// features cannot take, and the same sound always gives the same result.
void AddDither(std::vector<int16_t>& sound);
