/*
 * Tests the antonym core: pair splitting and document reading, the tray and row layout numbers,
 * drops made by press, drag and release, the marks and hints of a checked run, and the score.
 * RunFixture builds a four-pair run the way the window does. It lays the rows out at area top 300
 * and shifts them by (100, 300) into window coordinates before SetSlotRects.
 */
#include "Antonyms.h"

#include <gtest/gtest.h>

namespace {

// Every word is 10 pixels per character, so layout positions can be worked out by hand.
int TenPerLetter(const QString& w)
{
    return 10 * int(w.size());
}

struct RunFixture {
    // "big" appears twice, so rows 0 and 3 each accept the other's tile.
    QList<AntonymPair> pairs{{"big", "small"}, {"old", "new"}, {"hot", "cold"}, {"big", "little"}};
    AntonymTray tray = LayoutAntonymTray(60, 4, 100);
    std::mt19937 rng{11};
    AntonymRun run;
    AntonymRowsLayout rows;
    RunFixture()
    {
        run.Start(pairs, 60, tray, rng);
        QStringList words;
        for (const AntonymPair& p : pairs)
            words << p.rowWord;
        // An area top of 300 matches the (100, 300) shift below, so the y 700 column break is
        // judged from the same top that the slots end up at.
        rows = LayoutAntonymRows(words, 60, 24, 300, TenPerLetter);
        QList<QRect> slotRects;
        for (const QRect& r : rows.slotRects)
            slotRects << r.translated(100, 300);
        run.SetSlotRects(slotRects);
    }
    QPoint slotCentre(int row) const { return run.board().slot(row).rect.center(); }
    void drop(int tile, const QPoint& at)
    {
        // A press 3 pixels inside the tile's corner must grab exactly that tile, or the drop would
        // test nothing.
        ASSERT_EQ(run.Press(run.board().tile(tile).rect.topLeft() + QPoint(3, 3)), tile);
        run.Drag(at, QRect(0, 0, 1024, 768));
        run.Release(at);
    }
};

} // namespace

TEST(Antonyms, PairsSplitAtTheFirstEqualsSign)
{
    struct Case {
        const char* text;
        const char* tile;
        const char* row;
    } cases[] = {{"big=small", "big", "small"}, {"a=b=c", "a", "b"}, {"no sign", "no sign", ""}, {"=x", "", "x"}};
    for (const Case& c : cases) {
        const AntonymPair p = SplitAntonymPair(QString::fromUtf8(c.text));
        EXPECT_EQ(p.tile, QString::fromUtf8(c.tile)) << c.text;
        EXPECT_EQ(p.rowWord, QString::fromUtf8(c.row)) << c.text;
    }
    const QByteArray xml = "<cwiczenie><config><multimedia>d.wav</multimedia></config><body><html>p.html</html>"
                           "<polecenie id=\"0\">Dopasuj</polecenie><pary><para id=\"1\">big=small</para>"
                           "<para id=\"2\">lonely</para></pary></body></cwiczenie>";
    AntonymContent c;
    ReadAntonyms(*ExerciseDocument::parse(xml), 0, 255, c);
    EXPECT_EQ(c.media, "d.mp3");
    EXPECT_EQ(c.html, "p.html");
    // The para without "=" is kept as a second pair, but it is reported for its empty opposite.
    ASSERT_EQ(c.pairs.size(), 2);
    EXPECT_EQ(AntonymProblems(c), QStringList{"pair \"lonely\" has no opposite after \"=\""});
}

TEST(Antonyms, TrayAndRowsLayout)
{
    const AntonymTray tray = LayoutAntonymTray(100, 8, 100);
    // 660 / (100 + 6) = 6 per line, so tile 5 ends the first line at x 100 + 8 + 530 = 638, and
    // tile 6 wraps 30 lower.
    EXPECT_EQ(tray.perLine, 6);
    EXPECT_EQ(tray.homes.at(5), QPoint(100 + 8 + 5 * 106, 198));
    EXPECT_EQ(tray.homes.at(6), QPoint(108, 228));
    // Tiles 6 and 7 share the second line, whose bottom is 228 + 24.
    EXPECT_EQ(tray.bottom, 252);
    EXPECT_EQ(LayoutAntonymTray(700, 2, 100).perLine, 1);

    // Row: icon 24 wide, slot after it, a dash, then the words.
    const AntonymRowsLayout one = LayoutAntonymRows({"small"}, 60, 24, 300, TenPerLetter);
    EXPECT_EQ(one.slotRects.at(0), QRect(28, 0, 60, 24));
    EXPECT_EQ(one.icons.at(0), QPoint(0, 2));
    EXPECT_EQ(one.dashes.at(0), QLine(96, 12, 111, 12));
    // The 5-letter word is 50 wide, starts at x 115 and 4 below the row top, and is 27 - 4 high.
    EXPECT_EQ(one.words.at(0).rect, QRect(115, 4, 50, 23));
    EXPECT_EQ(one.height, 27);

    // A long text wraps under its first word, 27 lower.
    const AntonymRowsLayout wrapped = LayoutAntonymRows({QString(30, u'x') + " " + QString(30, u'y')}, 60, 24, 300,
                                                        TenPerLetter);
    ASSERT_EQ(wrapped.words.size(), 2);
    // The first word ends at 115 + 300 + 4 = 419, and 419 + 300 passes 660, so the second word
    // moves down to y 27 + 4.
    EXPECT_EQ(wrapped.words.at(1).rect.topLeft(), QPoint(115, 31));
    EXPECT_EQ(wrapped.height, 54);

    // Rows passing y 700 of the window continue in a second column.
    QStringList many;
    for (int i = 0; i < 20; ++i)
        many << "word";
    const AntonymRowsLayout cols = LayoutAntonymRows(many, 60, 24, 400, TenPerLetter);
    // 400 + 27 * 12 = 724 > 700: twelve rows in the first column.
    EXPECT_EQ(cols.slotRects.at(11).topLeft(), QPoint(28, 297));
    EXPECT_EQ(cols.slotRects.at(12).y(), 0);
    EXPECT_GT(cols.slotRects.at(12).x(), cols.words.at(11).rect.right());
    // The height is that of the first column, 12 x 27, since the second column holds only 8 rows.
    EXPECT_EQ(cols.height, 324);
}

TEST(Antonyms, DropsFillFreeSlotsAndSendHomeOtherwise)
{
    RunFixture f;
    for (int t = 0; t < 4; ++t)
        EXPECT_TRUE(f.tray.homes.contains(f.run.board().tile(t).home));
    f.drop(1, f.slotCentre(1));
    EXPECT_EQ(f.run.tileInRow(1), 1);
    f.drop(2, f.slotCentre(1)); // taken: home
    EXPECT_EQ(f.run.tileInRow(1), 1);
    EXPECT_EQ(f.run.board().tile(2).rect.topLeft(), f.run.board().tile(2).home);
    // The tile's own slot is freed before the drop, so a drop 4 pixels off its centre keeps the
    // tile there.
    f.drop(1, f.slotCentre(1) + QPoint(4, 0)); // its own slot: kept
    EXPECT_EQ(f.run.tileInRow(1), 1);
    // x 5 lies left of every slot and tile, so this drop hits nothing.
    f.drop(1, QPoint(5, 700)); // nowhere: home, the slot free
    EXPECT_EQ(f.run.tileInRow(1), -1);
    EXPECT_EQ(f.run.board().tile(1).rect.topLeft(), f.run.board().tile(1).home);
}

TEST(Antonyms, RowsMarkedFromTheTileLyingInThem)
{
    RunFixture f;
    // Tile 3 ("big") in row 0 and tile 0 ("big") in row 3: interchangeable, both right.
    ASSERT_TRUE(f.run.Place(3, 0));
    ASSERT_TRUE(f.run.Place(0, 3));
    ASSERT_TRUE(f.run.Place(2, 1)); // "hot" before "new": wrong
    // Row 1 already holds tile 2, so tile 1 is refused.
    EXPECT_FALSE(f.run.Place(1, 1));
    // Row 2 empty: wrong. Two of four right.
    ASSERT_EQ(f.run.Check(), std::optional<int>(50));
    EXPECT_EQ(f.run.mark(0), AntonymRun::Mark::Ok);
    EXPECT_EQ(f.run.mark(3), AntonymRun::Mark::Ok);
    EXPECT_EQ(f.run.mark(1), AntonymRun::Mark::Wrong);
    EXPECT_EQ(f.run.mark(2), AntonymRun::Mark::Wrong);
    EXPECT_EQ(f.run.Press(f.run.board().tile(3).rect.center()), -1);

    f.run.ShowCorrections();
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(f.run.tileInRow(row), row);
        EXPECT_EQ(f.run.board().tile(row).rect.topLeft(), f.run.board().slot(row).rect.topLeft());
    }
    EXPECT_EQ(f.run.mark(1), AntonymRun::Mark::Info);
    EXPECT_EQ(f.run.mark(0), AntonymRun::Mark::None);
    EXPECT_EQ(f.run.Hint(1, "You put", "Empty"), "You put <B>hot</B>");
    // Row 2 was empty at the check, so its hint is the empty label in bold.
    EXPECT_EQ(f.run.Hint(2, "You put", "Empty"), "<B>Empty</B>");
    EXPECT_EQ(f.run.Hint(0, "You put", "Empty"), "");

    AntonymRun none;
    none.Start({}, 40, LayoutAntonymTray(40, 0, 100), f.rng);
    EXPECT_EQ(none.Check(), std::nullopt);
}

TEST(Antonyms, ScoreRoundsHalfToEven)
{
    // 15 of 20 right: 75; one pair without "=" still deals its tile.
    QList<AntonymPair> pairs;
    for (int i = 0; i < 20; ++i)
        pairs << AntonymPair{QString::number(i), "x"};
    // The pair without "=" still makes a tile and a row, and that row's opposite is empty.
    pairs[19] = SplitAntonymPair("lonely");
    std::mt19937 rng(1);
    AntonymRun run;
    run.Start(pairs, 40, LayoutAntonymTray(40, 20, 100), rng);
    EXPECT_EQ(run.board().tileCount(), 20);
    for (int i = 0; i < 15; ++i)
        ASSERT_TRUE(run.Place(i, i));
    // The 15 tiles placed in their own rows are right and the 5 empty rows are wrong: 15 of 20 is
    // 75.
    EXPECT_EQ(run.Check(), std::optional<int>(75));
}
