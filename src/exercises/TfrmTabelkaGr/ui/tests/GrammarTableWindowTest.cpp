#include "HoldToRecord.h"
#include "PackageOfKindTest.h"
#include "TElement.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TMyHint.h"
#include "TestSupport.h"
#include "TfrmTabelkaGr.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

using courseui::click;
using courseui::settle;
using Icon = GrammarTableRun::Icon;

namespace {

// być: person (fixed) | form (typed); three rows, two recordings.
QByteArray grammarFile(const char* forms)
{
    return PackageOfKindTest::exerciseFile(
        32, "",
        QByteArray("<polecenie id=\"1\">Complete the table.</polecenie><html>byc.html</html>"
                   "<kolumna id=\"1\" header=\"osoba\"><cell id=\"1\" active=\"0\">ja</cell>"
                   "<cell id=\"2\" active=\"0\">ty</cell><cell id=\"3\" active=\"0\">on</cell></kolumna>"
                   "<kolumna id=\"2\" header=\"forma\">") +
            forms + "</kolumna><media><cell>r1.wav</cell><cell>r2.wav</cell></media>",
        "1");
}

class GrammarTableWindow : public PackageOfKindTest {
protected:
    void SetUp() override
    {
        PackageOfKindTest::SetUp();
        addInterfaceTexts({{1, "Wpisano:"}, {2, "Nic nie wpisano"}, {3, "Jeszcze raz"}, {8, "Jeszcze raz?"},
                           {41, "Sprawdź"}, {46, "Twój wynik:"}, {51, "Popraw"}, {120, "Podręcznik"}});
        writePackage(32,
                     grammarFile("<cell id=\"1\" active=\"1\">jestem</cell><cell id=\"2\" active=\"1\">jesteś</cell>"
                                 "<cell id=\"3\" active=\"1\">jest/jest.</cell>"),
                     grammarFile("<cell id=\"1\" active=\"1\">jestem</cell>"));
        savePicture("Gfx/Background_cw/cw.bmp", {64, 48}, QColor(30, 60, 90));
        savePicture("Gfx/bg_selko.bmp", {795, 695}, QColor(250, 250, 240));
        startPackageCourse();
        registerKind<TfrmTabelkaGr>(QStringLiteral("TfrmTabelkaGr"));
    }

    // The shuffled row showing the file's row `fileRow`.
    static int row(TfrmTabelkaGr* w, int fileRow) { return w->run().rowOfFileRow(fileRow); }
    static void clickCell(TfrmTabelkaGr* w, CellPos p)
    {
        QTest::mouseClick(w->Obszar, Qt::LeftButton, {}, w->cellRect(p).center());
    }
    // Types into the edit box one character at a time (Polish letters too).
    static void type(TfrmTabelkaGr* w, const QString& text, Qt::Key key)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, w->edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(w->edit, key);
    }
    static QPoint icon(TfrmTabelkaGr* w, int r, Icon i) { return w->iconRect(r, i).center(); }
};

} // namespace

TEST_F(GrammarTableWindow, TypeCheckRecordCorrectAndLeave)
{
    clickPackage();
    TfrmTabelkaGr* w = shownWindow<TfrmTabelkaGr>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->run().rowCount(), 3);
    EXPECT_TRUE(w->btnPodrecznik->isVisible());

    // Type into the first shuffled row; Enter goes down the column, wrapping.
    clickCell(w, {1, 0});
    ASSERT_TRUE(w->edit->isVisible());
    const int fileRow0 = w->run().row(0).fileRow;
    const QStringList answers{"JESTEM", u"Jesteś"_qs, "jest"};
    type(w, answers.at(fileRow0), Qt::Key_Return);
    EXPECT_EQ(w->currentCell(), (CellPos{1, 1}));
    type(w, u"źle"_qs, Qt::Key_Return);
    EXPECT_EQ(w->currentCell(), (CellPos{1, 2}));
    type(w, "", Qt::Key_Return);
    EXPECT_EQ(w->currentCell(), (CellPos{1, 0}));
    EXPECT_EQ(w->edit->text(), answers.at(fileRow0));
    // Tab in the last cell of reading order goes to the first.
    clickCell(w, {1, 2});
    QTest::keyClick(w->edit, Qt::Key_Tab);
    EXPECT_EQ(w->currentCell(), (CellPos{1, 0}));
    EXPECT_EQ(w->run().cell({1, 1}).Answer, u"źle"_qs);

    // Before the check the microphone is not drawn and does not react.
    QTest::mousePress(w->Obszar, Qt::LeftButton, {}, icon(w, 0, Icon::Microphone));
    EXPECT_FALSE(w->hold().armed());
    QTest::mouseRelease(w->Obszar, Qt::LeftButton, {}, icon(w, 0, Icon::Microphone));

    click(w, "btnSpr");
    EXPECT_FALSE(w->edit->isVisible());
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 33); // case ignored: one of three
    EXPECT_EQ(node("pc_a.xml")->Progress, 33);

    // Press and hold the microphone of a row: it records until the release,
    // also a release over a cell.
    const int r = row(w, 0);
    QTest::mousePress(w->Obszar, Qt::LeftButton, {}, icon(w, r, Icon::Microphone));
    EXPECT_TRUE(w->hold().armed());
    clock.advance(800);
    EXPECT_TRUE(w->run().row(r).recording);
    QTest::mouseRelease(w->Obszar, Qt::LeftButton, {}, w->cellRect({0, 0}).center());
    EXPECT_FALSE(w->hold().recording());
    EXPECT_TRUE(w->run().row(r).hasRecording);
    EXPECT_TRUE(QFileInfo(w->recordingPath(r)).isFile());
    // A short press shows the notice and keeps the recording.
    const int notices = int(shownTexts().size());
    QTest::mousePress(w->Obszar, Qt::LeftButton, {}, icon(w, r, Icon::Microphone));
    clock.advance(300);
    QTest::mouseRelease(w->Obszar, Qt::LeftButton, {}, icon(w, r, Icon::Microphone));
    EXPECT_EQ(int(shownTexts().size()), notices + 1);
    EXPECT_TRUE(w->run().row(r).hasRecording);
    // The row without a recording has no recording icon.
    EXPECT_FALSE(w->run().iconShown(row(w, 2), Icon::RowRecording));
    EXPECT_TRUE(w->run().iconShown(row(w, 1), Icon::RowRecording));

    click(w, "btnPopraw");
    // The info mark of the row typed "źle" names it; the cell shows the form.
    const QPoint info = w->cellRect({1, 1}).topLeft() + QPoint(6, 6);
    QMouseEvent move(QEvent::MouseMove, info, w->Obszar->mapToGlobal(info), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(w->Obszar, &move);
    EXPECT_EQ(HintText(), u"Wpisano: <B>źle</B>"_qs);
    EXPECT_EQ(w->run().shownText({1, 1}), QStringList({"jestem", u"jesteś"_qs, "jest"}).at(w->run().row(1).fileRow));

    // Again: a new order, the recordings forgotten, nothing pending; the
    // sibling switch keeps the 33.
    click(w, "btnSpr");
    EXPECT_FALSE(nav->ResultPending());
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(w->run().row(k).hasRecording);
    click(w, "btn_nawigacja_2");
    settle();
    EXPECT_EQ(node("pc_a.xml")->Progress, 33);
    TfrmTabelkaGr* next = shownWindow<TfrmTabelkaGr>();
    ASSERT_NE(next, nullptr);
    clickCell(next, {1, row(next, 0)});
    type(next, "jestem ", Qt::Key_Return);
    click(next, "btnSpr");
    EXPECT_EQ(next->Panel_Wynik->Wynik(), 100);
    click(next, "btn_nawigacja_wroc");
    settle();
    EXPECT_EQ(node("pc_b.xml")->Progress, 100);
}

TEST_F(GrammarTableWindow, ClosingStopsAndSavesAnOpenRecording)
{
    clickPackage();
    TfrmTabelkaGr* w = shownWindow<TfrmTabelkaGr>();
    ASSERT_NE(w, nullptr);
    click(w, "btnSpr");
    QTest::mousePress(w->Obszar, Qt::LeftButton, {}, icon(w, 0, Icon::Microphone));
    clock.advance(800);
    ASSERT_TRUE(w->hold().recording());
    const QString path = w->recordingPath(0);
    click(w, "btn_nawigacja_wroc");
    settle();
    EXPECT_TRUE(QFileInfo(path).isFile());
}
