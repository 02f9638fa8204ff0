/*
 * Tests ReadReveal on an inline document, RevealLayoutFor's positions for 8 words against other
 * counts, and RevealGame's scoring and ignore rules under fixed seeds. A right click is played by
 * choosing current(); a wrong one chooses a word that is neither found nor current.
 */
#include "RevealGame.h"

#include "ExerciseText.h"

#include <gtest/gtest.h>

#include <QSet>

TEST(RevealGame, BodyReadsTheWordsAndTheLastInstructionInTheLanguage)
{
    const auto doc = ExerciseDocument::parse(
        "<cwiczenie><config/><body><polecenie id='1'>Old</polecenie><polecenie id='1'>Click the word.</polecenie>"
        "<polecenie id='0'>Kliknij słowo.</polecenie>"
        "<element id='1'><slowo sampel='w1.wav'>bread</slowo><tlumaczenie>chleb</tlumaczenie>"
        "<definicja sampel='d1.wav'>We eat it.</definicja></element>"
        "<element id='2'><slowo>milk</slowo><definicja sampel='../d2.wav'>White.</definicja></element>"
        "</body></cwiczenie>");
    ASSERT_TRUE(doc.ok());
    // Language 1 is the instruction language and 0 the translation language. Of the two id 1
    // entries, the last one wins.
    const RevealContent c = ReadReveal(*doc, 1, 0);
    EXPECT_EQ(c.instruction, "Click the word.");
    EXPECT_EQ(c.translation, "Kliknij słowo.");
    ASSERT_EQ(c.elements.size(), 2);
    EXPECT_EQ(c.elements[0].word, "bread");
    EXPECT_EQ(c.elements[0].translation, "chleb");
    EXPECT_EQ(c.elements[0].wordRecording, "w1.mp3");
    EXPECT_EQ(c.elements[0].definitionRecording, "d1.mp3");
    EXPECT_EQ(c.elements[0].definition, "We eat it.");
    // "../d2.wav" is not a plain file name, so no recording is kept.
    EXPECT_TRUE(c.elements[1].definitionRecording.isEmpty());
}

TEST(RevealGame, LayoutByWordCount)
{
    EXPECT_EQ(RevealLayoutFor(8).layout, 8);
    EXPECT_EQ(RevealLayoutFor(8).background, "\\Gfx\\bg_odkrywanka_8.bmp");
    // 159 + 2 x 70 = 299; the found band is 19 pixels higher: 140 + 140 = 280.
    EXPECT_EQ(RevealLayoutFor(8).stripTop(2), 299);
    EXPECT_EQ(RevealLayoutFor(8).foundTop(2), 280);
    EXPECT_EQ(RevealLayoutFor(8).mediaTop, 80);
    for (int n : {0, 1, 7, 9}) {
        EXPECT_EQ(RevealLayoutFor(n).layout, 7) << n;
        EXPECT_EQ(RevealLayoutFor(n).stripTop(0), 194);
        // In layout 7, 175 + 70 = 245.
        EXPECT_EQ(RevealLayoutFor(n).foundTop(1), 245);
        EXPECT_EQ(RevealLayoutFor(n).againTop, 675);
    }
}

TEST(RevealGame, ScoreSequenceAndTheEnd)
{
    std::mt19937 rng(11);
    RevealGame g;
    g.Start(7, rng);
    QSet<int> rows;
    for (int r = 0; r < 7; ++r)
        rows << g.wordAtRow(r);
    // Seven distinct words in seven rows shows the rows are a permutation.
    EXPECT_EQ(rows.size(), 7);

    // Two wrong clicks, then every definition found: 7 / 9 -> 78.
    auto wrongWord = [&] {
        for (int k = 0; k < 7; ++k)
            if (!g.found(k) && k != g.current())
                return k;
        return -1;
    };
    EXPECT_EQ(g.Choose(wrongWord(), rng), RevealGame::Choice::Wrong);
    // 0 of 1 gives 0.
    EXPECT_EQ(g.score(), 0);
    ASSERT_EQ(g.Choose(g.current(), rng), RevealGame::Choice::Right);
    EXPECT_EQ(g.score(), 50) << "updated after every click";
    EXPECT_EQ(g.Choose(wrongWord(), rng), RevealGame::Choice::Wrong);
    // 1 of 3 gives 33.
    EXPECT_EQ(g.score(), 33);
    EXPECT_EQ(g.wrong(), 2);
    int clicks = 0;
    while (!g.finished()) {
        const int before = g.right();
        ASSERT_EQ(g.Choose(g.current(), rng), RevealGame::Choice::Right);
        ASSERT_EQ(g.right(), before + 1);
        // The two wrong clicks stay in the total.
        EXPECT_EQ(g.score(), PercentHalfEven(g.right(), g.right() + 2));
        // At most six more right clicks remain after the first.
        ASSERT_LT(++clicks, 8);
    }
    // 7 of 9 rounds to 78.
    EXPECT_EQ(g.score(), 78);
    EXPECT_EQ(g.Choose(0, rng), RevealGame::Choice::Ignored);

    // Start clears the counts, so a game without misses scores 100.
    g.Start(7, rng);
    while (!g.finished())
        g.Choose(g.current(), rng);
    EXPECT_EQ(g.score(), 100);
}

TEST(RevealGame, FoundWordsAndAGameWithoutWordsIgnoreClicks)
{
    std::mt19937 rng(2);
    RevealGame g;
    g.Start(3, rng);
    const int first = g.current();
    ASSERT_EQ(g.Choose(first, rng), RevealGame::Choice::Right);
    EXPECT_NE(g.current(), first) << "a found word is never drawn again";
    EXPECT_EQ(g.Choose(first, rng), RevealGame::Choice::Ignored);

    RevealGame none;
    none.Start(0, rng);
    EXPECT_EQ(none.current(), -1);
    EXPECT_EQ(none.Choose(0, rng), RevealGame::Choice::Ignored);
    // Without words there is nothing to find, so the game never finishes.
    EXPECT_FALSE(none.finished());
}
