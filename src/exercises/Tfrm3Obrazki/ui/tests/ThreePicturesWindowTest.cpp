/*
 * Runs the three-pictures window inside the course shell: one file of three groups, two of each
 * group's pictures on disk and one missing, and the window opened through the navigation dispatch.
 * It follows a whole play with clicks, the next button and keys, and checks sounds, captions and
 * score. It also checks that going back leaves the learner's progress and statistics as they were.
 * A second test covers the missing picture and a file with no groups.
 */
#include "ExerciseWindowTest.h"
#include "PictureBox.h"
#include "TAALabel.h"
#include "TElement.h"
#include "TLum3ObrazkiFrame.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TestSupport.h"
#include "Tfrm3Obrazki.h"
#include "TfrmNawigacja.h"

#include <QDir>
#include <QTest>

using courseui::click;

namespace {

// Kind 8 in the config matches the kind the node is opened under; the body gets an id 1 and an id
// 0 instruction.
QByteArray picturesFile(const QByteArray& groups)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><id>1</id><nazwa id=\"0\">Trzy obrazki</nazwa>"
           "<grupa>1</grupa><poziom>1</poziom><typ_cw>8</typ_cw></config><body>"
           "<polecenie id=\"1\">Click the picture.</polecenie><polecenie id=\"0\">Kliknij obrazek.</polecenie>"
           + groups + "</body></cwiczenie>\n";
}

QByteArray group(int n)
{
    const QByteArray i = QByteArray::number(n);
    // Each group names dobryN.bmp, zly.bmp and brak.bmp. Read as .png, the first two exist after
    // SetUp and brak.png does not, so one frame each round stays empty.
    return "<grupa id=\"" + i + "\" sampel=\"s" + i + ".wav\" bmp1=\"dobry" + i + ".bmp\" bmp2=\"zly.bmp\" bmp3=\"brak.bmp\">"
           "<zdanie>Sentence " + i + ".</zdanie><tlumaczenie id=\"0\">Zdanie " + i + ".</tlumaczenie></grupa>";
}

class ThreePicturesWindow : public ExerciseWindowTest {
protected:
    void SetUp() override
    {
        ExerciseWindowTest::SetUp();
        addInterfaceTexts({{42, "Posłuchaj"}, {43, "Dalej"}, {46, "Twój wynik:"}});
        testsupport::writeAll(appDir + "/Dane/3ob_01.xml", picturesFile(group(1) + group(2) + group(3)));
        QDir().mkpath(appDir + "/cd/Media/3Obrazki");
        for (int i = 1; i <= 3; ++i) {
            savePicture(QStringLiteral("cd/Media/3Obrazki/dobry%1.png").arg(i), {160, 200}, Qt::green);
            testsupport::writeAll(appDir + QStringLiteral("/cd/Media/3Obrazki/s%1.mp3").arg(i), "x");
        }
        savePicture("cd/Media/3Obrazki/zly.png", {160, 200}, Qt::red);
        // brak.png is missing: that picture shows empty.
        startCourse();
        registerKind<Tfrm3Obrazki>(QStringLiteral("Tfrm3Obrazki"));
    }

    Tfrm3Obrazki* open()
    {
        nav->OpenNode(nodeOf(*nav, "3ob_01.xml", 8));
        return shownWindow<Tfrm3Obrazki>();
    }
    // The frame (1..3) of a wrong picture in this round.
    static int wrongFrame(Tfrm3Obrazki* w) { return w->run().rightFrame() % 3 + 1; }
};

} // namespace

TEST_F(ThreePicturesWindow, RoundsAnswerAtOnceAndTheResultShowsAtTheEndUnrecorded)
{
    const int progressBefore = nodeOf(*nav, "3ob_01.xml", 8)->Progress;
    const QString statBefore = statText();
    Tfrm3Obrazki* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Polecenie->Caption(), "Click the picture.");
    EXPECT_FALSE(w->btnSpr->isVisible());
    const int first = w->run().current();
    // Group n sits at index n-1 in file order, so the first round's recording is s<first+1>.mp3.
    EXPECT_TRUE(player.player().currentFile().endsWith(QStringLiteral("s%1.mp3").arg(first + 1)));
    shot(w, "3obrazki-before");

    // A wrong click: that frame wrong, the right one right, the sentence shown.
    const int wrong = wrongFrame(w), right = w->run().rightFrame();
    QTest::mouseClick(w->R[wrong - 1], Qt::LeftButton);
    EXPECT_EQ(w->R[wrong - 1]->StanRamki(), T3ObFrameState::fsZle);
    EXPECT_EQ(w->R[right - 1]->StanRamki(), T3ObFrameState::fsDobrze);
    EXPECT_EQ(sounds, QStringList{"WAV_ZLE"});
    EXPECT_TRUE(w->ZD1->isVisible());
    shot(w, "3obrazki-answered");
    EXPECT_EQ(w->ZD1->Caption(), QStringLiteral("Sentence %1.   ").arg(first + 1));
    EXPECT_EQ(w->ZD2->Caption(), QStringLiteral("Zdanie %1.   ").arg(first + 1));
    EXPECT_TRUE(w->btnSpr->isVisible());
    EXPECT_EQ(w->btnSpr->Caption(), "Dalej");
    // A second click in the same round does nothing.
    QTest::mouseClick(w->R[right - 1], Qt::LeftButton);
    EXPECT_EQ(w->run().wrong(), 1);
    EXPECT_EQ(w->run().right(), 0);

    // Next by the button, then an answer by key.
    click(w, "btnSpr");
    EXPECT_FALSE(w->ZD1->isVisible());
    EXPECT_NE(w->run().current(), first);
    // Key_0 plus the right frame is that frame's digit key, so this answers through KindKey.
    QTest::keyClick(w, Qt::Key(Qt::Key_0 + w->run().rightFrame()));
    EXPECT_EQ(w->run().right(), 1);
    EXPECT_EQ(sounds.last(), "WAV_OK");
    // One right of three is 33.3, shown as 33 while the panel stays hidden; after the last right
    // answer, 2 of 3 gives 67.
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 33);
    EXPECT_FALSE(w->Panel_Wynik->isVisible());

    // The last round: Enter goes on, the result panel shows at the answer.
    QTest::keyClick(w, Qt::Key_Return);
    QTest::mouseClick(w->R[w->run().rightFrame() - 1], Qt::LeftButton);
    EXPECT_TRUE(w->run().finished());
    EXPECT_TRUE(w->Panel_Wynik->isVisible());
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 67);
    EXPECT_FALSE(w->btnSpr->isVisible());
    EXPECT_EQ(sounds.last(), "WAV_WYNIK");
    // No result is pending after the end, and Back (btn_nawigacja_wroc) leaves Progress and the
    // statistics text unchanged.
    EXPECT_FALSE(nav->ResultPending());
    shot(w, "3obrazki-after");

    click(w, "btn_nawigacja_wroc");
    courseui::settle();
    EXPECT_EQ(nodeOf(*nav, "3ob_01.xml", 8)->Progress, progressBefore) << "three pictures records nothing";
    EXPECT_EQ(statText(), statBefore);
}

TEST_F(ThreePicturesWindow, AMissingPictureShowsEmptyAndNoGroupsGiveANotice)
{
    Tfrm3Obrazki* w = open();
    ASSERT_NE(w, nullptr);
    int empty = 0;
    for (int i = 0; i < 3; ++i)
        empty += w->B[i]->grab().toImage().pixelColor(80, 100) != QColor(Qt::green)
                 && w->B[i]->grab().toImage().pixelColor(80, 100) != QColor(Qt::red);
    EXPECT_EQ(empty, 1);
    QTest::mouseClick(w->R[w->run().rightFrame() - 1], Qt::LeftButton);
    EXPECT_EQ(w->run().right(), 1);
    w->close();
    courseui::settle();

    // Rewriting the file with no groups makes the next opening show the notice in ZD1 and hide the
    // frames; key 1 then judges nothing, so the result panel stays hidden.
    testsupport::writeAll(appDir + "/Dane/3ob_01.xml", picturesFile(""));
    Tfrm3Obrazki* none = open();
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->ZD1->isVisible());
    EXPECT_EQ(none->ZD1->Caption(), NoPictureGroupsNotice());
    EXPECT_FALSE(none->R[0]->isVisible());
    QTest::keyClick(none, Qt::Key_1);
    EXPECT_FALSE(none->Panel_Wynik->isVisible());
}
