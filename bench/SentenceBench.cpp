// Dealing and checking the largest sample exercise of each sentence kind,
// beside loading the same file (the floor, measured in the same run):
//   ukl_past_simple.xml (puzzle), dd_prepositions.xml (drag-and-drop),
//   zda_czas_przeszly_01.xml (arranging and dictation).
// A whole run: every sentence dealt, put right, checked; for dictation each
// sentence typed in its contracted form and compared. Report the ratio
// DealCheck ÷ Load of each kind.
#include "UkladankaRun.h"
#include "ZdaniaDDRun.h"
#include "ZdaniaRun.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// SAMPLE_SOURCE_DIR is a string macro joined with the relative path at compile time.
QString sample(const char* path)
{
    return QStringLiteral(SAMPLE_SOURCE_DIR "/") + QString::fromUtf8(path);
}

const char* const kPuzzle = "varda/Dane/ukl_past_simple.xml";
const char* const kDrag = "varda/Dane/dd_prepositions.xml";
// The one sentence file serves both the arranging and the dictation benchmarks.
const char* const kSentences = "selko/Dane/zda_czas_przeszly_01.xml";

void BM_Puzzle_Load(benchmark::State& state)
{
    // The floor: loading alone, with the same arguments the dealing benchmark loads with.
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadUkladankaFile(sample(kPuzzle), 1, 0));
}

void BM_Puzzle_DealCheck(benchmark::State& state)
{
    // The content is loaded once, outside the timed loop; the fixed seed makes the sequence of
    // deals repeat from run to run, though the generator's state carries over between iterations.
    const UkladankaContent c = *LoadUkladankaFile(sample(kPuzzle), 1, 0);
    std::mt19937 random(1);
    for (auto _ : state) {
        UkladankaRun run;
        run.Load(c);
        run.Start(random);
        // Each pass solves one line: words not in the target go to the bin, then each target word
        // is moved to position i. Searching from i picks a copy not yet placed when a word
        // repeats.
        while (run.state() == UkladankaRun::State::Solving) {
            for (const QString& w : run.line().words())
                if (!run.target().contains(w))
                    run.ToBin(int(run.line().words().indexOf(w)));
            const QStringList target = run.target();
            for (int i = 0; i < target.size(); ++i)
                run.MoveInLine(int(run.line().words().indexOf(target[i], i)), i);
            benchmark::DoNotOptimize(run.Check());
            run.Next(random);
        }
    }
}

void BM_Drag_Load(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadZdaniaDDFile(sample(kDrag), 1, 0));
}

void BM_Drag_DealCheck(benchmark::State& state)
{
    const ZdaniaDDContent c = *LoadZdaniaDDFile(sample(kDrag), 1, 0);
    std::mt19937 random(1);
    for (auto _ : state) {
        ZdaniaDDRun run;
        run.Load(c);
        run.Start(random, QSize(80, 24));
        // Rotates the placements by one; with 4 gaps that gives 0→1, 1→2, 2→3, 3→0. With a single
        // gap it places 0 at 0. Checking and showing corrections are both timed.
        for (int k = 0; k < run.gapCount(); ++k)
            run.Place(k, (k + 1) % run.gapCount());
        benchmark::DoNotOptimize(run.Check());
        run.ShowCorrections();
    }
}

void BM_Sentences_Load(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadZdaniaFile(sample(kSentences), SentenceMode::Dictation, 1, 0));
}

void BM_Arrange_DealCheck(benchmark::State& state)
{
    const ZdaniaContent c = *LoadZdaniaFile(sample(kSentences), SentenceMode::Arrange, 1, 0);
    std::mt19937 random(1);
    for (auto _ : state) {
        ZdaniaRun run;
        run.Load(c, SentenceMode::Arrange);
        run.Start(random);
        while (run.state() == ZdaniaRun::State::Answering) {
            const QStringList target = run.target();
            for (int i = 0; i < target.size(); ++i)
                run.MoveInLine(int(run.line().words().indexOf(target[i], i)), i);
            benchmark::DoNotOptimize(run.CheckArrangement());
            run.Next(random);
        }
    }
}

void BM_Dictation_Check(benchmark::State& state)
{
    const ZdaniaContent c = *LoadZdaniaFile(sample(kSentences), SentenceMode::Dictation, 1, 0);
    std::mt19937 random(1);
    for (auto _ : state) {
        ZdaniaRun run;
        run.Load(c, SentenceMode::Dictation);
        run.Start(random);
        while (run.state() == ZdaniaRun::State::Answering) {
            // The typed answer is the lowercased sentence plus an extra sentence full of
            // contractions, so the check compares text that differs from the expected one.
            const QString typed = run.current()->tresc.toLower() + QStringLiteral(" I'm sure he's right.");
            benchmark::DoNotOptimize(run.CheckDictation(typed, false, false));
            run.Next(random);
        }
    }
}

} // namespace

// These use the library's default timing settings; BENCHMARK_MAIN supplies main.
BENCHMARK(BM_Puzzle_Load);
BENCHMARK(BM_Puzzle_DealCheck);
BENCHMARK(BM_Drag_Load);
BENCHMARK(BM_Drag_DealCheck);
BENCHMARK(BM_Sentences_Load);
BENCHMARK(BM_Arrange_DealCheck);
BENCHMARK(BM_Dictation_Check);
BENCHMARK_MAIN();
