/*
 * Drives TfrmMCTekst end to end through the course shell. SetUp writes a package of two kind-33
 * files, registers a reused opener for the window and shows the table of contents. The test opens
 * the first file and picks options with real mouse clicks on gap boxes and list rows. It then
 * checks, starts again and closes, and finally reopens to get the same window object with an empty
 * run.
 */
#include "ExerciseWindowTest.h"
#include "TElement.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TestSupport.h"
#include "TfrmMCTekst.h"
#include "TfrmNawigacja.h"
#include "TfrmWyborCwiczenia.h"
#include "TLumListBox.h"

#include <QTest>

using courseui::click;
using courseui::settle;

namespace {

QByteArray mcFile(const char* tresc)
{
    // Wraps the given text in a minimal exercise file; brackets in the text must be written as
    // &lt; and &gt; to survive the XML.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><id>1</id><multimedia></multimedia>"
                      "<nazwa id=\"0\">Wybór</nazwa><grupa>1</grupa><poziom>1</poziom><typ_cw>33</typ_cw></config>"
                      "<body><html></html><minislownik></minislownik><polecenie id=\"0\">Wybierz.</polecenie><tresc>")
           + tresc + "</tresc></body></cwiczenie>\n";
}

class ChoiceTextWindow : public ExerciseWindowTest {
protected:
    void SetUp() override
    {
        ExerciseWindowTest::SetUp();
        // Provides the interface texts that the hints, button captions and result panel read by
        // number.
        addInterfaceTexts({{1, "Wybrano:"}, {2, "Nic nie wybrano"}, {3, "Jeszcze raz"}, {41, "Sprawdź"}, {46, "Twój wynik:"}});
        // The first file has three gaps, a bold tag and an unclosed "<oops".
        writePackage(33, mcFile("I saw &lt;an/a/the&gt; old man, &lt;he/she&gt; was &lt;b&gt;tired&lt;/b&gt;. "
                                     "&lt;The/A&gt; end &lt;oops"),
                     33, mcFile("&lt;is/are&gt; it?"));
        savePicture("Gfx/Background_cw/jasne.bmp", {64, 48}, QColor(230, 240, 250));

        startCourse();
        showTableOfContents();
        // The reused opener keeps one window for every opening, which the end of the test depends
        // on.
        nav->RegisterOpener(QStringLiteral("TfrmMCTekst"), ReusedOpenerFor<TfrmMCTekst>(*services));
    }
    TfrmMCTekst* openFromToc()
    {
        openPackageFromToc();
        return shownWindow<TfrmMCTekst>();
    }
    // Opens gap g's list and clicks its option `option`.
    static void pick(TfrmMCTekst* w, int g, int option)
    {
        // A click on the gap's centre must open its list and make it the active gap; clicking the
        // row must then close the list.
        QTest::mouseClick(w->Obszar, Qt::LeftButton, {}, w->gapRectOnArea(g).center());
        ASSERT_TRUE(w->optionList()->isVisible());
        ASSERT_EQ(w->activeGap(), g);
        QTest::mouseClick(w->optionList(), Qt::LeftButton, {}, w->optionRow(option).center());
        EXPECT_FALSE(w->optionList()->isVisible());
    }
    TElement* node(const char* file) { return nodeOf(*nav, QString::fromUtf8(file), 33); }
};

} // namespace

TEST_F(ChoiceTextWindow, ChooseCheckAgainCloseAndReuse)
{
    TfrmMCTekst* w = openFromToc();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->run().gapCount(), 3); // "<b>" is a tag, "<oops" plain text

    // Gap 0 lists an/a/the, so option 1 is "a".
    pick(w, 0, 1);
    EXPECT_EQ(w->run().choice(0), "a");
    pick(w, 0, 0); // a later choice replaces it
    EXPECT_EQ(w->run().choice(0), "an");
    // Gap 1 gets "she", which is wrong, and gap 2 gets "The", which is right.
    pick(w, 1, 1);
    pick(w, 2, 0);
    EXPECT_EQ(w->run().choice(2), "The"); // the third choice stays on the third gap

    // A click outside every gap closes an open list.
    QTest::mouseClick(w->Obszar, Qt::LeftButton, {}, w->gapRectOnArea(1).center());
    ASSERT_TRUE(w->optionList()->isVisible());
    // A point near the bottom-right corner lies outside every gap.
    QTest::mouseClick(w->Obszar, Qt::LeftButton, {}, QPoint(w->Obszar->width() - 3, w->Obszar->height() - 3));
    EXPECT_FALSE(w->optionList()->isVisible());

    const QString before = statText();
    click(w, "btn_Spr");
    EXPECT_TRUE(w->Panel_Wynik->isVisible());
    // Two right gaps out of three give 67.
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 67);
    EXPECT_FALSE(nav->ResultPending());
    EXPECT_EQ(statText(), before); // nothing is recorded
    EXPECT_EQ(sounds, QStringList()); // and no sound played
    // The wrong gap's mark hints what was chosen; the right ones take no click.
    const QRect wrong = w->gapRectOnArea(1);
    EXPECT_EQ(wrong.size(), QSize(18, 18));
    EXPECT_TRUE(w->gapRectOnArea(0).isNull());
    QTest::mouseClick(w->Obszar, Qt::LeftButton, {}, wrong.center());
    // After the check, clicks on the area are ignored, so no list opens.
    EXPECT_FALSE(w->optionList()->isVisible());

    // The button now has Tag 1, so this press starts the run again.
    click(w, "btn_Spr"); // again
    EXPECT_EQ(w->run().state(), ChoiceTextRun::State::Choosing);
    EXPECT_EQ(w->run().choice(0), QString());
    EXPECT_FALSE(w->Panel_Wynik->isVisible());

    // Closing shows the table of contents again; the window is kept.
    TfrmMCTekst* const first = w;
    click(w, "btn_Close");
    settle();
    EXPECT_TRUE(toc->isVisible());
    EXPECT_EQ(shownWindow<TfrmMCTekst>(), nullptr);
    // The same window comes back with an empty run.
    EXPECT_EQ(openFromToc(), first);
    EXPECT_EQ(first->run().choice(0), QString());
}
