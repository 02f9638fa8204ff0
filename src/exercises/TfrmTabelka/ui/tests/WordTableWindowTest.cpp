#include "PackageOfKindTest.h"
#include "TAALabel.h"
#include "TElement.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TMyHint.h"
#include "TestSupport.h"
#include "TfrmTabelka.h"

#include <QDir>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

using courseui::click;
using courseui::settle;

namespace {

QByteArray tableFile(const char* instruction, const char* words)
{
    return PackageOfKindTest::exerciseFile(
        1, "tab.wav",
        QByteArray("<polecenie id=\"1\">") + instruction +
            "</polecenie><polecenie id=\"0\">Przeciągnij słowa.</polecenie><col_count>2</col_count><rows>2</rows>"
            "<columns><column id=\"1\">owoce</column><column id=\"2\">napoje</column></columns><wyrazy>" +
            words + "</wyrazy>");
}

// The fixture course's package turned into two word tables.
class WordTableWindow : public PackageOfKindTest {
protected:
    void SetUp() override
    {
        PackageOfKindTest::SetUp();
        addInterfaceTexts({{1, "Wstawiono do:"}, {2, "Nie wstawiono"}, {3, "Jeszcze raz"}, {4, "Odtwórz"},
                           {41, "Sprawdź"}, {46, "Twój wynik:"}, {51, "Popraw"}});
        writePackage(1,
                     tableFile("Sort the words.", "<wyraz><nazwa>jabłko</nazwa><column>1</column></wyraz>"
                                                  "<wyraz><nazwa>herbata</nazwa><column>2</column></wyraz>"
                                                  "<wyraz><nazwa>orange juice</nazwa><column>2</column></wyraz>"),
                     tableFile("Again.", "<wyraz><nazwa>tea</nazwa><column>2</column></wyraz>"));
        savePicture("Gfx/Background_selko/jasne.bmp", {64, 48}, QColor(40, 80, 120));
        savePicture("Gfx/Table_gfx/pc_a.png", {120, 40}, Qt::green);
        QDir().mkpath(appDir + "/cd/Media/Teksty");
        testsupport::writeAll(appDir + "/cd/Media/Teksty/tab.mp3", "x");
        startPackageCourse();
        registerKind<TfrmTabelka>(QStringLiteral("TfrmTabelka"));
    }

    TfrmTabelka* openFromToc()
    {
        clickPackage();
        return shownWindow<TfrmTabelka>();
    }

    static int tile(TfrmTabelka* w, const QString& text)
    {
        for (int t = 0; t < w->run().tileCount(); ++t)
            if (w->run().board().tile(t).text == text)
                return t;
        return -1;
    }

    // Drags a tile with the mouse to the window point `to`.
    static void drag(TfrmTabelka* w, int t, const QPoint& to)
    {
        const QPoint from = w->areaPoint(w->run().board().tile(t).rect.topLeft() + QPoint(6, 6));
        QTest::mousePress(w->Obszar, Qt::LeftButton, {}, from);
        QTest::mouseMove(w->Obszar, (from + w->areaPoint(to)) / 2);
        QTest::mouseMove(w->Obszar, w->areaPoint(to));
        QTest::mouseRelease(w->Obszar, Qt::LeftButton, {}, w->areaPoint(to));
    }

    static void hover(TfrmTabelka* w, const QPoint& windowPoint)
    {
        const QPoint at = w->areaPoint(windowPoint);
        QMouseEvent move(QEvent::MouseMove, at, w->Obszar->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(w->Obszar, &move);
    }

};

} // namespace

TEST_F(WordTableWindow, DragCheckCorrectAndLeave)
{
    TfrmTabelka* w = openFromToc();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->run().tileCount(), 3);
    EXPECT_TRUE(w->btnMedia->isVisible());
    // The icon button where the instruction starts; the instruction right past it.
    ASSERT_TRUE(w->btnMedia2->isVisible());
    EXPECT_EQ(w->Polecenie->x(), w->btnMedia2->geometry().right() + 1 + 10);
    const WordTableLayout& l = w->layout();

    // jabłko into the fruit column; herbata into the fruit column (wrong);
    // orange juice dropped on the occupied cell goes back to the tray.
    const int apple = tile(w, u"jabłko"_qs), tea = tile(w, "herbata"), juice = tile(w, "orange juice");
    drag(w, apple, l.cells.at(0).center());
    drag(w, tea, l.cells.at(2).center());
    drag(w, juice, l.cells.at(2).center());
    EXPECT_EQ(w->run().cellOf(apple), QPoint(1, 1));
    EXPECT_EQ(w->run().cellOf(tea), QPoint(2, 1));
    EXPECT_EQ(w->run().cellOf(juice), QPoint());
    EXPECT_EQ(w->run().board().tile(juice).rect.topLeft(), l.homes.at(juice));

    settle(); // painted: the tiles' words are known
    // The right press looks up the word under the pointer on a tile.
    QTest::mouseClick(w->Obszar, Qt::RightButton, {}, w->areaPoint(w->run().board().tile(juice).rect.center() + QPoint(10, 0)));
    EXPECT_EQ(lookedUp.value(0), "juice");

    click(w, "btnSpr");
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 33);
    EXPECT_EQ(sounds, QStringList{"WAV_WYNIK"});
    EXPECT_EQ(node("pc_a.xml")->Progress, 33);
    EXPECT_TRUE(w->btnPopraw->isVisible());
    // Nothing moves after the check.
    drag(w, juice, l.cells.at(1).center());
    EXPECT_EQ(w->run().cellOf(juice), QPoint());

    click(w, "btnPopraw");
    EXPECT_FALSE(w->btnPopraw->isVisible());
    // Both drinks in the drinks column (tray order decides which is on top).
    EXPECT_EQ(w->run().board().tile(tea).slot % 2, 1);
    EXPECT_EQ(w->run().board().tile(juice).slot % 2, 1);
    EXPECT_NE(w->run().board().tile(tea).slot, w->run().board().tile(juice).slot);
    hover(w, w->run().board().tile(tea).rect.center());
    EXPECT_EQ(HintText(), "Wstawiono do: <B>owoce</B>");
    hover(w, w->run().board().tile(juice).rect.center());
    EXPECT_EQ(HintText(), "<B>Nie wstawiono</B>");
    EXPECT_EQ(w->resultPanelTag(), 1); // the check's result stays the recorded one

    // Again: a fresh tray, nothing pending; leaving through a sibling keeps the 33.
    click(w, "btnSpr");
    EXPECT_FALSE(nav->ResultPending());
    EXPECT_EQ(w->run().state(), WordTableRun::State::Solving);
    for (int t = 0; t < w->run().tileCount(); ++t)
        EXPECT_EQ(w->run().cellOf(t), QPoint());
    const QPointer<TfrmTabelka> left = w;
    click(w, "btn_nawigacja_2");
    settle();
    EXPECT_TRUE(left.isNull());
    EXPECT_EQ(node("pc_a.xml")->Progress, 33);

    // The sibling: all right is 100, stored.
    TfrmTabelka* next = shownWindow<TfrmTabelka>();
    ASSERT_NE(next, nullptr);
    drag(next, 0, next->layout().cells.at(1).center());
    click(next, "btnSpr");
    EXPECT_EQ(next->Panel_Wynik->Wynik(), 100);
    EXPECT_FALSE(next->btnPopraw->isVisible());
    click(next, "btn_nawigacja_wroc");
    settle();
    EXPECT_EQ(node("pc_b.xml")->Progress, 100);
    EXPECT_TRUE(statText().contains("<plik nazwa=\"Paczki\\pc_b.xml\"><dane id=\"1\">"));
}

TEST_F(WordTableWindow, CorrectionsAfterCheckAreNotOverwrittenBySiblingSwitch)
{
    TfrmTabelka* w = openFromToc();
    ASSERT_NE(w, nullptr);
    click(w, "btnSpr"); // everything in the tray: 0
    EXPECT_EQ(node("pc_a.xml")->Progress, 0);
    drag(w, tile(w, u"jabłko"_qs), w->layout().cells.at(0).center()); // no drags after the check
    click(w, "btnPopraw");
    EXPECT_EQ(w->run().board().tile(tile(w, u"jabłko"_qs)).slot, 0);
    click(w, "btn_nawigacja_2");
    settle();
    EXPECT_EQ(node("pc_a.xml")->Progress, 0);
    EXPECT_TRUE(statText().contains("<plik nazwa=\"Paczki\\pc_a.xml\"><dane id=\"1\">"));
}
