#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Goodness of pronunciation: how well a word's sound matches the phones it
// should have, against the best the acoustic model can find for the same frames
// with no constraint at all (a free loop of phones).

// A stretch of frames [firstFrame, lastFrame] with its acoustic log-likelihood.
struct ScoredSpan {
    int firstFrame = 0;
    int lastFrame = 0;
    double logLikelihood = 0.0;
};

// Spreads each span's log-likelihood evenly over its frames: the per-frame
// log-likelihood of the free phone loop. Frames outside [0, frames) are dropped.
std::vector<double> FrameLogLikelihoods(const std::vector<ScoredSpan>& loop, int frames);

// The word's log-likelihood minus that of the loop over the same frames, per
// frame (≤ 0 when the loop is the better explanation, as it nearly always is).
// 0 for a word without frames.
double GoodnessOfPronunciation(const ScoredSpan& word, const std::vector<double>& loopFrames);

// Maps the goodness (natural log per frame) to 0 … 100 with a logistic curve:
// `centre` scores 50, and every `width` above or below moves the score by one
// logit. Well-pronounced words lie near 0 and score high; other words fall off.
struct GopCalibration {
    double centre = -1.0;
    double width = 0.25;
};
double PronunciationScore(double gop, const GopCalibration& calibration);

// The acoustic model's scores of its context-independent senones (the states
// of its base phones) in every frame, as the recognizer computed them: lower
// is likelier; `natsPerScore` turns a difference into natural log.
struct SenoneFrames {
    int width = 0;                 // scores per frame
    std::vector<int16_t> scores;   // frame after frame
    double natsPerScore = 1.0;
    int frames() const { return width > 0 ? int(scores.size() / size_t(width)) : 0; }
};

// Goodness of the word's weakest phone: the word's frames [firstFrame,
// lastFrame] are aligned with its phones, each phone a left-to-right chain of
// states (`phoneStates[k]` the senones of phone k, each state at least one
// frame), and each phone's frames are measured against the likeliest base
// phone state of every frame: 0 when every frame is best explained by the
// phone aligned with it, below 0 as another phone explains it better. A word
// whose one sound is replaced (the "t" of "top" said as "b") keeps a good
// average but gets a weak phone. Empty when the frames cannot be aligned
// (fewer frames than states, a senone outside the scores, no phones).
std::optional<double> WeakestPhoneGoodness(const SenoneFrames& senones, int firstFrame, int lastFrame,
                                           const std::vector<std::vector<int>>& phoneStates);
