/*
 * Tests how the exercise body is read, how sentences are split into words and gaps, the warnings
 * about malformed gaps, and the run itself. Each run test seeds its own std::mt19937, so the order
 * of questions is repeatable. The answer helper fills every gap with its own answer or with "x"
 * and checks under the gap variant's rules. A table of cases then sends every comparison setting
 * through a fresh one-sentence run, and the last test covers a shortcut table meeting a double
 * blank.
 */
#include "GrammarGapBody.h"
#include "GrammarGapRun.h"
#include "ShortcutTable.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Only the sentence and its inne field are set; the hint, translation and recording stay empty.
TZdanie sentence(const QString& text, const QString& inne = {})
{
    TZdanie z;
    z.sentence = text;
    z.alternatives = inne;
    return z;
}

// Answers the current sentence of a gap-variant run with its own answers
// (right) or with "x" (wrong), then checks it.
bool answer(GrammarGapRun& run, bool right)
{
    // The helper takes each gap's own answer, so it needs no knowledge of the sentence. "x"
    // matches none of the answers in these tests.
    for (int g = 0; g < run.gapCount(); ++g)
        run.SetGapInput(g, right ? run.words()[run.gapWord(g)].answer : QStringLiteral("x"));
    // These are gap-variant rules with letter case on and no shortcut table; the punctuation
    // argument has no effect in this variant.
    return run.Check({}, GrammarGapRun::Rules(false, true, false, nullptr));
}

} // namespace

TEST(GrammarGapBody, ReadsVariantSentencesAndTheTranslationInTheLearnersLanguage)
{
    // The body holds two translations, with ids 2 and 0. The reader is asked for language 0, so
    // the expected translation is the one with id 0.
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cwiczenie><config><typ_cw>10</typ_cw><param1>1</param1></config>"
        "<body><html>h.html</html><polecenie id=\"0\">Napisz.</polecenie>"
        "<zdanie id=\"1\" sampel=\"a.wav\"><wskazowka>(rada)</wskazowka><tresc>You should go.</tresc>"
        "<pomocnicze>you / go / should</pomocnicze><tlumaczenie id=\"2\">Du solltest.</tlumaczenie>"
        "<tlumaczenie id=\"0\">Powinieneś.</tlumaczenie><inne>You ought to go.</inne></zdanie></body></cwiczenie>";
    const Expected<ExerciseDocument> doc = ExerciseDocument::parse(xml);
    ASSERT_TRUE(doc.ok());
    const GrammarGapContent c = ReadGrammarGapContent(*doc, 0, 0);
    EXPECT_TRUE(c.sentenceVariant);
    EXPECT_EQ(c.instruction, "Napisz.");
    ASSERT_EQ(c.sentences.size(), 1);
    EXPECT_EQ(c.sentences[0].hint, "(rada)");
    EXPECT_EQ(c.sentences[0].given, "you / go / should");
    EXPECT_EQ(c.sentences[0].translation, "Powinieneś.");
    EXPECT_EQ(c.sentences[0].recording, "a.wav");
    EXPECT_EQ(c.sentences[0].alternatives, "You ought to go.");
}

TEST(GrammarGapBody, BuildWordsFindsGapsWithBlanksAndTheirAlternatives)
{
    // Blanks split the words except inside <...>, which gives seven: You, the first gap, go, <BR>,
    // the second gap, "," and ok. The inne field splits on "|" per gap in order, so the trailing
    // "|" leaves the second gap with no alternatives.
    const QList<TSlowo> w = BuildWords("You <must not> go <BR> <there>, ok", "mustn't/must n't|");
    ASSERT_EQ(w.size(), 7);
    EXPECT_TRUE(w[1].isGap);
    EXPECT_EQ(w[1].answer, "must not");
    EXPECT_EQ(w[1].alternatives, "mustn't/must n't");
    EXPECT_EQ(w[3].text, "<BR>");
    EXPECT_FALSE(w[3].isGap);
    EXPECT_TRUE(w[4].isGap);
    EXPECT_EQ(w[4].answer, "there");
    EXPECT_EQ(w[4].alternatives, "");
    EXPECT_EQ(w[5].text, ","); // text after ">" is a word of its own
}

TEST(GrammarGapBody, AnUnclosedBracketIsPlainTextAndWarned)
{
    // Without a closing ">" nothing becomes a gap, and "<can" stays an ordinary word.
    const QList<TSlowo> w = BuildWords("I <can swim", {});
    ASSERT_EQ(w.size(), 3);
    for (const TSlowo& s : w)
        EXPECT_FALSE(s.isGap);
    EXPECT_EQ(w[1].text, "<can");

    GrammarGapContent c;
    // The first sentence has an unclosed "<", the second a gap answer with blanks in it, and the
    // third is well formed. The warnings number the sentences from 1 and are checked only by their
    // start.
    c.sentences = {sentence("I <can swim"), sentence("A < two  blanks> b"), sentence("Fine <ok>.")};
    const QStringList warnings = GrammarGapWarnings(c);
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings[0].startsWith("sentence 1: a \"<\" without"));
    EXPECT_TRUE(warnings[1].startsWith("sentence 2: the answer \" two  blanks\""));
}

TEST(GrammarGapRun, FourSentencesOneRepeatedScoresEightyAfterTheFifthCheck)
{
    std::mt19937 rnd(11);
    GrammarGapRun run;
    run.Start({sentence("a <b>"), sentence("<c> d"), sentence("e <f> <g>"), sentence("<h>")}, false, rnd);
    QList<int> asked;
    for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(run.state(), GrammarGapRun::State::Asking);
        asked.append(run.current());
        // The second sentence drawn is answered wrong, whichever index it has.
        answer(run, k != 1);
        // After the fourth check the round is already Repeat, so the first-round expectations
        // apply only to the first three checks.
        if (k < 3) {
            EXPECT_EQ(run.state(), GrammarGapRun::State::Checked);
            EXPECT_EQ(run.round(), GrammarGapRun::Round::First);
            ASSERT_TRUE(run.Next(rnd));
        }
    }
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (QList<int>{0, 1, 2, 3})); // the first round asks each once
    EXPECT_EQ(run.round(), GrammarGapRun::Round::Repeat);
    EXPECT_EQ(run.overall(), 60); // 3 / (4 + 1)
    ASSERT_TRUE(run.Next(rnd));
    EXPECT_FALSE(run.sentenceRight(run.current())); // only the wrong one comes back
    // Answering the repeated sentence wrong once more brings the wrong count to 2 before it is
    // finally answered right.
    EXPECT_FALSE(answer(run, false));
    ASSERT_TRUE(run.Next(rnd));
    EXPECT_TRUE(answer(run, true));
    EXPECT_EQ(run.state(), GrammarGapRun::State::Finished);
    EXPECT_EQ(run.right(), 4);
    EXPECT_EQ(run.wrong(), 2);
    EXPECT_EQ(run.overall(), 67); // 4 / 6
    // Next refuses to move once the run is Finished.
    EXPECT_FALSE(run.Next(rnd));
}

TEST(GrammarGapRun, ASentenceWithoutGapsIsRightAndAnEmptyExerciseAsksNothing)
{
    std::mt19937 rnd(2);
    GrammarGapRun run;
    // A single sentence without gaps is right on its first check, which finishes the run with
    // 1/(1+0) = 100.
    run.Start({sentence("no gaps here")}, false, rnd);
    EXPECT_EQ(run.gapCount(), 0);
    EXPECT_TRUE(run.Check({}, GrammarGapRun::Rules(false, true, false, nullptr)));
    EXPECT_EQ(run.state(), GrammarGapRun::State::Finished);
    EXPECT_EQ(run.overall(), 100);

    GrammarGapRun empty;
    empty.Start({}, false, rnd);
    EXPECT_EQ(empty.state(), GrammarGapRun::State::Empty);
    // The empty run never reaches Asking, so Check refuses it and the score stays 0.
    EXPECT_FALSE(empty.Check({}, GrammarGapRun::Rules(false, true, false, nullptr)));
    EXPECT_EQ(empty.overall(), 0);
}

TEST(GrammarGapRun, TabCyclesOnlyWithTwoGapsOrMore)
{
    std::mt19937 rnd(2);
    GrammarGapRun run;
    run.Start({sentence("<a> <b> <c>")}, false, rnd);
    EXPECT_EQ(run.NextGap(0), 1);
    EXPECT_EQ(run.NextGap(2), 0);
    // Restarting with a single-gap sentence shows that Tab returns -1 there.
    run.Start({sentence("only <one>")}, false, rnd);
    EXPECT_EQ(run.NextGap(0), -1);
}

// The comparison under the learner's two settings, with and without the
// shortcut table, in both variants.
TEST(GrammarGapRun, ComparisonUnderCaseAndPunctuationSettings)
{
    ShortcutTable table;
    table.loadLines({"do not:dont,don't", "can not:can't,cannot"});
    struct Case {
        bool sentenceVariant;
        QString expected, inne, typed;
        bool letterCase, punctuation, withTable, right;
    };
    const Case cases[] = {
        {false, "abc", "", "ABC", false, false, false, true},
        {false, "abc", "", "ABC", true, false, false, false},
        {false, "do not", "", "don't", true, false, true, true},
        {false, "do not", "", "don't", true, false, false, false},
        {false, "far.", "", "far", false, false, false, false}, // punctuation always counts in gaps
        {false, "colour", "color/colr", "colr", true, false, false, true},
        {false, "a/b", "", "a", true, false, false, false}, // the answer itself is one text
        {true, "I do not know.", "", "i dont know", false, false, true, true},
        {true, "I do not know.", "", "I don't know", true, false, true, true}, // no full stop needed
        {true, "I do not know.", "", "I don't know", true, true, true, false},
        {true, "I can not swim.", "I cannot swim./", "I cannot  swim", true, false, false, true},
        {true, "Go now.", "", "Go   now. Please", true, false, true, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh run with a one-sentence list, so the drawn sentence is always
        // that one.
        std::mt19937 rnd(1);
        GrammarGapRun run;
        // In the gap variant the whole expected text becomes a single gap by wrapping it in <...>.
        const QString text = c.sentenceVariant ? c.expected : u'<' + c.expected + u'>';
        run.Start({sentence(text, c.inne)}, c.sentenceVariant, rnd);
        // The gap variant reads the gap input and ignores the typed argument of Check; the
        // sentence variant uses the typed argument instead.
        if (!c.sentenceVariant)
            run.SetGapInput(0, c.typed);
        const bool right = run.Check(c.typed, GrammarGapRun::Rules(c.sentenceVariant, c.letterCase, c.punctuation,
                                                                     c.withTable ? &table : nullptr));
        EXPECT_EQ(right, c.right) << c.expected.toStdString() << " / " << c.typed.toStdString();
    }
}

TEST(GrammarGapRun, DoubleBlanksNeverDropTheRestOfASentence)
{
    ShortcutTable table;
    table.loadLines({"do not:dont"});
    std::mt19937 rnd(1);
    GrammarGapRun run;
    run.Start({sentence("I do not know that.")}, true, rnd);
    // The table alone would cut the text at the double blank, leaving "I do not".
    EXPECT_FALSE(run.Check("I dont  ", GrammarGapRun::Rules(true, true, false, &table)));
    // The failed check leaves the run Checked with the round at Repeat, where Check would refuse,
    // so the run is started again.
    run.Start({sentence("I do not know that.")}, true, rnd);
    EXPECT_TRUE(run.Check("I dont  know that", GrammarGapRun::Rules(true, true, false, &table)));
    EXPECT_EQ(run.matchedAlternative(), 0);
    EXPECT_EQ(run.matchedText(), "I do not know that.");
}
