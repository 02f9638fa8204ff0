#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A colour of the spectrogram palette.
struct PaletteRgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const PaletteRgb&) const = default;
};

// The spectrogram palette, index 0 … 100: four segments of 25 indices between
// (255, 50, 50), (255, 210, 40), (255, 255, 85), (210, 255, 125) and
// (125, 210, 255); each channel is C(s) + ((C(s+1) − C(s)) × t) ÷ 25 with
// integer division toward zero, s = i ÷ 25, t = i mod 25. Strong energy is
// red, silence pale blue. Indices outside 0 … 100 are limited to it.
PaletteRgb SpectrogramColour(int index);

inline constexpr int SpectrogramWidth = 800;
inline constexpr int SpectrogramHeight = 128;

// The palette index of every pixel of a row's 800 × 128 spectrogram, row by
// row (index y × 800 + x). The row lies at the start of a zero-filled buffer of
// 2^20 samples (longer rows keep the first 2^20); frame f is the 256 samples
// from f × 655, transformed without a window; each bin's magnitude is scaled to
// 2 × 255 × magnitude ÷ (the frame's largest magnitude), limited to 0 … 255, and
// pixel (f, b) shows the mean of the 3 × 3 neighbourhood around frame f, bin b
// as ((255 − round(mean)) × 100) ÷ 255. Column 0 and row 0, which have no full
// neighbourhood, show the silence colour (100). Low frequencies are at the top.
std::vector<uint8_t> SpectrogramIndices(const std::vector<int16_t>& samples);

// Samples per spectrogram column (the hop between frames).
inline constexpr int SpectrogramHop = 655;

// How many of the picture's columns hold frames of a row of n samples: the
// lesson window stretches these over the whole width, since a phrase of a few
// seconds fills only the first few dozen of the 800 columns. 1 … 800.
int SpectrogramShownColumns(std::size_t n);
