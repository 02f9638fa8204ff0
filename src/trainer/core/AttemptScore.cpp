/*
 * Turns recognizer results into an attempt's score. RunAttempt drives one attempt through
 * ISpeechRecognizer in the trainer's call order, and ResultWords reads result entries 2 … N−1.
 * AttemptScore averages the words' rounded scores, weighted by their durations. ScoreResultLines
 * builds the same outcome from printed result lines, through the same IsRecognizedWord check and
 * AttemptScore.
 */
#include "AttemptScore.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <map>

int64_t RoundHalfEven(double v)
{
    // NaN and infinities give 0 instead of an out-of-range conversion to int64.
    if (!std::isfinite(v))
        return 0;
    // For example 72.5 gives 72 and 73.5 gives 74.
    return int64_t(std::nearbyint(v)); // the default rounding mode is to nearest, ties to even
}

int32_t AttemptScore(const std::vector<ScoredWord>& words)
{
    int64_t sum = 0;
    int64_t duration = 0;
    for (const ScoredWord& w : words) {
        // Subtracting in 64 bits keeps the difference of two int32 times from overflowing.
        const int64_t d = int64_t(w.end) - int64_t(w.start);
        duration += d;
        sum += RoundHalfEven(w.score) * d;
    }
    // No words, or words that all take no time, give 0 instead of a division by zero.
    if (duration == 0)
        return 0;
    // Example: 80.4 over 300 ms and 59.5 over 100 ms give (80 × 300 + 60 × 100) / 400 = 75.
    return int32_t(std::clamp<int64_t>(sum / duration, 0, 100));
}

bool IsRecognizedWord(const QString& word2)
{
    return !word2.isEmpty() && word2 != QLatin1String(LkGarbageWord);
}

std::vector<ScoredWord> ResultWords(ISpeechRecognizer& recognizer, const QStringList& labels)
{
    std::vector<ScoredWord> words;
    const int32_t n = recognizer.LK_N4_Words();
    // Entry 1 and entry N are the silences, so a result with N below 3 gives no words.
    for (int32_t k = 2; k <= n - 1; ++k) {
        const LkWordTime t = recognizer.LK_P32N4_WordTime(k);
        const double score = recognizer.LK_R8_WordScore(k);
        const qsizetype i = k - 2;
        // Label i belongs to entry i + 2; entries past the end of a non-empty label list get an
        // empty word.
        const QString word = labels.isEmpty() ? recognizer.LK_STRING_Word(k) : i < labels.size() ? labels[i] : QString();
        words.push_back(ScoredWord{word, t.start, t.end, score});
    }
    return words;
}

AttemptOutcome RunAttempt(ISpeechRecognizer& recognizer, const QString& wavePath, const QStringList& phraseWords,
                          const std::function<bool()>& afterInitDsp)
{
    QFile::remove(wavePath);
    recognizer.LK_I4_NewSoundFile(wavePath);
    recognizer.LK_V_SetWave(wavePath);
    recognizer.LK_STRING_Recognize();
    recognizer.LK_STRING_Phones();
    recognizer.LK_STRING_Words();
    recognizer.LK_N4_Samples();
    recognizer.LK_V_InitDsp(wavePath, QString::fromLatin1(LkDspConfig));
    // Without a callback the attempt counts as recorded.
    const bool recorded = afterInitDsp ? afterInitDsp() : true;
    const QString word2 = recognizer.LK_STRING_Word(2);
    AttemptOutcome outcome;
    if (!recorded || !IsRecognizedWord(word2))
        return outcome;
    recognizer.LK_N4_WaveCount();
    recognizer.LK_N4_WaveTime();
    outcome.accepted = true;
    // A list holding one empty label keeps ResultWords from calling LK_STRING_Word; every word
    // past the first is then labelled empty.
    outcome.words = ResultWords(recognizer, phraseWords.isEmpty() ? QStringList{QString()} : phraseWords);
    outcome.score = AttemptScore(outcome.words);
    return outcome;
}

AttemptOutcome ScoreResultLines(const QStringList& lines)
{
    std::map<int, ScoredWord> entries;
    for (const QString& line : lines) {
        const QStringList f = line.split(u'\t');
        // Fields after the fifth are ignored.
        if (f.size() < 5)
            continue;
        bool ok[4] = {};
        const int index = f[0].trimmed().toInt(&ok[0]);
        const int start = f[2].trimmed().toInt(&ok[1]);
        const int end = f[3].trimmed().toInt(&ok[2]);
        const double score = f[4].trimmed().toDouble(&ok[3]);
        // Indices below 1 are dropped; a repeated index keeps its last line.
        if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || index < 1)
            continue;
        // An end below its start is raised to the start, so no word has a negative duration.
        entries[index] = ScoredWord{f[1], start, std::max(start, end), score};
    }
    AttemptOutcome outcome;
    const auto second = entries.find(2);
    if (second == entries.end() || !IsRecognizedWord(second->second.word))
        return outcome;
    // The highest index read is taken as the closing silence; indices missing between 2 and it are
    // skipped.
    const int n = entries.rbegin()->first;
    outcome.accepted = true;
    for (int k = 2; k <= n - 1; ++k)
        if (const auto e = entries.find(k); e != entries.end())
            outcome.words.push_back(e->second);
    outcome.score = AttemptScore(outcome.words);
    return outcome;
}
