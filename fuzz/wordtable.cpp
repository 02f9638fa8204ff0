// Word-table files: columns, rows and words, the table's layout and a run
// placed, checked and corrected.
#include "FuzzExercise.h"
#include "WordTable.h"

// Reads a word table, lays it out from its tile width, places every word and checks, corrects and
// hints at each tile of the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WordTableContent c;
    if (!fuzz::loadExercise(data, size, [&](const ExerciseDocument& doc) { ReadWordTable(doc, 1, 2, c); }))
        return 0;
    (void)WordTableProblems(c);
    const int tileWidth = WordTableTileWidth(c, fuzz::textWidth);
    const WordTableLayout layout = LayoutWordTable(tileWidth, int(c.words.size()), c.columnCount(), c.rowCount);
    (void)WordTablePicturePos(layout, QSize(100, 80));
    WordTableRun run;
    run.Start(c, layout, fuzz::random());
    // Word w goes to row 1 + w % rows, column 1 + w % columns (w = 5 with 2 rows and 3 columns:
    // row 2, column 3); max(1, ...) keeps a zero count from dividing by zero.
    for (int w = 0; w < c.words.size(); ++w)
        run.Place(w, 1 + w % std::max(1, c.rowCount), 1 + w % std::max(1, c.columnCount()));
    (void)run.Check();
    run.ShowCorrections();
    for (int t = 0; t < run.tileCount(); ++t)
        (void)run.Hint(t, QStringLiteral("column"), QStringLiteral("tray"));
    return 0;
}
