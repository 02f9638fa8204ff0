// Time from the end of speech to the scores shown in the lesson window: an
// attempt on a recorded phrase (espeak-ng, fed as the microphone) from the
// button to the result bar, through the real recognizer on its worker thread,
// the reading and scaling of the recording and the redraw. Reported as a ratio
// to the recording's length. The floor is the same attempt through the
// scripted recognizer (no recognition: the window's own share).
// The endpointer's wait for 700 ms of quiet after the speech comes on top in
// real use; it is printed beside the figures.

#include "AudioInputPcm.h"
#include "FileAudioInput.h"
#include "PocketSphinxRecognizer.h"
#include "SafeSave.h"
#include "ScriptedRecognizer.h"
#include "SpokenPhrases.h"
#include "TestShellContext.h"
#include "TfrmLekcja.h"
#include "WavPcm.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

struct Bench {
    QTemporaryDir tmp;
    TestShellContext shell;
    TLekcja lesson;
    QString speech;
    double speechSeconds = 0.0;
    bool ok = false;

    Bench()
    {
        shell.inst.appDir = tmp.path();
        QDir(tmp.path()).mkpath("Lekcje/Wav");
        for (const char* f : {"slownik.dct", "tmp0.dct"})
            QFile::copy(QStringLiteral(FIXTURES_DIR "/sphinx/") + f, QDir(tmp.path()).filePath(f));
        const auto phrases = spoken::LessonPhrases(QStringLiteral(FIXTURES_DIR));
        if (phrases.size() < 3 || !spoken::SynthesizerAvailable())
            return;
        const spoken::Phrase& p = phrases[2]; // "I would like a cup of coffee."
        speech = QDir(tmp.path()).filePath("speech.wav");
        if (!spoken::Speak(QStringLiteral("en-us"), p.text, speech))
            return;
        // A microphone delivers 16 kHz sound as the learner speaks: the
        // synthesizer's recording is converted once, here, so that the attempt
        // does not count a conversion that in real use is done while speaking.
        const auto sound = readSoundFile(speech);
        if (!sound.ok() || !SaveFileAtomically(speech, encodePcmWave(16000, resamplePcm16(sound->samples,
                                                                                         sound->sampleRate, 16000)))
                                .ok())
            return;
        QFile f(speech);
        f.open(QIODevice::ReadOnly);
        const auto pcm = WavPcm::parse(f.readAll());
        if (!pcm)
            return;
        speechSeconds = double(pcm->durationMs()) / 1000.0;
        lesson.title = QStringLiteral("Bench");
        lesson.fileName = QStringLiteral("bench.txt");
        lesson.phrases.push_back(TFraza{p.text, QString(), p.words.join(u'/'), QStringLiteral("none.wav"), 0});
        ok = true;
    }
};

Bench& bench()
{
    static Bench b;
    return b;
}

// Processor time of the whole process (the worker thread included): unlike
// the clock on the wall it does not count other programs on a shared machine.
double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Spent {
    double wall = 0.0;
    double cpu = 0.0;
};

// One attempt from the button to the scores shown.
void attempt(TfrmLekcja& w, Spent& spent)
{
    QEventLoop loop;
    QObject::connect(&w, &TfrmLekcja::attemptFinished, &loop, &QEventLoop::quit);
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = processCpuSeconds();
    w.Recognize();
    loop.exec();
    spent.cpu += processCpuSeconds() - c0;
    spent.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void report(benchmark::State& state, const Spent& spent)
{
    const double n = double(state.iterations());
    const double length = bench().speechSeconds;
    state.counters["wall_ms"] = spent.wall / n * 1000.0;
    state.counters["wall_to_length"] = spent.wall / n / length;
    state.counters["cpu_to_length"] = spent.cpu / n / length;
    state.counters["recording_s"] = length;
}

void BM_ScoresShown(benchmark::State& state)
{
    Bench& b = bench();
    if (!b.ok)
        return state.SkipWithError("no espeak-ng");
    FileAudioInput microphone(b.speech, 300);
    auto recognizer = PocketSphinxRecognizer::create(microphone, DefaultSphinxSettings());
    if (!recognizer.ok())
        return state.SkipWithError("no recognizer");
    TfrmLekcja w(b.shell.ctx, **recognizer, {});
    w.OpenLesson(1, b.lesson);
    Spent spent;
    for (auto _ : state)
        attempt(w, spent);
    if (!w.attemptPresent())
        state.SkipWithError("the phrase was not accepted");
    report(state, spent);
}

void BM_ScoresShownFloor(benchmark::State& state)
{
    Bench& b = bench();
    if (!b.ok)
        return state.SkipWithError("no espeak-ng");
    ScriptedRecognizer recognizer;
    TfrmLekcja w(b.shell.ctx, recognizer, {});
    w.OpenLesson(1, b.lesson);
    const QStringList words = b.lesson.phrases[0].words.split(u'/');
    const int wordMs = int(b.speechSeconds * 1000.0 / double(words.size()));
    Spent spent;
    for (auto _ : state) {
        recognizer.queue(ScriptedRecognizer::accepted(words, std::vector<double>(size_t(words.size()), 90.0), wordMs));
        attempt(w, spent);
    }
    report(state, spent);
}

BENCHMARK(BM_ScoresShown)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ScoresShownFloor)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nIn use the endpointer adds its 700 ms of quiet after the speech before recognizing.\n");
    return 0;
}
