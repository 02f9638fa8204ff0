/*
 * Drives the sorting-table window with real mouse events inside a test package of two exercises:
 * three ordered words, then a single word. drag presses at a tile's centre and releases over a
 * window point, both converted to Obszar coordinates. order lists the texts from place 1 down, and
 * sortTo swaps blocks by mouse until the wanted order holds. The test covers swaps, the score and
 * stored progress, drags refused after the check, the corrections with their hint, and moving on
 * to the next exercise.
 */
#include "PackageOfKindTest.h"
#include "TElement.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TMyHint.h"
#include "TestSupport.h"
#include "TfrmTabelkaCS.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTest>

using courseui::click;
using courseui::settle;

namespace {

QByteArray sortingFile(const QByteArray& words)
{
    return PackageOfKindTest::exerciseFile(50, "", "<polecenie id=\"1\">Put them in order.</polecenie><wyrazy>" +
                                                      words + "</wyrazy>");
}

class SortingTableWindow : public PackageOfKindTest {
protected:
    void SetUp() override
    {
        PackageOfKindTest::SetUp();
        // Text 1 is the label the window passes to HintAt.
        addInterfaceTexts({{1, "Było tu:"}, {3, "Jeszcze raz"}, {41, "Sprawdź"}, {46, "Twój wynik:"}, {51, "Popraw"}});
        writePackage(50,
                     sortingFile("<wyraz><nazwa>wstać</nazwa><kolejnosc>1</kolejnosc></wyraz>"
                                 "<wyraz><nazwa>umyć się</nazwa><kolejnosc>2</kolejnosc></wyraz>"
                                 "<wyraz><nazwa>zjeść śniadanie</nazwa><kolejnosc>3</kolejnosc></wyraz>"),
                     sortingFile("<wyraz><nazwa>one</nazwa><kolejnosc>1</kolejnosc></wyraz>"));
        savePicture("Gfx/Background_selko/jasne.bmp", {64, 48}, QColor(40, 80, 120));
        startPackageCourse();
        registerKind<TfrmTabelkaCS>(QStringLiteral("TfrmTabelkaCS"));
    }

    // Drags block `b` with the mouse onto the window point `to`.
    static void drag(TfrmTabelkaCS* w, int b, const QPoint& to)
    {
        // Tile rectangles are in window coordinates, so they are converted before being sent to
        // Obszar.
        const QPoint from = w->areaPoint(w->run().board().tile(b).rect.center());
        QTest::mousePress(w->Obszar, Qt::LeftButton, {}, from);
        QTest::mouseMove(w->Obszar, w->areaPoint(to));
        QTest::mouseRelease(w->Obszar, Qt::LeftButton, {}, w->areaPoint(to));
    }

    static QStringList order(const TfrmTabelkaCS* w)
    {
        QStringList out;
        for (int k = 1; k <= w->run().blockCount(); ++k)
            out << w->run().board().tile(w->run().blockAt(k)).text;
        return out;
    }

    // Swaps blocks with the mouse until they are in `wanted` order.
    static void sortTo(TfrmTabelkaCS* w, const QStringList& wanted)
    {
        // For each place whose text is wrong, the block with the wanted text is dropped on the
        // block there. That block always comes from a later place, so places already sorted stay
        // as they are.
        for (int k = 1; k <= wanted.size(); ++k) {
            const int here = w->run().blockAt(k);
            if (w->run().board().tile(here).text == wanted.at(k - 1))
                continue;
            for (int b = 0; b < w->run().blockCount(); ++b)
                if (w->run().board().tile(b).text == wanted.at(k - 1))
                    drag(w, b, w->run().board().tile(here).rect.center());
        }
    }
};

} // namespace

TEST_F(SortingTableWindow, SwapCheckCorrectAndLeave)
{
    clickPackage();
    TfrmTabelkaCS* w = shownWindow<TfrmTabelkaCS>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->run().blockCount(), 3);

    // A wrong order: the last two swapped.
    sortTo(w, {u"wstać"_qs, u"zjeść śniadanie"_qs, u"umyć się"_qs});
    EXPECT_EQ(order(w), QStringList({u"wstać"_qs, u"zjeść śniadanie"_qs, u"umyć się"_qs}));
    // A drop outside the column puts the block back.
    drag(w, w->run().blockAt(1), QPoint(20, 600));
    EXPECT_EQ(w->run().board().tile(w->run().blockAt(1)).text, u"wstać"_qs);

    click(w, "btnSpr");
    // Only the first word is at its place, so 1 of 3 right gives 33.
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 33);
    EXPECT_EQ(node("pc_a.xml")->Progress, 33);
    ASSERT_TRUE(w->btnPopraw->isVisible());
    const QStringList checked = order(w);
    // The press after the check returns -1, so this drag swaps nothing.
    drag(w, w->run().blockAt(2), w->run().board().tile(w->run().blockAt(3)).rect.center());
    EXPECT_EQ(order(w), checked); // no swaps after the check

    click(w, "btnPopraw");
    // blockAt still reads the learner's places, because ShowCorrections changes only where tiles
    // are drawn.
    const int meal = w->run().blockAt(2); // the learner's block at place 2, now drawn at place 3
    EXPECT_EQ(w->run().board().tile(meal).rect.topLeft(), w->layout().places.at(2).topLeft());
    const int wash = w->run().blockAt(3);
    // The washing block was moved to its right place 2, so its info mark sits where the learner
    // had left the meal block.
    const QPoint info = w->areaPoint(w->run().markRect(wash).center());
    QMouseEvent move(QEvent::MouseMove, info, w->Obszar->mapToGlobal(info), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(w->Obszar, &move);
    EXPECT_EQ(HintText(), u"Było tu: <B>zjeść śniadanie</B>"_qs);

    // Again, then leave through the sibling: the 33 stays.
    click(w, "btnSpr");
    EXPECT_FALSE(nav->ResultPending());
    click(w, "btn_nawigacja_2");
    settle();
    EXPECT_EQ(node("pc_a.xml")->Progress, 33);
    TfrmTabelkaCS* next = shownWindow<TfrmTabelkaCS>();
    ASSERT_NE(next, nullptr);
    click(next, "btnSpr");
    // A single word at place 1 is always at its right place, so the score is 100.
    EXPECT_EQ(next->Panel_Wynik->Wynik(), 100); // one block is always in place
    click(next, "btn_nawigacja_wroc");
    settle();
    EXPECT_EQ(node("pc_b.xml")->Progress, 100);
    EXPECT_TRUE(statText().contains("<plik nazwa=\"Paczki\\pc_b.xml\"><dane id=\"50\">"));
}
