// The full-text window's reading of the same gap text: the centred picture
// block, framed fields, the shortcut table in the comparison.
#include "GapText.h"
#include "GapTextLayout.h"
#include "GapTextRun.h"
#include "ShortcutTable.h"
#include "TestSupport.h"
#include "WpisywanieBody.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

GapTextRun fullTextRun(const char* text)
{
    GapTextRun run;
    run.Reset(ParseGapText(QString::fromUtf8(text), TagMatch::IgnoreCase, GapTextMarkup::FullText));
    return run;
}

GapTextLayoutInput framedInput()
{
    GapTextLayoutInput in;
    in.areaWidth = 660;
    in.fields = GapTextLayoutInput::Fields::Framed;
    in.top = 6;
    in.pictureSize = [](const QString& name) { return name == u"dog.png" ? QSize(200, 50) : QSize(); };
    return in;
}

} // namespace

TEST(FullText, TheCentredPictureTagIsATagOnlyInTheFullTextMarkup)
{
    EXPECT_EQ(MarkerCode("<img>", TagMatch::IgnoreCase, GapTextMarkup::FullText), mkImgCentre);
    const GapTextItems listening = ParseGapText("<IMG> dog.png </IMG> <a>");
    EXPECT_EQ(listening.gaps.size(), 2); // the gap-typing window reads "<IMG>" as a gap
    const GapTextItems full = ParseGapText("<IMG> dog.png </IMG> <a>", TagMatch::IgnoreCase, GapTextMarkup::FullText);
    ASSERT_EQ(full.gaps, QList<int>{3});
    EXPECT_EQ(full.items[0].Marker, mkImgCentre);
    EXPECT_EQ(GapTextMarkupOf("TfrmWpisywaniePelne"), GapTextMarkup::FullText);
    EXPECT_EQ(GapTextMarkupOf("TfrmWpisywanie"), GapTextMarkup::Listening);

    // A centred picture block prints nothing of its contents.
    GapTextRun run = fullTextRun("Look <IMG> dog.png </IMG> at <it>");
    EXPECT_EQ(run.PrintBody(), "<P> Look at __________ </P>");
}

TEST(FullText, PicturesAreCentredOnLinesOfTheirOwn)
{
    GapTextRun run = fullTextRun("Look <IMG> dog.png nothing.png </IMG> here");
    const GapTextLayout l = LayoutGapText(run, framedInput());
    ASSERT_EQ(l.pieces.size(), 3);
    const int line = GapTextLineHeight(GapTextFont());
    EXPECT_EQ(l.pieces[0].rect.top(), 6);
    EXPECT_EQ(l.pieces[1].kind, GapTextPiece::Picture);
    EXPECT_EQ(l.pieces[1].rect, QRect(230, 6 + line, 200, 50)); // (660 - 200) / 2
    EXPECT_EQ(l.pieces[2].rect.topLeft(), QPoint(0, 6 + line + 50));
}

TEST(FullText, FramedFieldsByStateWithoutIcons)
{
    GapTextRun run = fullTextRun("<one> <two> end");
    GapTextLayoutInput in = framedInput();
    in.hoveredGap = 1;
    GapTextLayout l = LayoutGapText(run, in);
    ASSERT_GE(l.pieces.size(), 3);
    EXPECT_EQ(l.pieces[0].style, 3);
    EXPECT_TRUE(l.pieces[0].pencil);
    EXPECT_EQ(l.pieces[0].rect, QRect(0, 3, 101, 24));
    EXPECT_EQ(l.pieces[1].style, 2); // hovered
    EXPECT_EQ(l.pieces[1].rect.left(), 105);
    EXPECT_EQ(run.items()[0].Rect, QRect()); // the window copies rects in
    EXPECT_EQ(l.itemRects[0], QRect(0, 3, 101, 24));

    run.OpenGap(0);
    run.CommitOnly("one");
    run.Check(TypedAnswerRules{});
    l = LayoutGapText(run, in);
    const QFontMetrics fm(GapTextFont());
    EXPECT_EQ(l.pieces[0].style, 1);
    EXPECT_EQ(l.pieces[0].name, "one");
    EXPECT_EQ(l.pieces[0].rect.width(), fm.horizontalAdvance("one") + 10);
    EXPECT_EQ(l.pieces[1].style, 4);
    EXPECT_EQ(l.pieces[1].name, "_______"); // seven underscores for an empty gap
    EXPECT_EQ(l.pieces[1].rect.left(), fm.horizontalAdvance("one") + 14);
    for (const GapTextPiece& p : l.pieces)
        EXPECT_NE(p.kind, GapTextPiece::Icon);
    EXPECT_TRUE(l.itemRects[0].isNull()); // no editing after the check
}

// The full-text window passes the shortcut table; the gap-typing window
// does not, so the same short form is right in one and wrong in the other.
TEST(FullText, ShortFormsPassThroughTheShortcutTableUnderEachSetting)
{
    ShortcutTable table;
    table.loadLines({"do not:dont,don't"});
    struct Case {
        const char* typed;
        bool letterCase, punctuation, withTable, right;
    };
    const Case cases[] = {
        {"don't", true, false, true, true},     {"don't", true, false, false, false},
        {"Don't", true, false, true, false},    {"DO NOT", false, false, true, true},
        {"do not!", true, false, true, true},   {"do not!", true, true, true, false},
        {"dont", false, true, true, true},      {"do  not", true, true, false, true},
        // The table is applied before letter case is folded: it lists the
        // short forms as written.
        {"DONT", false, false, true, false},
    };
    for (const Case& c : cases) {
        GapTextRun run = fullTextRun("I <do not> know.");
        run.OpenGap(0);
        run.CommitOnly(QString::fromUtf8(c.typed));
        TypedAnswerRules rules = TypedAnswerRules::Learner(c.letterCase, c.punctuation);
        rules.shortcuts = c.withTable ? &table : nullptr;
        EXPECT_EQ(run.Check(rules).right == 1, c.right) << c.typed << " case " << c.letterCase << " punct "
                                                        << c.punctuation << " table " << c.withTable;
    }
}
