/*
 * Measures how well a spoken word matches its expected phones, working from acoustic scores.
 * FrameLogLikelihoods spreads the free phone loop's span scores over single frames.
 * GoodnessOfPronunciation sums those frame values over a word's frames and subtracts the total
 * from the word's own log-likelihood. PronunciationScore maps that per-frame value onto 0–100.
 * WeakestPhoneGoodness works on its own from raw senone scores: it aligns the word's frames to a
 * left-to-right chain of phone states by Viterbi, then walks back along the path and charges each
 * phone its gap to the best senone of each frame. The functions share no state.
 */
#include "PronunciationScore.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::vector<double> FrameLogLikelihoods(const std::vector<ScoredSpan>& loop, int frames)
{
    std::vector<double> perFrame(size_t(std::max(0, frames)), 0.0);
    for (const ScoredSpan& s : loop) {
        // An inverted span is skipped, so the divisor below is always at least 1.
        if (s.lastFrame < s.firstFrame)
            continue;
        // The share uses the span's full length even where the span runs outside [0, frames), so
        // clipped frames lose their part: a span over 2..5 with -8 gives -2 to each frame.
        const double share = s.logLikelihood / double(s.lastFrame - s.firstFrame + 1);
        for (int f = std::max(0, s.firstFrame); f <= s.lastFrame && f < frames; ++f)
            perFrame[size_t(f)] += share;
    }
    return perFrame;
}

double GoodnessOfPronunciation(const ScoredSpan& word, const std::vector<double>& loopFrames)
{
    const int first = std::max(0, word.firstFrame);
    // An empty loop vector gives last = -1, so the word scores 0.
    const int last = std::min(int(loopFrames.size()) - 1, word.lastFrame);
    if (last < first)
        return 0.0;
    double loop = 0.0;
    for (int f = first; f <= last; ++f)
        loop += loopFrames[size_t(f)];
    // The divisor is the word's unclipped length: a word with -30 over frames 0..9 and a loop sum
    // of -20 gives -1.0 per frame.
    return (word.logLikelihood - loop) / double(word.lastFrame - word.firstFrame + 1);
}

double PronunciationScore(double gop, const GopCalibration& calibration)
{
    // A zero or negative width would divide by zero or flip the curve, so 1 is used instead.
    const double width = calibration.width > 0 ? calibration.width : 1.0;
    // With centre -1 and width 0.25, a goodness of -1.5 gives exp(2) ≈ 7.39 and 100 / 8.39 ≈ 11.9;
    // a goodness of -1 gives 50.
    return 100.0 / (1.0 + std::exp(-(gop - calibration.centre) / width));
}

std::optional<double> WeakestPhoneGoodness(const SenoneFrames& senones, int firstFrame, int lastFrame,
                                           const std::vector<std::vector<int>>& phoneStates)
{
    std::vector<int> state;  // the senone of each state of the chain
    std::vector<int> phone;  // the phone each state belongs to
    // Flattens the phones into one chain of states, with each state remembering its phone; an
    // empty phone or a senone outside a row gives no result.
    for (size_t k = 0; k < phoneStates.size(); ++k) {
        if (phoneStates[k].empty())
            return std::nullopt;
        for (const int s : phoneStates[k]) {
            if (s < 0 || s >= senones.width)
                return std::nullopt;
            state.push_back(s);
            phone.push_back(int(k));
        }
    }
    const int first = std::max(0, firstFrame);
    const int last = std::min(senones.frames() - 1, lastFrame);
    const int frames = last - first + 1;
    const int states = int(state.size());
    // Each state must hold at least one frame, so the chain cannot be longer than the frames.
    if (states == 0 || frames < states)
        return std::nullopt;

    // Reads row first + t, column state j's senone, widened so that sums over many frames cannot
    // overflow.
    auto score = [&](int t, int j) { return int64_t(senones.scores[size_t(first + t) * size_t(senones.width) + size_t(state[size_t(j)])]); };
    // Viterbi over the chain: least summed score, each state entered from itself or the one before.
    constexpr int64_t kNone = std::numeric_limits<int64_t>::max() / 4;
    // kNone is a quarter of the maximum, which leaves room to add a score to it without overflow.
    std::vector<int64_t> cost(size_t(states), kNone);
    std::vector<int64_t> next(size_t(states), kNone);
    std::vector<uint8_t> stepped(size_t(frames) * size_t(states), 0); // 1: came from the state before
    // At frame 0 only the first state can be occupied; all others stay at kNone.
    cost[0] = score(0, 0);
    for (int t = 1; t < frames; ++t) {
        for (int j = 0; j < states; ++j) {
            int64_t best = cost[size_t(j)];
            uint8_t from = 0;
            // A strict comparison means a tie keeps the path in the same state.
            if (j > 0 && cost[size_t(j - 1)] < best) {
                best = cost[size_t(j - 1)];
                from = 1;
            }
            next[size_t(j)] = best >= kNone ? kNone : best + score(t, j);
            // This flag records for each frame and state whether the state was entered from the
            // previous one; the walk back uses it.
            stepped[size_t(t) * size_t(states) + size_t(j)] = from;
        }
        cost.swap(next);
    }
    // The path must end in the last state at the last frame.
    if (cost[size_t(states - 1)] >= kNone)
        return std::nullopt;

    // Back along the best path: each phone's frames against the likeliest base state of each frame.
    std::vector<int64_t> excess(phoneStates.size(), 0);
    std::vector<int> length(phoneStates.size(), 0);
    int j = states - 1;
    // Moving back at most one state per frame from the last state ends in state 0 at frame 0, so
    // every state, and therefore every phone, gets at least one frame and no length is 0.
    for (int t = frames - 1; t >= 0; --t) {
        const int16_t* row = senones.scores.data() + size_t(first + t) * size_t(senones.width);
        const int16_t best = *std::min_element(row, row + senones.width);
        // The row minimum is never above the aligned score, so each excess is 0 or more.
        excess[size_t(phone[size_t(j)])] += score(t, j) - best;
        ++length[size_t(phone[size_t(j)])];
        j -= stepped[size_t(t) * size_t(states) + size_t(j)];
    }
    // Starting at 0 keeps the result at or below 0. A phone with excess 30 over 3 frames and
    // natsPerScore 0.1 gives -1.0.
    double weakest = 0.0;
    for (size_t k = 0; k < excess.size(); ++k)
        weakest = std::min(weakest, -double(excess[k]) * senones.natsPerScore / double(length[k]));
    return weakest;
}
