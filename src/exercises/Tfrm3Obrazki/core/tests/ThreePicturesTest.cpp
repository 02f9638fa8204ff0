/*
 * Checks the reading of the body: which instruction and translation win, and how file names are
 * made plain. Also checks the rules of ThreePicturesRun: each group once, pictures spread over the
 * frames, one judgement per round, and the score after each answer.
 */
#include "ThreePictures.h"

#include <gtest/gtest.h>

#include <QSet>

TEST(ThreePictures, BodyReadsGroupsWithPlainNamesAndTheLastInstructionInTheLanguage)
{
    const auto doc = ExerciseDocument::parse(
        "<cwiczenie><config/><body><polecenie id='1'>First</polecenie><polecenie id='1'>Click it.</polecenie>"
        "<polecenie id='0'>Kliknij.</polecenie>"
        "<grupa id='1' sampel='s1.wav' bmp1='kot.bmp' bmp2='pies' bmp3='..\\x.bmp'><zdanie>A cat.</zdanie>"
        "<tlumaczenie id='2'>Eine Katze.</tlumaczenie><tlumaczenie id='0'>Kot.</tlumaczenie>"
        "<tlumaczenie id='0'>Drugi.</tlumaczenie></grupa>"
        "<grupa id='2' sampel='s2.wav' bmp1='a.png' bmp2='b.png' bmp3='c.png'><zdanie>B.</zdanie></grupa>"
        "</body></cwiczenie>");
    ASSERT_TRUE(doc.ok());
    // Instruction language 1 and translation 0: the test expects the last id 1 instruction, the id
    // 0 one as translation, and the first id 0 <tlumaczenie>.
    const ThreePicturesContent c = ReadThreePictures(*doc, 1, 0);
    EXPECT_EQ(c.instruction, "Click it.");
    EXPECT_EQ(c.translation, "Kliknij.");
    ASSERT_EQ(c.groups.size(), 2);
    EXPECT_EQ(c.groups[0].recording, "s1.mp3");
    EXPECT_EQ(c.groups[0].right, "kot.png");
    EXPECT_EQ(c.groups[0].wrong1, "pies.png");
    EXPECT_TRUE(c.groups[0].wrong2.isEmpty()) << "another folder is refused";
    EXPECT_EQ(c.groups[0].sentence, "A cat.");
    EXPECT_EQ(c.groups[0].translation, "Kot.");
    EXPECT_TRUE(c.groups[1].translation.isEmpty());
    // Translation language 255 matches no <tlumaczenie>, so the group's translation stays empty.
    EXPECT_TRUE(ReadThreePictures(*doc, 1, 255).groups[0].translation.isEmpty());
}

TEST(ThreePictures, EveryGroupPlaysOnceWithThePicturesSpreadOverTheFrames)
{
    QSet<QList<int>> orders;
    for (unsigned seed = 0; seed < 50; ++seed) {
        std::mt19937 rng(seed);
        ThreePicturesRun run;
        run.Start(5);
        QList<int> order;
        while (run.NextRound(rng)) {
            order << run.current();
            QSet<int> pictures{run.pictureIn(0), run.pictureIn(1), run.pictureIn(2)};
            ASSERT_EQ(pictures, (QSet<int>{0, 1, 2}));
            ASSERT_EQ(run.pictureIn(run.rightFrame() - 1), 0);
            // Always clicking frame 1 still answers, right or wrong, so right plus wrong reaches 5
            // and the run finishes.
            run.JudgeFrame(1);
        }
        ASSERT_EQ(QSet<int>(order.begin(), order.end()).size(), 5);
        ASSERT_TRUE(run.finished());
        orders << order;
    }
    EXPECT_GT(orders.size(), 1) << "the order differs between openings";
}

TEST(ThreePictures, ScoreSequenceOverAllGroups)
{
    std::mt19937 rng(3);
    ThreePicturesRun run;
    run.Start(8);
    const bool answers[] = {true, false, true, false, false, true, false, false};
    // Right answers at rounds 1, 3 and 6 give 1, 2 and 3 of 8; the score moves only on those
    // rounds.
    const int scores[] = {12, 12, 25, 25, 25, 38, 38, 38};
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(run.NextRound(rng));
        // rightFrame() % 3 + 1 is always another frame: 1 goes to 2, 2 to 3, 3 to 1.
        const int frame = answers[i] ? run.rightFrame() : run.rightFrame() % 3 + 1;
        EXPECT_EQ(run.JudgeFrame(frame), answers[i] ? ThreePicturesRun::Judge::Right : ThreePicturesRun::Judge::Wrong);
        EXPECT_EQ(run.JudgeFrame(frame), ThreePicturesRun::Judge::Ignored) << "a second click does nothing";
        EXPECT_EQ(run.score(), scores[i]) << i;
        EXPECT_EQ(run.nextOffered(), i < 7);
    }
    EXPECT_TRUE(run.finished());
    EXPECT_FALSE(run.NextRound(rng));

    ThreePicturesRun one;
    one.Start(1);
    ASSERT_TRUE(one.NextRound(rng));
    one.JudgeFrame(one.rightFrame());
    EXPECT_TRUE(one.finished());
    EXPECT_FALSE(one.nextOffered());
    EXPECT_EQ(one.score(), 100);

    ThreePicturesRun none;
    none.Start(0);
    EXPECT_FALSE(none.NextRound(rng));
    EXPECT_EQ(none.JudgeFrame(1), ThreePicturesRun::Judge::Ignored);
    // With no groups, finished() is false, since it needs a count above 0.
    EXPECT_FALSE(none.finished());
}
