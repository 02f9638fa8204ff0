// Three-pictures files: the picture groups and every round of a run.
#include "FuzzExercise.h"
#include "ThreePictures.h"

// Plays rounds until NextRound reports none left, judging the right frame on odd rounds and frame
// 1 + round % 3 on even ones (round 2 gives frame 3).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ThreePicturesContent c;
    if (!fuzz::loadExercise(data, size, [&](const ExerciseDocument& doc) { c = ReadThreePictures(doc, 1, 2); }))
        return 0;
    ThreePicturesRun run;
    run.Start(int(c.groups.size()));
    for (int round = 0; run.NextRound(fuzz::random()); ++round) {
        (void)c.groups.at(run.current());
        (void)run.JudgeFrame(round % 2 ? run.rightFrame() : 1 + round % 3);
    }
    (void)run.score();
    return 0;
}
