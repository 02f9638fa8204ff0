// How a learner answers each exercise window of the program: one row per
// window class, the sample exercise it opens and what its check stores.
#include "KindRuns.h"

#include "ShellDriving.h"

#include "ExerciseText.h"
#include "FieldOf.h"
#include "TLum3ObrazkiFrame.h"
#include "TLumOdpList.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "Tfrm3Obrazki.h"
#include "TfrmAntonimy.h"
#include "TfrmCwiczenie.h"
#include "TfrmDialogi_Dop.h"
#include "TfrmDialogi_Prez.h"
#include "TfrmDialogi_Rozum.h"
#include "TfrmOdkrywanka.h"
#include "TfrmTabelka.h"
#include "TfrmTabelkaCS.h"
#include "TfrmTabelkaGr.h"
#include "TfrmTFGr.h"
#include "TfrmTest2.h"
#include "TfrmUkladanka.h"
#include "TfrmWpisywanie.h"
#include "TfrmWpisywanieGr.h"
#include "TfrmZdania.h"
#include "TfrmZdaniaDD.h"
#include "TestSupport.h"

#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace uidrive;

namespace {

// The multiple-choice test: every question answered right at once, by its
// number key; the run ends by itself after the last one.
int answerTest2(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmTest2*>(window);
    for (int step = 0; step < 100 && !w->finished(); ++step) {
        const TGrupa& q = w->run().currentQuestion();
        int row = 0;
        while (row < q.rows.size() && !q.rows[row].correct)
            ++row;
        QTest::keyClick(w, char('1' + row));
        QTest::keyClick(w, Qt::Key_Return);
    }
    EXPECT_TRUE(w->finished());
    return 100;
}

// Gap typing: the gaps typed in turn into the box that walks them (Enter),
// the last one wrong, then the check button.
int answerGapText(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmWpisywanie*>(window);
    const int gaps = w->run().gapCount();
    EXPECT_GT(gaps, 1);
    for (int g = 0; g < gaps; ++g) {
        EXPECT_EQ(w->run().activeGap(), g);
        type(w->Edit1, g + 1 < gaps ? FieldOf(1, w->run().gap(g).Answer, u'/') : QStringLiteral("nie"));
        key(w->Edit1, Qt::Key_Return);
    }
    click(w->btnSpr);
    return int(std::nearbyint((gaps - 1) * 100.0 / gaps));
}

// The dialogue presentation: the whole dialogue played and stopped again.
int answerPresentation(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmDialogi_Prez*>(window);
    click(w->btnMedia);
    EXPECT_TRUE(w->playingAll());
    click(w->btnMedia);
    EXPECT_FALSE(w->playingAll());
    return 0;
}

// Comprehension: the frame of the line playing clicked each time.
int answerComprehension(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmDialogi_Rozum*>(window);
    for (int step = 0; step < 30 && !w->run().finished(); ++step) {
        w->grab();
        for (int line : w->run().hiddenLines())
            if (w->content().lines[line].recording == w->run().current()) {
                click(w->Obszar, w->frameRects()[line].center());
                break;
            }
    }
    EXPECT_TRUE(w->run().finished());
    return 100;
}

// Gap filling: each tile dragged onto its own gap's slot, then the check.
int answerGapFilling(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmDialogi_Dop*>(window);
    EXPECT_GT(w->run().gapCount(), 0);
    for (int g = 0; g < w->run().gapCount(); ++g) {
        w->grab();
        ExercisePaintBox* tile = w->tiles()[g];
        const QPoint target = w->slotRect(g).topLeft() + QPoint(2, 2) - tile->pos() + QPoint(5, 5);
        QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(target), tile->mapToGlobal(QPointF(target)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(tile, &move);
        QTest::mouseRelease(tile, Qt::LeftButton, {}, target);
    }
    click(w->btnSpr);
    return 100;
}

// The reading view: nothing to answer.
int answerReading(TfrmCwiczenie*)
{
    return 0;
}

// Three pictures: the right picture clicked in every round.
int answerThreePictures(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<Tfrm3Obrazki*>(window);
    for (int step = 0; step < 30 && !w->run().finished(); ++step) {
        if (w->btnSpr->isVisible())
            click(w->btnSpr);
        click(w->R[w->run().rightFrame() - 1]);
    }
    EXPECT_TRUE(w->run().finished());
    return 100;
}

// The reveal game: the strip of each definition played clicked.
int answerReveal(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmOdkrywanka*>(window);
    for (int step = 0; step < 30 && !w->game().finished(); ++step) {
        TOdkrywankaImage* strip = w->strip(w->game().current());
        if (!strip)
            break;
        click(strip, QPoint(400, 15));
    }
    EXPECT_TRUE(w->game().finished());
    return 100;
}

// Drags with the mouse inside `area`, from `from` to `to`.
void dragIn(QWidget* area, QPoint from, QPoint to)
{
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QTest::mouseMove(area, to);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
}

// Puts a line of word tiles into `target`'s order by mouse; `rect` gives
// where word i is drawn, `words` the line now.
void arrangeLine(QWidget* area, const QStringList& target, const std::function<QStringList()>& words,
                 const std::function<QRect(int)>& rect)
{
    for (int i = 0; i < target.size(); ++i) {
        const int at = int(words().indexOf(target[i], i));
        if (at > i)
            dragIn(area, rect(at).center(), rect(i).center());
    }
}

// The sentence puzzle: the distractors dragged into the bin, the words into
// order, checked, next; every sentence right.
int answerPuzzle(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmUkladanka*>(window);
    for (int step = 0; step < 20 && w->run().state() == UkladankaRun::State::Solving; ++step) {
        const QStringList target = w->run().target();
        const QPoint bin = w->Obszar->mapFrom(w, w->ObszarKosz->geometry().center());
        for (int i = int(w->run().line().size()) - 1; i >= 0; --i)
            if (!target.contains(w->run().line().at(i)))
                dragIn(w->Obszar, w->tileRect(i).center(), bin);
        arrangeLine(w->Obszar, target, [w] { return w->run().line().words(); }, [w](int i) { return w->tileRect(i); });
        click(w->btnSpr);
        if (w->run().state() == UkladankaRun::State::Checked)
            click(w->btnSpr);
    }
    return 100;
}

// Sentence drag-and-drop: every tile dragged into its own gap, checked.
int answerDragAndDrop(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmZdaniaDD*>(window);
    for (int k = 0; k < w->run().gapCount(); ++k)
        dragIn(w->Obszar, w->tileRect(k).center(), w->gapRect(k).center());
    click(w->btnSpr);
    return 100;
}

// A sentence file's arranging window: every sentence put in order by mouse.
int answerArranging(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmZdania*>(window);
    for (int step = 0; step < 30 && w->run().state() == ZdaniaRun::State::Answering; ++step) {
        arrangeLine(w->Obszar, w->run().target(), [w] { return w->run().line().words(); },
                    [w](int i) { return w->wordRect(i); });
        click(w->btnSpr);
        if (w->run().state() == ZdaniaRun::State::Checked)
            click(w->btnSpr);
    }
    return 100;
}

// Dictation: each sentence typed as it is written, Enter to check, the
// button to move on.
int answerDictation(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmZdania*>(window);
    for (int step = 0; step < 30 && w->run().state() == ZdaniaRun::State::Answering; ++step) {
        type(w->Edit, w->run().current()->tresc);
        key(w->Edit, Qt::Key_Return);
        if (w->run().state() == ZdaniaRun::State::Checked)
            click(w->btnSpr);
    }
    return 100;
}

// Translation: each sentence shown (Enter) and known (1) but the last (2).
int answerTranslation(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmZdania*>(window);
    const int n = w->run().tally().total;
    for (int i = 0; i < n; ++i) {
        key(w, Qt::Key_Return);
        key(w, i + 1 < n ? Qt::Key_1 : Qt::Key_2);
    }
    return int(std::nearbyint((n - 1) * 100.0 / n));
}

// True/false: checked with nothing marked, every sentence wrong.
int checkUnanswered(TfrmCwiczenie* w)
{
    click(w->btnSpr);
    return 0;
}

// Grammar gap typing: one round with every sentence left empty (check, then
// next), so the run goes on into its repeat round; the learner then leaves
// by Back.
int answerGrammarGapsEmptyOnce(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmWpisywanieGr*>(window);
    const int sentences = w->run().count();
    EXPECT_GT(sentences, 0);
    for (int i = 0; i < sentences; ++i) {
        click(w->btnSpr); // check
        click(w->btnSpr); // next
    }
    EXPECT_FALSE(w->Panel_Wynik->isVisible());
    return 0;
}

// Multiple choice in text: checked with no option chosen.
int checkChoiceText(TfrmCwiczenie* w)
{
    click(w->findChild<TLumResButton*>(QStringLiteral("btn_Spr")));
    return 0;
}

// Drags with the mouse on an exercise window's paint area, from and to
// window points.
void dragOnArea(TfrmCwiczenie* w, const QPoint& from, const QPoint& to)
{
    const QPoint o = w->Obszar->pos();
    QTest::mousePress(w->Obszar, Qt::LeftButton, {}, from - o);
    QTest::mouseMove(w->Obszar, to - o);
    QTest::mouseRelease(w->Obszar, Qt::LeftButton, {}, to - o);
}

// The word table: every tile dragged into the first free cell of its column.
int answerWordTable(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmTabelka*>(window);
    const WordTableLayout& l = w->layout();
    for (int t = 0; t < w->run().tileCount(); ++t) {
        const int column = w->run().targetColumn(t);
        for (int r = 0; r < l.rows; ++r) {
            const int cell = r * l.columns + column - 1;
            if (w->run().board().slot(cell).tile < 0) {
                dragOnArea(w, w->run().board().tile(t).rect.topLeft() + QPoint(5, 5), l.cells.at(cell).center());
                break;
            }
        }
    }
    click(w->btnSpr);
    return 100;
}

// The sorting table: place by place, the block that belongs there dropped on
// the one lying there.
int answerSortingTable(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmTabelkaCS*>(window);
    const SortingRun& run = w->run();
    for (int k = 1; k <= run.blockCount(); ++k)
        for (int b = 0; b < run.blockCount(); ++b)
            if (run.targetPlace(b) == k && run.place(b) != k)
                dragOnArea(w, run.board().tile(b).rect.center(), run.board().tile(run.blockAt(k)).rect.center());
    click(w->btnSpr);
    return 100;
}

// The antonyms: each pair's tile into its own row, the last one left out.
int answerAntonyms(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmAntonimy*>(window);
    const int rows = w->run().rowCount();
    for (int i = 0; i + 1 < rows; ++i)
        dragOnArea(w, w->run().board().tile(i).rect.topLeft() + QPoint(4, 4), w->run().board().slot(i).rect.center());
    click(w->btnSpr);
    return int(std::nearbyint((rows - 1) * 100.0 / rows));
}

// The grammar table: the first form typed into each active cell, down the
// columns with Enter, the last one wrong.
int answerGrammarTable(TfrmCwiczenie* window)
{
    auto* w = qobject_cast<TfrmTabelkaGr*>(window);
    const GrammarTableRun& run = w->run();
    int active = 0;
    for (int c = 0; c < run.columnCount(); ++c)
        for (int r = 0; r < run.rowCount(); ++r)
            active += run.cell({c, r}).Active;
    EXPECT_GT(active, 1);
    CellPos p = run.FirstActive();
    QTest::mouseClick(w->Obszar, Qt::LeftButton, {}, w->cellRect(p).center());
    for (int i = 0; i < active; ++i) {
        EXPECT_EQ(w->currentCell(), p);
        type(w->edit, i + 1 < active ? FieldOf(1, run.cell(p).Text, u'/') : QStringLiteral("nie"));
        key(w->edit, Qt::Key_Tab);
        p = w->currentCell();
    }
    click(w->btnSpr);
    return PercentHalfEven(active - 1, active);
}

} // namespace

const QList<KindRun>& kindRuns()
{
    using Stores = KindRun::Stores;
    static const QList<KindRun> runs = {
        {"TfrmTest2", "pc_powitania_test.xml", 3, answerTest2},
        {"TfrmWpisywanie", "pc_rodzina_opis.xml", 4, answerGapText},
        {"TfrmDialogi_Prez", "pc_rozmowa_powitanie.xml", 11, answerPresentation, Stores::Seen, 102, 1},
        {"TfrmDialogi_Rozum", "pc_rozmowa_powitanie.xml", 14, answerComprehension, Stores::Score, 102, 3},
        {"TfrmDialogi_Dop", "pc_rozmowa_mieszkanie.xml", 18, answerGapFilling, Stores::Score, 102, 3},
        {"TfrmDialogi_Ukl", "pc_rozmowa_restauracja.xml", 26, answerReading, Stores::Nothing, 102, 4},
        {"Tfrm3Obrazki", "3ob_jedzenie_01.xml", 8, answerThreePictures, Stores::Nothing},
        {"TfrmOdkrywanka", "odk_jedzenie_01.xml", 52, answerReveal},
        {"TfrmUkladanka", "pc_rodzina_szyk.xml", 9, answerPuzzle},
        {"TfrmZdaniaDD", "pc_zakupy_luki.xml", 5, answerDragAndDrop},
        {"TfrmZdania_Ukl", "zda_rodzina_01.xml", 21, answerArranging, Stores::Score, 103, 1},
        {"TfrmZdania_Dyk", "zda_rodzina_01.xml", 22, answerDictation, Stores::Score, 103, 2},
        {"TfrmZdania_Tlu", "zda_rodzina_01.xml", 24, answerTranslation, Stores::Score, 103, 3},
        {"TfrmTabelka", "pc_jedzenie_tabela.xml", 1, answerWordTable},
        {"TfrmTabelkaCS", "pc_rodzina_sort.xml", 50, answerSortingTable},
        {"TfrmAntonimy", "pc_dom_przeciwienstwa.xml", 7, answerAntonyms},
        {"TfrmTabelkaGr", "pc_rodzina_odmiana.xml", 32, answerGrammarTable},
        {"TfrmTFGr", "tf_past_simple.xml", 31, checkUnanswered, Stores::Score, 0, 0, "varda"},
        {"TfrmWpisywaniePelne", "wp_present_simple.xml", 4, answerGapText, Stores::Score, 0, 0, "varda"},
        // Left by Back before its end: Back records nothing (a sibling switch
        // would store the overall so far; the window's own test shows that).
        {"TfrmWpisywanieGr", "wpgr_present_simple.xml", 10, answerGrammarGapsEmptyOnce, Stores::Nothing, 0, 0,
         "varda"},
        {"TfrmMCTekst", "mc_past_simple_story.xml", 33, checkChoiceText, Stores::Nothing, 0, 0, "varda"},
    };
    return runs;
}

void writeRecordingsOf(const QString& exercise, const QString& folder)
{
    QDir().mkpath(folder);
    const QString text = QString::fromUtf8(testsupport::readAll(exercise));
    const QRegularExpression sampel(QStringLiteral("sampel=\"([^\"]+)\""));
    for (auto it = sampel.globalMatch(text); it.hasNext();) {
        QString name = it.next().captured(1);
        name = name.left(name.lastIndexOf(u'.')) + QStringLiteral(".mp3");
        testsupport::writeAll(folder + u'/' + name, "x");
    }
}
