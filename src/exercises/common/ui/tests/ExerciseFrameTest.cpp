/*
 * Tests the shared frame of exercise windows by opening a test exercise kind through the course's
 * navigation and opener functions, then checking its widgets, the stored statistics,
 * FrameTestKind's static counters and the fake player, printer, dictionary and message services.
 * Before the course starts, the ExerciseFrame fixture rewrites the copied course files: it appends
 * missing frame texts to the definitions, fills the dialogue exercise's body and title, and adds
 * background pictures, a handbook page and a recording. The counters and nextOptions are static,
 * so SetUp resets them before any window opens, and a test that needs a different frame changes
 * nextOptions before opening one. The last test checks the PDF print service on its own, without
 * the fixture.
 */
#include "ExerciseWindowTest.h"
#include "ExerciseText.h"
#include "FrameTestKind.h"
#include "PictureBox.h"
#include "RecordPlayButtons.h"
#include "RecordingMarks.h"
#include "TAALabel.h"
#include "TALScrollBar.h"
#include "TLumBelka.h"
#include "TLumDymek.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TMyHint.h"
#include "TestSupport.h"
#include "UserConfig.h"
#include "TfrmHelp.h"
#include "TfrmNawigacja.h"
#include "TfrmSlownik.h"
#include "TWaveImage.h"
#include "TfrmAnalizator.h"
#include "WavPcm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QEnterEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using courseui::click;
using courseui::settle;

namespace {

// The body every fixture exercise gets: instructions in languages 1 and 0,
// a handbook page and the words the test kind paints.
const char* const Body =
    "<body><polecenie id=\"1\">Read the words.</polecenie><polecenie id=\"0\">Przeczytaj słowa.</polecenie>"
    "<html>g01.html</html><slowa>(Walked)! dogs house tree</slowa></body>";

// The texts of the frame that the course fixture's definitions lack.
const char* const FrameTexts[][2] = {
    {"3", "Jeszcze raz"}, {"4", "Posłuchaj"}, {"41", "Sprawdź"}, {"46", "Twój wynik:"}, {"47", "Drukuj"},
    {"51", "Popraw"}, {"92", "Kliknij prawym przyciskiem słowo, aby sprawdzić je w słowniku."},
    {"120", "Podręcznik"}, {"155", "Zdanie"},
};

// The fixture course with the test kind registered for the dialogue modes of
// dial_01.xml (a container of three siblings, 11, 14 and 26), a player over a
// fake device, a dictionary over the reference fixture, a recording printer,
// seeded randomness and recorded skin sounds.
class ExerciseFrame : public ExerciseWindowTest {
protected:
    // The base SetUp must run first because the paths below are built from appDir, and all the
    // file edits must finish before startCourse so that the course reads the edited files.
    void SetUp() override
    {
        ExerciseWindowTest::SetUp();
        // The counters are static and would otherwise carry over from earlier tests, so checks
        // such as loads == 1 would fail.
        FrameTestKind::resetCounters();
        // Tests change nextOptions freely, so each test starts again from the fixture's defaults.
        FrameTestKind::nextOptions = options();

        // Texts, the exercise body, backgrounds, the handbook page, a recording.
        const QString defs = appDir + "/Config/definitions.xml";
        // Read-modify-write of the definitions. Each pair becomes one hint with a language-0
        // translation; {"41", "Sprawdź"} becomes <hint id="41"><tlumaczenie
        // id="0">Sprawdź</tlumaczenie></hint>, which is the caption btnSpr shows. If "</hinty>" is
        // absent, replace changes nothing and no texts are added.
        QString xml = QString::fromUtf8(testsupport::readAll(defs));
        QString extra;
        for (const auto& t : FrameTexts)
            extra += QStringLiteral("<hint id=\"%1\"><tlumaczenie id=\"0\">%2</tlumaczenie></hint>")
                         .arg(QLatin1String(t[0]), QString::fromUtf8(t[1]));
        xml.replace("</hinty>", extra + "</hinty>");
        testsupport::writeAll(defs, xml.toUtf8());
        const QString dial = appDir + "/Dane/dial_01.xml";
        QString exercise = QString::fromUtf8(testsupport::readAll(dial));
        // The new title holds non-ASCII letters, which the print test later looks for as character
        // references. Like the body replacement, it only takes effect if the exact old text is
        // present in the file.
        exercise.replace("<nazwa id=\"0\">Na zakupach</nazwa>", "<nazwa id=\"0\">Zakupy w sklepie z żółwiami</nazwa>");
        exercise.replace("<body></body>", QString::fromUtf8(Body));
        testsupport::writeAll(dial, exercise.toUtf8());
        savePicture("Gfx/Background_cw/czerwone.bmp", {64, 48}, Qt::red);
        savePicture("Gfx/Background_cw/niebieskie.bmp", {64, 48}, Qt::blue);
        // A file that is not a picture goes into the same folder. The F4 test sees only the two
        // .bmp names, so the picker never chooses it.
        testsupport::writeAll(appDir + "/Gfx/Background_cw/opis.txt", "not a picture");
        QDir().mkpath(appDir + "/Podrecznik");
        testsupport::writeAll(appDir + "/Podrecznik/g01.html", "<html><body>Past simple</body></html>");
        QDir().mkpath(appDir + "/cd/Media/Teksty");
        // The content is not real audio. The player runs over a fake device, and the listen test
        // checks only the device log.
        testsupport::writeAll(appDir + "/cd/Media/Teksty/t01.mp3", "x");

        startCourse();
        dictionary = std::make_unique<TfrmSlownik>(ctx, QStringLiteral(SLOWNIK_FIXTURE));
        // All three sibling modes of dial_01.xml open FrameTestKind, so moving to a sibling
        // through navigation opens another test window rather than a real exercise.
        for (const char* cls : {"TfrmDialogi_Prez", "TfrmDialogi_Rozum", "TfrmDialogi_Ukl"})
            registerKind<FrameTestKind>(QString::fromLatin1(cls));
    }

    void TearDown() override
    {
        // Windows close before the dictionary is released, because their right-click lookups go
        // through lookUpWord to the dictionary.
        closeExerciseWindows();
        dictionary.reset();
        ExerciseWindowTest::TearDown();
    }

    // Routes each lookup to the fixture's dictionary, so tests can read the looked-up word from
    // edtSzukaj.
    void lookUpWord(const QString& word) override { dictionary->ShowWord(word); }

    // These are the defaults each test starts from. The help page is resolved under the help
    // folder, as the F1 check expects, and right clicks look words up unless a test switches them.
    static ExerciseFrameOptions options()
    {
        ExerciseFrameOptions o;
        o.windowClass = QStringLiteral("TfrmDialogi_Rozum");
        o.formName = QStringLiteral("frmDialogi_Rozum");
        o.backgroundFolder = QStringLiteral("\\Background_cw");
        o.rightClick = ExerciseFrameOptions::RightClick::DictionaryLookup;
        o.helpPage = QStringLiteral("h_foto.html");
        return o;
    }

    // Opens mode `kind` of dial_01.xml through the dispatch.
    FrameTestKind* open(int kind)
    {
        // nodeOf finds the node for this file and mode, and OpenNode dispatches it to the kind
        // registered for that mode. The result is null if no window is shown.
        nav->OpenNode(nodeOf(*nav, "dial_01.xml", kind));
        return shownKind();
    }

    // Opens dial_01.xml with the test kind's opener directly, with marks.
    FrameTestKind* openWithMarks(const QString& marks)
    {
        // Skips navigation so that the request can carry recording marks, such as "12#40" in the
        // listen test. Mode 14 is the one the other tests open.
        ExerciseOpenRequest r;
        r.kind = 14;
        r.fileName = QStringLiteral("dial_01.xml");
        r.fullPath = appDir + QStringLiteral("/Dane/dial_01.xml");
        r.recordingMarks = marks;
        // qobject_cast yields null both when the opener returns null, as it does for an unreadable
        // file, and when the window is not a FrameTestKind.
        return qobject_cast<FrameTestKind*>(OpenerFor<FrameTestKind>(*services)(r));
    }

    static FrameTestKind* shownKind() { return shownWindow<FrameTestKind>(); }

    // Paints the exercise area now, as showing it would.
    static void paint(FrameTestKind* w) { w->Obszar->grab(); }

    // Presses and releases at the same point, so the widget sees a click without any movement.
    static void pressOn(QWidget* w, Qt::MouseButton button, QPoint at)
    {
        QTest::mousePress(w, button, {}, at);
        QTest::mouseRelease(w, button, {}, at);
    }

    // Owned by the fixture and released in TearDown, after the windows that use it have closed.
    std::unique_ptr<TfrmSlownik> dictionary;
};

} // namespace

TEST_F(ExerciseFrame, OpeningBuildsTheFrame)
{
    FrameTestKind* w = open(14);
    ASSERT_NE(w, nullptr);
    // Title, size and names come from the frame, not the kind. The object name and the role both
    // come from formName in options().
    EXPECT_EQ(w->windowTitle(), "Orvanta 6.0");
    EXPECT_EQ(w->size(), QSize(1024, 768));
    EXPECT_EQ(w->objectName(), "frmDialogi_Rozum");
    EXPECT_EQ(w->windowRole(), "frmDialogi_Rozum");
    EXPECT_EQ(w->Belka->Zalogowany(), "Ola");
    // The caption takes the id="1" instruction from Body and the hint takes the id="0" one.
    EXPECT_EQ(w->Polecenie->Caption(), "Read the words.");
    EXPECT_EQ(w->instructionHint(), "Przeczytaj słowa.");
    EXPECT_EQ(w->btnSpr->Caption(), "Sprawdź");
    // Tag 0 marks a run that has not been checked yet. A check sets it to 1, and try again sets it
    // back to 0.
    EXPECT_EQ(w->btnSpr->Tag(), 0);
    EXPECT_EQ(w->btnDrukuj->Caption(), "Drukuj");
    EXPECT_TRUE(w->btnPodrecznik->isVisible()); // the body names a handbook page
    EXPECT_FALSE(w->Panel_Wynik->isVisible());
    EXPECT_NE(w->findChild<TLumResButton*>("btn_nawigacja_wroc"), nullptr);
    EXPECT_EQ(FrameTestKind::loads, 1);
    EXPECT_EQ(FrameTestKind::runs, 1);

    // A background picked from the kind's folder, and the scroll bar's own
    // background cut out of it where the bar stands.
    EXPECT_TRUE(w->backgroundFile().endsWith(".bmp")) << w->backgroundFile().toStdString();
    EXPECT_FALSE(w->backgroundPicture().isNull());
    // The fixture pictures are solid fills, so pixel (5,5) of the bar's image matching background
    // pixel (0,0) shows that the bar's image came from the background, whatever area was cut.
    const QImage bkg = w->ScrollBar->pictures().IMG_BKG;
    ASSERT_FALSE(bkg.isNull());
    EXPECT_EQ(bkg.size(), w->ScrollBar->size());
    EXPECT_EQ(bkg.pixelColor(5, 5), w->backgroundPicture().pixelColor(0, 0));
}

TEST_F(ExerciseFrame, MissingOrEmptyBackgroundFolderKeepsThePlainBackground)
{
    // The folder for the default options is deleted, and a second folder is created empty. Both
    // cases must leave the background null, including after F4 asks for a new pick.
    QDir(appDir + "/Gfx/Background_cw").removeRecursively();
    QDir().mkpath(appDir + "/Gfx/Background_selko");
    for (const char* folder : {"\\Background_cw", "\\Background_selko"}) {
        SCOPED_TRACE(folder);
        FrameTestKind::nextOptions.backgroundFolder = QString::fromLatin1(folder);
        FrameTestKind* w = openWithMarks({});
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->backgroundPicture().isNull());
        QTest::keyClick(w, Qt::Key_F4);
        EXPECT_TRUE(w->backgroundPicture().isNull());
        EXPECT_TRUE(w->ScrollBar->pictures().IMG_BKG.isNull());
        // Each pass closes its window, so the next pass opens a fresh one with the other folder.
        w->close();
    }
}

TEST_F(ExerciseFrame, UnreadableFilesOpenNoWindow)
{
    // Three ways a file fails: a file that does not exist, XML that is cut off, and well-formed
    // XML whose body holds an element the loader rejects.
    testsupport::writeAll(appDir + "/Dane/broken.xml", "<cwiczenie><config>");
    testsupport::writeAll(appDir + "/Dane/bad_body.xml",
                          "<cwiczenie><config><typ_cw>11</typ_cw></config><body><zepsute/></body></cwiczenie>");
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"none.xml", "Brak pliku ćwiczenia!"},
        {"broken.xml", "Błąd podczas wczytywania pliku ćwiczenia! "},
        {"bad_body.xml", "Błąd podczas wczytywania pliku ćwiczenia! "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Cleared for each case, so the size check counts only this case's message.
        messages.shown.clear();
        ExerciseOpenRequest r;
        r.fullPath = appDir + "/Dane/" + c.file;
        EXPECT_EQ(OpenerFor<FrameTestKind>(*services)(r), nullptr);
        ASSERT_EQ(messages.shown.size(), 1);
        // The two load-error texts end in a space, and only the prefix is compared, so any detail
        // appended after it still passes.
        EXPECT_TRUE(messages.shown[0].text.startsWith(QString::fromUtf8(c.message))) << messages.shown[0].text.toStdString();
        // No window survives a failed open, not even one built and then dropped.
        EXPECT_EQ(FrameTestKind::alive, 0);
    }
}

TEST_F(ExerciseFrame, CheckRecordsTryAgainStartsAFreshRunThatLeavingDoesNotRecord)
{
    FrameTestKind* w = open(14);
    ASSERT_NE(w, nullptr);
    // The kind reports this score when check is pressed.
    w->score = 80;
    click(w, "btnSpr");
    EXPECT_TRUE(w->Panel_Wynik->isVisible());
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 80);
    EXPECT_EQ(w->resultPanelTag(), 1); // the shown result is stored
    EXPECT_EQ(sounds, QStringList{"WAV_WYNIK"});
    EXPECT_TRUE(nav->ResultPending());
    // The statistics now hold an entry for mode 14 with progress 80.
    EXPECT_TRUE(statText().contains("<dane id=\"14\"><data>10-03-2024</data><postep>80</postep>")) << statText().toStdString();
    EXPECT_EQ(w->btnSpr->Tag(), 1);
    EXPECT_EQ(w->btnSpr->Caption(), "Jeszcze raz");
    EXPECT_EQ(TfrmCwiczenie::MarkupHint(w->btnSpr), "Jeszcze raz");
    // An enter event with a position makes the hint window show the button's markup hint. The
    // leave event below must clear it again.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w->btnSpr->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w->btnSpr, &enter);
    EXPECT_EQ(HintText(), "Jeszcze raz"); // what the hint window shows over it
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w->btnSpr, &leave);
    EXPECT_TRUE(HintText().isEmpty());

    // Try again: the model is released and loaded again, a new run starts.
    click(w, "btnSpr");
    EXPECT_EQ(FrameTestKind::releases, 1);
    EXPECT_EQ(FrameTestKind::loads, 2);
    EXPECT_EQ(FrameTestKind::runs, 2);
    EXPECT_FALSE(w->Panel_Wynik->isVisible());
    EXPECT_EQ(w->resultPanelTag(), 0);
    EXPECT_FALSE(nav->ResultPending());
    EXPECT_EQ(w->btnSpr->Tag(), 0);
    EXPECT_EQ(w->btnSpr->Caption(), "Sprawdź");
    EXPECT_TRUE(TfrmCwiczenie::MarkupHint(w->btnSpr).isEmpty());

    // Leaving through a sibling without checking records nothing for this run.
    w->score = 10;
    click(w, "btn_nawigacja_3");
    settle();
    EXPECT_EQ(nodeOf(*nav, "dial_01.xml", 14)->Progress, 80);
    EXPECT_TRUE(statText().contains("<dane id=\"14\"><data>10-03-2024</data><postep>80</postep>"));
    EXPECT_EQ(FrameTestKind::releases, 2); // closing released the model
    EXPECT_EQ(FrameTestKind::alive, 1);    // the old window went, the sibling's came
    ASSERT_NE(shownKind(), nullptr);
    // The navigation button opened mode 26, a sibling in the same container.
    EXPECT_EQ(nav->NavState().currentNode(), nodeOf(*nav, "dial_01.xml", 26));
}

TEST_F(ExerciseFrame, CorrectionsAreOfferedBelowAHundredAndNeverLoseTheRecordedResult)
{
    // With corrections on, btnPopraw is shown only after a check scoring below 100.
    FrameTestKind::nextOptions.corrections = true;
    FrameTestKind* w = open(14);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->btnPopraw->isVisible());
    w->score = 60;
    click(w, "btnSpr");
    EXPECT_TRUE(w->btnPopraw->isVisible());
    EXPECT_EQ(w->btnPopraw->Caption(), "Popraw");
    click(w, "btnPopraw");
    EXPECT_EQ(FrameTestKind::corrections, 1);
    EXPECT_FALSE(w->btnPopraw->isVisible());
    EXPECT_EQ(w->checkFlow().state(), CheckFlow::State::Correcting);
    // A kind that hides the result for its corrections: a sibling switch
    // afterwards must not overwrite the recorded 60 with 0.
    w->Panel_Wynik->hide();
    click(w, "btn_nawigacja_3");
    settle();
    EXPECT_EQ(nodeOf(*nav, "dial_01.xml", 14)->Progress, 60);
    EXPECT_TRUE(statText().contains("<dane id=\"14\"><data>10-03-2024</data><postep>60</postep>"));

    // A full score offers nothing to correct.
    FrameTestKind* next = shownKind();
    ASSERT_NE(next, nullptr);
    // A score of 100 leaves btnPopraw hidden.
    next->score = 100;
    click(next, "btnSpr");
    EXPECT_FALSE(next->btnPopraw->isVisible());
}

TEST_F(ExerciseFrame, ItemByItemRecordsTheRunningOverallWhenTheLearnerLeaves)
{
    FrameTestKind::nextOptions.checkMode = CheckMode::ItemByItem;
    FrameTestKind* w = open(14);
    ASSERT_NE(w, nullptr);
    // Each click of btnSpr takes the next step. The first step leaves a running overall of 50. The
    // second step, with its last field false, has nothing to check and changes nothing. The third
    // step would finish the run with 67.
    w->itemSteps = {ItemCheck{false, 0, 50}, ItemCheck{false, 0, 0, false}, ItemCheck{true, 67, 67}};
    click(w, "btnSpr");
    EXPECT_FALSE(w->Panel_Wynik->isVisible());
    EXPECT_TRUE(nav->ResultPending());
    // The run is unfinished: no result panel, Tag stays 0, but a result is pending, so leaving
    // stores 50 rather than 0.
    EXPECT_EQ(w->btnSpr->Tag(), 0);
    EXPECT_EQ(w->checkFlow().runningOverall(), 50);
    click(w, "btnSpr"); // nothing to check: nothing changes
    EXPECT_EQ(w->checkFlow().runningOverall(), 50);
    EXPECT_FALSE(w->checkFlow().finished());

    // Leaving now stores the overall so far, not 0.
    click(w, "btn_nawigacja_3");
    settle();
    EXPECT_EQ(nodeOf(*nav, "dial_01.xml", 14)->Progress, 50);

    // A run taken to its end shows and records its result; without the
    // again button the button goes.
    FrameTestKind::nextOptions.againButton = false;
    // Closes the sibling window the navigation switch opened, so the next shown window is the
    // reopened mode 14.
    closeExerciseWindows(); // the sibling the switch opened
    nav->OpenNode(nodeOf(*nav, "dial_01.xml", 14));
    FrameTestKind* again = shownKind();
    ASSERT_NE(again, nullptr);
    // Two steps, where the second one ends the run with 67, which is shown and stored on the node.
    // Since againButton is false, btnSpr is hidden instead of turning into try again.
    again->itemSteps = {ItemCheck{false, 0, 100}, ItemCheck{true, 67, 67}};
    click(again, "btnSpr");
    click(again, "btnSpr");
    EXPECT_TRUE(again->Panel_Wynik->isVisible());
    EXPECT_EQ(again->Panel_Wynik->Wynik(), 67);
    EXPECT_FALSE(again->btnSpr->isVisible());
    EXPECT_EQ(nodeOf(*nav, "dial_01.xml", 14)->Progress, 67);
}

TEST_F(ExerciseFrame, ReusedWindowLoadsTheNextExerciseAndHidesOnClose)
{
    // The reused opener keeps a single window. Closing hides the window and releases the model,
    // and the next open loads into that same window.
    ExerciseOpener opener = ReusedOpenerFor<FrameTestKind>(*services);
    ExerciseOpenRequest r;
    r.kind = 14;
    r.fileName = QStringLiteral("dial_01.xml");
    r.fullPath = appDir + QStringLiteral("/Dane/dial_01.xml");
    auto* first = qobject_cast<FrameTestKind*>(opener(r));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    first->close();
    settle();
    EXPECT_EQ(FrameTestKind::alive, 1); // hidden, not freed
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(FrameTestKind::releases, 1);

    auto* second = qobject_cast<FrameTestKind*>(opener(r));
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(FrameTestKind::loads, 2);
    // Loading again also hides the result panel of the previous run.
    EXPECT_FALSE(second->Panel_Wynik->isVisible());

    // A file that cannot be read: the message, and the window stays hidden.
    testsupport::writeAll(appDir + "/Dane/broken.xml", "<cwiczenie><config>");
    r.fullPath = appDir + QStringLiteral("/Dane/broken.xml");
    // A failed load returns null and leaves the hidden window hidden and alive.
    EXPECT_EQ(opener(r), nullptr);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(FrameTestKind::alive, 1);
    // Closing only hides a reused window, so the test frees it itself.
    delete first;
}

TEST_F(ExerciseFrame, MorePaintAreasAndAnOverlayPicture)
{
    FrameTestKind* w = open(14);
    ASSERT_NE(w, nullptr);
    // An extra paint area at its own position, with its own right-click behaviour.
    ExercisePaintBox* words = w->AddPaintArea(QStringLiteral("ObszarPomocnicze"), QRect(100, 600, 300, 40),
                                              ExerciseFrameOptions::RightClick::DictionaryLookup);
    int painted = 0;
    // Clearing the words before adding them keeps repeated paints from listing "dogs" twice. The
    // word's rectangle, 80 by 30 from the area's corner, contains the press point (10,10).
    words->onPaint = [&](QPainter&) {
        ++painted;
        words->words().Clear();
        words->words().Add(QStringLiteral("dogs"), QRect(0, 0, 80, 30));
    };
    int presses = 0;
    words->onMousePress = [&](QMouseEvent*) { ++presses; };
    words->grab();
    EXPECT_EQ(painted, 1);
    // A right press on the word opens the dictionary, with the search box showing "dog" for
    // "dogs", and the area's own press handler never runs.
    pressOn(words, Qt::RightButton, QPoint(10, 10));
    EXPECT_TRUE(dictionary->isVisible());
    EXPECT_EQ(dictionary->edtSzukaj->text(), "dog");
    EXPECT_EQ(presses, 0);
    pressOn(words, Qt::LeftButton, QPoint(10, 10));
    EXPECT_EQ(presses, 1);

    // The notebook picture over the folder background, part of what lies
    // behind a control placed on it.
    savePicture("Gfx/bg_zeszyt.png", {100, 80}, Qt::green);
    // The overlay is placed at (10,103) and takes its size, 100 by 80, from the picture.
    // BackgroundPart then includes it: (20,110) lies inside x 10–110 and y 103–183, so it reads
    // green, while (300,400) lies outside.
    PictureBox* page = w->SetOverlayPicture(QStringLiteral("IMG_Zeszyt"), QStringLiteral("\\Gfx\\bg_zeszyt.png"),
                                            QPoint(10, 103));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->geometry(), QRect(10, 103, 100, 80));
    EXPECT_EQ(w->BackgroundPart(QRect(20, 110, 4, 4)).pixelColor(1, 1), QColor(Qt::green));
    EXPECT_NE(w->BackgroundPart(QRect(300, 400, 4, 4)).pixelColor(1, 1), QColor(Qt::green));
    // A picture that does not exist still yields a box, but the box is left hidden.
    PictureBox* missing = w->SetOverlayPicture(QStringLiteral("IMG_Brak"), QStringLiteral("\\Gfx\\brak.png"), {});
    EXPECT_FALSE(missing->isVisible());
}

TEST_F(ExerciseFrame, RecordButtonRecordsWhileHeldPastTheArmingAndKeepsTheRecordingOnAShortPress)
{
    FrameTestKind* w = open(14);
    ASSERT_NE(w, nullptr);
    // The recording is saved into this folder, as the path check below expects.
    QDir().mkpath(appDir + "/Users/1_Media_temp");
    auto* pair = new RecordPlayButtons(w, ctx, player, *nav, QStringLiteral("slowkaRec.wav"));
    pair->setGeometry(QRect(808, 272, 200, 50), QRect(808, 330, 200, 50));
    pair->btnRec->show();
    EXPECT_FALSE(pair->btnPlayRecorded->isVisible());
    EXPECT_EQ(pair->btnRec->Caption(), ctx.UiText(101));

    // Held past 750 ms: recorded while held, then playable.
    QTest::mousePress(pair->btnRec, Qt::LeftButton, {}, QPoint(10, 10));
    // 700 ms is still before arming. The next 100 ms takes the press to 800 ms, past the 750 ms
    // arming point, so recording starts and the caption changes.
    clock.advance(700);
    EXPECT_FALSE(pair->recording());
    clock.advance(100);
    EXPECT_TRUE(pair->recording());
    EXPECT_EQ(pair->btnRec->Caption(), ctx.UiText(102));
    clock.advance(1000);
    QTest::mouseRelease(pair->btnRec, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(pair->recording());
    EXPECT_TRUE(pair->hasRecording()) << pair->path().toStdString();
    EXPECT_TRUE(pair->path().endsWith("/Users/1_Media_temp/usr_slowkaRec.wav")) << pair->path().toStdString();
    EXPECT_TRUE(pair->btnPlayRecorded->isVisible());
    EXPECT_EQ(pair->btnRec->Caption(), ctx.UiText(101));
    // The file size is kept so the short press below can be shown to leave the file untouched.
    const qint64 size = QFileInfo(pair->path()).size();

    // A short press: the notice, and the recording stays.
    messages.shown.clear();
    QTest::mousePress(pair->btnRec, Qt::LeftButton, {}, QPoint(10, 10));
    // A press released after 300 ms, short of the 750 ms arming point, shows notice 130 and keeps
    // the earlier recording.
    clock.advance(300);
    QTest::mouseRelease(pair->btnRec, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, ctx.UiText(130));
    EXPECT_EQ(QFileInfo(pair->path()).size(), size);

    // Closing under the learner's finger: stopped and saved, no notice.
    messages.shown.clear();
    QTest::mousePress(pair->btnRec, Qt::LeftButton, {}, QPoint(10, 10));
    clock.advance(800);
    ASSERT_TRUE(pair->recording());
    // stop() while the button is still held stops and saves the recording without any notice,
    // which is what the frame needs when it closes during a press.
    pair->stop();
    EXPECT_FALSE(pair->recording());
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(pair->hasRecording());
}

TEST_F(ExerciseFrame, AnExerciseWithoutAScoreShowsItsNoticeAndRecordsNothing)
{
    FrameTestKind* w = open(14);
    ASSERT_NE(w, nullptr);
    // A non-empty noScore makes check show this text as an information message instead of scoring
    // the run.
    w->noScore = QStringLiteral("Nie ma czego sprawdzić.");
    const QString stat = statText();
    click(w, "btnSpr");
    // The kind's check hook runs even when there is nothing to score.
    EXPECT_EQ(FrameTestKind::checkPresses, 1); // the kind's hook ran first
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Nie ma czego sprawdzić.");
    EXPECT_EQ(messages.shown[0].caption, "Informacja");
    EXPECT_FALSE(w->Panel_Wynik->isVisible());
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_FALSE(nav->ResultPending());
    EXPECT_EQ(w->btnSpr->Tag(), 0);
    // The statistics text is unchanged, no result is pending and no new run started.
    EXPECT_EQ(statText(), stat);
    EXPECT_EQ(FrameTestKind::runs, 1);

    // Once it can be scored, the same button checks.
    w->noScore.clear();
    click(w, "btnSpr");
    EXPECT_EQ(FrameTestKind::checkPresses, 2);
    EXPECT_TRUE(w->Panel_Wynik->isVisible());
    EXPECT_EQ(w->btnSpr->Tag(), 1);
}

TEST_F(ExerciseFrame, RightClickOnAWordLooksItUpAndBlankDoesNothing)
{
    FrameTestKind* w = open(14);
    ASSERT_NE(w, nullptr);
    // Painting first lays out the word rectangles that wordRect and the hit test rely on.
    paint(w);
    // The bottom-right corner holds no word, so a right press there opens nothing.
    pressOn(w->Obszar, Qt::RightButton, QPoint(w->Obszar->width() - 5, w->Obszar->height() - 5));
    EXPECT_FALSE(dictionary->isVisible());

    pressOn(w->Obszar, Qt::RightButton, w->wordRect(0).center()); // "(Walked)!"
    EXPECT_TRUE(dictionary->isVisible());
    // For the word "(Walked)!", the search box shows "Walk".
    EXPECT_EQ(dictionary->edtSzukaj->text(), "Walk");
    EXPECT_EQ(FrameTestKind::areaPresses, 0); // the exercise never sees the right click
    EXPECT_TRUE(messages.shown.isEmpty());

    // A left press reaches the kind.
    pressOn(w->Obszar, Qt::LeftButton, w->wordRect(1).center());
    EXPECT_EQ(FrameTestKind::areaPresses, 1);
}

TEST_F(ExerciseFrame, GrammarWindowsAnswerARightClickWithTheNotice)
{
    FrameTestKind::nextOptions.rightClick = ExerciseFrameOptions::RightClick::GrammarNotice;
    FrameTestKind* w = open(14);
    ASSERT_NE(w, nullptr);
    paint(w);
    // In grammar mode, a right press on a word and one on blank space both give the same notice,
    // and neither reaches the dictionary or the kind.
    for (QPoint at : {w->wordRect(0).center(), QPoint(w->Obszar->width() - 5, w->Obszar->height() - 5)}) {
        messages.shown.clear();
        pressOn(w->Obszar, Qt::RightButton, at);
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].text, ctx.UiText(125));
        EXPECT_EQ(messages.shown[0].caption, ctx.UiText(59));
    }
    EXPECT_FALSE(dictionary->isVisible());
    EXPECT_EQ(FrameTestKind::areaPresses, 0);
}

TEST_F(ExerciseFrame, TranslationBubbleOnTheInstruction)
{
    FrameTestKind* w = open(14);
    ASSERT_NE(w, nullptr);
    pressOn(w->Polecenie, Qt::RightButton, QPoint(20, 10));
    EXPECT_TRUE(w->IMG_Dymek->isVisible());
    EXPECT_EQ(w->IMG_Dymek->Tekst(), "Przeczytaj słowa.");
    // A left press on the instruction hides the bubble again.
    pressOn(w->Polecenie, Qt::LeftButton, QPoint(20, 10));
    EXPECT_FALSE(w->IMG_Dymek->isVisible());
    w->close();

    // No translations: the right button on the instruction shows nothing.
    settings.TranslationLanguage = 255;
    w = open(14);
    ASSERT_NE(w, nullptr);
    pressOn(w->Polecenie, Qt::RightButton, QPoint(20, 10));
    EXPECT_FALSE(w->IMG_Dymek->isVisible());
}

TEST_F(ExerciseFrame, KeysEscapeF1F4AndScrolling)
{
    FrameTestKind* w = open(14);
    ASSERT_NE(w, nullptr);

    // F4 picks again from the folder, with repetition: both pictures turn up.
    QSet<QString> seen;
    // The pick is random, but the randomness is seeded, so twelve presses show both pictures
    // reliably. The text file is never chosen.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(w, Qt::Key_F4);
        seen.insert(QFileInfo(w->backgroundFile()).fileName());
    }
    EXPECT_EQ(seen, (QSet<QString>{"czerwone.bmp", "niebieskie.bmp"}));

    // Scrolling: a tall area shows the bar; the wheel and PageDown move it one step.
    w->lineHeight = 400;
    paint(w);
    EXPECT_FALSE(w->ScrollBar->isHidden());
    EXPECT_EQ(w->ScrollBar->Max(), (1600 - w->Obszar->height() + 9) / 10);
    QWheelEvent wheel(QPointF(10, 10), w->Obszar->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->Obszar, &wheel);
    // One wheel notch (−120) scrolls one step down, and PageDown scrolls one more.
    EXPECT_EQ(w->scrollOffset(), 10);
    QTest::keyClick(w, Qt::Key_PageDown);
    EXPECT_EQ(w->scrollOffset(), 20);

    // F1: the kind's help page, even with a text box of the kind focused.
    auto* edit = new QLineEdit(w);
    edit->show();
    edit->setFocus();
    // F1 is sent to the focused line edit, but it still opens the kind's help page from options().
    QTest::keyClick(edit, Qt::Key_F1);
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_EQ(helpWindow()->navigator().history().value(0), appDir + "\\Pomoc - Selko\\h_foto.html");
    // Closing the help leaves the exercise window shown, so it can be found again for the Escape
    // check.
    closeOpenWindows();
    w = shownKind();
    ASSERT_NE(w, nullptr);

    // Escape is the back button: the window closes, the player is closed.
    device.clearLog();
    // Escape acts like the back button: the window is freed and its model released.
    QTest::keyClick(w, Qt::Key_Escape);
    settle();
    EXPECT_EQ(FrameTestKind::alive, 0);
    EXPECT_EQ(FrameTestKind::releases, 1);
}

TEST_F(ExerciseFrame, HandbookButtonOpensTheExercisePage)
{
    FrameTestKind* w = open(14);
    ASSERT_NE(w, nullptr);
    click(w, "btnPodrecznik");
    ASSERT_NE(helpWindow(), nullptr);
    // The page named in the body's <html> element opens from the handbook folder.
    EXPECT_EQ(helpWindow()->navigator().history().value(0), appDir + "\\Podrecznik\\g01.html");
}

TEST_F(ExerciseFrame, OneTimeMessageShowsOnceAndIsSaved)
{
    settings.Option9 = true;
    FrameTestKind* w = open(14);
    ASSERT_NE(w, nullptr);
    // The message appears after a delay, hence the wait. It shows text 92, added to the
    // definitions by FrameTexts.
    QTest::qWait(900);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, ctx.UiText(92));
    EXPECT_EQ(messages.shown[0].caption, ctx.UiText(59));
    EXPECT_FALSE(settings.Option9);
    TUstawienia stored;
    stored.User = settings.User;
    // Reading the stored user config back, with no notice, shows that the cleared flag was saved
    // and not only changed in memory.
    ASSERT_FALSE(ReadUserConfig(inst, stored).notice.has_value());
    EXPECT_FALSE(stored.Option9);

    // The next window does not show it again; the other flags are left alone.
    w->close();
    // The unrelated flag set before the second window must stay set, and no second message may
    // appear.
    settings.Option7 = true;
    ASSERT_NE(open(14), nullptr);
    QTest::qWait(900);
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(settings.Option7);
}

TEST_F(ExerciseFrame, ListenButtonHandsTheMarksToThePlayer)
{
    // The marks travel from the open request through the window to the player when PlayMedia runs.
    FrameTestKind* w = openWithMarks("12#40");
    ASSERT_NE(w, nullptr);
    w->PlayMedia("\\Teksty", "t01.mp3", false);
    EXPECT_EQ(player.player().marks(), ParseRecordingMarks("12#40"));
    EXPECT_TRUE(device.log().contains("open t01.mp3")) << device.log().join(", ").toStdString();
    EXPECT_TRUE(device.log().contains("play"));
    EXPECT_TRUE(messages.shown.isEmpty());

    // Closing the window closes the player.
    w->close();
    EXPECT_TRUE(device.log().contains("close"));
    // Closing the window closes the device and leaves the player with no marks.
    EXPECT_EQ(player.player().marks().count(), 0);
}

TEST_F(ExerciseFrame, AnalyzerButtonOpensTheAnalyzerOnTheModel)
{
    FrameTestKind* w = openWithMarks({});
    ASSERT_NE(w, nullptr);
    // The analyzer records the learner into this user's media folder, so the folder must exist
    // first.
    QDir().mkpath(QStringLiteral("%1/Users/%2_Media_temp").arg(appDir).arg(settings.User.Id));
    WavPcm pcm;
    pcm.sampleRate = 8000;
    pcm.channels = 1;
    // A mono model file at 8000 Hz, filled with one constant byte.
    pcm.samples = QByteArray(16000, '\x10');
    const QString model = appDir + "/cd/Media/Teksty/model.wav";
    testsupport::writeAll(model, pcm.toWav());

    int opened = 0;
    // The service is replaced so the dialog runs inside the callback. The model loads after 300
    // ms, two record clicks one second apart produce the learner's graph, and Escape closes the
    // dialog.
    services->showAnalyzer = [&](const QString& path) {
        ShowAnalyzer(ctx, player, path, w, [&](QDialog& d) {
            ++opened;
            auto& a = static_cast<TfrmAnalizator&>(d);
            a.show();
            EXPECT_EQ(a.modelPath(), model);
            clock.advance(300);
            EXPECT_TRUE(a.Analizator1->loaded());
            QTest::mouseClick(a.btnRecord, Qt::LeftButton);
            clock.advance(1000);
            QTest::mouseClick(a.btnRecord, Qt::LeftButton);
            EXPECT_TRUE(a.Analizator2->loaded());
            QTest::keyClick(&a, Qt::Key_Escape);
        });
    };
    // The button stays hidden until a model is set, and an empty path hides it again.
    EXPECT_TRUE(w->btnAnalizator->isHidden()); // no model yet
    w->SetAnalyzerModel(model);
    EXPECT_FALSE(w->btnAnalizator->isHidden());
    EXPECT_FALSE(w->btnAnalizator->Glyph().isNull());
    QTest::mouseClick(w->btnAnalizator, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    w->SetAnalyzerModel({});
    EXPECT_TRUE(w->btnAnalizator->isHidden());
}

TEST_F(ExerciseFrame, PrintSendsTheTemplatedPageToThePrinter)
{
    FrameTestKind* w = open(14);
    ASSERT_NE(w, nullptr);
    click(w, "btnDrukuj");
    ASSERT_EQ(printer.pages().size(), 1);
    // The frame asks the printer to stop at page 40.
    EXPECT_EQ(printer.lastPages(), QList<int>{40});
    const QString page = printer.pages()[0];
    EXPECT_TRUE(page.startsWith("<HTML><head><meta http-equiv=\"Content-Type\""));
    EXPECT_TRUE(page.contains("<H2>" + ToHtmlText("Zakupy w sklepie z żółwiami") + "</h2><hr />")) << page.toStdString();
    // In the title, ż and ł appear as numeric character references while ó is written as is.
    EXPECT_TRUE(page.contains("&#380;ó&#322;wiami")); // ż ł as references, ó kept
    EXPECT_TRUE(page.contains("<P>(Walked)! dogs house tree</P>"));
    EXPECT_TRUE(page.endsWith("</HTML>"));
    const QByteArray pdf = testsupport::readAll(printer.pdfPath());
    EXPECT_TRUE(pdf.startsWith("%PDF")) << pdf.size();
}

TEST(PrintService, PrintsNoMoreThanTheLastPageAsked)
{
    QTemporaryDir dir;
    QString html = QStringLiteral("<HTML><body>");
    // About 70 pages of text, more than either page limit, so the limit decides the count.
    for (int i = 0; i < 5000; ++i) // some 70 pages
        html += QStringLiteral("<p>Line %1</p>").arg(i);
    html += QStringLiteral("</body></HTML>");
    const struct {
        int lastPage;
        int pages;
    } cases[] = {{40, 40}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastPage);
        PdfPrintService printer(dir.filePath(QStringLiteral("long%1.pdf").arg(c.lastPage)));
        ASSERT_TRUE(printer.PrintHtml(html, c.lastPage, nullptr));
        const QString pdf = QString::fromLatin1(testsupport::readAll(printer.pdfPath()));
        // The pattern counts each page object but not the "/Type /Pages" tree node, which is
        // excluded by the character after "Page".
        EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type /Page[^s]"))), c.pages);
    }
    // A short page prints what it has.
    PdfPrintService printer(dir.filePath(QStringLiteral("short.pdf")));
    // The page limit is a ceiling, not a target: one short line prints a single page.
    ASSERT_TRUE(printer.PrintHtml(QStringLiteral("<p>One line</p>"), 40, nullptr));
    EXPECT_EQ(QString::fromLatin1(testsupport::readAll(printer.pdfPath()))
                  .count(QRegularExpression(QStringLiteral("/Type /Page[^s]"))),
              1);
}
