/*
 * Drives the grammar gap typing window through the course shell with real key presses and button
 * clicks. SetUp writes two kind-10 packages (a gap file with two sentences and a one-sentence file
 * of the sentence variant), an empty file, a background picture, one recording and a shortcut
 * table. It then starts the course and registers the window class. The tests check the repeat
 * round and the stored score, the running score stored on a switch to the sibling, and that a file
 * without sentences records nothing.
 */
#include "ExerciseWindowTest.h"
#include "TElement.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TestSupport.h"
#include "TfrmNawigacja.h"
#include "TfrmWpisywanieGr.h"
#include "TfrmWyborCwiczenia.h"
#include "TLumListBox.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using courseui::click;
using courseui::settle;

namespace {

// Builds a whole kind-10 exercise file around the given <zdanie> elements; param1 picks the
// variant, 0 for gaps and 1 for whole sentences, as the two packages show.
QByteArray grFile(int param1, const char* sentences)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><id>1</id><multimedia></multimedia>"
                      "<nazwa id=\"0\">Luki</nazwa><grupa>1</grupa><poziom>1</poziom><typ_cw>10</typ_cw><param1>")
           + QByteArray::number(param1)
           + "</param1></config><body><html>x.html</html><polecenie id=\"0\">Uzupełnij.</polecenie>" + sentences
           + "</body></cwiczenie>\n";
}

class GrammarGapWindow : public ExerciseWindowTest {
protected:
    void SetUp() override
    {
        ExerciseWindowTest::SetUp();
        addInterfaceTexts({{3, "Jeszcze raz"}, {8, "Dalej"}, {41, "Sprawdź"}, {42, "Nagranie"}, {46, "Twój wynik:"},
                           {101, "Nagraj"}, {150, "Tłumaczenie"}, {155, "Zdania:"}});
        // Only the first gap sentence has a recording, a hint and a translation, and its <inne>
        // supplies "ought to", which answer() types into its first gap; the Skroty_1.txt table
        // lets "dont" stand for "do not" in the sentence variant.
        writePackage(10, grFile(0, "<zdanie sampel=\"z1.wav\"><wskazowka>(rada)</wskazowka><tresc>You &lt;should&gt; go &lt;now&gt;.</tresc>"
                      "<tlumaczenie id=\"0\">Powinieneś iść teraz.</tlumaczenie><inne>ought to|</inne></zdanie>"
                      "<zdanie><tresc>I &lt;can&gt; swim.</tresc></zdanie>"),
                     10, grFile(1, "<zdanie><tresc>I do not know.</tresc><pomocnicze>know / I / not</pomocnicze></zdanie>"));
        testsupport::writeAll(appDir + "/Dane/Paczki/pusty.xml", grFile(0, ""));
        savePicture("Gfx/Background_cw/jasne.bmp", {64, 48}, QColor(230, 240, 250));
        QDir().mkpath(appDir + "/cd/Media/Zdania");
        testsupport::writeAll(appDir + "/cd/Media/Zdania/z1.wav", "x");
        testsupport::writeAll(appDir + "/Config/Skroty_1.txt", "do not:dont,don't\r\n");

        startCourse();
        showTableOfContents();
        registerKind<TfrmWpisywanieGr>(QStringLiteral("TfrmWpisywanieGr"));
    }

    TfrmWpisywanieGr* openFromToc()
    {
        openPackageFromToc();
        return shownWindow<TfrmWpisywanieGr>();
    }
    // Each character goes in as its own key event with no key code, so the line edit takes it as
    // typed text; a nonzero key such as Tab or Return is pressed afterwards, and the default of
    // zero presses none.
    static void type(TfrmWpisywanieGr* w, const QString& text, Qt::Key key = Qt::Key(0))
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, w->Edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        if (key)
            QTest::keyClick(w->Edit, key);
    }
    // Answers the current sentence of the gap file, right or wrong.
    static void answer(TfrmWpisywanieGr* w, bool right)
    {
        // The sentences come in random order, so they are told apart by their gap counts: two for
        // the first, one for the second.
        const bool first = w->run().gapCount() == 2;
        if (first) {
            type(w, right ? "ought to" : "must", Qt::Key_Tab); // an alternative from inne
            EXPECT_EQ(w->activeGap(), 1);
            type(w, "now");
        } else {
            type(w, right ? "can" : "cant");
        }
    }
    TElement* node(const char* file) { return nodeOf(*nav, QString::fromUtf8(file), 10); }
};

} // namespace

TEST_F(GrammarGapWindow, SentencesComeBackUntilRightAndTheResultIsStored)
{
    TfrmWpisywanieGr* w = openFromToc();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Edit->isVisible());
    EXPECT_EQ(w->activeGap(), 0);

    // The first sentence drawn is answered wrong, the other one right.
    const int first = w->run().current();
    answer(w, false);
    QTest::keyClick(w->Edit, Qt::Key_Return); // Enter checks
    EXPECT_EQ(w->run().state(), GrammarGapRun::State::Checked);
    EXPECT_FALSE(w->run().lastRight());
    EXPECT_EQ(w->btnSpr->Caption(), "Dalej");
    EXPECT_TRUE(nav->ResultPending());
    EXPECT_FALSE(w->Panel_Wynik->isVisible());
    // Only the first sentence has a translation, so this part runs only when it was drawn first;
    // by then the device must have opened that sentence's recording.
    if (!w->run().currentSentence().translation.isEmpty()) {
        ASSERT_TRUE(w->btnTlumaczenie->isVisible());
        click(w, "btnTlumaczenie");
        EXPECT_TRUE(w->lblTlumaczenie->isVisible());
        EXPECT_EQ(w->lblTlumaczenie->text(), "Powinieneś iść teraz.");
        EXPECT_TRUE(device.openFile().endsWith("z1.wav")); // the sentence's recording
    }
    click(w, "btnSpr"); // next
    EXPECT_NE(w->run().current(), first);
    EXPECT_EQ(w->btnSpr->Caption(), "Sprawdź");
    answer(w, true);
    click(w, "btnSpr");
    EXPECT_TRUE(w->run().lastRight());
    // The first pass is over and one sentence failed, so the run is now in its repeat round
    // instead of finishing.
    EXPECT_EQ(w->run().round(), GrammarGapRun::Round::Repeat);
    click(w, "btnSpr");
    EXPECT_EQ(w->run().current(), first); // only the wrong one comes back
    answer(w, true);
    click(w, "btnSpr");
    EXPECT_EQ(w->run().state(), GrammarGapRun::State::Finished);
    EXPECT_TRUE(w->Panel_Wynik->isVisible());
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 67); // 2 / (2 + 1)
    EXPECT_FALSE(w->btnSpr->isVisible());
    EXPECT_EQ(node("Paczki\\pc_a.xml")->Progress, 67);

    // Enter after the result leaves for the table of contents.
    QTest::keyClick(w, Qt::Key_Return);
    settle();
    EXPECT_TRUE(toc->isVisible());
    EXPECT_EQ(shownWindow<TfrmWpisywanieGr>(), nullptr);
}

TEST_F(GrammarGapWindow, ASiblingSwitchInMidRunStoresTheRunningOverall)
{
    TfrmWpisywanieGr* w = openFromToc();
    ASSERT_NE(w, nullptr);
    answer(w, true);
    click(w, "btnSpr");
    ASSERT_TRUE(w->run().lastRight());
    EXPECT_EQ(w->run().overall(), 50); // 1 / 2
    const QPointer<TfrmWpisywanieGr> left = w;
    // Switching to the sibling closes this window mid-run, which the QPointer shows by going null;
    // the node must keep the running score.
    click(w, "btn_nawigacja_2");
    settle();
    EXPECT_TRUE(left.isNull());
    EXPECT_EQ(node("Paczki\\pc_a.xml")->Progress, 50); // not 0

    // The sentence variant: the given words above, the shortcut table and
    // the missing full stop forgiven by the learner's settings.
    TfrmWpisywanieGr* next = shownWindow<TfrmWpisywanieGr>();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->ObszarPomocnicze->isVisible());
    EXPECT_TRUE(next->Edit->isVisible());
    // A short form, a doubled blank and no full stop, yet the only sentence is right at once,
    // which ends the run with 100.
    type(next, "I dont  know", Qt::Key_Return);
    EXPECT_EQ(next->run().state(), GrammarGapRun::State::Finished);
    EXPECT_EQ(next->Panel_Wynik->Wynik(), 100);
    click(next, "btn_nawigacja_wroc");
    settle();
    EXPECT_EQ(node("Paczki\\pc_b.xml")->Progress, 100);
}

TEST_F(GrammarGapWindow, AnExerciseWithoutSentencesGivesANoticeAndRecordsNothing)
{
    // Opened straight from its file; pressing the check button must give no result, leave nothing
    // pending and leave the statistics text unchanged.
    auto* w = openPackageFile<TfrmWpisywanieGr>(10, "pusty.xml");
    ASSERT_NE(w, nullptr);
    const QString before = statText();
    click(w, "btnSpr");
    EXPECT_FALSE(w->Panel_Wynik->isVisible());
    EXPECT_FALSE(nav->ResultPending());
    EXPECT_EQ(statText(), before);
}
