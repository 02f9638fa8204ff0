/*
 * Tests the gap-filling pieces. GapTarget and ChooseLineGaps decide how many words of a line
 * become gaps, and where, in each mode. LineTokens splits a marked line into words and gaps,
 * numbering the blank-separated items. TrayHome places tiles in rows. GapFillingRun ties these
 * together: Start builds gaps and tiles, PlaceWord or the TileBoard drag calls fill slots, Check
 * scores, and ShowCorrections swaps in the right words. Widths come from charWidth, so every pixel
 * value is predictable.
 */
#include "DialogueGaps.h"

#include <gtest/gtest.h>

namespace {

// Makes n blank-separated items "w0 w1 …" with no punctuation and no marks.
QString words(int n)
{
    QStringList w;
    for (int i = 0; i < n; ++i)
        w << QStringLiteral("w%1").arg(i);
    return w.join(u' ');
}

// The item indexes of a marked line's gaps.
QList<int> gapItems(const QString& marked)
{
    // Tokenises the line and collects the item index of each Gap token in order.
    QList<int> items;
    for (const DialogueToken& t : LineTokens(marked, 0, 1))
        if (t.kind == DialogueToken::Kind::Gap)
            items << t.item;
    return items;
}

// Builds a line carrying only index, alternating speaker and marked text, which is all
// GapFillingRun needs here.
TKwestia line(int index, const QString& marked)
{
    TKwestia k;
    k.index = index;
    k.speaker = 1 + index % 2;
    k.markedText = marked;
    return k;
}

int charWidth(const QString& s)
{
    // Eight pixels per character, so "coffee" is 48 pixels wide.
    return int(s.size()) * 8;
}

} // namespace

TEST(DialogueGaps, TargetByItemCount)
{
    // Item count against gap target: 0 to 3 items give no gap, 4 to 11 give 1, 12 to 21 give 2,
    // and 22 or more give 3.
    const int expected[][2] = {{0, 0}, {3, 0}, {4, 1}, {11, 1}, {12, 2}, {21, 2}, {22, 3}, {60, 3}};
    for (const auto& e : expected)
        EXPECT_EQ(GapTarget(e[0]), e[1]) << e[0];
}

TEST(DialogueGaps, Mode3CountsAndNeverAdjacentOverManySeeds)
{
    for (int n : {3, 4, 11, 12, 21, 22, 30}) {
        for (unsigned seed = 0; seed < 200; ++seed) {
            std::mt19937 rng(seed);
            const QList<int> items = gapItems(ChooseLineGaps(words(n), 3, rng));
            // At each boundary length and over 200 seeds, the gap count equals the target.
            // Consecutive gap items differ by more than 1, so two gaps never sit side by side.
            ASSERT_EQ(items.size(), GapTarget(n)) << n << " seed " << seed;
            for (int i = 1; i < items.size(); ++i)
                ASSERT_GT(items[i] - items[i - 1], 1) << n << " seed " << seed;
        }
    }
}

TEST(DialogueGaps, Mode3IgnoresTheAuthorsMarks)
{
    std::mt19937 rng(1);
    const QString text = QStringLiteral("<a> <b> <c> <d> <e>");
    // Five marked items, but mode 3 drops the marks and chooses GapTarget(5), which is 1.
    EXPECT_EQ(gapItems(ChooseLineGaps(text, 3, rng)).size(), 1);
}

TEST(DialogueGaps, Mode2KeepsTheAuthorsMarksAndNeverPutsARandomGapBesideThem)
{
    for (unsigned seed = 0; seed < 200; ++seed) {
        std::mt19937 rng(seed);
        // 12 items, one marked: one more is added, never at item 4 or 6.
        const QString text = QStringLiteral("a b c d e <f> g h i j k l");
        // Twelve items aim for 2 gaps, and "<f>" is item 5. One random gap is added, never at
        // items 4 or 6.
        const QList<int> items = gapItems(ChooseLineGaps(text, 2, rng));
        ASSERT_EQ(items.size(), 2);
        ASSERT_TRUE(items.contains(5));
        ASSERT_FALSE(items.contains(4) || items.contains(6)) << seed;
    }
    std::mt19937 rng(1);
    // Five items aim for 1 gap, and the single mark already meets it, so the text comes back
    // unchanged.
    EXPECT_EQ(ChooseLineGaps(QStringLiteral("a <b> c d e"), 2, rng), QStringLiteral("a <b> c d e"))
        << "the marks already reach the target";
}

TEST(DialogueGaps, PunctuationStandsAfterTheGap)
{
    for (unsigned seed = 0; seed < 50; ++seed) {
        std::mt19937 rng(seed);
        // Every item ends in punctuation. A chosen gap takes only the word; the comma or full stop
        // follows as a Word token with the same item number.
        const QString marked = ChooseLineGaps(QStringLiteral("Well, yes, sure, fine."), 3, rng);
        const QList<DialogueToken> tokens = LineTokens(marked, 0, 1);
        for (int i = 0; i < tokens.size(); ++i)
            if (tokens[i].kind == DialogueToken::Kind::Gap) {
                ASSERT_FALSE(tokens[i].text.back().isPunct()) << marked.toStdString();
                ASSERT_LT(i + 1, tokens.size());
                ASSERT_EQ(tokens[i + 1].kind, DialogueToken::Kind::Word);
                ASSERT_TRUE(tokens[i + 1].text == u"," || tokens[i + 1].text == u".") << marked.toStdString();
                ASSERT_EQ(tokens[i + 1].item, tokens[i].item) << "the comma belongs to the gap's item";
            }
    }
    // Mode 2 keeps what follows a marked word up to the next blank.
    std::mt19937 rng(1);
    EXPECT_EQ(ChooseLineGaps(QStringLiteral("I <am>, yes"), 2, rng), QStringLiteral("I <am>, yes"));
}

TEST(DialogueGaps, NoGapInShortLinesEmptyItemsOrPunctuationOnly)
{
    std::mt19937 rng(1);
    // Three items give a target of 0, so the line stays as written.
    EXPECT_EQ(ChooseLineGaps(QStringLiteral("One two three"), 3, rng), QStringLiteral("One two three"));
    for (unsigned seed = 0; seed < 100; ++seed) {
        std::mt19937 r(seed);
        // Of these items, only "word" carries letters. Punctuation-only and empty items are never
        // chosen, so the single gap always lands on item 2.
        const QString marked = ChooseLineGaps(QStringLiteral("- , word  - ."), 3, r);
        ASSERT_EQ(gapItems(marked), QList<int>{2}) << marked.toStdString();
    }
    // Modes other than 2 and 3 keep the text as written.
    for (int mode : {0, 1, 4, 255})
        EXPECT_EQ(ChooseLineGaps(QStringLiteral("a b c d e f"), mode, rng), QStringLiteral("a b c d e f"));
}

TEST(DialogueGaps, TokensOfALine)
{
    const QList<DialogueToken> t = LineTokens(QStringLiteral("Hi! a<b>c <two words>, <> 3 < 4"), 2, 5);
    const QStringList texts = [&] {
        QStringList s;
        for (const DialogueToken& k : t)
            s << (k.kind == DialogueToken::Kind::Gap ? u'[' + k.text + u']' : k.text);
        return s;
    }();
    EXPECT_EQ(texts, (QStringList{"END", "Hi!", "a", "[b]", "c", "[two words]", ",", "3", "<", "4"}));
    EXPECT_EQ(t[0].kind, DialogueToken::Kind::LineStart);
    EXPECT_EQ(t[0].speaker, 5);
    EXPECT_EQ(t[3].item, 1);
    EXPECT_EQ(t[5].item, 2);
    EXPECT_EQ(t[9].item, 5);
}

TEST(DialogueGaps, TrayRowsWrapBeforeTheRightEdge)
{
    // Tiles start at (760, 374) and step right by width + 8. A row breaks to y + 29 once a tile
    // would pass x 1024. With width 80, tile 2 sits at 936 and ends at 1016. With width 90, tile 2
    // would end at 1054, so it wraps to (760, 403).
    EXPECT_EQ(TrayHome(0, 80), QPoint(760, 374));
    EXPECT_EQ(TrayHome(2, 80), QPoint(936, 374)); // 760 + 3 x 88 = 1024 still fits
    EXPECT_EQ(TrayHome(1, 90), QPoint(858, 374));
    EXPECT_EQ(TrayHome(2, 90), QPoint(760, 403)); // 760 + 3 x 98 > 1024
    // The first tile of a row stays there even when it is wider than the space, and the next one
    // wraps.
    EXPECT_EQ(TrayHome(0, 400), QPoint(760, 374)) << "a wide tile still starts the first row";
    EXPECT_EQ(TrayHome(1, 400), QPoint(760, 403));
}

TEST(DialogueGaps, RunPlacesChecksAndCorrects)
{
    std::mt19937 rng(4);
    GapFillingRun run;
    // Two lines give three gaps: "like", "like" and "coffee". The tile width is the widest word
    // plus 20, which is 48 + 20 = 68.
    run.Start({line(0, QStringLiteral("I <like> tea")), line(1, QStringLiteral("You <like> <coffee>."))}, 1, rng,
              charWidth);
    ASSERT_EQ(run.gapCount(), 3);
    EXPECT_EQ(run.tileWidth(), 6 * 8 + 20);
    EXPECT_EQ(run.gapWord(2), QStringLiteral("coffee"));
    EXPECT_EQ(run.tileName(0), QStringLiteral("AF2"));
    // Each slot gets a rectangle before tiles are placed into it.
    for (int g = 0; g < 3; ++g)
        run.board().setSlotRect(g, QRect(10 + 100 * g, 10, 60, 20));

    // PlaceWord fills a gap with a free tile showing that word. Once both "like" tiles are placed,
    // a third request finds none and returns false.
    EXPECT_TRUE(run.PlaceWord(0, QStringLiteral("like")));
    EXPECT_TRUE(run.PlaceWord(2, QStringLiteral("like")));
    EXPECT_FALSE(run.PlaceWord(1, QStringLiteral("like"))) << "both like tiles are placed";
    EXPECT_EQ(run.placedText(2), QStringLiteral("like"));
    EXPECT_TRUE(run.placedText(1).isEmpty());

    // Gap 0 is right, the empty gap 1 counts as wrong, and "like" in gap 2 is wrong, so 1 right
    // out of 3 gives 33%.
    const GapFillingRun::Score s = run.Check();
    EXPECT_EQ(s.right, 1);
    EXPECT_EQ(s.wrong, 2);
    EXPECT_EQ(s.percent, 33);
    EXPECT_TRUE(run.gapRight(0));
    EXPECT_FALSE(run.gapRight(1));

    // Corrections put each gap's word into its slot and keep what the learner had placed apart; an
    // unfilled gap has an empty answer.
    run.ShowCorrections();
    EXPECT_EQ(run.placedText(2), QStringLiteral("coffee"));
    EXPECT_EQ(run.learnerAnswer(2), QStringLiteral("like"));
    EXPECT_TRUE(run.learnerAnswer(1).isEmpty());
}

TEST(DialogueGaps, DraggingOntoAFilledSlotSendsTheTileHome)
{
    std::mt19937 rng(4);
    GapFillingRun run;
    run.Start({line(0, QStringLiteral("<a> and <b>"))}, 1, rng, charWidth);
    TileBoard& b = run.board();
    b.setSlotRect(0, QRect(10, 10, 40, 20));
    b.setSlotRect(1, QRect(100, 10, 40, 20));
    ASSERT_TRUE(run.PlaceWord(0, QStringLiteral("a")));
    const QPoint home = b.tile(1).home;
    // Presses inside tile 1 at its home and drags it onto slot 0, which already holds tile 0. The
    // release, at the drag probe corner, reports Occupied.
    ASSERT_EQ(b.press(home + QPoint(2, 2)), 1);
    b.drag(QPoint(12, 12));
    EXPECT_EQ(b.release(b.dragProbeCorner()), TileBoard::Landing::Occupied);
    // The rejected tile goes back to its home, and slot 0 keeps tile 0.
    EXPECT_EQ(b.tile(1).rect.topLeft(), home);
    EXPECT_EQ(b.slot(0).tile, 0);
}

TEST(DialogueGaps, AllRightScoresHundredAndNoGapsScoresNothing)
{
    std::mt19937 rng(4);
    GapFillingRun run;
    run.Start({line(0, QStringLiteral("<a> and <b>"))}, 1, rng, charWidth);
    run.PlaceWord(0, QStringLiteral("a"));
    run.PlaceWord(1, QStringLiteral("b"));
    EXPECT_EQ(run.Check().percent, 100);

    run.Start({line(0, QStringLiteral("no gaps at all"))}, 1, rng, charWidth);
    EXPECT_EQ(run.gapCount(), 0);
    // A line without marks in mode 1 yields no gaps, and Check counts neither right nor wrong.
    const GapFillingRun::Score s = run.Check();
    EXPECT_EQ(s.right + s.wrong, 0);
}

TEST(DialogueGaps, SameSeedSameGapsAndTray)
{
    // words(15) gives 2 gaps and words(25) gives 3, so mode 3 yields 5. The same seed gives the
    // same gaps and tray order.
    const QList<TKwestia> lines = {line(0, words(15)), line(1, words(25))};
    std::mt19937 a(9), b(9);
    GapFillingRun x, y;
    x.Start(lines, 3, a, charWidth);
    y.Start(lines, 3, b, charWidth);
    ASSERT_EQ(x.gapCount(), 5);
    for (int g = 0; g < x.gapCount(); ++g)
        EXPECT_EQ(x.gapToken(g), y.gapToken(g));
    EXPECT_EQ(x.trayOrder(), y.trayOrder());
}
