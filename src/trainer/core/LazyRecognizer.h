#pragma once

#include "Failure.h"
#include "ISpeechRecognizer.h"

#include <functional>
#include <memory>

// A recognizer made the first time it is used: loading an engine's acoustic
// model takes time the program should not spend at start-up when the learner
// never opens the trainer. When making it fails, every call behaves as a
// recognizer without a task (LK_I4_NewResource gives −1, attempts recognize
// nothing) and failure() says why.
class LazyRecognizer final : public ISpeechRecognizer {
public:
    using Maker = std::function<Expected<std::unique_ptr<ISpeechRecognizer>>()>;
    explicit LazyRecognizer(Maker make) : m_make(std::move(make)) {}

    // The engine, made now if it is not yet; null when it could not be made.
    ISpeechRecognizer* engine();
    std::optional<Failure> failure() const { return m_failure; }

    int32_t LK_I4_NewResource(const QString& latticeFile, const QString& dictionaryFile) override;
    int32_t LK_I4_NewSoundFile(const QString& wavePath) override;
    void LK_V_SetWave(const QString& wavePath) override;
    QString LK_STRING_Recognize() override;
    QString LK_STRING_Phones() override;
    QString LK_STRING_Words() override;
    int32_t LK_N4_Samples() override;
    void LK_V_InitDsp(const QString& wavePath, const QString& config) override;
    QString LK_STRING_Word(int32_t index) override;
    int32_t LK_N4_WaveCount() override;
    int32_t LK_N4_WaveTime() override;
    int32_t LK_N4_Words() override;
    LkWordTime LK_P32N4_WordTime(int32_t index) override;
    double LK_R8_WordScore(int32_t index) override;
    bool RecognizeRecording(const QString& wavePath) override;

private:
    Maker m_make;
    bool m_tried = false;
    std::unique_ptr<ISpeechRecognizer> m_engine;
    std::optional<Failure> m_failure;
};
