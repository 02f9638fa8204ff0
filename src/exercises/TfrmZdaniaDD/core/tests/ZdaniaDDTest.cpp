/*
 * Google Test cases for the fixture reader, the tokenizer, a full run through Check and
 * corrections, and the layout and grid arithmetic. started() loads the content and starts a run
 * with a fixed seed, so the random grid order repeats on every run. The dd.xml fixture has five
 * sentences, and the fourth of them has no gap.
 */
#include "ZdaniaDDRun.h"

#include <gtest/gtest.h>

namespace {

QString fixture(const char* name)
{
    // FIXTURES_DIR is a macro that must come from the build.
    return QStringLiteral(FIXTURES_DIR "/") + QString::fromUtf8(name);
}

ZdaniaDDRun started(const ZdaniaDDContent& c)
{
    // The fixed seed makes the grid order repeatable.
    std::mt19937 random(3);
    ZdaniaDDRun run;
    run.Load(c);
    run.Start(random);
    return run;
}

} // namespace

TEST(ZdaniaDDBody, ReadsSentencesGapsAndTheInstructionBreak)
{
    const Expected<ZdaniaDDContent> c = LoadZdaniaDDFile(fixture("dd.xml"), 1, 255);
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c->instruction, QStringLiteral("Drag the words\ninto the gaps."));
    EXPECT_EQ(c->media, QStringLiteral("tekst.mp3"));
    ASSERT_EQ(c->sentences.size(), 5);
    EXPECT_EQ(c->sentences[0], QStringLiteral("He <is> here."));
    const Expected<ZdaniaDDContent> missing = LoadZdaniaDDFile(fixture("none.xml"), 1, 255);
    ASSERT_FALSE(missing.ok());
    // A missing file must fail, and its failure text must contain "(5)".
    EXPECT_TRUE(missing.failure().text.contains(u"(5)"));

    // Expected tokens: "I", "have got", ".", "a", "<x>". The double space adds no token, and "."
    // is split off the gap's ">".
    const QList<DDToken> t = SentenceTokens(QStringLiteral("I  <have got>. a <x>"));
    ASSERT_EQ(t.size(), 5);
    EXPECT_TRUE(t[1].gap);
    EXPECT_EQ(t[1].text, QStringLiteral("have got"));
    EXPECT_EQ(t[2].text, QStringLiteral("."));
    EXPECT_FALSE(t[4].gap); // only the first gap is a gap
    bool has = true;
    EXPECT_EQ(GapAnswer(QStringLiteral("no gap"), &has), QString());
    EXPECT_FALSE(has);
}

TEST(ZdaniaDDRun, EqualAnswersAreInterchangeableAndGridTilesCountWrong)
{
    const ZdaniaDDContent c = *LoadZdaniaDDFile(fixture("dd.xml"), 1, 255);
    ZdaniaDDRun run = started(c);
    // Gaps 0 to 3 belong to sentences 0, 1, 2 and 4.
    ASSERT_EQ(run.gapCount(), 4); // the sentence without a gap has no tile
    EXPECT_EQ(run.sentencesWithoutGap(), QList<int>{3});
    EXPECT_EQ(run.sentenceOfGap(3), 4);
    // "is" of sentence 3 into gap 0 and "is" of sentence 1 into gap 2: both right.
    EXPECT_TRUE(run.Place(2, 0));
    // Tile 0 has the same text as gap 2's answer, so it counts as right there.
    EXPECT_TRUE(run.Place(0, 2));
    EXPECT_TRUE(run.Place(3, 1)); // "have got" in the "are" gap: wrong
    // tile 1 ("are") stays in the grid
    const ZdaniaDDRun::Score s = run.Check();
    // The right ones are tiles 2 and 0. The wrong ones are tile 3 in a gap with another answer,
    // and tile 1 left in the grid.
    EXPECT_EQ(s.right, 2);
    EXPECT_EQ(s.wrong, 2);
    EXPECT_EQ(s.percent, 50);
    // After Check the state is Checked, and Place refuses every move.
    EXPECT_FALSE(run.Place(1, 1)); // nothing moves after the check
    EXPECT_FALSE(run.canDrag());

    ASSERT_TRUE(run.ShowCorrections());
    for (int g = 0; g < run.gapCount(); ++g) {
        SCOPED_TRACE(g);
        EXPECT_TRUE(run.board().slotIsRight(g));
    }
    // The learner put "have got" in gap 1, and the corrections moved another text in.
    EXPECT_TRUE(run.differedFromLearner(1)); // learner had "have got" there
    EXPECT_FALSE(run.differedFromLearner(0));
    EXPECT_FALSE(run.differedFromLearner(3)); // never answered
    EXPECT_EQ(run.learnerAnswer(1), QStringLiteral("have got"));
}

TEST(ZdaniaDDRun, AllRightAndNoGapsAtAll)
{
    const ZdaniaDDContent c = *LoadZdaniaDDFile(fixture("dd.xml"), 1, 255);
    ZdaniaDDRun run = started(c);
    for (int k = 0; k < run.gapCount(); ++k)
        run.Place(k, k);
    EXPECT_EQ(run.Check().percent, 100);
    // The second Check comes back as an empty Score because the run is already Checked.
    EXPECT_FALSE(run.Check().right); // once only

    ZdaniaDDContent none;
    none.sentences = {QStringLiteral("Nothing to fill.")};
    // A sentence with no "<...>" gives no gap, so Start leaves the run Empty.
    ZdaniaDDRun empty = started(none);
    EXPECT_EQ(empty.state(), ZdaniaDDRun::State::Empty);
    EXPECT_EQ(empty.Check().right + empty.Check().wrong, 0);
}

TEST(ZdaniaDDLayout, GapsWrapStickyPunctuationAndAtLeastOneColumn)
{
    DDTextMetrics m;
    // Fake metrics: every character is 10 px wide.
    m.width = [](const QString& w) { return int(w.size()) * 10; };
    m.spaceWidth = 5;
    m.areaWidth = 200;
    m.tileWidth = 60;
    const DDTextLayout l = LayoutDDText({QStringLiteral("He <is> here ."), QStringLiteral("Longer words <go> home")}, m);
    ASSERT_EQ(l.gaps.size(), 2);
    EXPECT_EQ(l.gaps[0], QRect(65, 0, 60, 22)); // x0 = 12 + 28; "He" 20 + a space 5; y 4 - 4
    // "." sticks to "here": 130 + 40 + 5 - 5
    bool sawDot = false;
    for (const auto& p : l.pieces)
        if (p.text == u".") {
            EXPECT_EQ(p.pos, QPoint(170, 4));
            sawDot = true;
        }
    EXPECT_TRUE(sawDot);
    // Second sentence at y 30: "Longer" sits at 40 and "words" at 105. The gap would end at 160 +
    // 65 = 225 > 200, so it wraps to y 56 and its box top is 52.
    EXPECT_GT(l.gaps[1].top(), 30); // the second sentence wrapped its gap
    // contentHeight is 56 + 26 = 82, and the gap's bottom is 52 + 21 = 73.
    EXPECT_GE(l.contentHeight, l.gaps[1].bottom());

    // (637 - 20) / 2005 is 0, raised to 1.
    EXPECT_EQ(GridColumns(637, 2000), 1);
    EXPECT_EQ(GridColumns(637, 95), 6);
    // Cell 7 is column 1, row 1: (120 + 100, 200 + 32).
    EXPECT_EQ(GridCell(7, 6, QPoint(120, 200), 95), QPoint(220, 232));
}
