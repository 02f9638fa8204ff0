/*
 * Tests file reading and the UkladankaRun state machine. Every generator uses a fixed seed, so
 * each deal is repeatable. content() builds content without a file, and arrange() reorders tiles
 * only through MoveInLine, the same path a drag takes.
 */
#include "UkladankaRun.h"

#include <gtest/gtest.h>

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(FIXTURES_DIR "/") + QString::fromUtf8(name);
}

UkladankaContent content(QList<ukladanka::TZdanie> sentences, bool bin = false)
{
    UkladankaContent c;
    c.usesBin = bin;
    c.sentences = std::move(sentences);
    return c;
}

// Puts the line into `order` by moves only (as drags would).
void arrange(UkladankaRun& run, const QStringList& order)
{
    // Each pass searches from position i on, so tiles already placed stay put. For {the, cat, and,
    // the, dog}, the second "the" is found from index 3, not at index 0. A word missing from the
    // line fails the test.
    for (int i = 0; i < order.size(); ++i) {
        const int at = int(run.line().words().indexOf(order[i], i));
        ASSERT_GE(at, 0) << order[i].toStdString();
        if (at != i)
            run.MoveInLine(at, i);
    }
}

} // namespace

TEST(UkladankaBody, ReadsSentencesBitsAndTranslationInTheLearnersLanguage)
{
    // Language 1 selects the instruction and language 0 the translation, as the English
    // instruction and the Polish hint show.
    const Expected<UkladankaContent> c = LoadUkladankaFile(fixture("ukl.xml"), 1, 0);
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c->instruction, QStringLiteral("Put the words in order."));
    EXPECT_EQ(c->translation, QStringLiteral("Ułóż zdanie."));
    EXPECT_EQ(c->html, QStringLiteral("gramatyka\\szyk.html"));
    EXPECT_TRUE(c->usesBin);
    EXPECT_TRUE(c->showsAuxiliary);
    ASSERT_EQ(c->sentences.size(), 2);
    EXPECT_EQ(c->sentences[0].sampel, QStringLiteral("z1.wav"));
    EXPECT_EQ(c->sentences[0].tlumaczenie, QStringLiteral("Kot zobaczył psa."));
    EXPECT_EQ(c->sentences[1].tlumaczenie, QString()); // none in language 0

    // A param1 that cannot be read fails the load. A missing file fails with code 3 in its text.
    EXPECT_FALSE(LoadUkladankaFile(fixture("bad-param.xml"), 1, 0).ok());
    const Expected<UkladankaContent> missing = LoadUkladankaFile(fixture("nope.xml"), 1, 0);
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.failure().text.contains(u"(3)"));
}

TEST(UkladankaRun, EachSentenceOnceThenFinishedWithTheScore)
{
    std::mt19937 random(5);
    UkladankaRun run;
    run.Load(content({{"One two."}, {"Three four."}, {"Five six."}}));
    run.Start(random);
    QList<int> seen;
    int right = 0;
    while (run.state() != UkladankaRun::State::Finished) {
        ASSERT_EQ(run.state(), UkladankaRun::State::Solving);
        ASSERT_FALSE(seen.contains(run.currentIndex()));
        seen.append(run.currentIndex());
        // Only the second sentence drawn is left unarranged. If its dealt line already reads
        // right, one move spoils it.
        if (seen.size() != 2)
            arrange(run, run.target());
        else if (run.line().words() == run.target())
            run.MoveInLine(0, 2); // make it wrong
        right += *run.Check() ? 1 : 0;
        EXPECT_FALSE(run.MoveInLine(0, 2)); // no drags after a check
        run.Next(random);
    }
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(right, 2);
    // Two right of three gives 2 × 100 / 3 ≈ 66.7, reported as 67.
    EXPECT_EQ(run.tally().score(), 67);
    EXPECT_EQ(run.tally().overall(), 67);
    // In Finished, Check gives nullopt (which tests false) and Next does nothing.
    EXPECT_FALSE(run.Check());
    EXPECT_FALSE(run.Next(random));
}

TEST(UkladankaRun, ComparisonCases)
{
    // Each case holds a single sentence, so its one Check ends the run and the score is either 100
    // or 0.
    struct Case {
        const char* name;
        ukladanka::TZdanie sentence;
        bool bin;
        std::function<void(UkladankaRun&)> answer;
        bool right;
    } cases[] = {
        {"repeated word in either order", {"the cat and the dog"}, false,
         [](UkladankaRun& r) { arrange(r, {"the", "cat", "and", "the", "dog"}); }, true},
        {"doubled spaces in the sentence", {"I  like tea. "}, false,
         [](UkladankaRun& r) { arrange(r, {"I", "like", "tea."}); }, true},
        {"distractor moved to the bin", {"Go home.", {}, {}, "now"}, true,
         [](UkladankaRun& r) { r.ToBin(int(r.line().words().indexOf("now"))); arrange(r, {"Go", "home."}); }, true},
        {"distractor left in the line", {"Go home.", {}, {}, "now"}, true,
         [](UkladankaRun& r) { arrange(r, {"Go", "home.", "now"}); }, false},
        {"a needed word in the bin: a prefix", {"Go home.", {}, {}, "now"}, true,
         [](UkladankaRun& r) {
             // Sending "home." to the bin as well leaves only "Go" in the line. That is a prefix
             // of the target and is still judged wrong.
             r.ToBin(int(r.line().words().indexOf("now")));
             r.ToBin(int(r.line().words().indexOf("home.")));
         }, false},
        {"everything in the bin", {"Go home."}, true,
         [](UkladankaRun& r) { r.ToBin(0); r.ToBin(0); }, false},
        {"empty bin adds no tile", {"Go home.", {}, {}, ""}, true,
         [](UkladankaRun& r) { EXPECT_EQ(r.line().size(), 2); arrange(r, {"Go", "home."}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh seed per case makes each deal independent of the order of the cases.
        std::mt19937 random(11);
        UkladankaRun run;
        run.Load(content({c.sentence}, c.bin));
        run.Start(random);
        c.answer(run);
        EXPECT_EQ(run.Check(), std::optional<bool>(c.right));
        EXPECT_EQ(run.state(), UkladankaRun::State::Finished);
        EXPECT_EQ(run.tally().score(), c.right ? 100 : 0);
    }
}

TEST(UkladankaRun, BinWordsGoBackBeforeATileOrAtTheEnd)
{
    std::mt19937 random(2);
    UkladankaRun run;
    run.Load(content({{"a b c"}}, true));
    run.Start(random);
    arrange(run, {"a", "b", "c"});
    // From a b c, bin index 1 and then index 0 send "b" and then "a", so the bin reads b, a.
    EXPECT_TRUE(run.ToBin(1));
    EXPECT_TRUE(run.ToBin(0));
    EXPECT_EQ(run.bin(), (QStringList{"b", "a"}));
    EXPECT_TRUE(run.FromBin(1, 0));  // "a" before "c"
    EXPECT_TRUE(run.FromBin(0, -1)); // "b" on no tile: appended
    EXPECT_EQ(run.line().words(), (QStringList{"a", "c", "b"}));
    // The bin is empty by now, so index 0 is out of range and refused.
    EXPECT_FALSE(run.FromBin(0, 0));

    UkladankaRun noBin;
    noBin.Load(content({{"a b"}}, false));
    noBin.Start(random);
    // Without usesBin, ToBin refuses even an index that exists.
    EXPECT_FALSE(noBin.ToBin(0));
}

TEST(UkladankaRun, AFileWithoutSentencesStaysEmpty)
{
    std::mt19937 random(1);
    UkladankaRun run;
    run.Load(content({}));
    run.Start(random);
    // With no sentences nothing is drawn and the tally total is 0, so the run stays Empty with no
    // current sentence.
    EXPECT_EQ(run.state(), UkladankaRun::State::Empty);
    EXPECT_EQ(run.current(), nullptr);
    EXPECT_FALSE(run.Check());
}
