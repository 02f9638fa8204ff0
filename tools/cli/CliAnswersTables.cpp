/*
 * Replays the inputs for four table-style exercise kinds through each kind's run object, then
 * prints one tab-separated line per unit and a closing score line. Each handler loads its file,
 * starts the run with an mt19937 seeded at 0 so the start is the same every time, and feeds the
 * inputs in order. It then calls Check and only afterwards reads the per-unit verdicts and counts.
 * Surplus inputs only raise a warning on stderr, while a malformed input or a refused placement
 * ends the command through CliFail.
 */
#include "CliAnswersTables.h"

#include "Antonyms.h"
#include "GrammarTable.h"
#include "ShortcutTable.h"
#include "SortingTable.h"
#include "WordTable.h"

#include <random>

namespace {

// The middle field is the input exactly as passed in, so a unit with no input prints an empty
// field between key and verdict.
void PrintUnit(CliIo& io, const QString& key, const QString& input, bool right)
{
    io.out << key << '\t' << input << '\t' << (right ? "right" : "wrong") << '\n';
}

// Prints the percent with both counts, or "none" plus the given reason when Check produced no
// score; it always returns 0, so callers return its result as the exit code.
int PrintScore(CliIo& io, std::optional<int> score, int right, int wrong, const char* nothing)
{
    if (score)
        io.out << "score\t" << *score << '\t' << right << " right, " << wrong << " wrong\n";
    else
        io.out << "score\tnone\t" << nothing << '\n';
    return 0;
}

// Only warns: the callers' loops stop at the unit count, so extra inputs are dropped rather than
// rejected and the exit code is unaffected.
void WarnExtra(CliIo& io, qsizetype inputs, int units, const char* what)
{
    if (inputs > units)
        io.err << "orvanta-cli: " << inputs << " inputs for " << units << ' ' << what
               << "; the extra ones are ignored\n";
}

// Word table: per word in file order its cell "row,column" (1-based), empty: the tray.
int WordTableAnswers(const QString& path, const QStringList& inputs, CliIo& io)
{
    const Expected<WordTableContent> c = LoadWordTableFile(path, 1, 255);
    if (!c.ok())
        return CliFail(io, c.failure());
    const WordTableLayout layout = LayoutWordTable(100, int(c->words.size()), c->columnCount(), c->rowCount);
    // A fixed seed makes whatever Start draws from rng identical on every run, so the printed
    // results are reproducible.
    std::mt19937 rng(0);
    WordTableRun run;
    run.Start(*c, layout, rng);
    WarnExtra(io, inputs.size(), int(c->words.size()), "words");
    // Input w belongs to word w in file order; the loop stops at whichever list ends first.
    for (int w = 0; w < c->words.size() && w < inputs.size(); ++w) {
        const QString in = inputs.at(w).trimmed();
        if (in.isEmpty())
            continue;
        bool okRow = false, okColumn = false;
        // Both halves must be integers and there must be exactly one comma: "2,3" gives row 2,
        // column 3, while "2,3,4" parses both halves as 2 and 3 but fails the comma count.
        const int row = in.section(u',', 0, 0).trimmed().toInt(&okRow);
        const int column = in.section(u',', 1, 1).trimmed().toInt(&okColumn);
        if (!okRow || !okColumn || in.count(u',') != 1)
            return CliFail(io, QStringLiteral("input %1 (\"%2\") is not \"row,column\"").arg(w + 1).arg(in));
        // A cell that Place refuses fails the whole command instead of being skipped.
        if (!run.Place(w, row, column))
            return CliFail(io, QStringLiteral("input %1: cell %2 is outside the table or already taken").arg(w + 1).arg(in));
    }
    const std::optional<int> score = run.Check();
    for (int w = 0; w < c->words.size(); ++w)
        PrintUnit(io, c->words.at(w).text, inputs.value(w).trimmed(), run.tileRight(run.tileOfWord(w)));
    return PrintScore(io, score, run.right(), run.wrong(), "the table has no words");
}

// Sorting table: the words as placed at places 1..n.
int SortingAnswers(const QString& path, const QStringList& inputs, CliIo& io)
{
    const Expected<SortingContent> c = LoadSortingTableFile(path, 1, 255);
    if (!c.ok())
        return CliFail(io, c.failure());
    const int n = int(c->words.size());
    std::mt19937 rng(0);
    SortingRun run;
    run.Start(*c, LayoutSortingTable(100, n, QRect(100, 208, 677, 480)), rng);
    // All inputs go in trimmed, with no surplus warning, because Arrange itself decides whether
    // the list is exactly the table's words.
    QStringList order;
    for (const QString& in : inputs)
        order << in.trimmed();
    // An empty table skips Arrange, so any inputs are ignored rather than failing.
    if (n > 0 && !run.Arrange(order))
        return CliFail(io, QStringLiteral("the inputs must be the %1 words of the table, each once, in their order").arg(n));
    const std::optional<int> score = run.Check();
    // Places are 1-based; the key is the word whose place equals k, or "(place k)" when no word
    // claims that place.
    for (int k = 1; k <= n; ++k) {
        QString expected = QStringLiteral("(place %1)").arg(k);
        for (const SortingWord& w : c->words)
            if (w.place == k) {
                expected = w.text;
                break;
            }
        // blockAt(k) is the tile standing at place k after Arrange, and its text is printed as the
        // input.
        const int block = run.blockAt(k);
        PrintUnit(io, expected, run.board().tile(block).text, run.isCorrect(block));
    }
    return PrintScore(io, score, run.right(), run.wrong(), "the table has no words");
}

// Antonyms: the tile placed in each row (its word), empty for none.
int AntonymAnswers(const QString& path, const QStringList& inputs, CliIo& io)
{
    const Expected<AntonymContent> c = LoadAntonymsFile(path, 1, 255);
    if (!c.ok())
        return CliFail(io, c.failure());
    const int n = int(c->pairs.size());
    std::mt19937 rng(0);
    AntonymRun run;
    run.Start(c->pairs, 100, LayoutAntonymTray(100, n, 100), rng);
    WarnExtra(io, inputs.size(), n, "rows");
    // Marks tiles already placed, so two rows typing the same word take two different tiles with
    // that text.
    QList<bool> used(n, false);
    for (int row = 0; row < n && row < inputs.size(); ++row) {
        const QString in = inputs.at(row).trimmed();
        if (in.isEmpty())
            continue;
        int tile = -1;
        // The lowest unused index wins. With tiles "big" at 2 and 5, the first row typing "big"
        // gets tile 2, the second gets tile 5, and a third fails below.
        for (int t = 0; t < n && tile < 0; ++t)
            if (!used.at(t) && run.board().tile(t).text == in)
                tile = t;
        if (tile < 0)
            return CliFail(io, QStringLiteral("input %1: no tile \"%2\" is left to place").arg(row + 1).arg(in));
        used[tile] = true;
        run.Place(tile, row);
    }
    const std::optional<int> score = run.Check();
    // Only Mark::Ok counts as right on the printed line; any other mark prints wrong.
    for (int row = 0; row < n; ++row)
        PrintUnit(io, c->pairs.at(row).rowWord, run.placedAtCheck(row), run.mark(row) == AntonymRun::Mark::Ok);
    return PrintScore(io, score, run.right(), run.wrong(), "the exercise has no pairs");
}

// Grammar table: the typed text of each active cell, reading the table as
// the file writes it (row by row, left to right).
int GrammarTableAnswers(const QString& path, const QStringList& inputs, bool punctuation, const Installation& inst,
                        CliIo& io)
{
    const Expected<GrammarTableContent> c = LoadGrammarTableFile(path, 1, 255);
    if (!c.ok())
        return CliFail(io, c.failure());
    // The shortcuts come from the installation and are handed to the check rules below.
    ShortcutTable shortcuts;
    shortcuts.load(inst);
    std::mt19937 rng(0);
    GrammarTableRun run;
    run.Start(*c, rng);
    QList<CellPos> cells;
    // Active cells are collected row by row and left to right as the file stores them. Each file
    // row is translated through rowOfFileRow, so inputs follow the file's order whatever row order
    // the run uses.
    for (int fileRow = 0; fileRow < c->rowCount(); ++fileRow)
        for (int col = 0; col < c->columns.size(); ++col)
            if (c->columns.at(col).Cells.at(fileRow).Active)
                cells.append({col, run.rowOfFileRow(fileRow)});
    WarnExtra(io, inputs.size(), int(cells.size()), "cells");
    // Inputs are passed untrimmed; input i fills the i-th active cell.
    for (int i = 0; i < cells.size() && i < inputs.size(); ++i)
        run.SetAnswer(cells.at(i), inputs.at(i));
    const std::optional<int> score = run.Check(GrammarTableRules(punctuation, &shortcuts));
    for (const CellPos& p : cells)
        PrintUnit(io, run.cell(p).Text, run.cell(p).Answer, run.cell(p).IsCorrect);
    return PrintScore(io, score, run.correct(), run.wrong(), "the table has no cell to fill in");
}

} // namespace

// Only the grammar table uses punctuation and inst; the other kinds ignore them.
std::optional<int> CliTableAnswers(int kind, const QString& path, const QStringList& inputs, bool punctuation,
                                   const Installation& inst, CliIo& io)
{
    switch (kind) {
    case 1: return WordTableAnswers(path, inputs, io);
    case 7: return AntonymAnswers(path, inputs, io);
    case 32: return GrammarTableAnswers(path, inputs, punctuation, inst, io);
    case 50: return SortingAnswers(path, inputs, io);
    default: return std::nullopt;
    }
}
