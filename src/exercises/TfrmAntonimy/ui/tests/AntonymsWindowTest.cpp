/*
 * Drives the antonyms exercise window through a course of two packages. SetUp writes the interface
 * texts, two exercise files, a background picture and a media file, starts the course and
 * registers the window kind. The single test then drags tiles into row slots, looks a word up with
 * a right click, checks, opens the corrections and reads a row hint. It then moves to the next
 * package and back, checking that each package's stored progress is kept. The helpers `drag` and
 * `slot` work in the run's board coordinates and map them into the area widget through
 * `areaPoint`.
 */
#include "PackageOfKindTest.h"
#include "TElement.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TMyHint.h"
#include "TestSupport.h"
#include "TfrmAntonimy.h"

#include <QDir>
#include <QMouseEvent>
#include <QTest>

using courseui::click;
using courseui::settle;

namespace {

// Wraps pair markup in an exercise file of kind 7 with recording "ant.wav", a page reference and
// instruction id 1; each pair is written "left=right" inside a <para>.
QByteArray antonymFile(const QByteArray& pairs)
{
    return PackageOfKindTest::exerciseFile(7, "ant.wav", "<html>slowa.html</html><polecenie id=\"1\">Match.</polecenie><pary>" +
                                                            pairs + "</pary>");
}

class AntonymsWindow : public PackageOfKindTest {
protected:
    void SetUp() override
    {
        PackageOfKindTest::SetUp();
        addInterfaceTexts({{1, "Wstawiono:"}, {2, "Nic nie wstawiono"}, {3, "Jeszcze raz"}, {4, "Odtwórz"},
                           {41, "Sprawdź"}, {46, "Twój wynik:"}, {51, "Popraw"}, {120, "Podręcznik"}});
        // The first package gets four pairs, the last with no "="; the second gets one pair. The
        // test later reads their progress as pc_a.xml and pc_b.xml.
        writePackage(7,
                     antonymFile("<para id=\"1\">duży=mały</para><para id=\"2\">stary=nowy</para>"
                                 "<para id=\"3\">ciepły=zimny</para><para id=\"4\">bez znaku</para>"),
                     antonymFile("<para id=\"1\">big=small</para>"));
        savePicture("Gfx/bg_selko.bmp", {64, 48}, QColor(200, 220, 240));
        QDir().mkpath(appDir + "/cd/Media/Teksty");
        // The file names the recording "ant.wav", and here it exists as "ant.mp3"; the first
        // assertion expects the media button to be visible.
        testsupport::writeAll(appDir + "/cd/Media/Teksty/ant.mp3", "x");
        startPackageCourse();
        registerKind<TfrmAntonimy>(QStringLiteral("TfrmAntonimy"));
    }

    // Grabs the tile 4 pixels inside its top-left corner, then presses, moves and releases at
    // `to`, so the window sees a full drag.
    static void drag(TfrmAntonimy* w, int tile, const QPoint& to)
    {
        const QPoint from = w->areaPoint(w->run().board().tile(tile).rect.topLeft() + QPoint(4, 4));
        QTest::mousePress(w->Obszar, Qt::LeftButton, {}, from);
        QTest::mouseMove(w->Obszar, w->areaPoint(to));
        QTest::mouseRelease(w->Obszar, Qt::LeftButton, {}, w->areaPoint(to));
    }
    static QPoint slot(TfrmAntonimy* w, int row) { return w->run().board().slot(row).rect.center(); }
};

} // namespace

TEST_F(AntonymsWindow, DragCheckCorrectAndLeave)
{
    clickPackage();
    TfrmAntonimy* w = shownWindow<TfrmAntonimy>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->btnMedia->isVisible());
    EXPECT_TRUE(w->btnPodrecznik->isVisible());
    // All four pairs make rows, the one without "=" included.
    ASSERT_EQ(w->run().rowCount(), 4);
    EXPECT_EQ(w->run().board().tile(3).text, "bez znaku"); // a pair without "=": its whole text

    drag(w, 0, slot(w, 0));     // duży before mały: right
    drag(w, 1, slot(w, 2));     // stary before zimny: wrong
    // Slot 2 already holds tile 1 from the previous drag, so tile 2 falls back to its home, as
    // checked two lines below.
    drag(w, 2, slot(w, 2));     // taken: home
    EXPECT_EQ(w->run().tileInRow(0), 0);
    EXPECT_EQ(w->run().tileInRow(2), 1);
    EXPECT_EQ(w->run().board().tile(2).rect.topLeft(), w->run().board().tile(2).home);

    // A right press on a row word looks it up.
    settle();
    // Aims half the slot's width plus 40 pixels right of slot 1's centre, past the slot onto the
    // row's right word; row 1 is stary=nowy, so "nowy" is looked up.
    QTest::mouseClick(w->Obszar, Qt::RightButton, {}, w->areaPoint(slot(w, 1) + QPoint(w->run().board().slot(1).rect.width() / 2 + 40, 0)));
    EXPECT_EQ(lookedUp.value(0), "nowy");

    click(w, "btnSpr");
    // Only row 0 is right, and 1 of 4 rows gives 25.
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 25);
    EXPECT_EQ(node("pc_a.xml")->Progress, 25);
    EXPECT_EQ(w->run().mark(0), AntonymRun::Mark::Ok);
    EXPECT_EQ(w->run().mark(2), AntonymRun::Mark::Wrong);

    // In the corrections every row r shows its own tile r, whatever was placed.
    click(w, "btnPopraw");
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(w->run().tileInRow(row), row);
    // Row 2 held "stary" (tile 1) before the corrections, so hovering its icon shows interface
    // text 1 with that word in bold.
    const QPoint icon = w->areaPoint(w->rowIconRect(2).center());
    QMouseEvent move(QEvent::MouseMove, icon, w->Obszar->mapToGlobal(icon), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(w->Obszar, &move);
    EXPECT_EQ(HintText(), "Wstawiono: <B>stary</B>");
    EXPECT_EQ(w->Obszar->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w->resultPanelTag(), 1);

    click(w, "btn_nawigacja_2");
    settle();
    // Leaving for the next package must keep the first package's 25.
    EXPECT_EQ(node("pc_a.xml")->Progress, 25); // not overwritten with 0
    TfrmAntonimy* next = shownWindow<TfrmAntonimy>();
    ASSERT_NE(next, nullptr);
    // The single pair big=small placed right scores 100, and no correction button is shown.
    drag(next, 0, slot(next, 0));
    click(next, "btnSpr");
    EXPECT_EQ(next->Panel_Wynik->Wynik(), 100);
    EXPECT_FALSE(next->btnPopraw->isVisible());
    click(next, "btn_nawigacja_wroc");
    settle();
    EXPECT_EQ(node("pc_b.xml")->Progress, 100);
}
