/*
 * Plays the part of the speech recognizer for tests, replaying queued attempts and adding each
 * call with its arguments to m_calls. LK_I4_NewResource decides whether a task counts as loaded.
 * LK_V_SetWave stores the wave path, and LK_STRING_Recognize takes the next attempt, writes its
 * sound there and keeps its entries as the result only while a task is loaded. The indexed getters
 * read that result counting from 1. LK_V_InitDsp takes its wave count from the last recognized
 * sample count, and RecognizeRecording draws from a separate queue.
 */
#include "ScriptedRecognizer.h"

#include "AudioInputPcm.h"
#include "SafeSave.h"

#include <QFile>

#include <cmath>
#include <numbers>

namespace {

// Used for the tones, the written wave files and the conversion from samples to milliseconds.
constexpr int kRate = 16000;

// A 220 Hz sine at amplitude 8000; 300 ms gives 4800 samples.
std::vector<int16_t> toneOf(int ms)
{
    std::vector<int16_t> s(size_t(ms) * kRate / 1000);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = int16_t(8000 * std::sin(2.0 * std::numbers::pi * 220.0 * double(i) / kRate));
    return s;
}

} // namespace

ScriptedRecognizer::Attempt ScriptedRecognizer::accepted(const QStringList& words, const std::vector<double>& scores,
                                                          int wordMs)
{
    Attempt a;
    // Times are in milliseconds. Two words of 300 ms give "<s>" 0–200, the words at 200–500 and
    // 500–800, "</s>" 800–1000, and a tone of 16000 samples.
    int32_t t = 200;
    a.entries.push_back({QStringLiteral("<s>"), {0, t}, 0.0});
    for (qsizetype i = 0; i < words.size(); ++i) {
        // A word without a given score scores 0.
        a.entries.push_back({words[i], {t, t + wordMs}, size_t(i) < scores.size() ? scores[size_t(i)] : 0.0});
        t += wordMs;
    }
    a.entries.push_back({QStringLiteral("</s>"), {t, t + 200}, 0.0});
    a.sound = toneOf(t + 200);
    return a;
}

ScriptedRecognizer::Attempt ScriptedRecognizer::rejected(int lengthMs)
{
    Attempt a;
    a.entries.push_back({QStringLiteral("<s>"), {0, 100}, 0.0});
    a.entries.push_back({QString::fromLatin1(LkGarbageWord), {100, lengthMs - 100}, 0.0});
    a.entries.push_back({QStringLiteral("</s>"), {lengthMs - 100, lengthMs}, 0.0});
    a.sound = toneOf(lengthMs);
    return a;
}

int32_t ScriptedRecognizer::LK_I4_NewResource(const QString& latticeFile, const QString& dictionaryFile)
{
    m_calls << QStringLiteral("LK_I4_NewResource(%1,%2)").arg(latticeFile, dictionaryFile);
    // Only the latest result counts: a negative one unloads a task that an earlier call loaded.
    m_taskLoaded = m_newResourceResult >= 0;
    return m_newResourceResult;
}

int32_t ScriptedRecognizer::LK_I4_NewSoundFile(const QString& wavePath)
{
    m_calls << QStringLiteral("LK_I4_NewSoundFile(%1)").arg(wavePath);
    // Clears the result but leaves the attempt queue and sample count unchanged.
    m_result.clear();
    return 0;
}

void ScriptedRecognizer::LK_V_SetWave(const QString& wavePath)
{
    m_calls << QStringLiteral("LK_V_SetWave(%1)").arg(wavePath);
    m_wavePath = wavePath;
}

QString ScriptedRecognizer::LK_STRING_Recognize()
{
    m_calls << QStringLiteral("LK_STRING_Recognize");
    m_result.clear();
    // Both are cleared first, so an empty queue leaves an empty result and 0 samples.
    m_samples = 0;
    if (m_attempts.empty())
        return {};
    Attempt a = std::move(m_attempts.front());
    m_attempts.pop_front();
    m_samples = int32_t(a.sound.size());
    // The wave file is written only when a path is set and the attempt has sound; the save's
    // result is ignored.
    if (!m_wavePath.isEmpty() && !a.sound.empty())
        (void)SaveFileAtomically(m_wavePath, encodePcmWave(kRate, a.sound));
    // Without a task the sound is still written and counted, but the result stays empty and the
    // returned text is empty.
    if (m_taskLoaded)
        m_result = std::move(a.entries);
    return wordsText();
}

QString ScriptedRecognizer::LK_STRING_Phones()
{
    m_calls << QStringLiteral("LK_STRING_Phones");
    return {};
}

QString ScriptedRecognizer::LK_STRING_Words()
{
    m_calls << QStringLiteral("LK_STRING_Words");
    return wordsText();
}

QString ScriptedRecognizer::wordsText() const
{
    QStringList words;
    // Skips the first and last entries ("<s>" and "</s>"); with fewer than three entries the text
    // is empty, and a rejected attempt gives the garbage word.
    for (size_t i = 1; i + 1 < m_result.size(); ++i)
        words << m_result[i].word;
    return words.join(u' ');
}

int32_t ScriptedRecognizer::LK_N4_Samples()
{
    m_calls << QStringLiteral("LK_N4_Samples");
    return m_samples;
}

void ScriptedRecognizer::LK_V_InitDsp(const QString& wavePath, const QString& config)
{
    m_calls << QStringLiteral("LK_V_InitDsp(%1,%2)").arg(wavePath, config);
    // The count is the previous Recognize's sample count, and only if the wave file exists.
    m_waveCount = QFile::exists(wavePath) ? m_samples : 0;
}

QString ScriptedRecognizer::LK_STRING_Word(int32_t index)
{
    m_calls << QStringLiteral("LK_STRING_Word(%1)").arg(index);
    const Entry* e = entry(index);
    return e ? e->word : QString();
}

int32_t ScriptedRecognizer::LK_N4_WaveCount()
{
    m_calls << QStringLiteral("LK_N4_WaveCount");
    return m_waveCount;
}

int32_t ScriptedRecognizer::LK_N4_WaveTime()
{
    m_calls << QStringLiteral("LK_N4_WaveTime");
    // 16000 samples give 1000 ms; the 64-bit product cannot overflow.
    return int32_t(qint64(m_waveCount) * 1000 / kRate);
}

int32_t ScriptedRecognizer::LK_N4_Words()
{
    m_calls << QStringLiteral("LK_N4_Words");
    // The count includes "<s>" and "</s>".
    return int32_t(m_result.size());
}

LkWordTime ScriptedRecognizer::LK_P32N4_WordTime(int32_t index)
{
    m_calls << QStringLiteral("LK_P32N4_WordTime(%1)").arg(index);
    const Entry* e = entry(index);
    return e ? e->time : LkWordTime{};
}

double ScriptedRecognizer::LK_R8_WordScore(int32_t index)
{
    m_calls << QStringLiteral("LK_R8_WordScore(%1)").arg(index);
    const Entry* e = entry(index);
    return e ? e->score : 0.0;
}

const ScriptedRecognizer::Entry* ScriptedRecognizer::entry(int32_t index) const
{
    // Index 0, a negative index or one past the end gives null, so the getters return an empty
    // word, a zero time or 0.
    if (index < 1 || size_t(index) > m_result.size())
        return nullptr;
    return &m_result[size_t(index) - 1];
}

bool ScriptedRecognizer::RecognizeRecording(const QString& wavePath)
{
    m_calls << QStringLiteral("RecognizeRecording(%1)").arg(wavePath);
    m_result.clear();
    // A missing file leaves the queue untouched. Otherwise the attempt is used up even when no
    // task is loaded.
    if (m_recordings.empty() || !QFile::exists(wavePath))
        return false;
    Attempt a = std::move(m_recordings.front());
    m_recordings.pop_front();
    if (m_taskLoaded)
        m_result = std::move(a.entries);
    return m_taskLoaded;
}
