// Sentence puzzle files: the sentences split into tiles, a run solved through.
#include "FuzzExercise.h"
#include "UkladankaBody.h"
#include "UkladankaRun.h"

// Reads a sentence puzzle and solves through it: each round moves tile 0 to the line's end, sends
// tile 0 to the bin and, when that succeeds, back, then checks and moves on.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UkladankaContent c;
    if (!fuzz::loadExercise(data, size, [&](const ExerciseDocument& doc) { c = ReadUkladanka(doc, 1, 2); }))
        return 0;
    UkladankaRun run;
    run.Load(std::move(c));
    run.Start(fuzz::random());
    // 256 rounds bound a run that stays Solving.
    for (int round = 0; run.state() == UkladankaRun::State::Solving && round < 256; ++round) {
        run.MoveInLine(0, run.line().size());
        if (run.ToBin(0))
            run.FromBin(0, -1);
        (void)run.target();
        (void)run.Check();
        run.Next(fuzz::random());
    }
    return 0;
}
