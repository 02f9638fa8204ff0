#pragma once

#include "ISpeechRecognizer.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

// Rounds to the nearest integer, halves to the even neighbour (the rounding
// of the recognizer's word scores).
int64_t RoundHalfEven(double v);

// One scored word of an accepted attempt: entry k = 2 … N−1 of the result.
struct ScoredWord {
    QString word;
    int32_t start = 0; // milliseconds from the start of the recording
    int32_t end = 0;
    double score = 0.0; // as the recognizer gave it
};

// The attempt score: Σ round-half-even(score) × (end − start) over the words,
// divided by Σ (end − start) with integer division toward zero, in 64-bit
// arithmetic; 0 when the words take no time; limited to 0 … 100.
int32_t AttemptScore(const std::vector<ScoredWord>& words);

// Whether the recognizer's word 2 means a recognized phrase: not empty and not
// the garbage word.
bool IsRecognizedWord(const QString& word2);

// What one attempt gave: rejected, or accepted with its scored words.
struct AttemptOutcome {
    bool accepted = false;
    int32_t score = 0; // 0 when rejected
    std::vector<ScoredWord> words;
};

// Runs one attempt through the recognizer in the trainer's order of calls
// (LK_I4_NewSoundFile, LK_V_SetWave, LK_STRING_Recognize, LK_STRING_Phones,
// LK_STRING_Words, LK_N4_Samples, LK_V_InitDsp, then `afterInitDsp` (the lesson
// window reads the recording there), LK_STRING_Word(2), and when accepted
// LK_N4_WaveCount, LK_N4_WaveTime, LK_N4_Words, LK_P32N4_WordTime(k) and
// LK_R8_WordScore(k) for k = 2 … N−1). `afterInitDsp` returns false when the
// recording is empty, which rejects the attempt. The recording file is deleted
// first. The words are labelled from `phraseWords` (the lattice lets through
// only the phrase's words, in order), so no call beyond those is made.
AttemptOutcome RunAttempt(ISpeechRecognizer& recognizer, const QString& wavePath, const QStringList& phraseWords,
                          const std::function<bool()>& afterInitDsp);

// The scored words of the recognizer's current result (entries 2 … N−1),
// labelled from `labels` in order, or from LK_STRING_Word when there are none.
std::vector<ScoredWord> ResultWords(ISpeechRecognizer& recognizer, const QStringList& labels = {});

// Reads result lines as `orvanta-cli trainer-recognize` prints them
// ("index<TAB>word<TAB>start<TAB>end<TAB>score[<TAB>...]", entries 1 … N) and
// scores them as an attempt would be. Lines that do not parse are skipped.
AttemptOutcome ScoreResultLines(const QStringList& lines);
