// Multiple choice in a text: the gap-typing body's text read with this kind's
// markup (tags, gaps and their options), and a run checked.
#include "ChoiceText.h"
#include "FuzzExercise.h"
#include "WpisywanieBody.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString tresc;
    ChoiceText text;
    if (!fuzz::loadExercise(data, size, [&](const ExerciseDocument& doc) {
            const TXMLWpisywanieType root(doc.cwiczenie().node());
            (void)InstructionInLanguage(root.body().polecenie(), 1);
            tresc = root.body().tresc();
            text = ParseChoiceText(tresc);
        }))
        return 0;
    (void)ChoiceTextWarnings(tresc);
    ChoiceTextRun run;
    run.Reset(text);
    for (int g = 0; g < run.gapCount(); ++g) {
        const QStringList options = run.options(g);
        run.Choose(g, options.value(g % std::max<qsizetype>(1, options.size())));
    }
    (void)run.Check();
    return 0;
}
