// Grammar gap typing: the body, the gap markup of each sentence and a run.
#include "FuzzExercise.h"
#include "GrammarGapBody.h"
#include "GrammarGapRun.h"

// Reads a grammar gap-typing body, builds the words of each sentence, and plays a run in both
// variants, filling every gap with its word's answer before each check.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GrammarGapContent c;
    if (!fuzz::loadExercise(data, size, [&](const ExerciseDocument& doc) { c = ReadGrammarGapContent(doc, 1, 2); }))
        return 0;
    (void)GrammarGapWarnings(c);
    for (const TZdanie& z : c.sentences)
        (void)BuildWords(z.sentence, z.alternatives);
    for (bool sentenceVariant : {false, true}) {
        GrammarGapRun run;
        run.Start(c.sentences, sentenceVariant, fuzz::random());
        const TypedAnswerRules rules = GrammarGapRun::Rules(sentenceVariant, false, true, nullptr);
        // Bounded at twice the sentence count plus two rounds, so a run that never leaves Asking
        // still ends.
        for (int round = 0; round < 2 * c.sentences.size() + 2 && run.state() == GrammarGapRun::State::Asking; ++round) {
            for (int g = 0; g < run.gapCount(); ++g)
                run.SetGapInput(g, run.words().at(run.gapWord(g)).answer);
            (void)run.NextGap(0);
            // The sentence variant checks against the current sentence's text; the other passes an
            // empty string.
            run.Check(sentenceVariant ? run.currentSentence().sentence : QString(), rules);
            (void)run.matchedText();
            run.Next(fuzz::random());
        }
        (void)run.overall();
    }
    return 0;
}
