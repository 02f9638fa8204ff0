// The lesson list and the lesson window driven as a learner would: with the
// scripted recognizer and the fake audio output, and once with the real
// recognizer hearing a synthesized utterance as its microphone.
#include "AnsiText.h"
#include "AudioInputPcm.h"
#include "FileAudioInput.h"
#include "LessonGrid.h"
#include "PocketSphinxRecognizer.h"
#include "ScriptedRecognizer.h"
#include "TALScrollBar.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TestShellContext.h"
#include "TestSupport.h"
#include "TfrmLekcja.h"
#include "TfrmWyborLekcji.h"
#include "TrainerStatistics.h"
#include "WavPcm.h"
#include "WidgetTestApp.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The tone has ms × 16 samples at 16 kHz: a 330 Hz sine with amplitude 6000. For example, 1500 ms
// gives 24000 samples.
QByteArray toneWave(int ms)
{
    std::vector<int16_t> s(size_t(ms) * 16);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = int16_t(6000 * std::sin(2.0 * std::numbers::pi * 330.0 * double(i) / 16000.0));
    return encodePcmWave(16000, s);
}

// An installation with the trainer's files: lessons 1 (three phrases) and 2
// (one phrase), the course's pronunciation files of the recognition fixture.
class TrainerWindows : public testing::Test, protected TestShellContext {
protected:
    // The third phrase of lesson 1 names brak.wav, which is never written, so that phrase has no
    // model recording.
    void SetUp() override
    {
        app = tmp.path();
        inst.appDir = app;
        settings.User.Id = 1;
        settings.User.Login = QStringLiteral("Ala");
        QDir(app).mkpath("Lekcje/Wav");
        QDir(app).mkpath("Users");
        for (const char* f : {"slownik.dct", "tmp0.dct"})
            QFile::copy(QStringLiteral(FIXTURES_DIR "/sphinx/") + f, QDir(app).filePath(f));
        write("Lekcje/Lekcje.txt", "Powitania=l1.txt\r\nPodróże=l2.txt\r\n");
        write("Lekcje/l1.txt", "Good morning, everybody.=Dzień dobry wszystkim.=GOOD/MORNING/EVERYBODY=gm.wav\r\n"
                               "Where is the station?=Gdzie jest dworzec?=WHERE/IS/THE/STATION=st.wav\r\n"
                               "Thank you.=Dziękuję.=THANK/YOU=brak.wav\r\n");
        write("Lekcje/l2.txt", "Where is the station?=Gdzie jest dworzec?=WHERE/IS/THE/STATION=st.wav\r\n");
        testsupport::writeAll(QDir(app).filePath("Lekcje/Statystyka.xml_"), "<?xml version=\"1.0\"?><statystyka/>");
        testsupport::writeAll(QDir(app).filePath("Lekcje/Wav/gm.wav"), toneWave(1500));
        testsupport::writeAll(QDir(app).filePath("Lekcje/Wav/st.wav"), toneWave(1200));
    }
    void write(const QString& rel, const char* text)
    {
        // The lesson files hold the bytes from encodeAnsiLossy rather than UTF-8.
        testsupport::writeAll(QDir(app).filePath(rel), encodeAnsiLossy(QString::fromUtf8(text)));
    }
    // Starts an attempt and waits until it is shown.
    static void attempt(TfrmLekcja& w)
    {
        // The spy exists before the click, so the count check catches an attempt that finishes
        // before wait would start.
        QSignalSpy done(&w, &TfrmLekcja::attemptFinished);
        QTest::mouseClick(w.btnRozpoznaj, Qt::LeftButton);
        ASSERT_TRUE(done.count() > 0 || done.wait(20000));
        EXPECT_FALSE(w.busy());
    }
    // Reads the stats file of the given user from the test installation.
    QString statText(int user) const { return QString::fromUtf8(testsupport::readAll(TrainerStatsPath(app, user))); }

    QTemporaryDir tmp;
    QString app;
};

} // namespace


TEST_F(TrainerWindows, AWholeLessonIsScoredRecordedAndKeptOverLogins)
{
    ScriptedRecognizer recognizer;
    // Empty hooks make help, exit and minimise do nothing.
    TfrmWyborLekcji list(ctx, {});
    TfrmLekcja lesson(ctx, recognizer, {});
    list.setLessonWindow(&lesson);
    EXPECT_FALSE(list.LoadLessons().has_value());
    EXPECT_FALSE(list.LoadStatistics(1).has_value());
    // There is one lekcja element for each of the two lessons in Lekcje.txt.
    EXPECT_EQ(statText(1).count("<lekcja"), 2); // the first login creates the file
    // A fixed clock makes the date in the grid and in the file exactly predictable.
    list.now = [] { return QDateTime(QDate(2024, 3, 10), QTime(9, 30, 5)); };
    list.show();
    EXPECT_EQ(list.cellText(0, 2), "-");

    // A click on the first lesson row opens the lesson at its first phrase.
    QTest::mouseClick(list.Menu, Qt::LeftButton, {}, QPoint(100, LessonGrid::RowHeight + 5));
    ASSERT_TRUE(lesson.isVisible());
    EXPECT_EQ(lesson.lessonNumber(), 1);
    EXPECT_EQ(lesson.phraseIndex(), 0);
    EXPECT_TRUE(lesson.modelPresent());
    EXPECT_FALSE(lesson.attemptPresent());
    EXPECT_EQ(recognizer.calls(), QStringList({"LK_I4_NewResource(" + QDir(app).filePath("tmp.lat") + "," +
                                             QDir(app).filePath("tmp.dct") + ")"}));
    EXPECT_TRUE(QFile::exists(QDir(app).filePath("tmp.lat")));

    // Accepted: 90 for 300 ms and 60 for 300 ms and 30 for 300 ms.
    recognizer.clearCalls();
    // The phrase score is the mean (90 + 60 + 30.4) ÷ 3 = 60.13, which is shown as 60. The third
    // band's 30.4 is shown as 30.
    recognizer.queue(ScriptedRecognizer::accepted({"GOOD", "MORNING", "EVERYBODY"}, {90.0, 60.0, 30.4}));
    attempt(lesson);
    EXPECT_TRUE(lesson.attemptPresent());
    EXPECT_TRUE(lesson.Panel_Wynik->isVisible());
    EXPECT_EQ(lesson.Panel_Wynik->Wynik(), 60);
    EXPECT_EQ(lesson.phrases()[0].score, 60);
    EXPECT_TRUE(lesson.btnNagranieUzytkownika->isVisible());
    // Only the first eight recognizer calls are checked, and they are checked in order.
    EXPECT_EQ(recognizer.calls().mid(0, 8),
              QStringList({"LK_I4_NewSoundFile(" + lesson.attemptPath() + ")", "LK_V_SetWave(" + lesson.attemptPath() + ")",
                           "LK_STRING_Recognize", "LK_STRING_Phones", "LK_STRING_Words", "LK_N4_Samples",
                           "LK_V_InitDsp(" + lesson.attemptPath() + "," + QString::fromLatin1(LkDspConfig) + ")",
                           "LK_STRING_Word(2)"}));
    EXPECT_FALSE(lesson.row(1).empty());
    ASSERT_EQ(lesson.bands(1).size(), 3u);
    EXPECT_EQ(lesson.bands(1)[2].word, "EVERYBODY");
    EXPECT_EQ(lesson.bands(1)[2].score, 30);

    // A rejected attempt after it: the message, score 0, the old bar hidden.
    recognizer.queue(ScriptedRecognizer::rejected());
    attempt(lesson);
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown.last().text, "Nie rozpoznano wypowiedzi.");
    EXPECT_FALSE(lesson.attemptPresent());
    EXPECT_FALSE(lesson.Panel_Wynik->isVisible());
    EXPECT_FALSE(lesson.btnNagranieUzytkownika->isVisible());
    // The 0 from a rejection replaces the earlier 60 and would count in the lesson's average.
    EXPECT_EQ(lesson.phrases()[0].score, 0);

    recognizer.queue(ScriptedRecognizer::accepted({"GOOD", "MORNING", "EVERYBODY"}, {80.0, 80.0, 80.0}));
    attempt(lesson);
    EXPECT_EQ(lesson.phrases()[0].score, 80);

    // Phrase 2 is skipped; phrase 3 has no model recording.
    QTest::mouseClick(lesson.btnNext, Qt::LeftButton);
    QTest::mouseClick(lesson.btnNext, Qt::LeftButton);
    EXPECT_EQ(lesson.phraseIndex(), 2);
    EXPECT_FALSE(lesson.modelPresent());
    EXPECT_TRUE(lesson.row(2).empty()) << "no model row left over from the phrase before";
    recognizer.queue(ScriptedRecognizer::accepted({"THANK", "YOU"}, {70.0, 71.0}));
    attempt(lesson);
    EXPECT_EQ(lesson.phrases()[2].score, 70);

    // btnNext on the last phrase finishes the lesson: (80 + 0 + 70) ÷ 3 = 50.
    QTest::mouseClick(lesson.btnNext, Qt::LeftButton);
    EXPECT_FALSE(lesson.isVisible());
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.rows()[0].score, 50);
    EXPECT_EQ(list.cellText(0, 2), "10.03.2024");
    EXPECT_EQ(list.cellText(0, 3), "  50 %");
    EXPECT_EQ(list.lessons()[0].phrases[2].score, 70);
    // Phrase ids in the file are 1-based, while the phrases vector is 0-based.
    EXPECT_TRUE(statText(1).contains("<lekcja id=\"1\" wynik=\"50\" data=\"10.03.2024 09:30:05\">"
                                     "<fraza id=\"1\">80</fraza><fraza id=\"2\">0</fraza><fraza id=\"3\">70</fraza>"));

    // Another learner logs in: nothing of learner 1 shows; then learner 1 again.
    EXPECT_FALSE(list.LoadStatistics(2).has_value());
    EXPECT_EQ(list.rows()[0].score, 0);
    EXPECT_EQ(list.cellText(0, 2), "-");
    EXPECT_FALSE(list.LoadStatistics(1).has_value());
    EXPECT_EQ(list.rows()[0].score, 50);
    EXPECT_EQ(list.cellText(0, 2), "10.03.2024");
    EXPECT_EQ(list.lessons()[0].phrases[0].score, 80);

    // The popup of the lesson under the pointer.
    QTest::mouseMove(list.Menu, QPoint(100, LessonGrid::RowHeight + 5));
    EXPECT_EQ(list.popupLesson(), 1);
    EXPECT_EQ(list.pbStatystyka->height(), 134); // 3 phrases: 18 × 2 + 98
    // y = 5 falls in the header row, so hoverRow hides the popup.
    QTest::mouseMove(list.Menu, QPoint(100, 5));
    EXPECT_EQ(list.popupLesson(), 0);
}

TEST_F(TrainerWindows, WordBandsOfBothRecordingsPlayTheirStretch)
{
    ScriptedRecognizer recognizer;
    TfrmWyborLekcji list(ctx, {});
    TfrmLekcja lesson(ctx, recognizer, {});
    list.setLessonWindow(&lesson);
    (void)list.LoadLessons();
    (void)list.LoadStatistics(1);
    // Lesson 2 is opened directly, as a row click would open it.
    list.OpenLesson(2);
    recognizer.queue(ScriptedRecognizer::accepted({"WHERE", "IS", "THE", "STATION"}, {95, 90, 20, 85}, 250));
    ScriptedRecognizer::Attempt model = ScriptedRecognizer::accepted({"WHERE", "IS", "THE", "STATION"}, {99, 99, 99, 99}, 200);
    recognizer.queueRecording(model);
    // The spy is created before the attempt, and the wait allows the model bands to arrive after
    // the attempt finishes.
    QSignalSpy modelReady(&lesson, &TfrmLekcja::modelBandsReady);
    attempt(lesson);
    ASSERT_TRUE(modelReady.count() > 0 || modelReady.wait(5000));
    EXPECT_TRUE(recognizer.calls().contains("RecognizeRecording(" + lesson.modelPath() + ")"));
    const auto attemptBands = lesson.bands(1);
    const auto modelBands = lesson.bands(2);
    ASSERT_EQ(attemptBands.size(), 4u);
    ASSERT_EQ(modelBands.size(), 4u);
    EXPECT_EQ(attemptBands[2].score, 20);
    EXPECT_EQ(modelBands[3].word, "STATION");
    // The model row is 1.2 s long: STATION (800 … 1000 ms) lies in its last sixth.
    EXPECT_GT(modelBands[3].x0, 500);

    // The band is drawn in its score's colour under the attempt.
    const QRect r1 = TfrmLekcja::rowRect(1);
    // x is the middle of the band for THE, the word scored 20, moved into the picture's
    // coordinates by the row's left edge.
    const int x = r1.left() + (attemptBands[2].x0 + attemptBands[2].x1) / 2;
    const QColor strip = lesson.picture().pixelColor(x, r1.bottom() - 2);
    EXPECT_GT(strip.red(), strip.green()) << "a score of 20 is drawn reddish";

    // Clicking it plays that stretch of the attempt: 250 ms at 16 kHz.
    const int before = int(audio.played().size());
    QTest::mouseClick(lesson.pbMain, Qt::LeftButton, {}, QPoint(x, r1.top() + 40));
    ASSERT_EQ(int(audio.played().size()), before + 1);
    const auto clip = WavPcm::parse(audio.played().last().wav);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->frameCount(), 4000);

    // The spectrogram view keeps the bands where the recording's columns are
    // stretched to; the model row can be hidden.
    lesson.SetSpectrogramView(true);
    EXPECT_TRUE(lesson.spectrogramView());
    EXPECT_GT(lesson.bands(1)[3].x1, 600);
    lesson.SetShowModel(false);
    // With the model hidden, the drawing area is 307 pixels high, the same height as
    // imgBackgroundSmall.
    EXPECT_EQ(lesson.pbMain->height(), 307);
    EXPECT_TRUE(lesson.bands(2).empty());
    // FinishLesson reaches the list through the lessonFinished connection, just as btnNext on the
    // last phrase does.
    lesson.FinishLesson();
    EXPECT_EQ(list.rows()[1].score, 72); // (95 + 90 + 20 + 85) ÷ 4 = 72
}

TEST_F(TrainerWindows, TheGridScrollsToTheLastLessonAndRefusesWhatCannotOpen)
{
    // Lessons 1 to 18 reuse l2.txt, lesson 19 names a missing file and lesson 20 a file holding
    // only an empty line.
    QByteArray lessons;
    for (int i = 1; i <= 20; ++i)
        lessons += "Lekcja " + QByteArray::number(i) + "=" + (i == 19 ? "brak.txt" : i == 20 ? "pusta.txt" : "l2.txt") + "\r\n";
    testsupport::writeAll(QDir(app).filePath("Lekcje/Lekcje.txt"), lessons);
    testsupport::writeAll(QDir(app).filePath("Lekcje/pusta.txt"), "\r\n");
    ScriptedRecognizer recognizer;
    TfrmWyborLekcji list(ctx, {});
    TfrmLekcja lesson(ctx, recognizer, {});
    list.setLessonWindow(&lesson);
    // The missing file is reported, but all 20 entries stay in the list.
    const auto problem = list.LoadLessons();
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->text, "Brak pliku lekcji: brak.txt.");
    (void)list.LoadStatistics(1);
    list.show();
    EXPECT_TRUE(list.SB->isVisible());
    // The maximum is 20 lessons − 15 visible = 5.
    EXPECT_EQ(list.SB->Max(), 5);
    list.SB->setPosition(5);
    EXPECT_EQ(list.firstShown(), 5);
    // The last row shown is lesson 20.
    QTest::mouseClick(list.Menu, Qt::LeftButton, {}, QPoint(100, LessonGrid::RowHeight * 15 + 5));
    EXPECT_FALSE(lesson.isVisible());
    EXPECT_EQ(messages.shown.last().text, "Lekcja pusta.txt nie zawiera żadnej frazy.");
    // Grid row 14 gives lesson 19, which is refused because its file is missing.
    QTest::mouseClick(list.Menu, Qt::LeftButton, {}, QPoint(100, LessonGrid::RowHeight * 14 + 5));
    EXPECT_EQ(messages.shown.last().text, "Brak pliku lekcji: brak.txt.");
    EXPECT_FALSE(lesson.isVisible());
}

TEST_F(TrainerWindows, ARealRecognitionOfASynthesizedUtterance)
{
    // The test is skipped when the speech synthesizer is not installed, because it supplies the
    // utterance.
    if (QStandardPaths::findExecutable("espeak-ng").isEmpty())
        GTEST_SKIP() << "espeak-ng is not installed";
    const QString speech = QDir(app).filePath("speech.wav");
    QProcess p;
    p.start("espeak-ng", {"-v", "en-us", "-w", speech, "Where is the station?"});
    ASSERT_TRUE(p.waitForFinished(20000));
    // The synthesized file is fed to the recognizer as its microphone input.
    FileAudioInput microphone(speech, 400);
    auto recognizer = PocketSphinxRecognizer::create(microphone, DefaultSphinxSettings());
    ASSERT_TRUE(recognizer.ok()) << recognizer.failure().text.toStdString();
    TfrmWyborLekcji list(ctx, {});
    TfrmLekcja lesson(ctx, **recognizer, {});
    list.setLessonWindow(&lesson);
    (void)list.LoadLessons();
    (void)list.LoadStatistics(1);
    list.OpenLesson(2);
    attempt(lesson);
    EXPECT_TRUE(lesson.attemptPresent());
    // Real recognition is checked against a lower bound rather than an exact score.
    EXPECT_GE(lesson.phrases()[0].score, 85);
    ASSERT_EQ(lesson.bands(1).size(), 4u);
    EXPECT_EQ(lesson.bands(1)[3].word, "STATION");
    lesson.FinishLesson();
    EXPECT_GE(list.rows()[1].score, 85);
    // The check proves that the finished lesson's score was written to learner 1's file.
    EXPECT_TRUE(statText(1).contains("<lekcja id=\"2\" wynik=\"" + QString::number(list.rows()[1].score)));
}
