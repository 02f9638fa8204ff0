#include "GapText.h"
#include "GapTextLayout.h"
#include "TestSupport.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// Font metrics need the GUI application.
class GuiEnvironment : public testing::Environment {
public:
    // Creates the application only when none exists yet. argc and argv are static because
    // QGuiApplication keeps references to them for its whole life.
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "wpisywanie_core_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            m_app = new QGuiApplication(argc, argv);
    }

private:
    // Holds the application made in SetUp; it stays null when one already existed.
    QGuiApplication* m_app = nullptr;
};
// Registering at static initialisation puts the environment in place before the tests run; gtest
// owns the object from then on.
const testing::Environment* const kGui = testing::AddGlobalTestEnvironment(new GuiEnvironment);

// One laid-out test page: the parsed run, the layout input, and the space width and line height
// that the expected positions are built from.
struct Page {
    GapTextRun run;
    GapTextLayoutInput in;
    QFontMetrics fm{GapTextFont()};
    // Uses fm, which is declared above it; members are initialised in declaration order, so fm is
    // ready here.
    int space = fm.horizontalAdvance(u' ');
    int line = GapTextLineHeight(GapTextFont());

    explicit Page(const char* text, int width = 600)
    {
        run.Reset(ParseGapText(QString::fromUtf8(text)));
        in.areaWidth = width;
        // Only "tree.bmp" has a size, 100 by 80; any other name gets a null QSize, which the
        // layout treats as a missing picture.
        in.pictureSize = [](const QString& name) {
            return name == u"tree.bmp" ? QSize(100, 80) : QSize();
        };
    }
    GapTextLayout layout() const { return LayoutGapText(run, in); }
    // Width of s in the layout font, bold if asked, to build expected x positions.
    int width(const QString& s, bool bold = false) const
    {
        QFont f = GapTextFont();
        f.setBold(bold);
        return QFontMetrics(f).horizontalAdvance(s);
    }
    // Collects the pieces drawn for one text item, in layout order, such as an icon followed by
    // its answer.
    QList<GapTextPiece> piecesOf(const GapTextLayout& l, int item) const
    {
        QList<GapTextPiece> out;
        for (const GapTextPiece& p : l.pieces)
            if (p.item == item)
                out << p;
        return out;
    }
};

} // namespace

TEST(GapTextLayout, WordsFlowAndWrapAndCommasHugTheWordBefore)
{
    Page page("alpha beta , gamma");
    // w covers "alpha beta" plus half a space. Adding the comma's width lets the comma fit but
    // leaves no room for " gamma".
    const int w = page.width(QStringLiteral("alpha")) + page.space + page.width(QStringLiteral("beta")) + page.space / 2;
    page.in.areaWidth = w + page.width(QStringLiteral(",")); // "," fits, "gamma" does not
    const GapTextLayout l = page.layout();
    ASSERT_EQ(l.pieces.size(), 4);
    const int betaLeft = page.width(QStringLiteral("alpha")) + page.space;
    EXPECT_EQ(l.pieces[1].rect.topLeft(), QPoint(betaLeft, 0));
    // The comma starts exactly where "beta" ends: the space after a word is taken back before a
    // comma.
    EXPECT_EQ(l.pieces[2].rect.left(), betaLeft + page.width(QStringLiteral("beta")) + page.space - page.space);
    EXPECT_EQ(l.pieces[3].rect.topLeft(), QPoint(0, page.line));
    // The text wraps once, so the content is two lines tall.
    EXPECT_EQ(l.contentHeight, 2 * page.line);
    // Every painted word can be looked up.
    EXPECT_EQ(l.words.size(), 4);
    EXPECT_EQ(l.words[3].first, QStringLiteral("gamma"));
    // The line height is the font height plus 8.
    EXPECT_EQ(l.lineHeight, page.fm.height() + 8);
}

TEST(GapTextLayout, TagsBreakLinesStepAndStyleWords)
{
    Page page("a <BR> <AK> b <AK=200> c <I> d </I> e <B> f");
    const GapTextLayout l = page.layout();
    // Tags produce no pieces, only the six words a to f.
    ASSERT_EQ(l.pieces.size(), 6);
    EXPECT_EQ(l.pieces[0].rect.topLeft(), QPoint(0, 0));
    // "<AK>" at the start of the line after "<BR>" steps in to x 30.
    EXPECT_EQ(l.pieces[1].rect.topLeft(), QPoint(30, page.line)); // "<AK>" after a new line
    const int afterB = 30 + page.width(QStringLiteral("b")) + page.space;
    // The sum reduces to 200: "<AK=200>" jumps to that x whatever the current position.
    EXPECT_EQ(l.pieces[2].rect.left(), afterB + (200 - afterB)); // a tab stop at 200
    EXPECT_TRUE(l.pieces[3].italic);
    QFont italic = GapTextFont();
    italic.setItalic(true);
    // Italics widen the spacing after their words by 4.
    EXPECT_EQ(l.pieces[4].rect.left(), l.pieces[3].rect.left() + QFontMetrics(italic).horizontalAdvance(u'd') + page.space + 4);
    EXPECT_FALSE(l.pieces[4].italic);
    // "<B>" without a closing tag keeps bold on to the end.
    EXPECT_TRUE(l.pieces[5].bold);
}

// After "</IMG>" the text goes on below the block's pictures, not beside
// them; only its first line keeps the pictures' margin.
TEST(GapTextLayout, TextGoesOnBelowThePicturesOfABlock)
{
    // two 100 x 80 pictures (a missing one is skipped); lines are about 26 pixels
    Page page("<IMG LEFT> tree.bmp missing.bmp tree.bmp </IMG> one <BR> two <BR> three");
    // The block's pictures stack down the left edge; the missing one adds no piece, so only two
    // pictures come before the three words.
    const GapTextLayout l = page.layout();
    ASSERT_EQ(l.pieces.size(), 5);
    EXPECT_EQ(l.pieces[0].kind, GapTextPiece::Picture);
    EXPECT_EQ(l.pieces[0].rect, QRect(0, 0, 100, 80));
    EXPECT_EQ(l.pieces[0].name, QStringLiteral("tree.bmp"));
    EXPECT_EQ(l.pieces[1].rect, QRect(0, 80, 100, 80));
    QList<QPoint> starts;
    for (const GapTextPiece& p : l.pieces)
        if (p.kind == GapTextPiece::Text)
            starts << p.rect.topLeft();
    // The first line starts at x 110, the picture width of 100 plus a 10 pixel margin, at y 160
    // below both pictures; the next lines go back to x 0.
    EXPECT_EQ(starts, (QList<QPoint>{{110, 160}, {0, 160 + page.line}, {0, 160 + 2 * page.line}}));
    EXPECT_EQ(l.contentHeight, 160 + 3 * page.line);
}

TEST(GapTextLayout, APictureOnTheRightNarrowsOnlyTheFirstLineBelowIt)
{
    Page page("start <IMG RIGHT> tree.bmp </IMG> word word word word word word word word word word", 300);
    const GapTextLayout l = page.layout();
    const GapTextPiece picture = l.pieces.at(1);
    ASSERT_EQ(picture.kind, GapTextPiece::Picture);
    // The block forces a new line, and the picture sits against the right edge: 300 - 100 = 200.
    EXPECT_EQ(picture.rect, QRect(200, page.line, 100, 80)); // on a new line, at the right edge
    const int below = picture.rect.bottom() + 1;
    int widest = 0;
    for (const GapTextPiece& p : l.pieces.mid(2)) {
        SCOPED_TRACE(p.rect.top());
        EXPECT_GE(p.rect.top(), below);
        if (p.rect.top() == below)
            EXPECT_LE(p.rect.right(), 300 - 110);
        else
            widest = std::max(widest, p.rect.right());
    }
    EXPECT_GT(widest, 300 - 110); // the lines after the first use the whole width
}

TEST(GapTextLayout, GapsShowFieldTypedTextIconsAndAnswersByState)
{
    Page page("I <am> a <student/pupil> <here>");
    GapTextRun& run = page.run;
    // Gap 0 gets the right answer, gap 1 a misspelling, and gap 2 stays empty.
    run.OpenGap(0);
    run.CommitOnly(QStringLiteral("am"));
    run.OpenGap(1);
    run.CommitOnly(QStringLiteral("studnet"));
    const int am = run.gapItem(0), student = run.gapItem(1), here = run.gapItem(2);

    // Input: typed text in bold blue, an empty gap as the field; both clickable.
    GapTextLayout l = page.layout();
    EXPECT_EQ(page.piecesOf(l, am).at(0).colour, FormColour(GapTextColours::Typed));
    EXPECT_TRUE(page.piecesOf(l, am).at(0).bold);
    const GapTextPiece field = page.piecesOf(l, here).at(0);
    EXPECT_EQ(field.kind, GapTextPiece::Field);
    // 93 by 21 is the field size when the layout input keeps its default.
    EXPECT_EQ(field.rect.size(), QSize(93, 21));
    // Gaps that can take input report their rectangle in itemRects, which is how clicks find them.
    EXPECT_EQ(l.itemRects.at(here), field.rect);
    EXPECT_FALSE(l.itemRects.at(am).isNull());

    // Checked: icon then the input (or a line) in green or red; nothing clickable.
    run.Check(TypedAnswerRules{});
    l = page.layout();
    struct Expect {
        int item;
        const char* icon;
        const char* text;
        int colour;
    } checked[] = {
        {am, "IMG_OK", "am", GapTextColours::Right},
        {student, "IMG_Zle", "studnet", GapTextColours::Wrong},
        {here, "IMG_Zle", "______", GapTextColours::Wrong},
    };
    for (const Expect& e : checked) {
        SCOPED_TRACE(e.text);
        const QList<GapTextPiece> ps = page.piecesOf(l, e.item);
        ASSERT_EQ(ps.size(), 2);
        EXPECT_EQ(ps[0].kind, GapTextPiece::Icon);
        EXPECT_EQ(ps[0].name, QString::fromLatin1(e.icon));
        EXPECT_EQ(ps[1].name, QString::fromLatin1(e.text));
        EXPECT_EQ(ps[1].colour, FormColour(e.colour));
        // The answer starts one icon width (24) plus a space to the right of the icon.
        EXPECT_EQ(ps[1].rect.left(), ps[0].rect.left() + 24 + page.space);
        EXPECT_TRUE(l.itemRects.at(e.item).isNull());
    }

    // Solution: right inputs plain green; wrong gaps the first alternative after
    // the info icon, with a place for the hint.
    run.ShowAnswers();
    l = page.layout();
    // A right input becomes a single green piece with no icon.
    EXPECT_EQ(page.piecesOf(l, am).size(), 1);
    EXPECT_EQ(page.piecesOf(l, am).at(0).colour, FormColour(GapTextColours::Right));
    EXPECT_TRUE(l.itemRects.at(am).isNull());
    const QList<GapTextPiece> ps = page.piecesOf(l, student);
    ASSERT_EQ(ps.size(), 2);
    EXPECT_EQ(ps[0].name, QStringLiteral("IMG_Info"));
    EXPECT_EQ(ps[1].name, QStringLiteral("student"));
    EXPECT_EQ(ps[1].colour, FormColour(GapTextColours::Right));
    // The clickable rectangle spans the info icon and the answer, so hovering either shows the
    // hint.
    EXPECT_EQ(l.itemRects.at(student), ps[0].rect.united(ps[1].rect));
}

TEST(GapTextLayout, ScrollBarAppearsOnlyForContentTallerThanTheArea)
{
    // Per the table, content up to 10 pixels shorter than the area needs no scrolling, up to the
    // area height needs one step, and each further 26 pixel line adds one: 452 gives 2, 453 gives
    // 3.
    struct Case {
        int content, area, line, maximum;
    } cases[] = {
        {300, 400, 26, 0}, {390, 400, 26, 0}, {391, 400, 26, 1}, {400, 400, 26, 1}, {452, 400, 26, 2}, {453, 400, 26, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(GapTextScrollMaximum(c.content, c.area, c.line), c.maximum);
    }
}

TEST(GapTextLayout, PhraseListStepsAndIndentsWrappedPlainLines)
{
    const QFont font = GapTextFont();
    const QFontMetrics fm(font);
    const GapTextItems items = ParsePhraseText(QStringLiteral("<B>older</B> <AK> starszy niż ktoś <BR> x"));
    const int olderEnd = QFontMetrics([&] { QFont b = font; b.setBold(true); return b; }()).horizontalAdvance(QStringLiteral("older"))
                         + fm.horizontalAdvance(u' ');
    // The width is chosen so "starszy niż" fits after the bold word, its space and a 20 pixel
    // step, with 2 pixels to spare, while "ktoś" must wrap.
    const int width = olderEnd + 20 + fm.horizontalAdvance(QStringLiteral("starszy niż")) + 2;
    const GapTextLayout l = LayoutPhraseList(items, font, width);
    QStringList texts;
    for (const GapTextPiece& p : l.pieces)
        texts << p.name;
    EXPECT_EQ(texts, (QStringList{"older", "starszy", "niż", "ktoś", "x"}));
    EXPECT_TRUE(l.pieces[0].bold);
    EXPECT_EQ(l.pieces[1].rect.topLeft(), QPoint(olderEnd + 20, 0));
    const int line = GapTextLineHeight(font);
    // A wrapped line of plain text starts 20 pixels in.
    EXPECT_EQ(l.pieces[3].rect.topLeft(), QPoint(20, line)); // wrapped plain text starts 20 in
    // "<BR>" starts a new line at x 0, not indented.
    EXPECT_EQ(l.pieces[4].rect.topLeft(), QPoint(0, 2 * line));
    EXPECT_EQ(l.contentHeight, 3 * line);
}
