// Sentence files, read for the arranging, dictation and translation windows:
// the sentences split into words, and a run of each.
#include "FuzzExercise.h"
#include "TileLine.h"
#include "ZdaniaBody.h"
#include "ZdaniaRun.h"

// Reads the same bytes as a sentence file once for each of the arranging, dictation and
// translation modes, splits every sentence into words and plays a run in that mode.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (SentenceMode mode : {SentenceMode::Arrange, SentenceMode::Dictation, SentenceMode::Translation}) {
        ZdaniaContent c;
        // A load failure in any mode ends the whole input, skipping the remaining modes.
        if (!fuzz::loadExercise(data, size, [&](const ExerciseDocument& doc) { c = ReadZdania(doc, mode, 1, 2); }))
            return 0;
        for (const ZdaniaSentence& s : c.sentences)
            (void)SplitSentenceWords(s.tresc);
        ZdaniaRun run;
        run.Load(std::move(c), mode);
        run.Start(fuzz::random());
        for (int round = 0; round < 256 && run.current(); ++round) {
            (void)run.target();
            if (mode == SentenceMode::Arrange) {
                // Moves the last tile of the line to the front before checking the arrangement.
                run.MoveInLine(run.line().size() - 1, 0);
                (void)run.CheckArrangement();
            } else if (mode == SentenceMode::Dictation) {
                (void)run.CheckDictation(round % 2 ? run.current()->tresc : QStringLiteral("I'm"), false, true);
            } else {
                run.ShowText();
                (void)run.Knew(round % 2, fuzz::random());
                // Translation rounds never call Next; only the 256 cap or run.current() becoming
                // null ends them.
                continue;
            }
            if (!run.Next(fuzz::random()))
                break;
        }
    }
    return 0;
}
