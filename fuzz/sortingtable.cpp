// Sorting-table files: the blocks and their places, the layout and a run
// arranged, checked and corrected.
#include "FuzzExercise.h"
#include "SortingTable.h"

// Reads a sorting table, checks its places and problems, lays it out for the widest word, then
// arranges, checks and corrects a run and asks for a hint at each block's mark.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SortingContent c;
    if (!fuzz::loadExercise(data, size, [&](const ExerciseDocument& doc) { ReadSortingTable(doc, 1, 2, c); }))
        return 0;
    (void)UnreachablePlaces(c);
    (void)SortingTableProblems(c);
    int widest = 0;
    QStringList texts;
    for (const SortingWord& w : c.words) {
        widest = std::max(widest, fuzz::textWidth(w.text));
        // prepend reverses the file order, so Arrange gets the words last to first.
        texts.prepend(w.text);
    }
    const SortingLayout layout = LayoutSortingTable(widest, int(c.words.size()), QRect(100, 190, 660, 520));
    SortingRun run;
    run.Start(c, layout, fuzz::random());
    run.Arrange(texts);
    (void)run.Check();
    run.ShowCorrections();
    for (int b = 0; b < run.blockCount(); ++b)
        (void)run.HintAt(run.markRect(b).center(), QStringLiteral("label"));
    return 0;
}
