/*
 * Window tests for the true/false exercise in a small test course. SetUp writes interface texts
 * and a package with two type-31 exercises: four sentences with tf.wav, then one false sentence
 * with no recording. It also writes a sheet with no sentences, a background and a single recording
 * under Zdania. The tests click marks at markRect centres, press the check, corrections and
 * navigation buttons, and read the score panel, stored progress and the statistics text.
 */
#include "ExerciseWindowTest.h"
#include "TElement.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TestSupport.h"
#include "TfrmNawigacja.h"
#include "TfrmTFGr.h"
#include "TfrmWyborCwiczenia.h"
#include "TLumListBox.h"

#include <QDir>
#include <QPointer>
#include <QTest>

using courseui::click;
using courseui::settle;

namespace {

// Passing an empty media name gives an exercise whose listen button stays hidden.
QByteArray tfFile(const char* sentences, const char* media = "tf.wav")
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><id>1</id><multimedia>") + media
           + "</multimedia><nazwa id=\"0\">Prawda</nazwa><grupa>1</grupa><poziom>1</poziom><typ_cw>31</typ_cw></config>"
             "<body><html>x.html</html><kolumna id=\"1\">Prawda</kolumna><kolumna id=\"2\">Fałsz</kolumna>"
             "<polecenie id=\"0\">Zdecyduj.</polecenie>"
           + sentences + "</body></cwiczenie>\n";
}

class TrueFalseWindow : public ExerciseWindowTest {
protected:
    void SetUp() override
    {
        ExerciseWindowTest::SetUp();
        addInterfaceTexts({{3, "Jeszcze raz"}, {4, "Odtwórz"}, {41, "Sprawdź"}, {42, "Nagranie"}, {46, "Twój wynik:"},
                           {51, "Popraw"}, {59, "Uwaga"}, {120, "Podręcznik"}});
        // The first exercise has four sentences, including one with empty text, and names tf.wav;
        // the second has one false sentence and no recording.
        writePackage(31, tfFile("<zdanie odp=\"1\"><tresc>I saw him.</tresc></zdanie>"
                                     "<zdanie odp=\"0\"><tresc>She goed home.</tresc></zdanie>"
                                     "<zdanie odp=\"1\"><tresc>We were happy.</tresc></zdanie>"
                                     "<zdanie odp=\"0\"><tresc></tresc></zdanie>"),
                     31, tfFile("<zdanie odp=\"0\"><tresc>He goed.</tresc></zdanie>", ""));
        testsupport::writeAll(appDir + "/Dane/Paczki/pusty.xml", tfFile(""));
        savePicture("Gfx/Background_selko/jasne.bmp", {64, 48}, QColor(230, 240, 250));
        QDir().mkpath(appDir + "/cd/Media/Zdania");
        // Only Zdania\tf.mp3 exists, so tf.wav, read as tf.mp3, is found in \Zdania and not in
        // \Teksty.
        testsupport::writeAll(appDir + "/cd/Media/Zdania/tf.mp3", "x");

        startCourse();
        showTableOfContents();
        registerKind<TfrmTFGr>(QStringLiteral("TfrmTFGr"));
    }

    TfrmTFGr* openFromToc()
    {
        openPackageFromToc();
        return shownWindow<TfrmTFGr>();
    }
    // Clicks item i's true or false mark.
    static void mark(TfrmTFGr* w, int i, bool value)
    {
        // markRect is in Obszar's coordinates, so its centre lands on the mark.
        QTest::mouseClick(w->Obszar, Qt::LeftButton, {}, w->markRect(i, value).center());
    }
    TElement* node(const char* file) { return nodeOf(*nav, QString::fromUtf8(file), 31); }
};

} // namespace

TEST_F(TrueFalseWindow, AnswerCheckCorrectTryAgainSiblingAndBack)
{
    TfrmTFGr* w = openFromToc();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->run().count(), 4); // the empty sentence is an item too
    EXPECT_EQ(w->mediaFolder(), "\\Zdania"); // Teksty lacks it: the button plays what it tested
    EXPECT_TRUE(w->btnMedia->isVisible());
    EXPECT_FALSE(w->btnPopraw->isVisible());

    // Right marks for all but one, the wrong mark first then switched for one.
    const auto& items = w->run().items();
    int wrongItem = -1;
    for (int i = 0; i < 4; ++i) {
        // Item 0 keeps only its wrong mark; items 1 to 3 are marked wrong and then switched to
        // right, so 3 of 4 are right.
        mark(w, i, items[i].right == 0);
        if (i > 0)
            mark(w, i, items[i].right == 1);
        else
            wrongItem = i;
    }
    // The stored answer is 0 or 1, the opposite of the right value for the item left wrong.
    EXPECT_EQ(items[wrongItem].answer, items[wrongItem].right == 1 ? 0 : 1);

    // A right press gives the grammar notice and changes nothing.
    QTest::mouseClick(w->Obszar, Qt::RightButton, {}, w->markRect(1, true).center());
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown.last().text, ctx.UiText(125));
    EXPECT_EQ(items[1].answer, items[1].right);

    click(w, "btnSpr");
    // 3 right of 4 gives 75, which is shown, stored on the node and written to the statistics.
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 75);
    EXPECT_TRUE(w->btnPopraw->isVisible());
    EXPECT_EQ(node("Paczki\\pc_a.xml")->Progress, 75);
    EXPECT_TRUE(statText().contains("<plik nazwa=\"Paczki\\pc_a.xml\"><dane id=\"31\"><data>10-03-2024</data>"
                                    "<postep>75</postep>"))
        << statText().toStdString();
    // Answers are frozen after the check.
    mark(w, wrongItem, items[wrongItem].right == 1);
    EXPECT_NE(items[wrongItem].answer, items[wrongItem].right);
    click(w, "btnPopraw");
    EXPECT_EQ(w->run().state(), TrueFalseRun::State::Solution);
    EXPECT_FALSE(w->btnPopraw->isVisible());
    EXPECT_TRUE(w->layout().icons.isEmpty());

    // Try again: a new run, nothing answered, nothing pending.
    click(w, "btnSpr");
    EXPECT_EQ(w->run().state(), TrueFalseRun::State::Answering);
    for (const TTrueFalseItem& it : w->run().items())
        EXPECT_EQ(it.answer, 255);
    EXPECT_FALSE(nav->ResultPending());

    // Leaving through a sibling without a check keeps the stored 75.
    const QPointer<TfrmTFGr> left = w;
    // The sibling button closes this window, so the guarded pointer turns null after settle.
    click(w, "btn_nawigacja_2");
    settle();
    EXPECT_TRUE(left.isNull());
    EXPECT_EQ(node("Paczki\\pc_a.xml")->Progress, 75);
    TfrmTFGr* next = shownWindow<TfrmTFGr>();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->btnMedia->isVisible()); // no recording named
    // Marking true on the single false sentence gives 0 right of 1, a score of 0.
    mark(next, 0, true); // "He goed." is false: wrong
    click(next, "btnSpr");
    EXPECT_EQ(next->Panel_Wynik->Wynik(), 0);
    click(next, "btn_nawigacja_wroc");
    settle();
    EXPECT_TRUE(toc->isVisible());
    EXPECT_EQ(shownWindow<TfrmTFGr>(), nullptr);
    EXPECT_EQ(node("Paczki\\pc_b.xml")->Progress, 0);
    EXPECT_TRUE(statText().contains("<plik nazwa=\"Paczki\\pc_b.xml\"><dane id=\"31\">"));
}

// Checking a sheet with no sentences shows no score, leaves no pending result and changes no
// statistics, and the check button's state stays 0.
TEST_F(TrueFalseWindow, ASheetWithoutSentencesGivesANoticeAndRecordsNothing)
{
    auto* w = openPackageFile<TfrmTFGr>(31, "pusty.xml");
    ASSERT_NE(w, nullptr);
    const QString before = statText();
    click(w, "btnSpr");
    EXPECT_FALSE(w->Panel_Wynik->isVisible());
    EXPECT_FALSE(nav->ResultPending());
    EXPECT_EQ(statText(), before);
    EXPECT_EQ(w->checkButtonState(), 0);
}
