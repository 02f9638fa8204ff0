#include "ExerciseWindowTest.h"
#include "SentenceWindowTesting.h"
#include "TElement.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TestSupport.h"
#include "TfrmNawigacja.h"
#include "TLumListBox.h"
#include "TfrmWyborCwiczenia.h"
#include "TfrmZdaniaDD.h"

#include <QTest>

using courseui::click;
using courseui::settle;

namespace {

// The fixture's package with two sentence drag-and-drop exercises, opened
// through the reused window's opener.
class ZdaniaDD : public ExerciseWindowTest {
protected:
    void SetUp() override
    {
        ExerciseWindowTest::SetUp();
        addInterfaceTexts({{1, "Twoja odpowiedź:"}, {3, "Jeszcze raz"}, {41, "Sprawdź"}, {46, "Twój wynik:"},
                           {51, "Popraw"}});
        UsePackageAs(appDir, 5);
        testsupport::writeAll(appDir + "/Dane/Paczki/pc_a.xml", file(
            "<zdanie id=\"1\">He &lt;is&gt; here.</zdanie><zdanie id=\"2\">They &lt;are&gt; at home.</zdanie>"
            "<zdanie id=\"3\">She &lt;is&gt; my sister.</zdanie><zdanie id=\"4\">I &lt;have got&gt; a dog.</zdanie>"));
        testsupport::writeAll(appDir + "/Dane/Paczki/pc_b.xml", file(
            "<zdanie id=\"1\">We &lt;were&gt; late.</zdanie><zdanie id=\"2\">No gap.</zdanie>"));
        startCourse();
        toc = ShowContents(ctx, *nav);
        opener = ReusedOpenerFor<TfrmZdaniaDD>(*services);
        nav->RegisterOpener(QStringLiteral("TfrmZdaniaDD"), opener);
    }

    void TearDown() override
    {
        closeExerciseWindows();
        toc.reset();
        ExerciseWindowTest::TearDown();
    }

    static QByteArray file(const char* sentences)
    {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><id>1</id><nazwa id=\"0\">"
                          "Luki</nazwa><typ_cw>5</typ_cw></config><body><polecenie id=\"0\">Przeciągnij~słowa.</polecenie>"
                          "<html>x.html</html><zdania>")
               + sentences + "</zdania></body></cwiczenie>\n";
    }

    TfrmZdaniaDD* openFromToc()
    {
        OpenPackage(*toc);
        return shownWindow<TfrmZdaniaDD>();
    }

    static void dragTileToGap(TfrmZdaniaDD* w, int tile, int gap)
    {
        const QPoint from = w->tileRect(tile).center();
        const QPoint to = w->gapRect(gap).center();
        QTest::mousePress(w->Obszar, Qt::LeftButton, {}, from);
        QTest::mouseMove(w->Obszar, (from + to) / 2);
        QTest::mouseMove(w->Obszar, to);
        QTest::mouseRelease(w->Obszar, Qt::LeftButton, {}, to);
    }

    std::unique_ptr<TfrmWyborCwiczenia> toc;
    ExerciseOpener opener;
};

} // namespace

TEST_F(ZdaniaDD, DragTilesCheckShowTheAnswersAndStoreTheResult)
{
    TfrmZdaniaDD* w = openFromToc();
    ASSERT_TRUE(w);
    w->repaint();
    ASSERT_EQ(w->run().gapCount(), 4);
    // Tile 2 ("is" of sentence 3) into gap 0, tile 0 into gap 2: equal answers
    // are interchangeable. Tile 3 ("have got") into the "are" gap: wrong.
    dragTileToGap(w, 2, 0);
    dragTileToGap(w, 0, 2);
    dragTileToGap(w, 3, 1);
    EXPECT_EQ(w->run().board().slot(0).tile, 2);
    EXPECT_EQ(w->run().board().slot(1).tile, 3);
    // A drop on an occupied gap sends the tile home.
    const QRect home = w->tileRect(1);
    dragTileToGap(w, 1, 1);
    EXPECT_EQ(w->run().board().slot(1).tile, 3);
    EXPECT_EQ(w->tileRect(1), home);
    // A tile dropped back on its own gap is accepted (the gap is freed first).
    dragTileToGap(w, 2, 0);
    EXPECT_EQ(w->run().board().slot(0).tile, 2);

    SnapshotWindow(w, "zdaniadd-before");
    click(w, "btnSpr");
    SnapshotWindow(w, "zdaniadd-after");
    EXPECT_TRUE(w->Panel_Wynik->isVisible());
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 50); // "are" left in the grid counts wrong
    EXPECT_TRUE(w->btnPopraw->isVisible());
    EXPECT_EQ(nodeOf(*nav, "Paczki\\pc_a.xml", 5)->Progress, 50);
    // Nothing moves after the check.
    dragTileToGap(w, 1, 3);
    EXPECT_EQ(w->run().board().slot(3).tile, -1);

    click(w, "btnPopraw");
    SnapshotWindow(w, "zdaniadd-corrections");
    EXPECT_FALSE(w->btnPopraw->isVisible());
    EXPECT_FALSE(w->Panel_Wynik->isVisible());
    for (int g = 0; g < 4; ++g)
        EXPECT_TRUE(w->run().board().slotIsRight(g)) << g;
    EXPECT_TRUE(w->run().differedFromLearner(1));
    // The recorded result stays what the check stored (the panel is hidden now).
    EXPECT_EQ(w->ResultSourcesNow().panelTag, 1);

    // Again: a fresh grid, nothing placed.
    click(w, "btnSpr");
    EXPECT_EQ(w->run().state(), ZdaniaDDRun::State::Solving);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(w->run().board().tile(k).slot, -1);
}

TEST_F(ZdaniaDD, OneWindowIsReusedAndAllRightOffersNoCorrections)
{
    TfrmZdaniaDD* w = openFromToc();
    ASSERT_TRUE(w);
    w->repaint();
    for (int k = 0; k < 4; ++k)
        dragTileToGap(w, k, k);
    click(w, "btnSpr");
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 100);
    EXPECT_FALSE(w->btnPopraw->isVisible());

    // The sibling exercise opens in the same window; its sentence without a
    // gap gets no tile.
    ExerciseOpenRequest r;
    r.kind = 5;
    r.fileName = "Paczki\\pc_b.xml";
    r.fullPath = appDir + "/Dane/Paczki/pc_b.xml";
    QWidget* again = opener(r);
    EXPECT_EQ(again, w);
    EXPECT_EQ(w->run().gapCount(), 1);
    EXPECT_FALSE(w->Panel_Wynik->isVisible());
}
