/*
 * Tests ZdaniaRun's state machine without any window. Each test builds content in code, starts
 * with a fixed-seed mt19937 so the draw order repeats, and drives one mode's actions. It checks
 * the tally, the state, and that actions out of turn return false or nullopt. The first test
 * instead checks LoadZdaniaFile and SentenceRecordingName against fixture files.
 */
#include "ZdaniaRun.h"

#include <gtest/gtest.h>

namespace {

QString fixture(const char* name)
{
    // FIXTURES_DIR must expand to a string literal, since it is pasted next to "/" inside
    // QStringLiteral.
    return QStringLiteral(FIXTURES_DIR "/") + QString::fromUtf8(name);
}

ZdaniaContent content(QStringList sentences)
{
    ZdaniaContent c;
    // Each sentence gets only its text; its other two fields stay default.
    for (const QString& s : sentences)
        c.sentences.append({s, {}, {}});
    return c;
}

void arrange(ZdaniaRun& run, const QStringList& order)
{
    // Places the words like a selection sort: for each position i, it finds the wanted word at or
    // after i and moves it to i. Searching from i skips copies already placed, so in "the cat and
    // the dog" the second "the" is found after position 0.
    for (int i = 0; i < order.size(); ++i) {
        const int at = int(run.line().words().indexOf(order[i], i));
        ASSERT_GE(at, 0);
        if (at != i)
            run.MoveInLine(at, i);
    }
}

} // namespace

TEST(ZdaniaBody, InstructionOfTheModeAndRecordingsAsMp3)
{
    const Expected<ZdaniaContent> ukl = LoadZdaniaFile(fixture("zdania.xml"), SentenceMode::Arrange, 1, 0);
    ASSERT_TRUE(ukl.ok());
    EXPECT_EQ(ukl->instruction, QStringLiteral("Arrange the sentence."));
    EXPECT_EQ(ukl->translation, QStringLiteral("Ułóż wysłuchane zdanie."));
    ASSERT_EQ(ukl->sentences.size(), 2);
    EXPECT_EQ(ukl->sentences[0].sampel, QStringLiteral("zd01.mp3"));
    EXPECT_EQ(ukl->sentences[1].sampel, QStringLiteral("zd02.mp3"));
    EXPECT_EQ(ukl->sentences[0].tlumaczenie, QStringLiteral("Jestem w domu."));

    const Expected<ZdaniaContent> tlu = LoadZdaniaFile(fixture("zdania.xml"), SentenceMode::Translation, 1, 0);
    ASSERT_TRUE(tlu.ok());
    EXPECT_EQ(tlu->instruction, QString()); // no <typ id="4">

    const Expected<ZdaniaContent> missing = LoadZdaniaFile(fixture("none.xml"), SentenceMode::Dictation, 1, 0);
    ASSERT_FALSE(missing.ok());
    // A missing file fails, and its text must carry the "(3)" marker.
    EXPECT_TRUE(missing.failure().text.contains(u"(3)"));
    // ".mp3" is appended even when a folder part of the name holds a dot.
    EXPECT_EQ(SentenceRecordingName(QStringLiteral("a.b\\zd")), QStringLiteral("a.b\\zd.mp3"));
}

TEST(ZdaniaRun, ArrangingEqualWordsMayStandInEitherOrder)
{
    std::mt19937 random(9);
    ZdaniaRun run;
    // The second sentence has doubled and trailing blanks; target() still gives words that arrange
    // back into a right answer.
    run.Load(content({"the cat and the dog", "Go  home. "}), SentenceMode::Arrange);
    run.Start(random);
    int checks = 0;
    while (run.state() == ZdaniaRun::State::Answering) {
        arrange(run, run.target());
        EXPECT_EQ(run.CheckArrangement(), std::optional<bool>(true));
        // Once checked, the line no longer moves.
        EXPECT_FALSE(run.MoveInLine(0, 2));
        ++checks;
        // With two sentences each right answer adds 50 to the overall: 50, then 100.
        EXPECT_EQ(run.tally().overall(), checks * 50);
        run.Next(random);
    }
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(run.state(), ZdaniaRun::State::Finished);
    EXPECT_EQ(run.tally().score(), 100);
}

TEST(ZdaniaRun, DictationCountsAndTheRunningOverall)
{
    std::mt19937 random(4);
    ZdaniaRun run;
    run.Load(content({"One.", "Two.", "Three."}), SentenceMode::Dictation);
    run.Start(random);
    // Next acts only from Checked.
    EXPECT_FALSE(run.Next(random)); // nothing checked yet
    EXPECT_EQ(run.CheckDictation(QStringLiteral("wrong"), true, false), std::optional<bool>(false));
    EXPECT_EQ(run.typed(), QStringLiteral("wrong"));
    // The run is now Checked, so a second check returns nullopt, which EXPECT_FALSE accepts.
    EXPECT_FALSE(run.CheckDictation(QStringLiteral("again"), true, false)); // only once per sentence
    EXPECT_EQ(run.tally().overall(), 0);
    run.Next(random);
    run.CheckDictation(run.current()->tresc, true, false);
    // One right of three gives an overall of 33.
    EXPECT_EQ(run.tally().overall(), 33);
    run.Next(random);
    // The typed text is trimmed before comparing, so the leading blanks do not count even with
    // punctuation rules; two right of three scores 67.
    run.CheckDictation(QStringLiteral("  ") + run.current()->tresc, true, true);
    EXPECT_EQ(run.state(), ZdaniaRun::State::Finished);
    EXPECT_EQ(run.tally().score(), 67);
    EXPECT_FALSE(run.CheckDictation(QStringLiteral("x"), true, false)); // Enter after the last check
}

TEST(ZdaniaRun, TranslationNeedsTheTextShownBeforeAnAnswer)
{
    std::mt19937 random(4);
    ZdaniaRun run;
    run.Load(content({"One.", "Two."}), SentenceMode::Translation);
    run.Start(random);
    // Knew needs Shown; from Answering it returns nullopt.
    EXPECT_FALSE(run.Knew(true, random)); // keys 1 and 2 before the text: nothing
    EXPECT_TRUE(run.ShowText());
    EXPECT_EQ(run.Knew(true, random), std::optional<bool>(true));
    // Knew draws the next sentence itself, so the run is answering again with no Checked step.
    EXPECT_EQ(run.state(), ZdaniaRun::State::Answering);
    EXPECT_TRUE(run.ShowText());
    EXPECT_EQ(run.Knew(false, random), std::optional<bool>(false));
    EXPECT_EQ(run.state(), ZdaniaRun::State::Finished);
    // One known of two scores 50.
    EXPECT_EQ(run.tally().score(), 50);
    EXPECT_FALSE(run.ShowText());
}

TEST(ZdaniaRun, NoSentencesStaysEmpty)
{
    std::mt19937 random(1);
    for (SentenceMode m : {SentenceMode::Arrange, SentenceMode::Dictation, SentenceMode::Translation}) {
        ZdaniaRun run;
        run.Load(content({}), m);
        run.Start(random);
        // With no sentences draw finds nothing and total is 0, so Start leaves every mode Empty.
        EXPECT_EQ(run.state(), ZdaniaRun::State::Empty);
        EXPECT_FALSE(run.CheckArrangement());
        EXPECT_FALSE(run.ShowText());
    }
}
