/*
 * Unit tests for the true/false core: reading an exercise body into content and warnings, choosing
 * the listen button's folder, running a shuffled sheet through answering, checking and the
 * solution, and laying out the sheet and hit-testing its marks. Three helpers feed them. One wraps
 * a body fragment in a fixed document. One makes n sentences that alternate true and false. One is
 * a fake text measure of 10 pixels per character, so the expected layout numbers can be traced by
 * hand.
 */
#include "TestSupport.h"
#include "TrueFalseBody.h"
#include "TrueFalseLayout.h"
#include "TrueFalseRun.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// The config names zdania.wav and type 31; EXPECT_TRUE records a failed parse without stopping the
// test.
ExerciseDocument docOf(const char* body)
{
    const QByteArray xml = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cwiczenie><config>"
                                      "<multimedia>zdania.wav</multimedia><typ_cw>31</typ_cw></config><body>")
                           + body + "</body></cwiczenie>";
    Expected<ExerciseDocument> doc = ExerciseDocument::parse(xml);
    EXPECT_TRUE(doc.ok());
    return *doc;
}

// Texts are s0, s1, ..., and even indices are true, so ten sentences give five of each answer.
QList<TrueFalseSentence> sentences(int n)
{
    QList<TrueFalseSentence> out;
    for (int i = 0; i < n; ++i)
        out.append({QStringLiteral("s%1").arg(i), i % 2 == 0});
    return out;
}

// The bold flag is ignored; for example "Definitely false" has 16 characters and measures 160.
int widthOf(const QString& text, bool) { return int(text.size()) * 10; }

} // namespace

TEST(TrueFalseBody, ReadsHeadingsSentencesAndKeepsEmptyOnes)
{
    const ExerciseDocument doc = docOf(
        "<html>czasy\\past.html</html><kolumna id=\"1\">Correct</kolumna><kolumna id=\"2\">Wrong</kolumna>"
        "<kolumna id=\"3\">Unused</kolumna><polecenie id=\"0\">Zdecyduj.</polecenie><polecenie id=\"1\">Decide.</polecenie>"
        "<zdanie odp=\"1\"><tresc>I saw him.</tresc></zdanie><zdanie odp=\"0\"><tresc></tresc></zdanie>"
        "<zdanie odp=\"7\"><tresc>She goed.</tresc></zdanie>");
    const TrueFalseContent c = ReadTrueFalseContent(doc, 0, 1);
    // The config's zdania.wav comes back with an .mp3 extension.
    EXPECT_EQ(c.media, "zdania.mp3");
    EXPECT_EQ(c.html, "czasy\\past.html");
    EXPECT_EQ(c.trueHeading, "Correct");
    EXPECT_EQ(c.falseHeading, "Wrong");
    // The language arguments (0, 1) pick polecenie id 0 as the instruction and id 1 as the
    // translation; the third column heading is not read.
    EXPECT_EQ(c.instruction, "Zdecyduj.");
    EXPECT_EQ(c.translation, "Decide.");
    ASSERT_EQ(c.sentences.size(), 3); // the empty sentence is one item, not a hole
    EXPECT_TRUE(c.sentences[0].answer);
    EXPECT_FALSE(c.sentences[1].answer);
    EXPECT_TRUE(c.sentences[2].answer); // any value but 0 is true
    // The warning counts sentences from 1, so the empty second sentence (index 1) is "sentence 2".
    EXPECT_EQ(TrueFalseWarnings(c),
              QStringList{"sentence 2 has an empty text (it is still shown as a row to answer)"});
}

// The lookup gets folder plus file as one path; with no match the result is empty, with both
// folders present \Teksty wins, and an empty name never matches.
TEST(TrueFalseBody, ListenButtonTakesTextsFirstThenSentences)
{
    QSet<QString> files;
    const auto exists = [&](const QString& f) { return files.contains(f); };
    EXPECT_EQ(TrueFalseMediaFolder("a.mp3", exists), QString());
    files.insert("\\Zdania\\a.mp3");
    EXPECT_EQ(TrueFalseMediaFolder("a.mp3", exists), "\\Zdania");
    files.insert("\\Teksty\\a.mp3");
    EXPECT_EQ(TrueFalseMediaFolder("a.mp3", exists), "\\Teksty");
    EXPECT_EQ(TrueFalseMediaFolder("", exists), QString());
}

// Equal seeds give equal orders; every item starts unanswered (255), and ten distinct texts show
// no sentence was lost or doubled.
TEST(TrueFalseRun, EveryRunIsAPermutationAndTheSeedDecidesTheOrder)
{
    std::mt19937 a(7), b(7);
    TrueFalseRun r1, r2;
    r1.Start(sentences(10), a);
    r2.Start(sentences(10), b);
    QSet<QString> seen;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(r1.items()[i].sentence, r2.items()[i].sentence);
        EXPECT_EQ(r1.items()[i].answer, 255);
        seen.insert(r1.items()[i].sentence);
    }
    EXPECT_EQ(seen.size(), 10);
}

// Trace: items 0 to 6 end right, items 7 and 8 wrong, and item 9 unanswered also counts as wrong,
// so 7 right and 3 wrong give 70 percent. Answer returns true on the switch, because changing a
// mark is allowed before the check.
TEST(TrueFalseRun, SevenRightTwoWrongOneUnansweredIsSeventyAndFreezes)
{
    std::mt19937 rnd(1);
    TrueFalseRun run;
    run.Start(sentences(10), rnd);
    for (int i = 0; i < 7; ++i)
        run.Answer(i, !run.items()[i].right); // first a wrong mark ...
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(run.Answer(i, run.items()[i].right == 1)); // ... then switched to the right one
    run.Answer(7, run.items()[7].right == 0);
    run.Answer(8, run.items()[8].right == 0);
    const TrueFalseRun::Score s = run.Check();
    EXPECT_EQ(s.right, 7);
    EXPECT_EQ(s.wrong, 3);
    EXPECT_EQ(s.percent, 70);
    EXPECT_FALSE(run.Answer(9, true)); // answers are frozen after the check
    EXPECT_EQ(run.items()[9].answer, 255);
    run.ShowSolution();
    EXPECT_EQ(run.state(), TrueFalseRun::State::Solution);
}

// An empty sheet gives no percent, and its state stays Answering.
TEST(TrueFalseRun, ScoresRoundHalfToEvenAndAnEmptySheetHasNoScore)
{
    std::mt19937 rnd(3);
    TrueFalseRun run;
    run.Start(sentences(8), rnd); // 1 of 8 = 12.5 -> 12
    run.Answer(0, run.items()[0].right == 1);
    EXPECT_EQ(run.Check().percent, 12);

    TrueFalseRun empty;
    empty.Start({}, rnd);
    EXPECT_FALSE(empty.Check().percent.has_value());
    EXPECT_EQ(empty.state(), TrueFalseRun::State::Answering);
}

// Headings measure 40 and 160, so a column is 160 + 18 = 178 wide. The second heading's x is 178 +
// 89 + 12 - 80, where 80 is half its width. The long sentence has five words of 40 and fits two
// per row, so it takes three rows; word 4 is on the third row, and the next item starts three rows
// down.
TEST(TrueFalseLayout, ColumnsFollowTheWiderHeadingAndLongSentencesWrap)
{
    std::mt19937 rnd(5);
    TrueFalseRun run;
    // Seeds until the long sentence comes first (the order is the run's own).
    for (int seed = 0; run.count() == 0 || run.items()[0].sentence.size() != 24; ++seed) {
        rnd.seed(seed);
        run.Start({{QStringLiteral("aaaa bbbb cccc dddd eeee"), true}, {QStringLiteral("x"), false}}, rnd);
    }
    TrueFalseLayoutInput in;
    in.textWidth = widthOf;
    in.sheetWidth = 2 * 178 + 10 + 90; // room for two words of 40 beside the marks
    const TrueFalseLayout l = LayoutTrueFalse(run, "True", "Definitely false", in);
    EXPECT_EQ(l.column, 160 + 18);
    EXPECT_EQ(l.headings[1].at.x(), 178 + 89 + 12 - 80);
    const int first = 14 + 12;
    EXPECT_EQ(l.answerRects[0].top(), first);
    // A long sentence wraps in rows 27 pixels apart; the next item starts below its last row.
    EXPECT_EQ(l.words[0].rect.top(), first + 5);
    EXPECT_EQ(l.words[4].rect.top(), first + 27 * 2 + 5);
    EXPECT_EQ(l.answerRects[1].top(), first + 27 * 3);

    // The marks: true on the first column, false on the second.
    const QSize mark(23, 23);
    // A point 3 pixels inside the top-left corner of an answer rect hits the true mark, and one
    // inside the top-right corner hits the false mark; the centre hits neither (-1).
    const TrueFalseHit t = TrueFalseMarkAt(l, l.answerRects[1].topLeft() + QPoint(3, 3), mark);
    EXPECT_EQ(t.item, 1);
    EXPECT_TRUE(t.value);
    const TrueFalseHit f = TrueFalseMarkAt(l, l.answerRects[1].topRight() + QPoint(-3, 3), mark);
    EXPECT_EQ(f.item, 1);
    EXPECT_FALSE(f.value);
    EXPECT_EQ(TrueFalseMarkAt(l, l.answerRects[1].center(), mark).item, -1);
}

// A 40-high top picture pushes the headings from y 0 to 60. After the check there is one result
// icon per item, and unanswered item 1 counts as wrong. Marks come two per item, so marks 2 and 3
// belong to item 1. The solution clears the icons and selects item 1's right mark.
TEST(TrueFalseLayout, TopPictureMovesHeadingsDownAndCheckAddsIcons)
{
    std::mt19937 rnd(5);
    TrueFalseRun run;
    run.Start(sentences(2), rnd);
    TrueFalseLayoutInput in;
    in.textWidth = widthOf;
    EXPECT_EQ(LayoutTrueFalse(run, "T", "F", in).headings[0].at.y(), 0);
    in.topPicture = QSize(100, 40);
    TrueFalseLayout l = LayoutTrueFalse(run, "T", "F", in);
    EXPECT_EQ(l.headings[0].at.y(), 60);
    EXPECT_TRUE(l.icons.isEmpty());
    run.Answer(0, run.items()[0].right == 1);
    run.Check();
    l = LayoutTrueFalse(run, "T", "F", in);
    ASSERT_EQ(l.icons.size(), 2);
    EXPECT_TRUE(l.icons[0].right);
    EXPECT_FALSE(l.icons[1].right);
    EXPECT_FALSE(l.marks[2].selected || l.marks[3].selected); // unanswered shows no mark
    run.ShowSolution();
    l = LayoutTrueFalse(run, "T", "F", in);
    EXPECT_TRUE(l.icons.isEmpty());
    EXPECT_EQ(l.marks[2].selected, run.items()[1].right == 1);
}
