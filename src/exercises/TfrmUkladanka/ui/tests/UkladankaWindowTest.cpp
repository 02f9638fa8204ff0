/*
 * Window tests for the sentence puzzle. The fixture writes two package files and the media file of
 * one sentence, registers the window kind and opens the window from the table of contents. The
 * tests then drive it with QTest mouse and key events. One test runs a whole file to its stored
 * result and restarts it; one moves bin words back into the line; one exercises the hold-to-record
 * button with the fake clock.
 */
#include "ExerciseWindowTest.h"
#include "SentenceWindowTesting.h"
#include "RecordPlayButtons.h"
#include "TAALabel.h"
#include "TElement.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TLumZeszytStatystyki.h"
#include "TestSupport.h"
#include "TfrmNawigacja.h"
#include "TfrmUkladanka.h"
#include "TLumListBox.h"
#include "TfrmWyborCwiczenia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using courseui::click;
using courseui::settle;

namespace {

// The fixture's package turned into two sentence puzzles: "a" with the bin
// and the auxiliary words, "b" without.
class Ukladanka : public ExerciseWindowTest {
protected:
    void SetUp() override
    {
        ExerciseWindowTest::SetUp();
        // The interface texts the window asks for by id, so captions and messages can be compared
        // with plain strings.
        addInterfaceTexts({{3, "Jeszcze raz"}, {8, "Dalej"}, {41, "Sprawdź"}, {46, "Twój wynik:"},
                           {101, "Nagraj"}, {102, "Nagrywanie..."}, {130, "Przytrzymaj przycisk nagrywania."},
                           {150, "Tłumaczenie"}, {151, "Kosz"}, {152, "Odtwórz"}, {155, "Zdania:"}});
        // 9 is the same number the file's typ_cw holds and that nodeOf looks the node up by.
        UsePackageAs(appDir, 9);
        // The first sentence has a sample, auxiliary words, the distractor "dog" and a
        // translation; the second has an empty kosz.
        testsupport::writeAll(appDir + "/Dane/Paczki/pc_a.xml", file("3",
            "<zdanie id=\"1\" sampel=\"z1.mp3\"><tresc>The cat sleeps.</tresc><pomocnicze>kot śpi</pomocnicze>"
            "<kosz>dog</kosz><tlumaczenie id=\"0\">Kot śpi.</tlumaczenie></zdanie>"
            "<zdanie id=\"2\"><tresc>I like tea.</tresc><kosz></kosz></zdanie>"));
        testsupport::writeAll(appDir + "/Dane/Paczki/pc_b.xml", file("0",
            "<zdanie id=\"1\"><tresc>We are at home.</tresc></zdanie>"));
        // Only z1.mp3 exists, so the media button can show only after the first sentence is
        // checked.
        QDir().mkpath(appDir + "/cd/Media/Zdania");
        testsupport::writeAll(appDir + "/cd/Media/Zdania/z1.mp3", "x");
        startCourse();
        toc = ShowContents(ctx, *nav);
        registerKind<TfrmUkladanka>(QStringLiteral("TfrmUkladanka"));
    }

    void TearDown() override
    {
        // Windows are closed before the contents window they were opened from is released.
        closeExerciseWindows();
        toc.reset();
        ExerciseWindowTest::TearDown();
    }

    // param1 and the sentence markup are pasted verbatim into an otherwise fixed exercise
    // document.
    static QByteArray file(const char* param1, const char* sentences)
    {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><id>1</id><nazwa id=\"0\">"
                          "Szyk</nazwa><typ_cw>9</typ_cw><param1>")
               + param1 + "</param1></config><body><polecenie id=\"0\">Ułóż zdanie.</polecenie>" + sentences
               + "</body></cwiczenie>\n";
    }

    TfrmUkladanka* openFromToc()
    {
        OpenPackage(*toc);
        return shownWindow<TfrmUkladanka>();
    }

    // Drags tile `from` of the line with the mouse and drops it at `to`
    // (Obszar's coordinates).
    static void dragTile(TfrmUkladanka* w, int from, QPoint to)
    {
        // Presses at the centre of the tile as currently laid out, makes a single move and
        // releases at the target.
        QTest::mousePress(w->Obszar, Qt::LeftButton, {}, w->tileRect(from).center());
        QTest::mouseMove(w->Obszar, to);
        QTest::mouseRelease(w->Obszar, Qt::LeftButton, {}, to);
    }

    // Puts the line into `order` with the mouse.
    static void arrange(TfrmUkladanka* w, const QStringList& order)
    {
        // indexOf starts at i, so words already placed to the left, including duplicates, are
        // skipped. The loop relies on a drop over tile i putting the word before it. For example,
        // [sleeps., The, cat] becomes [The, sleeps., cat] at i = 0 and [The, cat, sleeps.] at i =
        // 1.
        for (int i = 0; i < order.size(); ++i) {
            const int at = int(w->run().line().words().indexOf(order[i], i));
            ASSERT_GE(at, 0);
            if (at != i)
                dragTile(w, at, w->tileRect(i).center());
        }
    }

    std::unique_ptr<TfrmWyborCwiczenia> toc;
};

} // namespace

TEST_F(Ukladanka, DragIntoOrderBinTheDistractorCheckEachSentenceAndStoreTheResult)
{
    TfrmUkladanka* w = openFromToc();
    ASSERT_TRUE(w);
    settle();
    EXPECT_TRUE(w->btnSpr->isVisible());
    EXPECT_EQ(w->btnSpr->Caption(), "Sprawdź");
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const ukladanka::TZdanie* s = w->run().current();
        ASSERT_TRUE(s);
        // Sentences come in random order, so the one with the bin is recognised by its text.
        const bool withBin = s->tresc == u"The cat sleeps.";
        if (withBin) {
            EXPECT_TRUE(w->ObszarKosz->isVisible());
            // The distractor goes into the bin by mouse.
            const int dog = int(w->run().line().words().indexOf("dog"));
            const QPoint bin = w->Obszar->mapFrom(w, w->ObszarKosz->geometry().center());
            dragTile(w, dog, bin);
            EXPECT_EQ(w->run().bin(), QStringList{"dog"});
            w->ObszarPomocnicze->repaint();
            EXPECT_EQ(w->ObszarPomocnicze->words().Count(), 2); // "kot śpi", for the dictionary
            arrange(w, w->run().target());
        } else {
            // A wrong order: the first two swapped.
            arrange(w, w->run().target());
            // Tile 1 dropped on tile 0 swaps the first two words, so this sentence is answered
            // wrong.
            dragTile(w, 1, w->tileRect(0).center());
        }
        // Dropping a tile on itself or on its right neighbour changes nothing.
        const QStringList before = w->run().line().words();
        dragTile(w, 0, w->tileRect(0).center());
        dragTile(w, 0, w->tileRect(1).center());
        EXPECT_EQ(w->run().line().words(), before);

        // Snapshots are taken around the check of the bin sentence only.
        if (withBin)
            SnapshotWindow(w, "ukladanka-before");
        click(w, "btnSpr");
        if (withBin)
            SnapshotWindow(w, "ukladanka-after");
        EXPECT_EQ(w->run().answerOk(), withBin);
        if (n == 0) {
            EXPECT_EQ(w->btnSpr->Caption(), "Dalej");
            EXPECT_TRUE(nav->ResultPending()); // leaving now stores the overall so far
            // After one checked sentence the overall so far is 50 if it was right and 0 if it was
            // wrong, out of two sentences.
            EXPECT_EQ(w->ResultSourcesNow().xFactor, withBin ? 50 : 0);
            EXPECT_EQ(w->lblTlumaczenie->isVisible(), withBin);
            EXPECT_EQ(w->btnMedia->isVisible(), withBin); // z1.mp3 exists
            // Nothing can be dragged after the check.
            const QStringList shown = w->run().line().words();
            // The drop target is near the line's right end, which would move the tile if dragging
            // were still allowed.
            dragTile(w, 0, QPoint(w->Obszar->width() - 20, 20));
            EXPECT_EQ(w->run().line().words(), shown);
            click(w, "btnSpr"); // next
            EXPECT_EQ(w->btnSpr->Caption(), "Sprawdź");
        }
    }
    EXPECT_EQ(w->run().state(), UkladankaRun::State::Finished);
    EXPECT_TRUE(w->Panel_Wynik->isVisible());
    // One sentence right out of two gives 50, stored both in the contents node and in the
    // statistics text.
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 50);
    EXPECT_FALSE(w->btnSpr->isVisible());
    EXPECT_TRUE(w->btnJeszczeRaz->isVisible());
    EXPECT_EQ(nodeOf(*nav, "Paczki\\pc_a.xml", 9)->Progress, 50);
    EXPECT_TRUE(statText().contains("<postep>50</postep>")) << statText().toStdString();
    // Enter after the last check does nothing.
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(w->run().state(), UkladankaRun::State::Finished);

    // Again: a fresh run of the same file.
    click(w, "btnJeszczeRaz");
    EXPECT_EQ(w->run().state(), UkladankaRun::State::Solving);
    // A restart begins a fresh tally, with no sentences done.
    EXPECT_EQ(w->run().tally().done(), 0);
    EXPECT_FALSE(w->Panel_Wynik->isVisible());
}

TEST_F(Ukladanka, BinWordsComeBackBeforeATileOrAtTheEnd)
{
    TfrmUkladanka* w = openFromToc();
    ASSERT_TRUE(w);
    // Each pair of clicks checks a sentence and moves on. When the run ends it is restarted, until
    // the sentence with the distractor comes up.
    while (w->run().current()->tresc != u"The cat sleeps.") { // the sentence with a distractor
        click(w, "btnSpr");
        click(w, "btnSpr");
        if (w->run().state() == UkladankaRun::State::Finished)
            click(w, "btnJeszczeRaz");
    }
    // With "dog" last, binning tile 3 and then tile 0 sends "dog" and then "The" to the bin, in
    // that order.
    arrange(w, {"The", "cat", "sleeps.", "dog"});
    const QPoint bin = w->Obszar->mapFrom(w, w->ObszarKosz->geometry().center());
    dragTile(w, 3, bin);
    dragTile(w, 0, bin);
    EXPECT_EQ(w->run().bin(), (QStringList{"dog", "The"}));
    w->ObszarKosz->repaint();
    // "The" back before "cat".
    const QPoint overCat = w->ObszarKosz->mapFrom(w, w->Obszar->mapTo(w, w->tileRect(0).center()));
    QTest::mousePress(w->ObszarKosz, Qt::LeftButton, {}, w->binWordRect(1).center());
    QTest::mouseMove(w->ObszarKosz, overCat);
    QTest::mouseRelease(w->ObszarKosz, Qt::LeftButton, {}, overCat);
    EXPECT_EQ(w->run().line().words(), (QStringList{"The", "cat", "sleeps."}));
    // "dog" on no tile of the line: appended.
    w->ObszarKosz->repaint();
    // y = 100 lies below the single row of tiles, so no tile is under the point and the word is
    // appended.
    const QPoint lineEnd = w->ObszarKosz->mapFrom(w, w->Obszar->mapTo(w, QPoint(w->Obszar->width() - 10, 100)));
    QTest::mousePress(w->ObszarKosz, Qt::LeftButton, {}, w->binWordRect(0).center());
    // No move between press and release is needed: binRelease uses only the pressed word and the
    // release point.
    QTest::mouseRelease(w->ObszarKosz, Qt::LeftButton, {}, lineEnd);
    EXPECT_EQ(w->run().line().words(), (QStringList{"The", "cat", "sleeps.", "dog"}));
}

TEST_F(Ukladanka, HoldingTheRecordButtonRecordsAndAShortPressOnlyWarns)
{
    TfrmUkladanka* w = openFromToc();
    ASSERT_TRUE(w);
    TLumResButton* rec = w->recording->btnRec;
    // Removing an earlier file makes hasRecording and the existence check reflect this test alone.
    QFile::remove(w->recording->path());
    QDir().mkpath(QFileInfo(w->recording->path()).path()); // the profile's recording folder

    QTest::mousePress(rec, Qt::LeftButton);
    // The fake clock makes a 500 ms hold too short, so only the warning appears.
    clock.advance(500);
    QTest::mouseRelease(rec, Qt::LeftButton);
    EXPECT_TRUE(shownTexts().contains("Przytrzymaj przycisk nagrywania."));
    EXPECT_FALSE(w->recording->hasRecording());
    EXPECT_FALSE(w->recording->btnPlayRecorded->isVisible());

    QTest::mousePress(rec, Qt::LeftButton);
    // A hold this long has started recording before the button is released.
    clock.advance(750 + 300);
    EXPECT_TRUE(w->recording->recording());
    EXPECT_EQ(rec->Caption(), "Nagrywanie...");
    QTest::mouseRelease(rec, Qt::LeftButton);
    EXPECT_FALSE(w->recording->recording());
    EXPECT_TRUE(w->recording->hasRecording());
    EXPECT_TRUE(QFile::exists(w->recording->path()));
    EXPECT_TRUE(w->recording->btnPlayRecorded->isVisible());
    EXPECT_EQ(rec->Caption(), "Nagraj");
}
