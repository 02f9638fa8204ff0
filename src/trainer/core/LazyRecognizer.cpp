/*
 * Forwards every ISpeechRecognizer call to an engine made on first use. Each call answers with a
 * neutral value when there is no engine: −1 from LK_I4_NewResource, 0, empty strings, zero times
 * or false. engine() runs the maker at most once. After a failure the engine stays null and the
 * failure is kept for failure().
 */
#include "LazyRecognizer.h"

ISpeechRecognizer* LazyRecognizer::engine()
{
    if (!m_tried) {
        // Set before the maker runs, so a maker that fails or yields nothing is never called
        // again.
        m_tried = true;
        // An empty maker leaves both the engine and the failure unset.
        if (m_make) {
            auto made = m_make();
            if (made.ok())
                m_engine = std::move(*made);
            else
                m_failure = made.failure();
        }
    }
    return m_engine.get();
}

int32_t LazyRecognizer::LK_I4_NewResource(const QString& latticeFile, const QString& dictionaryFile)
{
    auto* e = engine();
    // −1 is the result for a task that was not loaded, so later attempts recognize nothing.
    return e ? e->LK_I4_NewResource(latticeFile, dictionaryFile) : -1;
}

int32_t LazyRecognizer::LK_I4_NewSoundFile(const QString& wavePath)
{
    auto* e = engine();
    return e ? e->LK_I4_NewSoundFile(wavePath) : 0;
}

void LazyRecognizer::LK_V_SetWave(const QString& wavePath)
{
    if (auto* e = engine())
        e->LK_V_SetWave(wavePath);
}

QString LazyRecognizer::LK_STRING_Recognize()
{
    auto* e = engine();
    return e ? e->LK_STRING_Recognize() : QString();
}

QString LazyRecognizer::LK_STRING_Phones()
{
    auto* e = engine();
    return e ? e->LK_STRING_Phones() : QString();
}

QString LazyRecognizer::LK_STRING_Words()
{
    auto* e = engine();
    return e ? e->LK_STRING_Words() : QString();
}

int32_t LazyRecognizer::LK_N4_Samples()
{
    auto* e = engine();
    return e ? e->LK_N4_Samples() : 0;
}

void LazyRecognizer::LK_V_InitDsp(const QString& wavePath, const QString& config)
{
    if (auto* e = engine())
        e->LK_V_InitDsp(wavePath, config);
}

QString LazyRecognizer::LK_STRING_Word(int32_t index)
{
    auto* e = engine();
    // The empty word fails IsRecognizedWord, so RunAttempt rejects the attempt.
    return e ? e->LK_STRING_Word(index) : QString();
}

int32_t LazyRecognizer::LK_N4_WaveCount()
{
    auto* e = engine();
    return e ? e->LK_N4_WaveCount() : 0;
}

int32_t LazyRecognizer::LK_N4_WaveTime()
{
    auto* e = engine();
    return e ? e->LK_N4_WaveTime() : 0;
}

int32_t LazyRecognizer::LK_N4_Words()
{
    auto* e = engine();
    return e ? e->LK_N4_Words() : 0;
}

LkWordTime LazyRecognizer::LK_P32N4_WordTime(int32_t index)
{
    auto* e = engine();
    return e ? e->LK_P32N4_WordTime(index) : LkWordTime{};
}

double LazyRecognizer::LK_R8_WordScore(int32_t index)
{
    auto* e = engine();
    return e ? e->LK_R8_WordScore(index) : 0.0;
}

bool LazyRecognizer::RecognizeRecording(const QString& wavePath)
{
    auto* e = engine();
    // Without an engine this answers like a recognizer that cannot recognize recordings.
    return e && e->RecognizeRecording(wavePath);
}
