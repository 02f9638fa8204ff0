/*
 * Unit tests for the sorting-table core. They cover reading a document, author problems, the
 * centred layout, and a SortingRun driven by swap drops, Arrange, Check, ShowCorrections and
 * HintAt. RunFixture takes four words with places 1..4, lays them out at widest text 100 and
 * starts the run with a seeded generator. Which text each block gets depends on the seed, but
 * blocks always start at places 1..4 in creation order. block finds a block by its text, and drop
 * presses at a tile's centre, drags and releases at a point.
 */
#include "SortingTable.h"

#include <gtest/gtest.h>

namespace {

SortingContent Content(const QList<SortingWord>& words)
{
    SortingContent c;
    c.words = words;
    return c;
}

// The layout test's numbers are worked out from this area.
const QRect Area(100, 208, 677, 512);

struct RunFixture {
    SortingContent content = Content({{"one", 1}, {"two", 2}, {"three", 3}, {"four", 4}});
    SortingLayout layout = LayoutSortingTable(100, 4, Area);
    std::mt19937 rng{5};
    SortingRun run;
    RunFixture() { run.Start(content, layout, rng); }
    int block(const char* text) const
    {
        for (int b = 0; b < run.blockCount(); ++b)
            if (run.board().tile(b).text == QLatin1String(text))
                return b;
        return -1;
    }
    void drop(int b, const QPoint& at)
    {
        // A failing assertion here leaves only drop, and the test goes on with its next line.
        ASSERT_EQ(run.Press(run.board().tile(b).rect.center()), b);
        run.Drag(at, QRect(0, 0, 1024, 768));
        run.Release(at);
    }
};

} // namespace

TEST(SortingTable, BindingAndAuthorProblems)
{
    // The third word's kolejnosc is not a number, so reading throws after two words are kept.
    const QByteArray xml = "<cwiczenie><config><multimedia>s.wav</multimedia></config><body>"
                           "<polecenie id=\"0\">Ułóż</polecenie><wyrazy>"
                           "<wyraz id=\"1\"><nazwa>first</nazwa><kolejnosc>1</kolejnosc></wyraz>"
                           "<wyraz><nazwa>second</nazwa><kolejnosc>2</kolejnosc></wyraz>"
                           "<wyraz><nazwa>bad</nazwa><kolejnosc>x</kolejnosc></wyraz></wyrazy></body></cwiczenie>";
    SortingContent c;
    EXPECT_THROW(ReadSortingTable(*ExerciseDocument::parse(xml), 0, 1, c), XmlBindingError);
    EXPECT_EQ(c.media, "s.mp3");
    EXPECT_EQ(c.instruction, u"Ułóż");
    ASSERT_EQ(c.words.size(), 2);
    EXPECT_EQ(c.words.at(1).place, 2);
    EXPECT_TRUE(SortingTableProblems(c).isEmpty());

    const SortingContent bad = Content({{"a", 1}, {"b", 1}, {"c", 9}});
    // a and b share place 1, and c's 9 is outside 1..3, so all three are unreachable.
    EXPECT_EQ(UnreachablePlaces(bad), QList<int>({0, 1, 2}));
    EXPECT_EQ(SortingTableProblems(bad).size(), 3);
    EXPECT_EQ(SortingTableProblems({}).size(), 1);
}

TEST(SortingTable, LayoutCentresTheColumnOfPlaces)
{
    const SortingLayout l = LayoutSortingTable(100, 4, Area);
    EXPECT_EQ(l.tileWidth, 170);
    // w is 170 + 16 and h is 176, so the column is centred at left 345 and top 376.
    const int w = 186, h = 40 * 4 + 16;
    EXPECT_EQ(l.blockArea, QRect(100 + (677 - w) / 2, 208 + (512 - h) / 2, w, h));
    // Place 2, counted from 0, lies 2 × 40 = 80 below the block area's top.
    EXPECT_EQ(l.places.at(2), QRect(l.blockArea.left() + 8, l.blockArea.top() + 80, 170, 30));
}

TEST(SortingTable, DropOnABlockSwapsElseGoesBack)
{
    RunFixture f;
    QList<int> places;
    for (int b = 0; b < f.run.blockCount(); ++b)
        places << f.run.place(b);
    EXPECT_EQ(places, QList<int>({1, 2, 3, 4}));

    const int a = f.run.blockAt(1), b = f.run.blockAt(3);
    // Within 5 pixels above the target still hits it.
    f.drop(a, f.run.board().tile(b).rect.topLeft() + QPoint(10, -4));
    EXPECT_EQ(f.run.place(a), 3);
    EXPECT_EQ(f.run.place(b), 1);
    EXPECT_EQ(f.run.board().tile(a).rect.topLeft(), f.layout.places.at(2).topLeft());
    EXPECT_EQ(f.run.board().tile(b).rect.topLeft(), f.layout.places.at(0).topLeft());

    // On itself, in the area's margin beside the widened blocks, outside the
    // area: back to its place.
    f.drop(a, f.run.board().tile(a).rect.center());
    // left + 1 is inside the block area but left of left + 8 − 5, where the widened tiles begin.
    f.drop(a, QPoint(f.layout.blockArea.left() + 1, f.layout.places.at(0).center().y()));
    f.drop(a, QPoint(10, 10));
    EXPECT_EQ(f.run.place(a), 3);
    EXPECT_EQ(f.run.board().tile(a).rect.topLeft(), f.layout.places.at(2).topLeft());
}

TEST(SortingTable, CheckMarksAndCorrectionsWithHints)
{
    RunFixture f;
    // Only "one" and "two" are wrong, so 2 of 4 are right and the score is 50. The three-text call
    // fails with nothing changed.
    ASSERT_TRUE(f.run.Arrange({"two", "one", "three", "four"}));
    EXPECT_FALSE(f.run.Arrange({"two", "one", "three"}));
    ASSERT_EQ(f.run.Check(), std::optional<int>(50));
    const int one = f.block("one"), two = f.block("two"), three = f.block("three");
    EXPECT_EQ(f.run.mark(three), SortingRun::Mark::Ok);
    EXPECT_EQ(f.run.mark(one), SortingRun::Mark::Wrong);
    // Press refuses to start a drag once the run is checked.
    EXPECT_EQ(f.run.Press(f.run.board().tile(one).rect.center()), -1);

    f.run.ShowCorrections();
    EXPECT_EQ(f.run.board().tile(one).rect.topLeft(), f.layout.places.at(0).topLeft());
    EXPECT_EQ(f.run.board().tile(two).rect.topLeft(), f.layout.places.at(1).topLeft());
    EXPECT_EQ(f.run.mark(one), SortingRun::Mark::Info);
    EXPECT_EQ(f.run.mark(three), SortingRun::Mark::None);
    // The info mark at place 1 names the block the learner had left there.
    EXPECT_EQ(f.run.HintAt(f.run.markRect(one).center(), "Was:"), "Was: <B>two</B>");
    // "three" was right, so its place holds no hint.
    EXPECT_EQ(f.run.HintAt(f.run.markRect(three).center(), "Was:"), "");
}

TEST(SortingTable, SwapMakingBothRightAndUnreachablePlaces)
{
    RunFixture f;
    ASSERT_TRUE(f.run.Arrange({"two", "one", "three", "four"}));
    // Dropping "two" on "one" swaps them back, making both right, so the score is 100.
    f.drop(f.block("two"), f.run.board().tile(f.block("one")).rect.center());
    EXPECT_EQ(f.run.Check(), std::optional<int>(100));

    // A repeated place and one outside the column: they load and are never moved to.
    SortingRun run;
    std::mt19937 rng(2);
    // a and b share place 2 and c's 7 is outside 1..3. Arranged c, a, b, only a is right: 1 of 3,
    // giving 33.
    const SortingContent bad = Content({{"a", 2}, {"b", 2}, {"c", 7}});
    const SortingLayout l = LayoutSortingTable(50, 3, Area);
    run.Start(bad, l, rng);
    ASSERT_TRUE(run.Arrange({"c", "a", "b"}));
    ASSERT_EQ(run.Check(), std::optional<int>(33));
    run.ShowCorrections();
    // Every target is unreachable, so no tile moves, and each stays at the place the learner left
    // it.
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(run.board().tile(b).rect.topLeft(), l.places.at(run.place(b) - 1).topLeft());

    SortingRun empty;
    // With no words, Check returns nothing.
    empty.Start({}, LayoutSortingTable(0, 0, Area), rng);
    EXPECT_EQ(empty.Check(), std::nullopt);
}
