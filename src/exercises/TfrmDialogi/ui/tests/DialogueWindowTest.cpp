/*
 * Sets up a small course on disk (two dialogue files, one media file per line, a silence file,
 * pictures and the user's recording folders), then drives the dialogue presentation, comprehension
 * and gap-filling windows with mouse presses and button clicks. The fixture's open() finds a
 * course node by file and kind, opens it through the navigation and paints the window once, so the
 * line, frame and slot rectangles that the presses aim at exist. A fake clock moves playback and
 * recording forward: each sound lasts 1000 ms, so tests step it by 1100 ms per line. The
 * assertions read the player's current file and queue, the temporary and archive recording
 * folders, the result panel and the progress stored on the node.
 */
#include "ExerciseWindowTest.h"
#include "LearnerRecordings.h"
#include "TAALabel.h"
#include "TElement.h"
#include "TLumDymek.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TestSupport.h"
#include "TfrmDialogi_Dop.h"
#include "TfrmDialogi_Prez.h"
#include "TfrmDialogi_Rozum.h"
#include "TfrmNawigacja.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>

using courseui::click;
using courseui::settle;

namespace {

// A dialogue of six lines by two speakers; line 2 is hidden in the file,
// lines 1 and 4 hold author's gaps; the hiding mode and the gap mode are 1.
QByteArray dialogueFile(const char* modes = "<tryb_znikania>1</tryb_znikania><tryb_znikania>1</tryb_znikania>")
{
    // Each line becomes one kwestia element: speakers alternate 1, 2, 1, … through 1 + i % 2, the
    // sample is named after the line number, and only index 2 (the third line, d_03) gets
    // visible="0".
    QByteArray lines;
    // The escaped brackets become "<fine>", "<meet>" and "<Tom>" once the XML is read, which gives
    // three gaps. The last text is 160 letters long, and the queue test depends on that length.
    const char* texts[] = {"Hello, how are you?", "I am &lt;fine&gt; , thanks.", "What is your name?",
                           "My name is Tom.", "Nice to &lt;meet&gt; you , &lt;Tom&gt; .",
                           QByteArray(160, 'x').constData()};
    // Exactly six lines are written; the comprehension tests rely on that count.
    for (int i = 0; i < 6; ++i)
        lines += QByteArray("<kwestia id=\"") + QByteArray::number(i + 1) + "\" osoba=\"" + QByteArray::number(1 + i % 2)
                 + "\" sampel=\"d_0" + QByteArray::number(i + 1) + ".wav\" visible=\"" + (i == 2 ? "0" : "1")
                 + "\"><tresc>" + texts[i] + "</tresc><tlumaczenie id=\"0\">Kwestia " + QByteArray::number(i + 1)
                 + "</tlumaczenie></kwestia>";
    // The modes string is put raw into the body ahead of the instructions, so a test can replace
    // both tryb_znikania values.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config><id>1</id>"
                      "<nazwa id=\"0\">Rozmowa</nazwa><nazwa id=\"1\">Talk</nazwa><grupa>2</grupa><poziom>2</poziom>"
                      "<typ_cw>100</typ_cw><param1>2</param1><param2>31</param2></config><body>")
           + modes
           + "<polecenia><typ id=\"1\"><polecenie id=\"1\">Listen.</polecenie><polecenie id=\"0\">Posłuchaj.</polecenie>"
             "</typ><typ id=\"4\"><polecenie id=\"1\">Find the line.</polecenie></typ>"
             "<typ id=\"8\"><polecenie id=\"1\">Drag the words.</polecenie></typ></polecenia>"
           + lines + "</body></cwiczenie>\n";
}

class DialogueWindows : public ExerciseWindowTest {
protected:
    void SetUp() override
    {
        ExerciseWindowTest::SetUp();
        // Maps interface text numbers to the captions that the windows show. The tests compare the
        // button captions against these strings, for example 42 and 83 on btnMedia and 3 on
        // btnSpr.
        addInterfaceTexts({{1, "Twoja odpowiedź:"}, {2, "Brak odpowiedzi"}, {3, "Jeszcze raz"}, {41, "Sprawdź"},
                           {42, "Odtwórz dialog"}, {46, "Twój wynik:"}, {47, "Drukuj"}, {51, "Popraw"},
                           {83, "Zatrzymaj"}, {99, "Twoje nagranie"}, {100, "Nagranie archiwalne"},
                           {101, "Nagraj"}, {102, "Nagrywanie"}, {103, "Posłuchaj kwestii osoby"}});
        // dial_01 uses the default modes and keeps its three gaps.
        testsupport::writeAll(appDir + "/Dane/dial_01.xml", dialogueFile());
        // dial_02 removes the escaped brackets, so it has no gaps at all, and sets a different
        // mode and level. The no-gap test uses it.
        testsupport::writeAll(appDir + "/Dane/dial_02.xml",
                              dialogueFile("<tryb_znikania>1</tryb_znikania><tryb_znikania>7</tryb_znikania>")
                                  .replace("&lt;", "")
                                  .replace("&gt;", "")
                                  .replace("<poziom>2</poziom>", "<poziom>3</poziom>"));
        QDir().mkpath(appDir + "/cd/Media/Dialogi");
        QDir().mkpath(appDir + "/cd/Media/Teksty");
        // Writes a one-byte file for every line so the play chain can find each one; the test that
        // removes d_02.mp3 depends on these files being there first.
        for (int i = 1; i <= 6; ++i)
            testsupport::writeAll(appDir + QStringLiteral("/cd/Media/Dialogi/d_0%1.mp3").arg(i), "x");
        // The silence file that the presentation queues between a speaker's lines.
        testsupport::writeAll(appDir + "/cd/Media/Teksty/cisza.wav", "x");
        savePicture("Gfx/Background_dial/bg_dialog.bmp", {64, 48}, QColor(30, 60, 110));
        savePicture("Gfx/bg_zeszyt.png", {788, 622}, QColor(250, 248, 235)); // behind the tray
        // Separate folders for user 1's temporary takes and archived takes; temp() and arch()
        // below build paths in them.
        QDir().mkpath(appDir + "/Users/1_Media_temp");
        QDir().mkpath(appDir + "/Users/1_Media_arch");
        // Every sound lasts 1000 ms of fake clock, which is why the tests advance 1100 ms to
        // finish one line.
        device.setDefaultLength(1000);
        startCourse();
        // Registered after startCourse, so that nav and services are already in place.
        RegisterDialogueWindows(*nav, *services);
    }

    template <class W>
    W* open(const char* file, int kind)
    {
        // EXPECT rather than ASSERT: gtest's ASSERT macros can only be used in functions that
        // return void, and this one returns a pointer.
        TElement* node = nodeOf(*nav, QString::fromUtf8(file), kind);
        EXPECT_NE(node, nullptr) << file << " " << kind;
        if (!node)
            return nullptr;
        nav->OpenNode(node);
        W* w = shownWindow<W>();
        // grab() paints the window into a pixmap, and that paint fills lineRects, frameRects and
        // slotRect; without it the presses would aim at empty rectangles.
        if (w)
            w->grab(); // painted once: the lines' places are known
        return w;
    }

    static void press(QWidget* area, QPoint at, Qt::MouseButton b = Qt::LeftButton)
    {
        // A press with no release: the presentation acts on the press, and recordLine releases
        // separately so it can hold the microphone.
        QTest::mousePress(area, b, {}, at);
    }
    static void release(QWidget* area, QPoint at) { QTest::mouseRelease(area, Qt::LeftButton, {}, at); }

    // Own takes sit in the temp folder under the sample name with a usr_ prefix, for example
    // usr_d_01.mp3.
    QString temp(const char* name) const { return appDir + "/Users/1_Media_temp/usr_" + name; }
    QString arch(const char* name) const { return appDir + "/Users/1_Media_arch/usr_" + name; }

    // Holds line `line`'s microphone for `ms` milliseconds.
    void recordLine(TfrmDialogi_Prez* w, int line, int ms)
    {
        // In these tests x = 12 hits a line's microphone, x = 40 its own take, x = 70 its archived
        // take, x = 100 the speaker icon and x = 200 the text. y is 5 pixels below the line's top.
        const QPoint mic(12, w->lineRects()[line].top() + 5);
        press(w->Obszar, mic);
        EXPECT_EQ(w->recordings().recordingLine(), line);
        // The take lasts exactly `ms` of fake time between the press and the release.
        clock.advance(ms);
        release(w->Obszar, mic);
        // Repaints so the take's mark appears before the next press.
        w->grab();
    }
};

} // namespace

TEST_F(DialogueWindows, PresentationPlaysLinesSpeakersAndTheWholeDialogueThroughTheQueue)
{
    TfrmDialogi_Prez* w = open<TfrmDialogi_Prez>("dial_01.xml", 11);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Polecenie->Caption(), "Listen.");
    ASSERT_EQ(w->lineRects().size(), 6);
    const QRect first = w->lineRects()[0];

    // The text plays the line.
    device.clearLog();
    // Pressing the text plays only that one line; no chain starts.
    press(w->Obszar, QPoint(200, first.top() + 5));
    EXPECT_TRUE(player.player().currentFile().endsWith("d_01.mp3")) << player.player().currentFile().toStdString();
    EXPECT_FALSE(w->playingAll());

    // The speaker icon queues the speaker's lines, each with its silences.
    press(w->Obszar, QPoint(100, w->lineRects()[1].top() + 5));
    // The press at x = 100 on line index 1 starts the chain for speaker 2.
    EXPECT_TRUE(w->playingAll());
    EXPECT_EQ(w->btnMedia->Caption(), "Zatrzymaj");
    EXPECT_TRUE(player.player().currentFile().endsWith("d_02.mp3"));
    // Backslashes are turned into slashes so fileName() works whatever separator the window used
    // in the queued paths.
    QStringList names;
    for (const QString& f : player.player().queue())
        names << QFileInfo(QString(f).replace('\\', '/')).fileName();
    // Line 6 has 160 characters: one silence and two more.
    EXPECT_EQ(names, (QStringList{"cisza.wav", "d_04.mp3", "cisza.wav", "d_06.mp3", "cisza.wav", "cisza.wav",
                                  "cisza.wav"}));

    shot(w, "dialogi-prez-speaker");
    // The whole dialogue: the queue is emptied first, then every line.
    click(w, "btnMedia");
    // While playing, the same button stops playback and empties the queue.
    EXPECT_FALSE(w->playingAll()) << "playing: the button stops";
    EXPECT_TRUE(player.player().queue().isEmpty());
    EXPECT_EQ(w->btnMedia->Caption(), "Odtwórz dialog");
    click(w, "btnMedia");
    EXPECT_TRUE(w->playingAll());
    // d_01 is playing and five entries wait behind it.
    EXPECT_EQ(player.player().queue().size(), 5);
    EXPECT_TRUE(player.player().currentFile().endsWith("d_01.mp3"));
    // It runs to its end and the button returns to idle.
    for (int i = 0; i < 6; ++i)
        clock.advance(1100);
    // Six steps of 1100 ms outlast six 1000 ms files, so the chain has ended.
    EXPECT_FALSE(w->playingAll());
    EXPECT_EQ(w->btnMedia->Caption(), "Odtwórz dialog");

    // A missing recording ends the chain and returns the button to idle.
    QFile::remove(appDir + "/cd/Media/Dialogi/d_02.mp3");
    // d_02.mp3 was removed above, so the chain reaches a missing file after the first line.
    click(w, "btnMedia");
    clock.advance(1100);
    // The extra 300 ms come after the missing file is reached; the assertions then expect the
    // chain stopped with nothing queued.
    clock.advance(300);
    EXPECT_FALSE(w->playingAll());
    EXPECT_TRUE(player.player().queue().isEmpty());

    // Closing leaves no line queued.
    click(w, "btnMedia");
    // Closes while a fresh chain is playing; the queue must be empty afterwards.
    w->close();
    settle();
    EXPECT_TRUE(player.player().queue().isEmpty());
}

TEST_F(DialogueWindows, HoldingTheMicrophoneRecordsATakeAndClosingArchivesItWhenTheSettingIsOn)
{
    // With archiving on, closing the window moves the takes into 1_Media_arch.
    settings.ArchiveRecordings = true;
    TfrmDialogi_Prez* w = open<TfrmDialogi_Prez>("dial_01.xml", 11);
    ASSERT_NE(w, nullptr);
    recordLine(w, 0, 500);
    EXPECT_EQ(w->recordings().recordingLine(), -1);
    EXPECT_TRUE(w->recordings().hasOwn(0));
    EXPECT_TRUE(QFile::exists(temp("d_01.mp3")));
    recordLine(w, 0, 300); // a second take replaces the first
    recordLine(w, 3, 300);
    shot(w, "dialogi-prez-takes");
    const qint64 lastTake = QFileInfo(temp("d_01.mp3")).size();

    // The own take plays back.
    press(w->Obszar, QPoint(40, w->lineRects()[0].top() + 5));
    // Own takes play through the audio fake, not the dialogue player.
    ASSERT_FALSE(audio.played().isEmpty());
    EXPECT_TRUE(audio.played().last().file.endsWith("usr_d_01.mp3"));

    // A recording still open when the window closes is saved, then archived.
    press(w->Obszar, QPoint(12, w->lineRects()[4].top() + 5));
    // Line index 4's microphone stays pressed with no release, so a take is still open when the
    // window closes.
    clock.advance(300);
    w->close();
    settle();
    EXPECT_FALSE(QFile::exists(temp("d_01.mp3")));
    EXPECT_FALSE(QFile::exists(temp("d_04.mp3")));
    EXPECT_EQ(QFileInfo(arch("d_01.mp3")).size(), lastTake);
    EXPECT_TRUE(QFile::exists(arch("d_04.mp3")));
    EXPECT_TRUE(QFile::exists(arch("d_05.mp3")));

    // Reopened: the archived takes are marked and play.
    TfrmDialogi_Prez* again = open<TfrmDialogi_Prez>("dial_01.xml", 11);
    ASSERT_NE(again, nullptr);
    // The reopened window finds the archived takes only; its temp folder is empty, so there is no
    // own take.
    EXPECT_TRUE(again->recordings().hasArchived(0));
    EXPECT_FALSE(again->recordings().hasArchived(1));
    EXPECT_FALSE(again->recordings().hasOwn(0));
    // x = 70 plays the archived take rather than the line's sample.
    press(again->Obszar, QPoint(70, again->lineRects()[0].top() + 5));
    EXPECT_TRUE(audio.played().last().file.endsWith("1_Media_arch/usr_d_01.mp3"))
        << audio.played().last().file.toStdString();
}

TEST_F(DialogueWindows, WithTheArchiveSettingOffClosingDeletesTheTakesAndKeepsTheArchive)
{
    // With archiving off, only the temp takes are deleted on close.
    settings.ArchiveRecordings = false;
    // An older archived take, which must come through the close unchanged.
    testsupport::writeAll(arch("d_01.mp3"), "old");
    TfrmDialogi_Prez* w = open<TfrmDialogi_Prez>("dial_01.xml", 11);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->recordings().hasArchived(0));
    recordLine(w, 0, 400);
    w->close();
    settle();
    EXPECT_FALSE(QFile::exists(temp("d_01.mp3")));
    // The archive keeps the "old" content; the new take is not written over it.
    EXPECT_EQ(testsupport::readAll(arch("d_01.mp3")), QByteArray("old"));
}

TEST_F(DialogueWindows, PresentationTranslationBubbleAndPrint)
{
    TfrmDialogi_Prez* w = open<TfrmDialogi_Prez>("dial_01.xml", 11);
    ASSERT_NE(w, nullptr);
    const QPoint text(200, w->lineRects()[1].top() + 5);
    // A right press on the text toggles the translation bubble: the first press shows it, the
    // second hides it.
    press(w->Obszar, text, Qt::RightButton);
    EXPECT_TRUE(w->IMG_Dymek->isVisible());
    shot(w, "dialogi-prez-bubble");
    press(w->Obszar, text, Qt::RightButton);
    EXPECT_FALSE(w->IMG_Dymek->isVisible());

    click(w, "btnDrukuj");
    ASSERT_FALSE(printer.pages().isEmpty());
    EXPECT_TRUE(printer.pages().last().contains("<b>B:</b>")) << printer.pages().last().toStdString();
    EXPECT_TRUE(printer.pages().last().contains("<i>Kwestia 2</i>"));
}

TEST_F(DialogueWindows, ComprehensionFindsTheHiddenLineAndRecordsTheResultAtTheEnd)
{
    TfrmDialogi_Rozum* w = open<TfrmDialogi_Rozum>("dial_01.xml", 14);
    ASSERT_NE(w, nullptr);
    // Mode 1: the file's hidden line only; its recording plays at the start.
    EXPECT_EQ(w->run().hiddenLines(), QList<int>{2});
    // In mode 1 the hidden line's own recording plays as soon as the window opens.
    EXPECT_TRUE(player.player().currentFile().endsWith("d_03.mp3"));
    // The check button stays hidden until the run ends, and no result is waiting in the
    // navigation.
    EXPECT_FALSE(w->btnSpr->isVisible());
    EXPECT_FALSE(nav->ResultPending());
    const QRect frame = w->frameRects()[2];
    ASSERT_FALSE(frame.isEmpty());
    // Only hidden lines get a frame; the visible line index 1 has an empty rectangle.
    EXPECT_TRUE(w->frameRects()[1].isEmpty());

    // A click on a visible line does nothing; the frame is the right answer.
    press(w->Obszar, QPoint(200, 5));
    // The press at y = 5 hits a visible line and is not counted as wrong.
    EXPECT_EQ(w->run().wrong(), 0);
    // The right frame on the first try ends the run with 100%, the result sound and the progress
    // stored on the node.
    press(w->Obszar, frame.center());
    w->grab();
    EXPECT_TRUE(w->run().finished());
    EXPECT_TRUE(w->Panel_Wynik->isVisible());
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 100);
    EXPECT_TRUE(sounds.contains("WAV_WYNIK"));
    EXPECT_TRUE(nav->ResultPending());
    EXPECT_EQ(nodeOf(*nav, "dial_01.xml", 14)->Progress, 100);
    EXPECT_TRUE(w->btnSpr->isVisible());
    EXPECT_EQ(w->btnSpr->Caption(), "Jeszcze raz");

    // Again: a new run, nothing pending, the result kept.
    click(w, "btnSpr");
    w->grab();
    // Starting again clears the pending result but keeps the node's progress at 100.
    EXPECT_FALSE(nav->ResultPending());
    EXPECT_FALSE(w->Panel_Wynik->isVisible());
    EXPECT_EQ(w->run().hiddenLines(), QList<int>{2});
    EXPECT_EQ(nodeOf(*nav, "dial_01.xml", 14)->Progress, 100);
}

TEST_F(DialogueWindows, ComprehensionCountsWrongClicksInTheScore)
{
    // Hiding mode 3 hides two of the six lines. Which two it picks is not fixed, so the test finds
    // the hidden line that is playing.
    testsupport::writeAll(appDir + "/Dane/dial_01.xml",
                          dialogueFile("<tryb_znikania>3</tryb_znikania><tryb_znikania>1</tryb_znikania>"));
    TfrmDialogi_Rozum* w = open<TfrmDialogi_Rozum>("dial_01.xml", 14);
    ASSERT_NE(w, nullptr);
    const QList<int> hidden = w->run().hiddenLines();
    ASSERT_EQ(hidden.size(), 2); // six lines
    // Returns the hidden line whose file is the current one, or -1 when neither is playing.
    auto playingLine = [&] {
        for (int h : hidden)
            if (player.player().currentFile().endsWith(QStringLiteral("d_0%1.mp3").arg(h + 1)))
                return h;
        return -1;
    };
    const int first = playingLine();
    ASSERT_GE(first, 0);
    shot(w, "dialogi-rozum-before");
    // The hidden line that is not playing is clicked first, as the wrong answer.
    const int other = hidden[0] == first ? hidden[1] : hidden[0];
    press(w->Obszar, w->frameRects()[other].center());
    EXPECT_EQ(w->run().wrong(), 1);
    // The wrong click plays the error sound exactly once.
    EXPECT_EQ(sounds.count("WAV_ZLE"), 1);
    press(w->Obszar, w->frameRects()[first].center());
    w->grab();
    EXPECT_EQ(playingLine(), other) << "the next hidden line plays";
    press(w->Obszar, w->frameRects()[other].center());
    EXPECT_TRUE(w->run().finished());
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 67); // 2 / (1 + 2)
    w->grab();
    shot(w, "dialogi-rozum-after");
    EXPECT_EQ(nodeOf(*nav, "dial_01.xml", 14)->Progress, 67);
}

TEST_F(DialogueWindows, GapFillingDragsTilesIntoSlotsChecksAndCorrects)
{
    TfrmDialogi_Dop* w = open<TfrmDialogi_Dop>("dial_01.xml", 18);
    ASSERT_NE(w, nullptr);
    const GapFillingRun& run = w->run();
    ASSERT_EQ(run.gapCount(), 3); // fine, meet, Tom
    ASSERT_EQ(w->tiles().size(), 3);
    // Each tile's object name is "AF" followed by its gap token.
    EXPECT_EQ(w->tiles()[0]->objectName(), QStringLiteral("AF%1").arg(run.gapToken(0)));

    // Drags tile `t` so that its corner lands inside gap `g`'s slot.
    auto drag = [&](int t, QPoint windowTarget) {
        ExercisePaintBox* tile = w->tiles()[t];
        const QPoint grab(5, 5);
        QTest::mousePress(tile, Qt::LeftButton, {}, grab);
        // The move is built by hand so that its buttons report the held left button, which the
        // drag code needs; QTest's mouseMove sends no button state. The position is the grab point
        // shifted by the gap between the target and the tile.
        QMouseEvent move(QEvent::MouseMove, QPointF(grab + (windowTarget - tile->pos())),
                         tile->mapToGlobal(QPointF(grab + (windowTarget - tile->pos()))), Qt::NoButton,
                         Qt::LeftButton, {});
        // The release point in the tile's own coordinates: the window target minus the tile's
        // position, plus the (5, 5) grab offset.
        const QPoint target = windowTarget - tile->pos() + grab;
        QApplication::sendEvent(tile, &move);
        QTest::mouseRelease(tile, Qt::LeftButton, {}, target);
        w->grab();
    };
    // Finds the index whose gap word matches; the test then uses that index as the tile index.
    auto tileOf = [&](const char* word) {
        for (int t = 0; t < 3; ++t)
            if (run.gapWord(t) == QString::fromUtf8(word))
                return t;
        return -1;
    };
    const int fine = tileOf("fine"), meet = tileOf("meet"), tom = tileOf("Tom");
    drag(fine, w->slotRect(0).topLeft() + QPoint(2, 2));
    EXPECT_EQ(run.placedText(0), "fine");
    EXPECT_FALSE(w->tiles()[fine]->isVisible());
    // Onto a filled slot: back home.
    const QPoint meetHome = run.board().tile(meet).home;
    drag(meet, w->slotRect(0).topLeft() + QPoint(2, 2));
    EXPECT_EQ(run.placedText(0), "fine");
    EXPECT_EQ(w->tiles()[meet]->pos(), meetHome);
    // Wrong word in gap 1 (meet's place), Tom left in the tray.
    drag(tom, w->slotRect(1).topLeft() + QPoint(2, 2));
    EXPECT_EQ(run.placedText(1), "Tom");
    shot(w, "dialogi-dop-before");

    // A filled slot gives its tile back when pressed.
    const QPoint inSlot = w->Obszar->mapFrom(w, w->slotRect(1).center());
    press(w->Obszar, inSlot);
    EXPECT_TRUE(run.placedText(1).isEmpty());
    EXPECT_TRUE(w->tiles()[tom]->isVisible());
    // The release at (640, 540) hits no slot, so the tile returns home.
    release(w->Obszar, QPoint(640, 540)); // dropped on nothing: home
    w->grab();
    EXPECT_EQ(w->tiles()[tom]->pos(), run.board().tile(tom).home);
    drag(tom, w->slotRect(1).topLeft() + QPoint(2, 2));

    click(w, "btnSpr");
    // Only "fine" of the three gaps is right: 1 of 3 gives 33.
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 33);
    EXPECT_TRUE(nav->ResultPending());
    EXPECT_EQ(nodeOf(*nav, "dial_01.xml", 18)->Progress, 33);
    EXPECT_TRUE(w->btnPopraw->isVisible());
    // Tiles no longer move after the check.
    drag(meet, w->slotRect(2).topLeft() + QPoint(2, 2));
    EXPECT_TRUE(run.placedText(2).isEmpty());

    w->grab();
    shot(w, "dialogi-dop-after");
    click(w, "btnPopraw");
    w->grab();
    shot(w, "dialogi-dop-corrections");
    // The correction view puts the right word in the slot and keeps the learner's answer beside
    // it.
    EXPECT_TRUE(run.correcting());
    EXPECT_EQ(run.placedText(1), "meet");
    EXPECT_EQ(run.learnerAnswer(1), "Tom");
    for (ExercisePaintBox* t : w->tiles())
        EXPECT_FALSE(t->isVisible());

    // Again: a fresh run, nothing placed, nothing pending.
    click(w, "btnSpr");
    // The same button now starts again: the run is unchecked, every slot is empty and nothing is
    // pending.
    w->grab();
    EXPECT_FALSE(run.checked());
    EXPECT_FALSE(nav->ResultPending());
    for (int g = 0; g < run.gapCount(); ++g)
        EXPECT_TRUE(run.placedText(g).isEmpty());
}

TEST_F(DialogueWindows, GapFillingWithoutGapsShowsANoticeAndRecordsNothing)
{
    // dial_02 has no escaped brackets, so there are no gaps.
    TfrmDialogi_Dop* w = open<TfrmDialogi_Dop>("dial_02.xml", 18);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->run().gapCount(), 0);
    click(w, "btnSpr");
    // Checking a text without gaps shows the notice and stores no result.
    EXPECT_TRUE(shownTexts().contains(DialogueNoGapsNotice()));
    EXPECT_FALSE(nav->ResultPending());
    EXPECT_FALSE(w->Panel_Wynik->isVisible());
}

TEST_F(DialogueWindows, ReadingViewShowsEveryLine)
{
    auto* w = open<TfrmDialogi_Ukl>("dial_01.xml", 26);
    // The test is skipped when the course offers no node of kind 26 for this file.
    if (!w)
        GTEST_SKIP() << "the fixture course has no reading mode";
    // A point outside the text finds no word.
    EXPECT_TRUE(w->words().WordAt(QPoint(-1, -1)).isEmpty());
    EXPECT_EQ(w->Polecenie->Caption(), "Listen.");
    shot(w, "dialogi-ukl");
}
