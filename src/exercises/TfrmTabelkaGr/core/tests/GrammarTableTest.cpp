/*
 * Checks the grammar-table core against a small XML document: a fixed person column, an active
 * column, and a second active column one cell short with alternatives, plus two recordings for
 * three rows. RunFixture reads the document, starts a run with a fixed seed and measures it at 10
 * px per character with a 20 px mark. Shuffled positions are found through rowOfFileRow and at(),
 * not assumed, so the tests hold for any row order the seed produces. Other tests build one-cell
 * tables by hand to check comparison rules and the empty-table case.
 */
#include "GrammarTable.h"
#include "ShortcutTable.h"

#include <gtest/gtest.h>

namespace {

// person | affirmative (active) | negative (active, alternatives); the third
// column one cell short; two recordings for three rows.
const QByteArray Xml = "<cwiczenie><config><param1>1</param1></config><body>"
                       "<polecenie id=\"0\">Uzupełnij</polecenie><html>to_be.html</html>"
                       "<kolumna header=\"person\"><cell active=\"0\">I</cell><cell active=\"0\">you</cell>"
                       "<cell active=\"0\">she</cell></kolumna>"
                       "<kolumna header=\"affirmative\"><cell active=\"1\">am</cell><cell active=\"1\">are</cell>"
                       "<cell active=\"1\">is</cell></kolumna>"
                       "<kolumna header=\"negative\"><cell active=\"1\">am not/'m not</cell>"
                       "<cell active=\"1\">do not know</cell></kolumna>"
                       "<media><cell>r1.wav</cell><cell>r2.wav</cell></media></body></cwiczenie>";

GrammarTableContent Content()
{
    GrammarTableContent c;
    // Instruction language 0 and translation language 255; the tests only read the table parts.
    ReadGrammarTable(*ExerciseDocument::parse(Xml), 0, 255, c);
    return c;
}

// Widths in whole pixels that the tests can compute by hand: "person" is 60, "do not know" is 110.
int TenPerChar(const QString& s)
{
    return 10 * int(s.size());
}

struct RunFixture {
    GrammarTableContent content = Content();
    // std::uniform_int_distribution may differ between standard libraries, so the tests never
    // depend on the exact order this seed gives.
    std::mt19937 rng{4};
    GrammarTableRun run;
    RunFixture()
    {
        run.Start(content, rng);
        run.Measure(TenPerChar, 20);
    }
    // The shuffled position of the file's cell (column, row).
    CellPos at(int column, int fileRow) const { return {column, run.rowOfFileRow(fileRow)}; }
};

} // namespace

TEST(GrammarTable, BindingPadsShortColumnsAndRecordings)
{
    const GrammarTableContent c = Content();
    EXPECT_TRUE(c.headerRow);
    EXPECT_EQ(c.html, "to_be.html");
    // Three rows even though the third column has only two cells.
    EXPECT_EQ(c.rowCount(), 3);
    ASSERT_EQ(c.columns.size(), 3);
    EXPECT_EQ(c.columns.at(2).Cells.size(), 3);
    EXPECT_FALSE(c.columns.at(2).Cells.at(2).Active);
    EXPECT_EQ(c.media, QStringList({"r1.wav", "r2.wav", ""}));
    // One message for the short third column and one for two recordings against three rows; both
    // active columns hold cells, so the third message does not appear.
    EXPECT_EQ(GrammarTableProblems(*ExerciseDocument::parse(Xml)).size(), 2);

    GrammarTableContent bad;
    // A non-numeric active attribute makes the reader throw.
    EXPECT_THROW(ReadGrammarTable(*ExerciseDocument::parse("<cwiczenie><config/><body><kolumna header=\"a\">"
                                                           "<cell active=\"x\">a</cell></kolumna></body></cwiczenie>"),
                                  0, 255, bad),
                 XmlBindingError);
}

TEST(GrammarTable, RowsShuffleWithTheirCellsAndRecording)
{
    RunFixture f;
    QList<int> fileRows;
    for (int r = 0; r < f.run.rowCount(); ++r) {
        const int fr = f.run.row(r).fileRow;
        fileRows << fr;
        // Each shuffled row's person text and recording must both come from the same file row.
        EXPECT_EQ(f.run.cell({0, r}).Text, QStringList({"I", "you", "she"}).at(fr));
        EXPECT_EQ(f.run.row(r).media, f.content.media.at(fr));
    }
    std::sort(fileRows.begin(), fileRows.end());
    // Sorted, the file rows form a permutation: no row is lost or repeated.
    EXPECT_EQ(fileRows, QList<int>({0, 1, 2}));
}

TEST(GrammarTable, LayoutAndHitTests)
{
    RunFixture f;
    // Widths: the longest alternative, not the whole "/" text.
    EXPECT_EQ(f.run.column(0).Width, (60 + 20) * 125 / 100);   // "person"
    // 130*125/100 is 162.5, truncated to 162; "am not", the longer of the alternatives at 60,
    // loses to "do not know" in the next row.
    EXPECT_EQ(f.run.column(2).Width, (110 + 20) * 125 / 100);  // "do not know"
    EXPECT_EQ(f.run.column(1).Left, f.run.column(0).Width - 1);
    // Widths 100, 162 ("affirmative" is 110 px) and 162 plus 60; height is 3 rows of 32, plus 5,
    // plus the 32 px header.
    EXPECT_EQ(f.run.areaSize(), QSize(100 + 162 + 162 + 60, 32 * 3 + 5 + 32));
    const QRect c11 = f.run.cellRect({1, 1});
    // Row 1 starts at 64 because the header takes the first 32 pixels.
    EXPECT_EQ(c11, QRect(f.run.column(1).Left, 64, f.run.column(1).Width, 32));
    EXPECT_EQ(f.run.CellAt(c11.center()), (CellPos{1, 1}));
    // Right of the last column, at y 70, which lies inside row 1 (64 to 95): the row with no
    // column.
    EXPECT_EQ(f.run.CellAt(QPoint(f.run.areaSize().width() - 5, 70)), (CellPos{-1, 1}));
    EXPECT_FALSE(f.run.CellAt(QPoint(5, 10)).valid()); // the header row

    // Row icons react only while drawn: after the check, the own recording once made.
    const GrammarTableRun::IconSizes sizes{{18, 14}, {15, 24}, {19, 20}};
    const int r = f.run.rowOfFileRow(0);
    const QRect mic = f.run.iconRect(r, GrammarTableRun::Icon::Microphone, sizes);
    // Last column's right edge, plus 8, plus the microphone width of 15.
    EXPECT_EQ(mic.topLeft(), QPoint(f.run.column(2).Left + f.run.column(2).Width + 8 + 15, f.run.rowTop(r) + 8));
    // Before the check the microphone is not shown, so a press on it hits nothing.
    EXPECT_EQ(f.run.IconAt(mic.center(), sizes).icon, GrammarTableRun::Icon::None);
    ASSERT_TRUE(f.run.Check(GrammarTableRules(false, nullptr)).has_value());
    EXPECT_EQ(f.run.IconAt(mic.center(), sizes).icon, GrammarTableRun::Icon::Microphone);
    EXPECT_EQ(f.run.IconAt(mic.center(), sizes).row, r);
    const QRect own = f.run.iconRect(r, GrammarTableRun::Icon::OwnRecording, sizes);
    // The figure stays inactive until the row has its own recording.
    EXPECT_EQ(f.run.IconAt(own.center(), sizes).icon, GrammarTableRun::Icon::None);
    f.run.row(r).hasRecording = true;
    EXPECT_EQ(f.run.IconAt(own.center(), sizes).icon, GrammarTableRun::Icon::OwnRecording);
    // The row without a recording has no recording icon.
    const int silent = f.run.rowOfFileRow(2);
    // File row 2 got an empty recording name from the padding, so its note is never shown.
    EXPECT_EQ(f.run.IconAt(f.run.iconRect(silent, GrammarTableRun::Icon::RowRecording, sizes).center(), sizes).icon,
              GrammarTableRun::Icon::None);
}

TEST(GrammarTable, EnterAndTabVisitActiveCellsWrapping)
{
    RunFixture f;
    // Enter: down the column, from the last row to the first; the padded
    // (inactive) cell of the third column is skipped.
    EXPECT_EQ(f.run.NextDown({1, 2}), (CellPos{1, 0}));
    const CellPos padded = f.at(2, 2);
    // The row cyclically above the padded cell; Enter from it must jump past the padded cell to
    // the row after it.
    const CellPos above{2, (padded.row + 2) % 3};
    EXPECT_EQ(f.run.NextDown(above), (CellPos{2, (padded.row + 1) % 3}));
    // Tab: along the row, then the next row, after the last the first.
    const CellPos afterFirst = padded.row == 0 ? CellPos{1, 1} : CellPos{2, 0};
    EXPECT_EQ(f.run.NextReading({1, 0}), afterFirst);
    // From the last cell, Tab wraps to the fixed {0,0} and then stops at {1,0}.
    EXPECT_EQ(f.run.NextReading({2, 2}), (CellPos{1, 0}));
    EXPECT_EQ(f.run.FirstActive(), (CellPos{1, 0}));
    // Every cell of the person column is fixed, so there is no next cell.
    EXPECT_EQ(f.run.NextDown({0, 0}), CellPos{}); // a column without active cells
}

TEST(GrammarTable, CellsComparedWithoutCaseThroughShortcutsAndPunctuation)
{
    ShortcutTable shortcuts;
    // One shortcut line for the "do not" cases below.
    shortcuts.loadLines({"do not:dont,don't"});
    struct Case {
        const char* expected;
        const char* typed;
        bool punctuation;
        bool right;
    } cases[] = {
        {"am", "AM", false, true},                        // case never counts
        {"am", "am.", false, true},                       // punctuation off: a full stop is nothing
        {"am", "am.", true, false},                       // punctuation on: it counts
        {"am not/'m not", "'m not", false, true},         // either alternative
        {"do not know", "dont  know", false, true},       // blanks collapsed, then the shortcut table
        {"do not know", "Don't   know", true, false},     // the table is case-exact: "Don't" is no shortcut
        {"żółw", "ŻÓŁW", false, true},
        {"am", "", false, false},
    };
    for (const Case& c : cases) {
        GrammarTableContent content;
        // A single active cell, so a right answer scores 100 and a wrong one 0.
        content.columns = {TKolumna{"h", {TKomorka{QString::fromUtf8(c.expected), true}}}};
        content.media = {""};
        std::mt19937 rng(1);
        GrammarTableRun run;
        run.Start(content, rng);
        run.SetAnswer({0, 0}, QString::fromUtf8(c.typed));
        EXPECT_EQ(run.Check(GrammarTableRules(c.punctuation, &shortcuts)), std::optional<int>(c.right ? 100 : 0))
            << c.expected << " / " << c.typed;
    }
}

TEST(GrammarTable, CheckScoresAndCorrectionsShowTheFirstAlternative)
{
    RunFixture f;
    // Surrounding blanks are trimmed on entry. Right: " am ", the second "is" and "am not". Wrong:
    // "is" for "are" and the empty "do not know" cell. The padded cell is not counted.
    f.run.SetAnswer(f.at(1, 0), " am ");
    f.run.SetAnswer(f.at(1, 1), "is");
    f.run.SetAnswer(f.at(1, 2), "is");
    f.run.SetAnswer(f.at(2, 0), "am not");
    // 3 of 5 right: 60.
    ASSERT_EQ(f.run.Check(GrammarTableRules(false, nullptr)), std::optional<int>(60));
    EXPECT_EQ(f.run.cell(f.at(1, 0)).Answer, "am");
    EXPECT_EQ(f.run.mark(f.at(1, 1)), GrammarTableRun::Mark::Wrong);
    EXPECT_EQ(f.run.mark(f.at(0, 0)), GrammarTableRun::Mark::None);
    // After the check SetAnswer is ignored and the earlier answer stays.
    f.run.SetAnswer(f.at(1, 1), "are"); // no editing after the check
    EXPECT_EQ(f.run.cell(f.at(1, 1)).Answer, "is");

    f.run.ShowCorrections();
    EXPECT_EQ(f.run.mark(f.at(1, 1)), GrammarTableRun::Mark::Info);
    // A wrong cell shows the expected text; a right one keeps what was typed.
    EXPECT_EQ(f.run.shownText(f.at(1, 1)), "are");
    EXPECT_EQ(f.run.shownText(f.at(1, 0)), "am");
    const QPoint info = f.run.cellRect(f.at(1, 1)).topLeft() + QPoint(4, 4);
    // The point lies inside the 16x16 info mark, which starts 2 px inside the cell.
    EXPECT_EQ(f.run.HintAt(info, QSize(16, 16), "You wrote", "Nothing"), "You wrote <B>is</B>");
    const QPoint empty = f.run.cellRect(f.at(2, 1)).topLeft() + QPoint(4, 4);
    EXPECT_EQ(f.run.HintAt(empty, QSize(16, 16), "You wrote", "Nothing"), "<B>Nothing</B>");
    // The expected text has no "/", so it is shown whole.
    EXPECT_EQ(f.run.shownText(f.at(2, 1)), "do not know");

    // Nothing to fill in: nothing to score.
    GrammarTableContent fixed;
    // Only a fixed cell and no recording names: Start reads no recording names here, and Check has
    // nothing to score.
    fixed.columns = {TKolumna{"h", {TKomorka{"x", false}}}};
    GrammarTableRun none;
    none.Start(fixed, f.rng);
    EXPECT_EQ(none.Check(GrammarTableRules(false, nullptr)), std::nullopt);
}
