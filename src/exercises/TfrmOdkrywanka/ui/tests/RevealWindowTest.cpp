/*
 * Drives the reveal window through course navigation, using a generated exercise file, a solid
 * hidden picture and placeholder definition recordings. By default the fixture writes a three-word
 * odk_01.xml, and tests that need another count overwrite it before opening. Helpers pick a wrong
 * strip and tell which definition plays from the player's current file. The tests cover a full
 * game with its score and recorded result, the eight-word layout, a missing picture and a game
 * with no words.
 */
#include "ExerciseWindowTest.h"
#include "TElement.h"
#include "TLumDymek.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TestSupport.h"
#include "TfrmNawigacja.h"
#include "TfrmOdkrywanka.h"

#include <QDir>
#include <QImage>
#include <QTest>

using courseui::click;
using courseui::settle;

namespace {

// Element i gets word i, a translation and a definition, each with recordings named after i;
// typ_cw 52 selects the reveal kind.
QByteArray revealFile(int words)
{
    QByteArray elements;
    for (int i = 1; i <= words; ++i) {
        const QByteArray n = QByteArray::number(i);
        elements += "<element id=\"" + n + "\"><slowo sampel=\"w" + n + ".wav\">word" + n + "</slowo><tlumaczenie>slowo"
                    + n + "</tlumaczenie><definicja sampel=\"d" + n + ".wav\">Definition " + n + ".</definicja></element>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><id>1</id><nazwa id=\"0\">Odkrywanka</nazwa>"
           "<grupa>1</grupa><poziom>2</poziom><typ_cw>52</typ_cw></config><body>"
           "<polecenie id=\"1\">Click the word.</polecenie><polecenie id=\"0\">Kliknij słowo.</polecenie>"
           + elements + "</body></cwiczenie>\n";
}

class RevealWindow : public ExerciseWindowTest {
protected:
    void SetUp() override
    {
        ExerciseWindowTest::SetUp();
        addInterfaceTexts({{3, "Jeszcze raz"}, {42, "Posłuchaj"}, {46, "Twój wynik:"}});
        testsupport::writeAll(appDir + "/Dane/odk_01.xml", revealFile(3));
        QDir().mkpath(appDir + "/Gfx/Odkrywanki_gfx");
        // 600 x 210 gives three 70-pixel bands, one per row of the three-word file.
        QImage hidden(600, 210, QImage::Format_RGB32);
        hidden.fill(Qt::blue);
        hidden.save(appDir + "/Gfx/Odkrywanki_gfx/odk_01.jpg");
        QDir().mkpath(appDir + "/cd/Media/Odkrywanki");
        // Eight recordings cover the eight-word test as well.
        for (int i = 1; i <= 8; ++i)
            testsupport::writeAll(appDir + QStringLiteral("/cd/Media/Odkrywanki/d%1.mp3").arg(i), "x");
        startCourse();
        registerKind<TfrmOdkrywanka>(QStringLiteral("TfrmOdkrywanka"));
    }

    TfrmOdkrywanka* open()
    {
        nav->OpenNode(nodeOf(*nav, "odk_01.xml", 52));
        return shownWindow<TfrmOdkrywanka>();
    }
    int wrongWord(TfrmOdkrywanka* w)
    {
        for (int k = 0; k < w->game().words(); ++k)
            if (!w->game().found(k) && k != w->game().current())
                return k;
        return -1;
    }
    bool playing(int word)
    {
        // Word k's recording carries k + 1, because element ids in the file start at 1.
        return player.player().currentFile().endsWith(QStringLiteral("d%1.mp3").arg(word + 1));
    }
};

} // namespace

TEST_F(RevealWindow, FindingEveryWordRevealsThePictureAndRecordsTheResultOnce)
{
    TfrmOdkrywanka* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->layout().layout, 7);
    ASSERT_NE(w->strip(0), nullptr);
    EXPECT_EQ(w->strip(0)->objectName(), "def_0");
    EXPECT_TRUE(playing(w->game().current()));

    // x 400 lies within the 962-wide face of an unfound strip.
    QTest::mouseClick(w->strip(wrongWord(w)), Qt::LeftButton, {}, QPoint(400, 15));
    EXPECT_EQ(sounds, QStringList{"WAV_ZLE"});
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 0);
    // The score panel stays hidden until the game ends.
    EXPECT_FALSE(w->Panel_Wynik->isVisible());

    const int first = w->game().current();
    QTest::mouseClick(w->strip(first), Qt::LeftButton, {}, QPoint(400, 15));
    EXPECT_TRUE(w->strip(first)->isFound());
    EXPECT_EQ(w->strip(first)->pos(), QPoint(62, w->layout().foundTop(w->strip(first)->row())));
    EXPECT_EQ(w->strip(first)->size(), QSize(900, 70));
    // One wrong click and one right one give 50.
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 50);
    shot(w, "odkrywanka-before");
    EXPECT_TRUE(playing(w->game().current()));
    // The found strip: the definition plays again, the word's translation in a bubble.
    QTest::mouseClick(w->strip(first), Qt::LeftButton, {}, QPoint(200, 30));
    EXPECT_TRUE(playing(first));
    // x 50 lies in the word column of the found picture, where a right click opens the translation
    // bubble.
    QTest::mouseClick(w->strip(first), Qt::RightButton, {}, QPoint(50, 30));
    EXPECT_TRUE(w->IMG_Dymek->isVisible());
    // A left click anywhere on a found strip closes the bubble.
    QTest::mouseClick(w->strip(first), Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_FALSE(w->IMG_Dymek->isVisible());

    while (!w->game().finished())
        QTest::mouseClick(w->strip(w->game().current()), Qt::LeftButton, {}, QPoint(400, 15));
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 75); // 3 / 4
    shot(w, "odkrywanka-after");
    EXPECT_TRUE(w->Panel_Wynik->isVisible());
    EXPECT_FALSE(w->btnMedia->isVisible());
    EXPECT_TRUE(w->btnSpr->isVisible());
    EXPECT_EQ(sounds.last(), "WAV_WYNIK");
    EXPECT_EQ(nodeOf(*nav, "odk_01.xml", 52)->Progress, 75) << "recorded when the game ends";

    // Again: a new game; nothing more is recorded, and leaving keeps the result.
    click(w, "btnSpr");
    EXPECT_FALSE(w->game().finished());
    // The restart records nothing new.
    EXPECT_FALSE(nav->ResultPending());
    EXPECT_FALSE(w->strip(0)->isFound());
    QTest::mouseClick(w->strip(w->game().current()), Qt::LeftButton, {}, QPoint(400, 15));
    // Leaving after one click of the new game keeps the 75 recorded at the end of the first.
    click(w, "btn_nawigacja_wroc");
    settle();
    EXPECT_EQ(nodeOf(*nav, "odk_01.xml", 52)->Progress, 75);
}

TEST_F(RevealWindow, EightWordsUseTheirLayoutAMissingPictureLeavesNoStrips)
{
    testsupport::writeAll(appDir + "/Dane/odk_01.xml", revealFile(8));
    TfrmOdkrywanka* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->layout().layout, 8);
    EXPECT_EQ(w->btnMedia->y(), 80);
    // In the eight-word layout, unfound row 3 sits at 159 + 3 * 70.
    EXPECT_EQ(w->strip(w->game().wordAtRow(3))->y(), 159 + 70 * 3);
    w->close();
    settle();

    // Without the picture the window still opens, but with an error message and no strips.
    QFile::remove(appDir + "/Gfx/Odkrywanki_gfx/odk_01.jpg");
    TfrmOdkrywanka* missing = open();
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(shownTexts().join('\n').contains("Brak pliku z grafiką! (odk_01.xml)")) << shownTexts().join('\n').toStdString();
    EXPECT_EQ(missing->strip(0), nullptr);
    EXPECT_TRUE(playing(missing->game().current())) << "the first definition still plays";
}

TEST_F(RevealWindow, AGameWithoutWordsSaysSo)
{
    testsupport::writeAll(appDir + "/Dane/odk_01.xml", revealFile(0));
    TfrmOdkrywanka* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(shownTexts().contains(NoRevealWordsNotice()));
    EXPECT_FALSE(w->btnMedia->isVisible());
}
