// The program soaked. A round is every exercise window of a sample course
// opened from the table of contents, answered, checked and closed, a
// recording made and played back in a window that records, and the shared
// player playing a sound and recording on the real devices (the sound
// server's null sink). Rounds run in one long session on each course, then
// with the program started and ended on both courses each round. After a
// warm-up round nothing the process holds may grow: open files, running
// timers, sound devices, live objects; threads and memory not in every round.
//
// ORVANTA_SOAK_ROUNDS sets the rounds after the warm-up (2 by default); the
// figures of every round are printed. Needs the sound server of
// scripts/with-services.sh (skipped without one).
#include "KindRuns.h"
#include "ProgramRig.h"
#include "ResourceProbe.h"

#include "HoldToRecord.h"
#include "QtAudioInput.h"
#include "QtAudioOutput.h"
#include "QtMediaPlayer.h"
#include "RecordPlayButtons.h"
#include "RealSound.h"
#include "TLumResButton.h"
#include "TfrmCwiczenie.h"
#include "OrvantaShell.h"
#include "TfrmLekcja.h"
#include "TfrmMain.h"
#include "TfrmMediaR.h"
#include "TfrmPomoc.h"
#include "TfrmSlownik.h"
#include "TfrmWyborCwiczenia.h"
#include "TfrmWyborLekcji.h"
#include "TfrmUkladanka.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

using namespace uidrive;

namespace {

int roundsWanted()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ORVANTA_SOAK_ROUNDS", &ok);
    return ok && n > 0 ? n : 2;
}

using mediatest::tone;
using mediatest::waitFor;

void print(const char* label, const ResourceSample& s, qint64 ms)
{
    std::printf("%-14s %6lld KiB resident %6lld KiB heap %3d files %3d threads %4d objects %2d timers "
                "%d/%d/%d out/in/players %6lld ms\n",
                label, s.residentKiB, s.heapKiB, s.openFiles, s.threads, s.liveObjects, s.activeTimers,
                s.audioOutputs, s.audioInputs, s.mediaPlayers, ms);
    std::fflush(stdout);
}

class Soak : public testing::Test, public ProgramRig {
protected:
    void TearDown() override { closeProgram(); }

    void startOn(const QString& course);
    // Every exercise window of `course` once, the puzzle's recording, the
    // shared player's sound and recording (the program started on it).
    void pass(const QString& course);
    // Adds `s` to its series after comparing it with the series' first: only
    // the first keeps its objects by class, so that the samples kept add
    // next to nothing to the heap they measure.
    void record(const QString& name, ResourceSample s);
    void recordAndPlayBack();
    void playAndRecordOnTheSharedPlayer();
    void tourTheShell();

    // The program's one sound output, as main makes it.
    QtAudioOutput speaker;
    QString tonePath;
    // What the process holds after each round, by series: "<course> session"
    // (one program kept running, its windows closed again after each round)
    // and "programs ended" (a program started and ended on each course).
    QMap<QString, QList<ResourceSample>> series;
};

// Starts the program on `course` and logs the learner in; the first time,
// the installation is laid out.
void Soak::startOn(const QString& course)
{
    const QString folder = tmp.path() + QStringLiteral("/") + course;
    const bool first = !QFileInfo::exists(folder);
    if (first)
        prepare(folder, course);
    else
        reuse(folder, course);
    QDir::setCurrent(appDir);
    ASSERT_TRUE(start(Openers::Real));
    if (first)
        writeMediaStandIns();
    logInToLearning();
}

void Soak::pass(const QString& course)
{
    SCOPED_TRACE(course.toStdString());
    runKinds(course);
    if (course == QStringLiteral("selko")) {
        recordAndPlayBack();
        tourTheShell();
    }
    playAndRecordOnTheSharedPlayer();
    settle();
    // An exercise window left open long enough shows the learner's one-time
    // notice; on a busy machine that can happen. The installation made from
    // the text sources has neither the dictionary nor the pronunciation
    // dictionary the sample build generates: the dictionary window and the
    // trainer say so.
    QStringList shown = shownTexts();
    for (int notice : {90, 91, 92})
        shown.removeAll(uiText(notice));
    shown.removeIf([](const QString& text) {
        return text.contains(QStringLiteral("Slownik.txt")) || text.contains(QStringLiteral("slownik.dct"));
    });
    EXPECT_EQ(shown, QStringList());
    // What the fakes log would grow from pass to pass.
    messages.shown.clear();
    mediaDevice.clearLog();
    skin.clearLog();
    recognizer.clearCalls();
}

void Soak::record(const QString& name, ResourceSample s)
{
    QList<ResourceSample>& kept = series[name];
    if (!kept.isEmpty()) {
        EXPECT_EQ(Growth(kept.first(), s), QString())
            << name.toStdString() << ", round " << kept.size() << ": held more than after the warm-up";
        s.objectsByClass.clear();
    }
    kept << s;
}

// The puzzle's record button held down: after the arming time the
// microphone records until the release; then its recording is played back
// through the program's sound output.
void Soak::recordAndPlayBack()
{
    clickRow(rowOf(QStringLiteral("pc_rodzina_szyk.xml"), 9), 300);
    auto* w = shownExercise<TfrmUkladanka>("TfrmUkladanka");
    ASSERT_NE(w, nullptr);
    RecordPlayButtons& buttons = *w->recording;
    ASSERT_TRUE(buttons.btnRec->isVisible());
    const QPoint at = buttons.btnRec->rect().center();
    QTest::mousePress(buttons.btnRec, Qt::LeftButton, {}, at);
    mediaClock.advance(HoldToRecord::ArmingMs);
    EXPECT_TRUE(buttons.recording());
    // The recorder collects on its clock's timer while the learner speaks.
    for (int i = 0; i < 15; ++i) {
        QTest::qWait(20);
        mediaClock.advance(20);
    }
    QTest::mouseRelease(buttons.btnRec, Qt::LeftButton, {}, at);
    settle();
    EXPECT_FALSE(buttons.recording());
    EXPECT_TRUE(buttons.btnPlayRecorded->isVisible());
    click(buttons.btnPlayRecorded);
    EXPECT_TRUE(waitFor([&] { return !speaker.isPlaying(); }, 5000));
    key(w, Qt::Key_Escape);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The rest of the program once: from the main window the help and the
// handbook opened and closed, a word looked up in the dictionary, a lesson
// of the pronunciation trainer, then a logout and a login back to the
// table of contents.
void Soak::tourTheShell()
{
    click(selection().findChild<TLumResButton*>(QStringLiteral("btn_nawigacja_wroc")));
    settle();
    ASSERT_TRUE(mainWindow().isVisible());
    key(&mainWindow(), Qt::Key_F1);
    settle();
    TfrmPomoc* help = helpWindow();
    ASSERT_NE(help, nullptr);
    help->FollowLink(QStringLiteral("h_pres.html"));
    click(help->btnBelkaWroc);
    settle();
    click(&mainWindow(), QPoint(700, 410)); // the handbook
    settle();
    help = helpWindow();
    ASSERT_NE(help, nullptr);
    help->CloseAndReturn();
    settle();
    shell->exerciseServices().lookUpWord(QStringLiteral("house"));
    settle();
    EXPECT_TRUE(shell->dictionary().isVisible());
    shell->dictionary().hide();

    click(&mainWindow(), QPoint(900, 520)); // the pronunciation trainer
    settle();
    TfrmWyborLekcji& list = shell->lessonList();
    ASSERT_TRUE(list.isVisible());
    list.OpenLesson(1);
    TfrmLekcja& lesson = shell->lessonWindow();
    ASSERT_TRUE(lesson.isVisible());
    for (size_t i = 0; i < lesson.phrases().size() && lesson.isVisible(); ++i) {
        recognizer.queue(ScriptedRecognizer::accepted(lesson.phrases()[i].words.split(u'/'),
                                                      {90, 90, 90, 90, 90, 90, 90, 90}));
        QSignalSpy done(&lesson, &TfrmLekcja::attemptFinished);
        click(lesson.btnRozpoznaj);
        ASSERT_TRUE(done.count() > 0 || done.wait(10000));
        click(lesson.btnNext);
    }
    click(list.btnWroc);
    settle();
    ASSERT_TRUE(mainWindow().isVisible());

    messages.queueAnswer(1); // Yes, log out
    click(mainWindow().btnWyloguj);
    settle();
    messages.shown.removeIf([&](const FakeMessageService::Shown& m) { return m.text == uiText(78); });
    logInToLearning();
}

// The shared player and recorder on the real devices, made and ended each
// round: a sound played to its end, then a recording saved.
void Soak::playAndRecordOnTheSharedPlayer()
{
    TfrmMediaR player(ctx);
    int done = 0;
    player.setOnQueueDone([&] { ++done; });
    player.PlayFile(tonePath, false);
    EXPECT_TRUE(waitFor([&] { return done > 0 || !messages.shown.isEmpty(); }, 10000)) << "the sound ends";
    const QString recording = tmp.path() + QStringLiteral("/usr_soak.wav");
    EXPECT_TRUE(player.StartRecording(recording));
    waitFor([] { return false; }, 300);
    player.StopRecording(true);
    // A WAVE file; on a busy machine the sound server may not have delivered
    // any sound yet (what is recorded is tested with the player).
    EXPECT_GE(QFileInfo(recording).size(), 44) << "a recording saved";
    QFile::remove(recording);
}

} // namespace

// The probe sees what a leak would leave (objects, a running timer, an open
// file, a sound output and input held open) and sees each go again.
TEST(ResourceProbe, FollowsObjectsTimersFilesAndSoundDevices)
{
    const ResourceProbe probe;
    const ResourceSample before = probe.sample();
    auto* owner = new QObject;
    auto* timer = new QTimer(owner);
    timer->start(1000);
    auto* file = new QFile(QStringLiteral("/proc/self/status"), owner);
    ASSERT_TRUE(file->open(QIODevice::ReadOnly));
    const ResourceSample during = probe.sample();
    EXPECT_EQ(during.liveObjects - before.liveObjects, 3);
    EXPECT_EQ(during.objectsByClass.value("QTimer") - before.objectsByClass.value("QTimer"), 1);
    EXPECT_EQ(during.activeTimers - before.activeTimers, 1);
    EXPECT_EQ(during.openFiles - before.openFiles, 1);
    const QStringList grew = Growth(before, during).split(u'\n');
    for (const char* figure : {"open files", "active timers", "live objects", "QTimer", "QFile", "QObject"})
        EXPECT_EQ(grew.filter(QRegularExpression(QStringLiteral("^%1: ").arg(QLatin1String(figure)))).size(), 1)
            << figure << " in " << grew.join(u'|').toStdString();
    delete owner;
    EXPECT_EQ(Growth(before, probe.sample()), QString());

    if (!mediatest::SoundServerProblem().isEmpty())
        return;
    {
        QtAudioOutput speaker;
        QtAudioInput microphone;
        ASSERT_TRUE(speaker.playWav(tone(440, 50)));
        ASSERT_TRUE(microphone.start(16000).ok());
        const ResourceSample open = probe.sample();
        EXPECT_EQ(open.audioOutputs - before.audioOutputs, 1);
        EXPECT_EQ(open.audioInputs - before.audioInputs, 1);
        // A sound that has ended leaves its output idle, still held, until
        // the next sound or stop().
        EXPECT_TRUE(waitFor([&] { return !speaker.isPlaying(); }, 5000));
        EXPECT_EQ(probe.sample().audioOutputs - before.audioOutputs, 1);
        speaker.stop();
        microphone.stop();
        const ResourceSample closed = probe.sample();
        EXPECT_EQ(closed.audioOutputs, before.audioOutputs);
        EXPECT_EQ(closed.audioInputs, before.audioInputs);
    }
    {
        // The player holds its media framework from its first use on.
        QtMediaPlayer player;
        EXPECT_EQ(probe.sample().mediaPlayers, before.mediaPlayers);
        player.prepare();
        EXPECT_EQ(probe.sample().mediaPlayers - before.mediaPlayers, 1);
    }
    EXPECT_EQ(probe.sample().mediaPlayers, before.mediaPlayers);
}

TEST_F(Soak, RoundsOfEveryWindowPlayingAndRecordingLeaveNothingBehind)
{
    if (const QString problem = mediatest::SoundServerProblem(); !problem.isEmpty())
        GTEST_SKIP() << problem.toStdString() << " (run under scripts/with-services.sh)";
    soundOutput = &speaker;
    tonePath = tmp.path() + QStringLiteral("/tone.wav");
    testsupport::writeAll(tonePath, tone(440, 300));
    const QString cwd = QDir::currentPath();
    const auto restore = qScopeGuard([&] { QDir::setCurrent(cwd); });

    const ResourceProbe probe;
    const int rounds = roundsWanted();
    QElapsedTimer clock;
    const auto sample = [&](const QString& name, int n) {
        if (HasFatalFailure())
            return;
        record(name, probe.sample());
        const QString label = n == 0 ? QStringLiteral("warm-up") : QStringLiteral("round %1").arg(n);
        print(qPrintable(label + u' ' + name), series[name].last(), clock.restart());
    };
    // A learner's long session on each course: the same windows again and
    // again in one running program.
    for (const QString& course : kindCourses()) {
        clock.start();
        startOn(course);
        for (int n = 0; n <= rounds && !HasFatalFailure(); ++n) {
            pass(course);
            sample(course + QStringLiteral(" session"), n);
        }
        closeProgram();
    }
    // The program started and ended again and again.
    for (int n = 0; n <= rounds && !HasFatalFailure(); ++n) {
        for (const QString& course : kindCourses()) {
            startOn(course);
            pass(course);
            closeProgram();
        }
        sample(QStringLiteral("programs ended"), n);
    }
    if (HasFatalFailure())
        return;

    for (auto it = series.cbegin(); it != series.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QList<ResourceSample>& s = it.value();
        const ResourceSample& first = s.first();
        // Memory left behind each round (a window, its pictures) is hundreds
        // of kilobytes at least, and a leak leaves it in every round. Memory
        // and threads also take one-time steps (the first session after the
        // learner's results exist, a pool thread that stays, its malloc
        // arena, a cache filled), so the smallest growth of any round is
        // what is compared.
        qint64 leastResident = std::numeric_limits<qint64>::max();
        qint64 leastHeap = std::numeric_limits<qint64>::max();
        int leastThreads = std::numeric_limits<int>::max();
        for (int n = 1; n <= rounds; ++n) {
            leastResident = std::min(leastResident, s[n].residentKiB - s[n - 1].residentKiB);
            leastHeap = std::min(leastHeap, s[n].heapKiB - s[n - 1].heapKiB);
            leastThreads = std::min(leastThreads, s[n].threads - s[n - 1].threads);
        }
        // Under valgrind the allocator is valgrind's (no heap figure) and the
        // resident memory valgrind's own: its leak check is the measure.
        const bool memory = first.heapKiB != 0;
        if (memory && rounds > 0)
            std::printf("%s: resident memory at the end %.3f of the warm-up's, %+.5f of it a round on average, "
                        "at least %+.5f in every round; heap %+.0f KiB a round on average, at least %+lld KiB\n",
                        qPrintable(it.key()), double(s.last().residentKiB) / double(first.residentKiB),
                        double(s.last().residentKiB - first.residentKiB) / rounds / double(first.residentKiB),
                        double(leastResident) / double(first.residentKiB),
                        double(s.last().heapKiB - first.heapKiB) / rounds, leastHeap);
        // One round cannot tell a step from a leak.
        if (rounds < 2)
            continue;
        EXPECT_LE(leastThreads, 0) << "a thread more every round";
        if (!memory)
            continue;
        EXPECT_LT(leastHeap, 256) << "the heap grows by at least " << leastHeap << " KiB every round";
        EXPECT_LT(double(leastResident), 0.01 * double(first.residentKiB))
            << "resident memory grows by at least " << leastResident << " KiB every round";
    }
}
