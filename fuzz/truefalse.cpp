// True/false sheets: the body, the warnings for authors and a run checked.
#include "FuzzExercise.h"
#include "TrueFalseBody.h"
#include "TrueFalseRun.h"

// Reads a true/false sheet, gets its warnings and media folder (tails starting with \Zdania
// match), then answers every second sentence true, checks and shows the solution.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TrueFalseContent c;
    if (!fuzz::loadExercise(data, size, [&](const ExerciseDocument& doc) { c = ReadTrueFalseContent(doc, 1, 2); }))
        return 0;
    (void)TrueFalseWarnings(c);
    (void)TrueFalseMediaFolder(c.media, [](const QString& tail) { return tail.startsWith(u"\\Zdania"); });
    TrueFalseRun run;
    run.Start(c.sentences, fuzz::random());
    for (int i = 0; i < run.count(); i += 2)
        run.Answer(i, true);
    (void)run.Check();
    run.ShowSolution();
    return 0;
}
