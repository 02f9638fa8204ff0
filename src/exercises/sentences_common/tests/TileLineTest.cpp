/*
 * Tests the sentence-tile helpers without any window: word splitting, random order and drawing,
 * TileLine moves and comparison, tile layout and insertion hit tests, and the tally's rounding.
 * The last test runs a whole LineDrag press, move and release and feeds the Drop into
 * TileLine::Move. Fixed mt19937 seeds make every random test repeatable.
 */
#include "TileLine.h"

#include <gtest/gtest.h>

#include <map>

TEST(SentenceWords, EmptyWordsAreDroppedSoDealingAndComparingCannotStall)
{
    EXPECT_EQ(SplitSentenceWords(QStringLiteral("He is  here. ")),
              (QStringList{"He", "is", "here."}));
    EXPECT_EQ(SplitSentenceWords(QStringLiteral("  Two  spaces")), (QStringList{"Two", "spaces"}));
    EXPECT_TRUE(SplitSentenceWords(QStringLiteral("   ")).isEmpty());
    // A bin with an empty distractor list adds no tile.
    EXPECT_EQ(SplitSentenceWords(QStringLiteral("Go home.") + u' ' + QString()).size(), 2);
}

TEST(SentenceOrder, RandomOrderIsAPermutationAndUniform)
{
    std::mt19937 random(7);
    std::map<QList<int>, int> seen;
    // 6000 draws over the 3! = 6 orders should give about 1000 each; the ±150 margin allows for
    // sampling noise.
    for (int n = 0; n < 6000; ++n) {
        QList<int> order = RandomOrder(3, random);
        QList<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // Sorting each order back to 0,1,2 proves every index appears exactly once.
        ASSERT_EQ(sorted, (QList<int>{0, 1, 2}));
        ++seen[order];
    }
    // All six permutations must appear at least once.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, 1000, 150);
    EXPECT_TRUE(RandomOrder(0, random).isEmpty());
}

TEST(SentenceOrder, DrawUnusedPicksOnlyUnusedAndReportsNoneLeft)
{
    std::mt19937 random(3);
    for (int n = 0; n < 50; ++n)
        EXPECT_EQ(DrawUnused({true, false, true}, random), 1);
    EXPECT_EQ(DrawUnused({true, true}, random), -1);
    EXPECT_EQ(DrawUnused({}, random), -1);
}

TEST(TileLine, DealKeepsEveryWordIncludingRepeatedOnes)
{
    std::mt19937 random(1);
    TileLine line;
    const QStringList words{"the", "cat", "saw", "the", "dog"};
    line.Deal(words, random);
    QStringList a = line.words(), b = words;
    // Sorting both sides compares them as multisets, so the repeated "the" must be dealt twice.
    a.sort();
    b.sort();
    EXPECT_EQ(a, b);
}

TEST(TileLine, MovesFollowTheInsertionPoint)
{
    // Expected results follow LandingIndex on four words. From 1, insertAt 3 lands at 2 and
    // insertAt 4 lands at 3 (the end). insertAt 1 and 2 change nothing, and insertAt 5 exceeds the
    // count.
    struct Case {
        int from, insertAt;
        bool moved;
        QStringList after;
    } cases[] = {
        {1, 1, false, {"a", "b", "c", "d"}},  // dropped on itself
        {1, 2, false, {"a", "b", "c", "d"}},  // on its right neighbour
        {1, -1, false, {"a", "b", "c", "d"}}, // on nothing
        {1, 3, true, {"a", "c", "b", "d"}},   // on the tile after next: one place right
        {1, 4, true, {"a", "c", "d", "b"}},   // after the last: appended
        {3, 0, true, {"d", "a", "b", "c"}},   // before the first
        {2, 1, true, {"a", "c", "b", "d"}},
        {0, 5, false, {"a", "b", "c", "d"}},  // beyond the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "->" << c.insertAt);
        // Each case gets a fresh line so the cases cannot affect one another.
        TileLine line({"a", "b", "c", "d"});
        EXPECT_EQ(line.Move(c.from, c.insertAt), c.moved);
        EXPECT_EQ(line.words(), c.after);
    }
}

TEST(TileLine, TakeInsertAndExactComparison)
{
    TileLine line({"Go", "home", "now."});
    EXPECT_EQ(line.Take(1), QStringLiteral("home"));
    EXPECT_EQ(line.Take(7), QString());
    // A position of -1 appends at the end.
    line.Insert(-1, QStringLiteral("home"));
    EXPECT_EQ(line.words(), (QStringList{"Go", "now.", "home"}));
    line.Insert(1, QStringLiteral("x"));
    EXPECT_EQ(line.words(), (QStringList{"Go", "x", "now.", "home"}));

    EXPECT_TRUE(TileLine({"Go", "home."}).Matches({"Go", "home."}));
    EXPECT_FALSE(TileLine({"go", "home."}).Matches({"Go", "home."})); // case counts
    EXPECT_FALSE(TileLine({"Go", "home"}).Matches({"Go", "home."}));  // punctuation counts
    EXPECT_FALSE(TileLine({"Go"}).Matches({"Go", "home."}));          // a prefix
    EXPECT_FALSE(TileLine({"Go", "home.", "now"}).Matches({"Go", "home."}));
    EXPECT_FALSE(TileLine().Matches({}));                             // an empty line
}

TEST(TileLine, LayoutWrapsAndInsertionPointsIncludeTheStripAfterTheLast)
{
    LineLayout l;
    l.start = QPoint(48, 8);
    l.wrapAt = 200;
    l.lineStep = 44;
    // Each tile is 40 of text plus the default padding of 20, so 60 wide. It is 32 high by
    // default, with no gap between tiles.
    const QList<QRect> r = LayoutTileLine(4, [](int) { return 40; }, l); // 60 wide each
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0], QRect(48, 8, 60, 32));
    // 48 + 60 = 108, and 108 + 60 = 168 is below 200, so tile 1 stays on the first row.
    EXPECT_EQ(r[1], QRect(108, 8, 60, 32));
    EXPECT_EQ(r[2], QRect(48, 52, 60, 32)); // 168 + 60 >= 200
    EXPECT_EQ(r[3].topLeft(), QPoint(108, 52));
    // A tile wider than the line still starts the first line.
    EXPECT_EQ(LayoutTileLine(1, [](int) { return 500; }, l).first().topLeft(), QPoint(48, 8));

    EXPECT_EQ(InsertionAt(r, QPoint(50, 10)), 0);
    // (110, 60) lies inside r[3], which spans x 108..167 and y 52..83.
    EXPECT_EQ(InsertionAt(r, QPoint(110, 60)), 3);
    EXPECT_EQ(InsertionAt(r, QPoint(170, 60)), 4); // just right of the last tile
    // The strip after r[3] spans x 168..175, so x 180 misses it.
    EXPECT_EQ(InsertionAt(r, QPoint(180, 60)), -1);
    EXPECT_EQ(InsertionAt({}, QPoint(0, 0)), -1);
}

TEST(SentenceTally, OverallAndScoreRoundHalvesToEven)
{
    // Aggregate initialisation sets total to 8 and the counts to zero.
    SentenceTally t{8};
    t.Add(true);
    EXPECT_EQ(t.overall(), 12); // 12.5
    // score divides by the one sentence done, not by the total of 8.
    EXPECT_EQ(t.score(), 100);
    t.Add(true);
    t.Add(true);
    EXPECT_EQ(t.overall(), 38); // 37.5
    EXPECT_FALSE(t.finished());
    for (int i = 0; i < 5; ++i)
        t.Add(false);
    EXPECT_TRUE(t.finished());
    // 3 right of 8 done is 37.5, which rounds half to even as 38.
    EXPECT_EQ(t.score(), 38);
    EXPECT_EQ(SentenceTally{}.overall(), 0);
    EXPECT_FALSE(SentenceTally{}.finished());
}

TEST(LineDrag, PressMoveReleaseGivesTheMoveAndNothingOffTheTiles)
{
    LineDrag d;
    d.setRects({QRect(0, 0, 50, 30), QRect(50, 0, 50, 30), QRect(100, 0, 50, 30)});
    // A press off every tile grabs nothing, and the following release reports from -1.
    EXPECT_FALSE(d.press(QPoint(300, 10)));
    EXPECT_EQ(d.release().from, -1);
    ASSERT_TRUE(d.press(QPoint(10, 10)));
    d.move(QPoint(155, 10)); // the strip after the last tile
    // 155 falls in the strip x 150..157 after the last tile, which ends at 149, so the insertion
    // point is the count, 3.
    EXPECT_EQ(d.insertAt(), 3);
    const LineDrag::Drop drop = d.release();
    EXPECT_EQ(drop.from, 0);
    EXPECT_EQ(drop.insertAt, 3);
    EXPECT_FALSE(d.dragging());
    TileLine line({"a", "b", "c"});
    // From 0 with insertAt 3 lands at index 2, which moves "a" to the end.
    EXPECT_TRUE(line.Move(drop.from, drop.insertAt));
    EXPECT_EQ(line.words(), (QStringList{"b", "c", "a"}));
}
