// Grammar-table files: columns of cells with their answers, the problems an
// author is told, and a run measured, typed into, checked and corrected.
#include "FuzzExercise.h"
#include "GrammarTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GrammarTableContent c;
    if (!fuzz::loadExercise(data, size, [&](const ExerciseDocument& doc) {
            ReadGrammarTable(doc, 1, 2, c);
            (void)GrammarTableProblems(doc);
        }))
        return 0;
    GrammarTableRun run;
    run.Start(c, fuzz::random());
    run.Measure(fuzz::textWidth, 16);
    (void)run.areaSize();
    CellPos p = run.FirstActive();
    for (int typed = 0; p.valid() && typed < 256; ++typed) {
        run.SetAnswer(p, typed % 2 ? run.cell(p).Text : QStringLiteral(" x "));
        const CellPos next = typed % 3 ? run.NextReading(p) : run.NextDown(p);
        if (next == run.FirstActive() && typed > 0)
            break;
        p = next;
    }
    (void)run.CellAt(QPoint(40, 40));
    (void)run.Check(GrammarTableRules(true, nullptr));
    run.ShowCorrections();
    for (int r = 0; r < run.rowCount(); ++r)
        for (int col = 0; col < run.columnCount(); ++col)
            (void)run.shownText({col, r});
    return 0;
}
