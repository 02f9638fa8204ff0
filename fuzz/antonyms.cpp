// Opposites files: the pairs split at "=", the tray and rows laid out and a
// run placed, checked and corrected.
#include "Antonyms.h"
#include "FuzzExercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AntonymContent c;
    // The content is read with the arguments 1 and 2; if the input fails to load, nothing else
    // runs.
    if (!fuzz::loadExercise(data, size, [&](const ExerciseDocument& doc) { ReadAntonyms(doc, 1, 2, c); }))
        return 0;
    (void)AntonymProblems(c);
    int widest = 0;
    QStringList rowWords;
    for (const AntonymPair& p : c.pairs) {
        widest = std::max(widest, fuzz::textWidth(p.tile));
        rowWords << p.rowWord;
    }
    // With 7 pixels a character, the widest tile "cold" gives 28 + 30 = 58.
    const int tileWidth = widest + 30;
    const AntonymTray tray = LayoutAntonymTray(tileWidth, int(c.pairs.size()), 100);
    AntonymRun run;
    run.Start(c.pairs, tileWidth, tray, fuzz::random());
    const AntonymRowsLayout rows = LayoutAntonymRows(rowWords, tileWidth, 24, tray.bottom + 20, fuzz::textWidth);
    run.SetSlotRects(rows.slotRects);
    for (int row = 0; row < run.rowCount(); ++row)
        run.Place((row + 1) % run.rowCount(), row);
    (void)run.Check();
    run.ShowCorrections();
    // Hints are asked after the corrections are shown.
    for (int row = 0; row < run.rowCount(); ++row)
        (void)run.Hint(row, QStringLiteral("label"), QStringLiteral("empty"));
    return 0;
}
