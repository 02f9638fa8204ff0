// Dialogue files, read for each of the windows that open them (presentation,
// comprehension, gap filling), with the line markup, the gap choice and the
// comprehension and gap-filling runs.
#include "DialogueBody.h"
#include "DialogueComprehension.h"
#include "DialogueGaps.h"
#include "DialoguePresentation.h"
#include "FuzzExercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The same input is read once for each of the three windows that open dialogues.
    for (DialogueInstruction typ :
         {DialogueInstruction::Presentation, DialogueInstruction::Comprehension, DialogueInstruction::GapFilling}) {
        DialogueContent c;
        // If any load fails, the whole input ends there, so the remaining windows are not tried.
        if (!fuzz::loadExercise(data, size, [&](const ExerciseDocument& doc) { c = ReadDialogue(doc, typ, 1, 2); }))
            return 0;
        switch (typ) {
        case DialogueInstruction::Presentation: {
            (void)WholeDialogueQueue(c.lines, QStringLiteral("\\Dialogi"));
            // Queues are built for speakers 1 to 5, whether or not the dialogue has them.
            for (int speaker = 1; speaker <= 5; ++speaker)
                (void)SpeakerQueue(c.lines, speaker, QStringLiteral("\\Dialogi"), QStringLiteral("cisza.mp3"));
            (void)DialoguePrintBody(c.lines);
            break;
        }
        case DialogueInstruction::Comprehension: {
            ComprehensionRun run;
            run.Start(c.lines, c.hidingMode(), fuzz::random());
            // Every hidden line is clicked once.
            for (int line : run.hiddenLines())
                (void)run.ClickLine(line);
            (void)run.score();
            break;
        }
        case DialogueInstruction::GapFilling: {
            for (const TKwestia& line : c.lines)
                (void)LineTokens(line.markedText, line.index, line.speaker);
            GapFillingRun run;
            run.Start(c.lines, c.gapMode(), fuzz::random(), fuzz::textWidth);
            for (int g = 0; g < run.gapCount(); ++g)
                run.PlaceWord(g, run.gapWord((g + 1) % run.gapCount()));
            (void)run.Check();
            run.ShowCorrections();
            break;
        }
        }
    }
    return 0;
}
