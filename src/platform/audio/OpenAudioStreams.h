#pragma once

#include <atomic>

// How many sound devices the process holds on the sound server right now:
// output streams (a sound playing, or its sink left idle until the next one),
// capturing inputs, and media players. Each Qt device counts itself while it
// holds one, so a test can tell that none is left behind.
struct OpenAudioStreams {
    static inline std::atomic<int> outputs{0};
    static inline std::atomic<int> inputs{0};
    static inline std::atomic<int> players{0};
};
