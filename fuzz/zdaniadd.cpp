// Sentence drag-and-drop files: the sentences' gap markup, the text layout
// and a run placed, checked and corrected.
#include "FuzzExercise.h"
#include "ZdaniaDDBody.h"
#include "ZdaniaDDRun.h"

// Reads sentence drag-and-drop content, tokenizes each sentence and its gap answer, lays out the
// text, then places, checks and corrects a run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ZdaniaDDContent c;
    if (!fuzz::loadExercise(data, size, [&](const ExerciseDocument& doc) { c = ReadZdaniaDD(doc, 1, 2); }))
        return 0;
    for (const QString& s : c.sentences) {
        (void)SentenceTokens(s);
        (void)GapAnswer(s);
    }
    (void)InstructionLines(c.instruction);
    DDTextMetrics metrics;
    metrics.width = fuzz::textWidth;
    (void)LayoutDDText(c.sentences, metrics);
    ZdaniaDDRun run;
    run.Load(std::move(c));
    run.Start(fuzz::random(), QSize(80, 24));
    // Place((g + 1) % n, g) pairs each gap with its successor, the last with gap 0; with no gaps
    // the body never runs, so the modulo is never by zero.
    for (int g = 0; g < run.gapCount(); ++g)
        run.Place((g + 1) % run.gapCount(), g);
    (void)run.sentencesWithoutGap();
    (void)run.Check();
    if (run.ShowCorrections())
        for (int g = 0; g < run.gapCount(); ++g)
            (void)run.differedFromLearner(g);
    return 0;
}
