/*
 * Tests the choice-text pipeline in the order the window uses it. ParseChoiceText splits a text
 * into words, tags and bracketed gaps. A ChoiceTextRun is reset from that parse, takes choices and
 * is checked once. LayoutChoiceText places the run's pieces on lines of a given width, and the
 * hint, warning and option-list helpers are tested on fixed inputs. input() makes every string ten
 * pixels per character, so the expected rectangles can be worked out by hand.
 */
#include "ChoiceText.h"
#include "ChoiceTextLayout.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Builds a run from raw text by parsing it and resetting a fresh run with the result, which is how
// every run-level test below starts.
ChoiceTextRun runOf(const QString& text)
{
    ChoiceTextRun run;
    run.Reset(ParseChoiceText(text));
    return run;
}

ChoiceTextLayoutInput input()
{
    // Only the width and the measuring function are set; the other sizes keep the struct's
    // defaults, and the expected rectangles below depend on them.
    ChoiceTextLayoutInput in;
    in.areaWidth = 200;
    // Ten pixels per character whatever the bold and italic flags, so "aaaaaaaaaa" measures 100.
    in.textWidth = [](const QString& t, bool, bool) { return int(t.size()) * 10; };
    return in;
}

} // namespace

TEST(ChoiceText, TagsInAnyCaseGapsWithBlanksAndWordsAfterBrackets)
{
    // A bracket becomes one gap token even with blanks inside, while <b>, </B>, <BR> and <AK> are
    // tags in any case. Text after a closing bracket starts a new token, so "<BR>," gives "<BR>"
    // and ",". gaps holds token indexes, so here it holds only 4.
    const ChoiceText t = ParseChoiceText("I <b>saw</B> <a big/an/the> man<BR>, <AK>end");
    QStringList texts;
    for (const ChoiceToken& k : t.tokens)
        texts << k.text;
    EXPECT_EQ(texts, (QStringList{"I", "<b>", "saw", "</B>", "<a big/an/the>", "man", "<BR>", ",", "<AK>", "end"}));
    EXPECT_EQ(t.tokens[1].kind, ChoiceToken::Tag);
    EXPECT_EQ(t.tokens[1].tag, ctBold);
    ASSERT_EQ(t.gaps, (QList<int>{4}));
    // Options split at "/" and keep their inner blanks, as in "a big".
    EXPECT_EQ(ChoiceOptions(t.tokens[4].text), (QStringList{"a big", "an", "the"}));
}

TEST(ChoiceText, AnUnclosedBracketIsTextAndLaterChoicesKeepTheirGaps)
{
    // Only the last "<" has no ">" after it: the three gaps before it stay gaps.
    const ChoiceText t = ParseChoiceText("x <one/two> y <3 is less> z <four/five> w <oops");
    // "<3 is less>" has no slash but still counts as a gap, so "<four/five>" is gap 2.
    ASSERT_EQ(t.gaps.size(), 3);
    EXPECT_EQ(t.tokens.last().text, "<oops");
    EXPECT_EQ(t.tokens.last().kind, ChoiceToken::Word);
    ChoiceTextRun run;
    run.Reset(t);
    run.Choose(2, "four");
    const ChoiceTextLayout l = LayoutChoiceText(run, input());
    // The painted choice sits on the third gap, whose options it belongs to.
    bool found = false;
    for (const ChoicePiece& p : l.pieces)
        if (p.kind == ChoicePiece::Text && p.text == u"four")
            found = p.gap == 2 && p.chosen;
    EXPECT_TRUE(found);
    // Warnings number gaps from 1, while the code numbers them from 0. "</x>" is read as a gap
    // whose first option, the right one, is empty.
    EXPECT_EQ(ChoiceTextWarnings("a <oops"), QStringList{"a \"<\" without its \">\" (read as text)"});
    EXPECT_EQ(ChoiceTextWarnings("a </x> <b / c>"),
              (QStringList{"gap 1: the first (right) option is empty",
                           "gap 2: the option \"b \" has leading, trailing or doubled blanks",
                           "gap 2: the option \" c\" has leading, trailing or doubled blanks"}));
}

TEST(ChoiceTextRun, ChoicesReplaceCheckIgnoresCaseAndNoChoiceScoresZero)
{
    ChoiceTextRun run = runOf("<The/A> cat <is/are> <here/there>.");
    EXPECT_TRUE(run.Choose(0, "a"));
    EXPECT_TRUE(run.Choose(0, "the")); // a later choice replaces the earlier one
    run.Choose(1, "are");
    // Gap 0 holds "the" against "The", which is right because case is ignored. Gap 1 holds "are"
    // against "is", which is wrong. Gap 2 has no choice and is also wrong, so 1 of 3 gives 33.
    ChoiceTextRun::Score s = run.Check();
    EXPECT_EQ(s.right, 1);
    EXPECT_EQ(s.wrong, 2);
    EXPECT_EQ(s.percent, 33);
    EXPECT_FALSE(run.Choose(1, "is")); // no choosing after the check
    // A chosen wrong gap shows the label and its choice in bold, an unchosen one shows only the
    // bold "nothing" text, and a right gap gives an empty hint.
    EXPECT_EQ(ChoiceHint(run, 1, "Wybrano:", "Nic"), "Wybrano: <B>are</B>");
    EXPECT_EQ(ChoiceHint(run, 2, "Wybrano:", "Nic"), "<B>Nic</B>");
    EXPECT_EQ(ChoiceHint(run, 0, "Wybrano:", "Nic"), QString());

    ChoiceTextRun none = runOf("<a/b> <c/d>");
    // No gap chosen still gives a percent of 0, but a text without gaps gives no percent at all.
    EXPECT_EQ(none.Check().percent, 0);
    EXPECT_FALSE(runOf("no gaps").Check().percent.has_value());
}

TEST(ChoiceTextLayout, BoxesWrapAndCheckedGapsShowMarks)
{
    ChoiceTextRun run = runOf("aaaaaaaaaa <x/y> bb <p/q>");
    ChoiceTextLayoutInput in = input();
    ChoiceTextLayout l = LayoutChoiceText(run, in);
    // "aaaaaaaaaa" is 100 wide; the box (80) fits at 104; "bb" wraps.
    EXPECT_EQ(l.gapRects[0], QRect(104, 0, 80, 20));
    EXPECT_EQ(l.gapRects[1].topLeft(), QPoint(24, 22));
    EXPECT_EQ(l.lastLineTop, 22);
    EXPECT_EQ(ChoiceGapAt(l, QPoint(110, 5)), 0);
    EXPECT_EQ(ChoiceGapAt(l, QPoint(5, 5)), -1);

    run.Choose(0, "x");
    run.Check();
    l = LayoutChoiceText(run, in);
    EXPECT_TRUE(l.gapRects[0].isNull()); // a right gap keeps no rectangle
    // After the check, the wrong gap's rectangle is the 18 by 18 mark.
    EXPECT_EQ(l.gapRects[1].size(), QSize(18, 18));
    QStringList shown;
    for (const ChoicePiece& p : l.pieces)
        if (p.gap >= 0 && p.kind == ChoicePiece::Text)
            shown << p.text;
    EXPECT_EQ(shown, (QStringList{"x", "p"})); // the wrong gap shows its right option
}

TEST(ChoiceTextLayout, PictureTakesWholeLinesAndTheListFitsItsOptions)
{
    ChoiceTextRun run = runOf("a <IMG> Gfx\\p.png b");
    ChoiceTextLayoutInput in = input();
    in.pictureSize = [](const QString& p) { return p == u"Gfx\\p.png" ? QSize(50, 30) : QSize(); };
    const ChoiceTextLayout l = LayoutChoiceText(run, in);
    // The three pieces are "a", the picture (its path token is consumed) and "b".
    ASSERT_EQ(l.pieces.size(), 3);
    EXPECT_EQ(l.pieces[1].kind, ChoicePiece::Picture);
    // The picture starts a line of its own.
    EXPECT_EQ(l.pieces[1].rect.topLeft(), QPoint(0, 22));
    EXPECT_EQ(l.pieces[2].rect.topLeft(), QPoint(0, 22 + 30 + 22 - 8 + 3));

    const auto w = [](const QString& t) { return int(t.size()) * 7; };
    // Short options get the 80-pixel minimum, while longer ones get their width plus 20: 18
    // characters times 7 plus 20 is 146.
    EXPECT_EQ(ChoiceListSize({"a", "b"}, w).width, 80);
    EXPECT_EQ(ChoiceListSize({"a very long option"}, w).width, 18 * 7 + 20);
    // Rows are 20 high, so y 25 falls in row 1 and y 45 is below the last row.
    EXPECT_EQ(ChoiceListRowAt({"a", "b"}, 25), 1);
    EXPECT_EQ(ChoiceListRowAt({"a", "b"}, 45), -1);
}
