/*
 * Checks the full-text typing window through the course shell: a gap text with a picture block,
 * the shortcut table, hovering, checking, the grammar notice on right press, the correction view
 * and moving on to the sibling. SetUp writes two kind-4 gap texts, the shortcut table and two
 * pictures, and registers this window under the class name the gap texts ask for.
 */
#include "ExerciseWindowTest.h"
#include "TElement.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TestSupport.h"
#include "TfrmNawigacja.h"
#include "TfrmWpisywaniePelne.h"
#include "TfrmWyborCwiczenia.h"
#include "TLumListBox.h"

#include <QLineEdit>
#include <QTest>

using courseui::click;
using courseui::settle;

namespace {

// Builds a kind-4 exercise file whose <tresc> is the given text, with gaps written as escaped
// <...> pairs.
QByteArray gapFile(const char* tresc)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><id>1</id><multimedia></multimedia>"
                      "<nazwa id=\"0\">Tekst</nazwa><grupa>1</grupa><poziom>1</poziom><typ_cw>4</typ_cw></config><body>"
                      "<html>x.html</html><minislownik></minislownik><polecenie id=\"0\">Uzupełnij.</polecenie><tresc>")
           + tresc + "</tresc></body></cwiczenie>\n";
}

// The fixture course is in program mode 1; its gap texts open the full-text
// window here, as they would in mode 2.
class FullTextWindow : public ExerciseWindowTest {
protected:
    void SetUp() override
    {
        ExerciseWindowTest::SetUp();
        addInterfaceTexts({{1, "Twoja odpowiedź:"}, {2, "Brak odpowiedzi"}, {3, "Jeszcze raz"}, {41, "Sprawdź"},
                           {46, "Twój wynik:"}, {47, "Drukuj"}, {51, "Popraw"}});
        writePackage(4, gapFile("I &lt;do not&gt; know &lt;IMG&gt; pies.png &lt;/IMG&gt; where &lt;she&gt; is."),
                     4, gapFile("&lt;am&gt;"));
        testsupport::writeAll(appDir + "/Config/Skroty_1.txt", "do not:dont,don't\r\n");
        savePicture("Gfx/Background_selko/jasne.bmp", {64, 48}, QColor(230, 240, 250));
        savePicture("Gfx/Wpis_gfx/pies.png", {120, 40}, Qt::darkGreen);

        startCourse();
        showTableOfContents();
        registerKind<TfrmWpisywaniePelne>(QStringLiteral("TfrmWpisywanie"));
    }
    TfrmWpisywaniePelne* openFromToc()
    {
        openPackageFromToc();
        return shownWindow<TfrmWpisywaniePelne>();
    }
    // This helper presses Return after the text by default, which the test uses to fill one gap
    // and move on to the next.
    static void type(TfrmWpisywaniePelne* w, const QString& text, Qt::Key key = Qt::Key_Return)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, w->Edit1, Qt::Key_unknown, QString(c), Qt::NoModifier);
        if (key)
            QTest::keyClick(w->Edit1, key);
    }
    TElement* node(const char* file) { return nodeOf(*nav, QString::fromUtf8(file), 4); }
};

} // namespace

TEST_F(FullTextWindow, ShortFormsHoveredFieldsCheckCorrectAndLeave)
{
    TfrmWpisywaniePelne* w = openFromToc();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->run().gapCount(), 2); // "<IMG>" opens a picture block here, it is no gap
    EXPECT_TRUE(w->Edit1->isVisible());
    EXPECT_EQ(w->Edit1->width(), 73);
    // The box sits in the framed field, right of its pencil.
    EXPECT_EQ(w->Edit1->x(), w->Obszar->x() + w->gapRectOnArea(0).left() + 22);

    // Hovering the empty second gap draws it in the hovered style.
    const QPoint over = w->gapRectOnArea(1).center();
    // The move is sent straight to the text area at the second gap's centre, in both local and
    // global coordinates, with no button held.
    QMouseEvent move(QEvent::MouseMove, over, w->Obszar->mapToGlobal(over), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(w->Obszar, &move);
    EXPECT_EQ(w->hoveredGap(), 1);

    type(w, "dont"); // the short form of the answer, through the shortcut table
    // "he" is wrong for the gap that wants "she", so the check scores 1 of 2, which is 50.
    type(w, "he");
    click(w, "btnSpr");
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 50);
    EXPECT_TRUE(w->run().gapRight(0));
    EXPECT_TRUE(w->btnPopraw->isVisible());
    EXPECT_EQ(node("Paczki\\pc_a.xml")->Progress, 50);
    // Among the laid-out pieces there must be a field in style 4 that shows the wrong answer "he".
    bool wrongField = false;
    for (const GapTextPiece& p : w->layout().pieces) {
        EXPECT_NE(p.kind, GapTextPiece::Icon); // no icons in this window
        wrongField = wrongField || (p.kind == GapTextPiece::Field && p.style == 4 && p.name == u"he");
    }
    EXPECT_TRUE(wrongField);

    // A right press gives the grammar-mode notice.
    QTest::mouseClick(w->Obszar, Qt::RightButton, {}, QPoint(5, 5));
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown.last().text, ctx.UiText(125));

    // Correct shows the solution; pressing the check button again returns to input and leaves no
    // result pending.
    click(w, "btnPopraw");
    EXPECT_EQ(w->run().state(), GapTextRun::State::Solution);
    click(w, "btnSpr"); // again
    EXPECT_EQ(w->run().state(), GapTextRun::State::Input);
    EXPECT_FALSE(nav->ResultPending());

    // The move to the sibling keeps the 50 stored for the first file; the second file has a single
    // gap, scores 100 and is stored on the way back to the table of contents.
    click(w, "btn_nawigacja_2");
    settle();
    TfrmWpisywaniePelne* next = shownWindow<TfrmWpisywaniePelne>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(node("Paczki\\pc_a.xml")->Progress, 50);
    type(next, "am");
    click(next, "btnSpr");
    EXPECT_EQ(next->Panel_Wynik->Wynik(), 100);
    click(next, "btn_nawigacja_wroc");
    settle();
    EXPECT_TRUE(toc->isVisible());
    EXPECT_EQ(node("Paczki\\pc_b.xml")->Progress, 100);
}
