// Full-text typing: the gap-typing body read with the full-text markup.
#include "FuzzExercise.h"
#include "GapText.h"
#include "GapTextRun.h"
#include "WpisywanieBody.h"

// Loads a gap-typing body read with the full-text markup and drives a run over it: gaps opened and
// committed, a check, the answers shown, a hint per item and the printed body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GapTextContent c;
    if (!fuzz::loadExercise(data, size, [&](const ExerciseDocument& doc) {
            c = ReadGapTextContent(doc, 1, 2, GapTextMarkupOf(QStringLiteral("TfrmWpisywaniePelne")));
        }))
        return 0;
    GapTextRun run;
    run.Reset(c.text);
    // At most 64 commits, odd ones with the gap's own answer and even ones with "a"; a negative
    // gap index from StartEditing or CommitAndAdvance ends the loop earlier.
    for (int g = run.StartEditing(), typed = 0; g >= 0 && typed < 64; ++typed) {
        (void)run.OpenGap(g);
        g = run.CommitAndAdvance(typed % 2 ? run.gap(g).Answer : QStringLiteral("a"));
    }
    run.CommitOnly(QString());
    (void)run.Check(TypedAnswerRules::Learner(false, true));
    run.ShowAnswers();
    for (int i = 0; i < run.items().size(); ++i)
        (void)run.HintForItem(i, QStringLiteral("typed"), QStringLiteral("nothing"));
    (void)run.PrintBody();
    return 0;
}
