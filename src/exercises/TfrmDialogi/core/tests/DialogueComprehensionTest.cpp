/*
 * Tests the hidden-line quiz: how many lines HiddenLineTarget hides for a given dialogue length,
 * and how ComprehensionRun::Start picks them in each mode. Mode 1 takes only the file's marks,
 * mode 2 tops them up to the target, and mode 3 ignores them and picks at random. Random picks
 * never leave two neighbouring lines hidden, and a fixed seed repeats the same choice. The click
 * tests walk a run to its end and check the score that results.
 */
#include "DialogueComprehension.h"

#include <gtest/gtest.h>

namespace {

// Builds n lines with alternating speakers 1 and 2 and recording "l<i>.mp3", so a line's index can
// be read back from its recording. Lines listed in `hidden` are marked invisible, as a file would
// mark them.
QList<TKwestia> dialogue(int n, QList<int> hidden = {})
{
    QList<TKwestia> lines;
    for (int i = 0; i < n; ++i) {
        TKwestia k;
        k.index = i;
        k.speaker = 1 + i % 2;
        k.recording = QStringLiteral("l%1.mp3").arg(i);
        k.visible = !hidden.contains(i);
        lines << k;
    }
    return lines;
}

// True when any two consecutive lines are both hidden in the run.
bool adjacentHidden(const ComprehensionRun& run, int n)
{
    for (int i = 0; i + 1 < n; ++i)
        if (!run.visible(i) && !run.visible(i + 1))
            return true;
    return false;
}

} // namespace

TEST(DialogueComprehension, TargetByLength)
{
    // Pairs of line count and hidden-line target, pinning each step: 1 to 7 lines hide 2, 8 to 11
    // hide 3, 12 to 14 hide 4, 15 to 17 hide 5, 18 to 20 hide 6, and 21 or more hide 7.
    const int expected[][2] = {{1, 2}, {7, 2}, {8, 3}, {11, 3}, {12, 4}, {14, 4}, {15, 5}, {17, 5},
                               {18, 6}, {20, 6}, {21, 7}, {40, 7}};
    for (const auto& e : expected)
        EXPECT_EQ(HiddenLineTarget(e[0]), e[1]) << e[0];
}

TEST(DialogueComprehension, Mode3HidesTheTargetNeverTwoNeighboursOverManySeeds)
{
    for (int n : {5, 9, 13, 22}) {
        const QList<TKwestia> lines = dialogue(n, {1, 2}); // the file's marks are ignored in mode 3
        for (unsigned seed = 0; seed < 300; ++seed) {
            std::mt19937 rng(seed);
            ComprehensionRun run;
            run.Start(lines, 3, rng);
            // For every length and 300 seeds, exactly the target is hidden (2 of 5, 7 of 22), and
            // the quiz total matches it.
            ASSERT_EQ(run.hiddenLines().size(), HiddenLineTarget(n)) << n << " seed " << seed;
            ASSERT_FALSE(adjacentHidden(run, n)) << n << " seed " << seed;
            ASSERT_EQ(run.total(), HiddenLineTarget(n));
        }
    }
}

TEST(DialogueComprehension, Mode2TopsTheFilesHiddenLinesUpAndKeepsThemApartFromRandomOnes)
{
    for (unsigned seed = 0; seed < 300; ++seed) {
        std::mt19937 rng(seed);
        ComprehensionRun run;
        run.Start(dialogue(9, {4}), 2, rng);
        const QList<int> hidden = run.hiddenLines();
        ASSERT_EQ(hidden.size(), 3);
        ASSERT_TRUE(hidden.contains(4));
        ASSERT_FALSE(hidden.contains(3) || hidden.contains(5)) << seed;
    }
    // Already at the target: nothing added, the file's (even adjacent) marks kept.
    std::mt19937 rng(1);
    ComprehensionRun run;
    // Six lines aim for 2 hidden lines. Three are already marked, so mode 2 adds none and keeps
    // the adjacent marks as they are.
    run.Start(dialogue(6, {2, 3, 4}), 2, rng);
    EXPECT_EQ(run.hiddenLines(), (QList<int>{2, 3, 4}));
}

TEST(DialogueComprehension, RandomHidingStopsWhenNoLineQualifies)
{
    std::mt19937 rng(3);
    ComprehensionRun run;
    // Two lines aim for 2, but once one is hidden the other is its neighbour, so hiding stops at
    // one. An empty dialogue gives an empty quiz and never counts as finished.
    run.Start(dialogue(2), 3, rng); // hiding one leaves its only neighbour unable to hide
    EXPECT_EQ(run.hiddenLines().size(), 1);
    run.Start(dialogue(0), 3, rng);
    EXPECT_TRUE(run.quiz().isEmpty());
    EXPECT_FALSE(run.finished());
}

TEST(DialogueComprehension, Mode1WithNothingHiddenCannotFinish)
{
    std::mt19937 rng(3);
    ComprehensionRun run;
    // Mode 1 with no marks hides nothing. The quiz and the current recording stay empty, clicks
    // are ignored, and the run cannot finish.
    run.Start(dialogue(6), 1, rng);
    EXPECT_TRUE(run.quiz().isEmpty());
    EXPECT_TRUE(run.current().isEmpty());
    EXPECT_EQ(run.ClickLine(0), ComprehensionRun::Click::Ignored);
    EXPECT_FALSE(run.finished());
}

TEST(DialogueComprehension, SameSeedSameChoiceAndOrder)
{
    std::mt19937 a(42), b(42);
    ComprehensionRun x, y;
    x.Start(dialogue(20), 3, a);
    y.Start(dialogue(20), 3, b);
    EXPECT_EQ(x.hiddenLines(), y.hiddenLines());
    EXPECT_EQ(x.quiz(), y.quiz());
    EXPECT_EQ(x.position(), y.position());
}

TEST(DialogueComprehension, RightAnswerMovesOnePastTheOldPositionAndScoreCountsWrongClicks)
{
    std::mt19937 rng(5);
    ComprehensionRun run;
    run.Start(dialogue(8, {1, 3, 5, 7}), 1, rng);
    ASSERT_EQ(run.total(), 4);
    auto lineOf = [](const QString& rec) { return rec.mid(1, rec.indexOf(u'.') - 1).toInt(); };

    // Two wrong clicks first.
    const int currentLine = lineOf(run.current());
    // Takes a hidden line other than the one being asked about, so clicking it must be wrong.
    int other = -1;
    for (int h : run.hiddenLines())
        if (h != currentLine)
            other = h;
    EXPECT_EQ(run.ClickLine(other), ComprehensionRun::Click::Wrong);
    EXPECT_EQ(run.ClickLine(other), ComprehensionRun::Click::Wrong);
    // A click on a visible line is ignored and does not add to the wrong count.
    EXPECT_EQ(run.ClickLine(0), ComprehensionRun::Click::Ignored) << "a visible line";
    EXPECT_EQ(run.wrong(), 2);

    // Answers every question correctly. After each right answer, position becomes the old position
    // plus 1, or 0 when that passes the end of the shrunk quiz, and -1 once the quiz is empty.
    while (!run.quiz().isEmpty()) {
        const int before = run.position();
        const QStringList quiz = run.quiz();
        ASSERT_EQ(run.ClickLine(lineOf(run.current())), ComprehensionRun::Click::Right);
        if (run.quiz().isEmpty())
            EXPECT_EQ(run.position(), -1);
        else
            EXPECT_EQ(run.position(), before + 1 < run.quiz().size() ? before + 1 : 0) << quiz.join(u',').toStdString();
    }
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(run.right(), 4);
    // The score is right answers over all counted clicks, rounded: 4 / (2 + 4) is 66.7, which
    // gives 67.
    EXPECT_EQ(run.score(), 67); // 4 / (2 + 4)
    EXPECT_TRUE(run.hiddenLines().isEmpty());
}

TEST(DialogueComprehension, TwoLinesSharingARecordingAreBothAccepted)
{
    QList<TKwestia> lines = dialogue(5, {1, 3});
    lines[3].recording = lines[1].recording;
    std::mt19937 rng(2);
    ComprehensionRun run;
    run.Start(lines, 1, rng);
    EXPECT_EQ(run.ClickLine(3), ComprehensionRun::Click::Right);
    EXPECT_EQ(run.ClickLine(1), ComprehensionRun::Click::Right);
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(run.score(), 100);
}
