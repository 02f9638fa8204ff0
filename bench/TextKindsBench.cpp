// The check of the grammar course's text kinds on the largest sample exercise
// of each kind (build/sample/varda), beside loading that file:
//   BM_Load/<kind>   opening and parsing the exercise file (the floor)
//   BM_Check/<kind>  reading the body with the kind's binding, a run over it
//                    answered in full, and the check with the scoring
// After the run the ratio of each check to its file's load is printed.

#include "ChoiceText.h"
#include "ExerciseEnvelope.h"
#include "GapText.h"
#include "GapTextRun.h"
#include "GrammarGapRun.h"
#include "ShortcutTable.h"
#include "TrueFalseRun.h"
#include "WpisywanieBody.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <map>
#include <string>

namespace {

const int Kinds[] = {31, 10, 4, 33};

// The largest file of each kind in Dane (package elements in Dane\Paczki included).
std::map<int, QString> largestSamples()
{
    // Each kind maps to the path of its largest file so far, with `sizes` keeping that file's byte
    // count for the comparison.
    std::map<int, QString> out;
    std::map<int, qint64> sizes;
    const QString dane = QStringLiteral(SAMPLE_DIR "/varda/Dane");
    // Only the first `<typ_cw>` number in a file counts; a file without one falls under kind 0,
    // which no benchmark asks for.
    const QRegularExpression kind(QStringLiteral("<typ_cw>(\\d+)</typ_cw>"));
    // Dane is scanned before Dane/Paczki, and each whole file is read and decoded as UTF-8 only to
    // find its kind.
    for (const QString& folder : {dane, dane + QStringLiteral("/Paczki")})
        for (const QFileInfo& fi : QDir(folder).entryInfoList({QStringLiteral("*.xml")}, QDir::Files)) {
            QFile f(fi.filePath());
            // A file that cannot be opened is passed over, not reported.
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const auto m = kind.match(QString::fromUtf8(f.readAll()));
            const int k = m.hasMatch() ? m.captured(1).toInt() : 0;
            // `sizes[k]` starts at 0 for a new kind, so any non-empty file takes it; the strict
            // `>` keeps the first file met when two have the same size.
            if (fi.size() > sizes[k]) {
                sizes[k] = fi.size();
                out[k] = fi.filePath();
            }
        }
    return out;
}

const std::map<int, QString>& samples()
{
    // A function-local static, so the folders are scanned once, on first use, and both benchmarks
    // share the result for every kind.
    static const std::map<int, QString> s = largestSamples();
    return s;
}

QString sampleOf(benchmark::State& state)
{
    // The benchmark argument is the kind; a kind with no sample skips the run and returns an empty
    // path, which the callers test for.
    const auto it = samples().find(int(state.range(0)));
    if (it == samples().end()) {
        state.SkipWithError("no sample of this kind (scripts/build-sample.sh build/sample)");
        return {};
    }
    state.SetLabel(QFileInfo(it->second).fileName().toStdString());
    return it->second;
}

void BM_Load(benchmark::State& state)
{
    const QString path = sampleOf(state);
    if (path.isEmpty())
        return;
    // Each iteration reopens and parses the file, so the time includes reading it from disk.
    for (auto _ : state) {
        Expected<ExerciseDocument> doc = ExerciseDocument::load(path);
        benchmark::DoNotOptimize(doc.ok());
    }
}

// Plays one kind's run on an already loaded document and returns a number that depends on it, so
// the work cannot be dropped; -1 means no score or an unknown kind.
int checkOnce(int kind, const ExerciseDocument& doc, const ShortcutTable& shortcuts)
{
    switch (kind) {
    case 31: {
        const TrueFalseContent c = ReadTrueFalseContent(doc, 1, 0);
        TrueFalseRun run;
        run.StartInFileOrder(c.sentences);
        for (int i = 0; i < run.count(); ++i)
            run.Answer(i, i % 2 == 0);
        return run.Check().percent.value_or(-1);
    }
    case 10: {
        const GrammarGapContent c = ReadGrammarGapContent(doc, 1, 0);
        const TypedAnswerRules rules = GrammarGapRun::Rules(c.sentenceVariant, false, false, &shortcuts);
        int right = 0;
        for (const TZdanie& z : c.sentences) {
            if (c.sentenceVariant) {
                // In the sentence variant each sentence is matched against itself, and the `>= 0`
                // adds 1 for each match found.
                right += MatchSentence(z.sentence, z, rules) >= 0;
                continue;
            }
            QList<TSlowo> words = BuildWords(z.sentence, z.alternatives);
            for (TSlowo& w : words)
                w.input = w.answer;
            right += CheckGapWords(words, rules);
        }
        return right;
    }
    case 4: {
        const GapTextContent c = ReadGapTextContent(doc, 1, 0, GapTextMarkup::FullText);
        GapTextRun run;
        run.Reset(c.text);
        for (int g = 0; g < run.gapCount(); ++g) {
            run.OpenGap(g);
            // Each gap is committed with its own answer.
            run.CommitOnly(run.gap(g).Answer);
        }
        TypedAnswerRules rules = TypedAnswerRules::Learner(false, false);
        rules.shortcuts = &shortcuts;
        return run.Check(rules).percent.value_or(-1);
    }
    case 33: {
        ChoiceTextRun run;
        // The body is parsed inside the timed call, so its parsing is part of the measured check.
        run.Reset(ParseChoiceText(TXMLWpisywanieType(doc.cwiczenie().node()).body().tresc()));
        for (int g = 0; g < run.gapCount(); ++g)
            run.Choose(g, run.options(g).last());
        return run.Check().percent.value_or(-1);
    }
    default:
        return -1;
    }
}

void BM_Check(benchmark::State& state)
{
    const QString path = sampleOf(state);
    if (path.isEmpty())
        return;
    // The document is loaded once, outside the loop, so BM_Check times only reading the body, the
    // run and the check.
    const Expected<ExerciseDocument> doc = ExerciseDocument::load(path);
    if (!doc.ok()) {
        state.SkipWithError("the sample does not load");
        return;
    }
    Installation inst;
    // Shortcuts are read from the sample installation, as the windows read them.
    inst.appDir = QStringLiteral(SAMPLE_DIR "/varda");
    ShortcutTable shortcuts;
    shortcuts.load(inst);
    for (auto _ : state)
        benchmark::DoNotOptimize(checkOnce(int(state.range(0)), *doc, shortcuts));
}

// ArgsProduct gives one run per kind, and a kind's BM_Load and BM_Check runs share the same
// argument string, which is what the reporter pairs them by.
BENCHMARK(BM_Load)->ArgsProduct({{31, 10, 4, 33}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Check)->ArgsProduct({{31, 10, 4, 33}})->Unit(benchmark::kMicrosecond);

// Prints each check beside its file's load.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            (r.run_name.function_name == "BM_Load" ? m_load : m_check)[r.run_name.args] = r.GetAdjustedCPUTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\ncheck / load (CPU time), per kind:\n");
        for (const auto& [args, check] : m_check)
            if (const auto l = m_load.find(args); l != m_load.end() && l->second > 0)
                std::printf("  kind %-4s check %8.1f us  load %8.1f us  ratio %.2f\n", args.c_str(), check, l->second,
                            check / l->second);
    }

private:
    std::map<std::string, double> m_load, m_check;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // The custom reporter prints the usual table, then the ratios once every run is done.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
