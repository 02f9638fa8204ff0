// Files of the tables: word table, grammar table and sorting table.
#include "BodyCheckers.h"
#include "BodyFiles.h"

#include "GrammarTable.h"
#include "SortingTable.h"
#include "WordTable.h"


// Word table: the body (columns without headers, words of no column, more
// words for a column than rows, no words) and the text recording, ".wav"
// played as ".mp3".
void CheckWordTableFiles(const BodyCheckContext& ctx, QStringList& problems)
{
    BodyFiles f(ctx, problems);
    f.readBody<WordTableContent>("word table", ReadWordTable, WordTableProblems);
    f.textMedia(WavAsMp3(ChildText(f.config(), "multimedia")));
}

// Grammar table: the body (columns of different lengths, fewer recordings
// than rows, nothing to fill in) and each row's recording, named by the row's
// cell of `media`, played from Media\Zdania; an empty cell means the row has none.
void CheckGrammarTableFiles(const BodyCheckContext& ctx, QStringList& problems)
{
    BodyFiles f(ctx, problems);
    f.readBody<GrammarTableContent>("grammar table", ReadGrammarTable,
                                [&ctx](const GrammarTableContent&) { return GrammarTableProblems(ctx.document); });
    f.handbookPage(ChildText(f.body(), "html"));
    for (pugi::xml_node cell : f.body().child("media").children("cell"))
        f.media(QStringLiteral("Zdania"), QString::fromUtf8(cell.child_value()), QStringLiteral("recording"));
}

// Sorting table: the body (places outside 1..n or repeated, no words) and
// the text recording, ".wav" played as ".mp3".
void CheckSortingTableFiles(const BodyCheckContext& ctx, QStringList& problems)
{
    BodyFiles f(ctx, problems);
    f.readBody<SortingContent>("sorting table", ReadSortingTable, SortingTableProblems);
    f.textMedia(WavAsMp3(ChildText(f.config(), "multimedia")));
}
