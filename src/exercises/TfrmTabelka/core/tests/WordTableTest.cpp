#include "WordTable.h"

#include <gtest/gtest.h>

namespace {

ExerciseDocument Doc(const QByteArray& body, const QByteArray& media = "t.wav")
{
    const QByteArray xml = "<cwiczenie><config><multimedia>" + media + "</multimedia><typ_cw>1</typ_cw></config><body>"
                           "<polecenie id=\"0\">Przeciągnij</polecenie><polecenie id=\"1\">Drag</polecenie>" +
                           body + "</body></cwiczenie>";
    return *ExerciseDocument::parse(xml);
}

const QByteArray Body = "<col_count>2</col_count><rows>2</rows>"
                        "<columns><column id=\"1\">fruit</column><column id=\"2\">drinks</column></columns>"
                        "<wyrazy><wyraz><nazwa>apple</nazwa><column>1</column></wyraz>"
                        "<wyraz><nazwa>tea</nazwa><column>2</column></wyraz>"
                        "<wyraz><nazwa>pear</nazwa><column>1</column></wyraz></wyrazy>";

WordTableContent Read(const QByteArray& body)
{
    WordTableContent c;
    ReadWordTable(Doc(body), 0, 1, c);
    return c;
}

// A run of the three-word table with fixed 100-pixel tiles.
struct RunFixture {
    WordTableContent content = Read(Body);
    WordTableLayout layout = LayoutWordTable(100, 3, 2, 2);
    std::mt19937 rng{3};
    WordTableRun run;
    RunFixture() { run.Start(content, layout, rng); }
    int tile(const char* word) const
    {
        for (int t = 0; t < run.tileCount(); ++t)
            if (run.board().tile(t).text == QLatin1String(word))
                return t;
        return -1;
    }
    QPoint centre(int cell) const { return layout.cells.at(cell).center(); }
    void drag(int t, const QPoint& to)
    {
        const QPoint from = run.board().tile(t).rect.topLeft() + QPoint(5, 5);
        ASSERT_EQ(run.Press(from), t);
        run.Drag(to, QRect(0, 0, 1024, 768));
        run.Release(to);
    }
};

} // namespace

TEST(WordTable, BindingReadsColumnsWordsAndMedia)
{
    const WordTableContent c = Read(Body);
    EXPECT_EQ(c.media, "t.mp3");
    EXPECT_EQ(c.instruction, u"Przeciągnij");
    EXPECT_EQ(c.translation, "Drag");
    EXPECT_EQ(c.headers, QStringList({"fruit", "drinks"}));
    ASSERT_EQ(c.words.size(), 3);
    EXPECT_EQ(c.words.at(1).text, "tea");
    EXPECT_EQ(c.words.at(1).column, 2);
    EXPECT_TRUE(WordTableProblems(c).isEmpty());

    // Capitals are kept; a col_count above the headers there are is limited to them.
    WordTableContent more;
    ReadWordTable(Doc("<col_count>5</col_count><rows>1</rows><columns><column>a</column></columns><wyrazy/>", "T.WAV"), 0,
                  1, more);
    EXPECT_EQ(more.media, "T.WAV");
    EXPECT_EQ(more.columnCount(), 1);
    EXPECT_EQ(WordTableProblems(more).size(), 2); // the limited columns, no words

    // A non-numeric number fails the load, keeping what was read before.
    WordTableContent part;
    EXPECT_THROW(ReadWordTable(Doc("<col_count>2</col_count><rows>x</rows>"), 0, 1, part), XmlBindingError);
    EXPECT_EQ(part.declaredColumns, 2);
}

TEST(WordTable, TablesTooLargeToLayOutAreRefused)
{
    // rows x 23 pixels once overflowed, and every cell is laid out: a file
    // asking for more rows or columns than the limits fails the load.
    const auto columns = [](int n) {
        QByteArray xml = "<columns>";
        for (int i = 0; i < n; ++i)
            xml += "<column>c</column>";
        return xml + "</columns>";
    };
    const struct {
        QByteArray body;
        bool refused;
    } cases[] = {
        {"<col_count>3</col_count><rows>300000000</rows>" + columns(3), true},
        {"<col_count>1</col_count><rows>101</rows>" + columns(1), true},
        {"<col_count>1</col_count><rows>100</rows>" + columns(1), false},
        {"<col_count>200</col_count><rows>1</rows>" + columns(101), true},
        {"<col_count>200</col_count><rows>1</rows>" + columns(100), false},
        {"<col_count>5</col_count><rows>1</rows>" + columns(500), false}, // limited to col_count first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.left(60).toStdString());
        WordTableContent out;
        if (c.refused) {
            EXPECT_THROW(ReadWordTable(Doc(c.body + "<wyrazy/>"), 0, 1, out), XmlBindingError);
            continue;
        }
        ASSERT_NO_THROW(ReadWordTable(Doc(c.body + "<wyrazy/>"), 0, 1, out));
        const WordTableLayout l = LayoutWordTable(WordTableTileWidth(out, [](const QString&) { return 40; }), 0,
                                                  out.columnCount(), out.rowCount);
        EXPECT_EQ(l.cells.size(), out.columnCount() * out.rowCount);
    }
}

TEST(WordTable, LayoutPlacesTrayTableAndCells)
{
    // W = 100: six per tray row (660 div 106), seven words -> two rows.
    const WordTableLayout l = LayoutWordTable(100, 7, 3, 2);
    EXPECT_EQ(l.perRow, 6);
    const int trayWidth = 6 * 100 + 6 * 5 + 16; // 646
    EXPECT_EQ(l.tray, QRect(430 - trayWidth / 2, 190, trayWidth, 70));
    EXPECT_EQ(l.homes.at(0), QPoint(l.tray.left() + 8, 198));
    EXPECT_EQ(l.homes.at(6), QPoint(l.tray.left() + 8, 228));
    const int top = 190 + 70 + 20, left = 430 - (3 * 100 + 16) / 2;
    EXPECT_EQ(l.headers.at(1), QRect(left + 8 + 99, top + 8, 100, 24));
    EXPECT_EQ(l.cells.at(1 * 3 + 2), QRect(left + 8 + 2 * 99, top + 33 + 23, 100, 24));
    EXPECT_EQ(l.cellArea, QRect(left + 8, top + 33, 3 * 99 + 1, 47));

    // Hit tests follow the drawn spacing: the overlapping pixel belongs to the
    // cell to the right and below; the closing pixels to the last ones.
    EXPECT_EQ(l.cellAt(l.cells.at(0).topLeft()), 0);
    EXPECT_EQ(l.cellAt(l.cells.at(1).topLeft()), 1);
    EXPECT_EQ(l.cellAt(l.cells.at(1).topLeft() - QPoint(1, 0)), 0);
    EXPECT_EQ(l.cellAt(l.cells.at(3).topLeft()), 3);
    EXPECT_EQ(l.cellAt(l.cells.at(5).bottomRight()), 5);
    EXPECT_EQ(l.cellAt(l.cells.at(5).bottomRight() + QPoint(1, 0)), -1);
    EXPECT_EQ(l.cellAt(l.cells.at(0).topLeft() - QPoint(0, 1)), -1);

    // A word wider than the tray still gets a row: one tile per row.
    const WordTableLayout wide = LayoutWordTable(700, 2, 1, 1);
    EXPECT_EQ(wide.perRow, 1);
    EXPECT_EQ(wide.homes.at(1).y(), 228);
    EXPECT_EQ(WordTablePicturePos(l, QSize(101, 10)), QPoint(l.cellArea.left() + (298 - 101) / 2, l.cellArea.bottom() + 21));
}

TEST(WordTable, TilesAreDealtOncePerWordInRandomOrder)
{
    RunFixture f;
    QList<int> words;
    for (int t = 0; t < f.run.tileCount(); ++t) {
        words << f.run.wordOfTile(t);
        EXPECT_EQ(f.run.board().tile(t).rect.topLeft(), f.layout.homes.at(t));
        EXPECT_EQ(f.run.cellOf(t), QPoint());
    }
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, QList<int>({0, 1, 2}));
}

TEST(WordTable, DropsLandInFreeCellsOnly)
{
    RunFixture f;
    const int apple = f.tile("apple"), pear = f.tile("pear"), tea = f.tile("tea");
    f.drag(apple, f.centre(0));
    EXPECT_EQ(f.run.cellOf(apple), QPoint(1, 1));
    EXPECT_EQ(f.run.board().tile(apple).rect.topLeft(), f.layout.cells.at(0).topLeft());

    // An occupied cell sends the tile back where it was picked up: from the tray ...
    f.drag(pear, f.centre(0));
    EXPECT_EQ(f.run.cellOf(pear), QPoint());
    EXPECT_EQ(f.run.board().tile(pear).rect.topLeft(), f.layout.homes.at(pear));
    // ... and from a cell, its own included.
    f.drag(tea, f.centre(1));
    f.drag(tea, f.centre(0));
    EXPECT_EQ(f.run.cellOf(tea), QPoint(1, 2));
    f.drag(tea, f.centre(1) + QPoint(10, 0));
    EXPECT_EQ(f.run.cellOf(tea), QPoint(1, 2));
    EXPECT_EQ(f.run.board().tile(tea).rect.topLeft(), f.layout.cells.at(1).topLeft());

    // Moving to another free cell frees the old one; outside the table goes home.
    f.drag(apple, f.centre(2));
    EXPECT_EQ(f.run.cellOf(apple), QPoint(2, 1));
    EXPECT_EQ(f.run.board().slot(0).tile, -1);
    f.drag(apple, QPoint(5, 5));
    EXPECT_EQ(f.run.cellOf(apple), QPoint());
    EXPECT_EQ(f.run.board().slot(2).tile, -1);
    EXPECT_EQ(f.run.board().tile(apple).rect.topLeft(), f.layout.homes.at(apple));
}

TEST(WordTable, CheckScoresHintsAndCorrections)
{
    RunFixture f;
    const int apple = f.tile("apple"), pear = f.tile("pear"), tea = f.tile("tea");
    ASSERT_TRUE(f.run.Place(f.run.wordOfTile(apple), 1, 1));
    ASSERT_TRUE(f.run.Place(f.run.wordOfTile(tea), 2, 1)); // wrong column
    EXPECT_FALSE(f.run.Place(f.run.wordOfTile(pear), 1, 1)); // taken
    EXPECT_FALSE(f.run.Place(f.run.wordOfTile(pear), 3, 1)); // no such row
    ASSERT_EQ(f.run.Check(), std::optional<int>(33)); // 1 of 3
    EXPECT_EQ(f.run.mark(apple), WordTableRun::Mark::Ok);
    EXPECT_EQ(f.run.mark(tea), WordTableRun::Mark::Wrong);
    EXPECT_EQ(f.run.Press(f.run.board().tile(apple).rect.center()), -1); // nothing moves after the check
    EXPECT_TRUE(f.run.Hint(tea, "Put in:", "Left").isEmpty()); // hints come with the corrections

    f.run.ShowCorrections();
    // Tea goes to the first free drinks cell, pear to the one fruit cell tea left.
    EXPECT_EQ(f.run.board().tile(tea).slot, 1);
    EXPECT_EQ(f.run.board().tile(pear).slot, 2);
    EXPECT_EQ(f.run.mark(tea), WordTableRun::Mark::Info);
    EXPECT_EQ(f.run.mark(apple), WordTableRun::Mark::None);
    EXPECT_EQ(f.run.Hint(tea, "Put in:", "Left"), "Put in: <B>fruit</B>");
    EXPECT_EQ(f.run.Hint(pear, "Put in:", "Left"), "<B>Left</B>");
    EXPECT_TRUE(f.run.Hint(apple, "Put in:", "Left").isEmpty());
    EXPECT_EQ(f.run.right(), 1); // the verdicts stay those of the check
}

TEST(WordTable, SurplusAndOutsideWordsStayWhereTheyAre)
{
    // Three fruit words for two rows, and a word of column 7.
    const QByteArray body = "<col_count>1</col_count><rows>2</rows><columns><column>fruit</column></columns><wyrazy>"
                            "<wyraz><nazwa>a</nazwa><column>1</column></wyraz><wyraz><nazwa>b</nazwa><column>1</column></wyraz>"
                            "<wyraz><nazwa>c</nazwa><column>1</column></wyraz><wyraz><nazwa>x</nazwa><column>7</column></wyraz>"
                            "</wyrazy>";
    const WordTableContent c = Read(body);
    EXPECT_EQ(WordTableProblems(c).size(), 2);
    const WordTableLayout l = LayoutWordTable(80, 4, 1, 2);
    std::mt19937 rng(1);
    WordTableRun run;
    run.Start(c, l, rng);
    ASSERT_TRUE(run.Place(3, 1, 1)); // x in the only column's first cell: wrong, keeps its cell
    ASSERT_EQ(run.Check(), std::optional<int>(0));
    run.ShowCorrections();
    const int x = run.tileOfWord(3);
    EXPECT_EQ(run.board().tile(x).rect.topLeft(), l.cells.at(0).topLeft());
    int placed = 0;
    for (int t = 0; t < run.tileCount(); ++t)
        placed += run.board().tile(t).slot >= 0;
    EXPECT_EQ(placed, 2); // two of a, b, c in the two cells; one left in the tray

    // An empty table has nothing to score.
    WordTableRun empty;
    empty.Start(Read("<col_count>1</col_count><rows>1</rows><columns><column>a</column></columns><wyrazy/>"),
                LayoutWordTable(80, 0, 1, 1), rng);
    EXPECT_EQ(empty.Check(), std::nullopt);
}
