// Playback and recording through the real sound server: the null sink of
// scripts/with-services.sh, whose monitor is remapped as the microphone, so
// what is played can be recorded back.
#include "LearnerRecordings.h"
#include "PictureBox.h"
#include "QtAudioOutput.h"
#include "QtMediaClock.h"
#include "QtMediaPlayer.h"
#include "RecordingControls.h"
#include "SharedPlayer.h"
#include "SoundServer.h"
#include "TfrmMedia.h"
#include "TfrmMediaR.h"
#include "VideoArea.h"
#include "WavPcm.h"

#include "FakePlayerWindow.h"
#include "TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QVideoWidget>
#include <QtEndian>

#include <cmath>

#include <gtest/gtest.h>

namespace {

using mediatest::tone;
using mediatest::waitFor;

// Lets time pass for `ms`: the condition never becomes true, so waitFor runs to its timeout, and
// its result is ignored.
void idle(int ms)
{
    waitFor([] { return false; }, ms);
}

// The strength of one frequency in a stretch of samples (Goertzel).
double power(const std::vector<double>& x, double hz, int rate)
{
    // w is the tone's angle per sample and c is 2·cos(w); for 1000 Hz at 44100 Hz, w ≈ 0.1425 rad
    // and c ≈ 1.9797.
    const double w = 2 * M_PI * hz / rate;
    const double c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (double v : x) {
        // The Goertzel recurrence s[n] = x[n] + c·s[n-1] − s[n-2], keeping only the last two
        // states.
        const double s = v + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // The squared magnitude of the DFT bin at `hz`, whatever the tone's phase; it grows with the
    // square of both amplitude and slice length, and an empty `x` gives 0.
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// The shared player on the real device and clock, with a recording window.
struct RealPlayerRig : mediatest::ContextRig {
    QtMediaClock clock;
    QtMediaPlayer device;
    FakePlayerWindow window;
    // Declared after `device` and `clock`, so both exist before the player gets references to them
    // and outlive it on destruction.
    SharedPlayer player{device, clock, messages, window};
    // Counts OnQueueDone calls, so a test can tell whether the queue ended and how many times.
    int done = 0;
    RealPlayerRig()
    {
        player.OnQueueDone = [this] { ++done; };
    }
};

} // namespace

// The device makes its QMediaPlayer at the first file (or prepare()); until
// then every operation answers as for a device with nothing open.
TEST(QtMediaPlayer, BeforeTheFirstFileEveryOperationAnswersAsNotOpen)
{
    QtMediaPlayer device;
    device.play();
    device.pause();
    device.resume();
    device.stop();
    device.seek(500);
    device.routeVideo(false);
    device.close();
    // None of the calls above opened anything, so the device still reports no mode, position or
    // length.
    EXPECT_EQ(device.mode(), DeviceMode::NotOpen);
    EXPECT_EQ(device.positionMs(), 0);
    EXPECT_EQ(device.lengthMs(), 0);
    EXPECT_FALSE(device.atEnd());
    // prepare() makes the underlying player without a file, so the answers stay those of a closed
    // device.
    device.prepare();
    EXPECT_EQ(device.mode(), DeviceMode::NotOpen);
    EXPECT_EQ(device.positionMs(), 0);
}

TEST(RealPlayback, EveryKindOfFilePlaysToItsEndInAQueue)
{
    SKIP_WITHOUT_SOUND_SERVER();
    RealPlayerRig c;
    SharedPlayer& player = c.player;
    FakePlayerWindow& window = c.window;
    int& done = c.done;
    // One file of each container, played as a single queue so that each must hand over to the
    // next.
    for (const char* f : {"tone.wav", "tone.mp3", "tone.ogg", "clip.mpg"})
        player.EnqueueFile(mediatest::fixture(QString::fromLatin1(f)));
    player.PlayQueue(false);
    qint64 longest = 0;
    ASSERT_TRUE(waitFor([&] {
        // Sampled at every poll while each file plays, so the longest length over the whole queue
        // is kept.
        longest = std::max(longest, player.lengthMs());
        // Stops at the end of the queue or at the first error message, whichever comes first.
        return done > 0 || !c.messages.shown.isEmpty();
    }, 20000));
    for (const auto& m : c.messages.shown)
        ADD_FAILURE() << m.text.toStdString();
    // The whole queue reports its end exactly once, not once per file.
    EXPECT_EQ(done, 1);
    // One layout call per file, in queue order; the ogg file gets a layout of its own kind.
    EXPECT_EQ(window.calls.filter("layout").join(", "),
              "layout audio 0, layout audio 0, layout ogg 0, layout video 0");
    EXPECT_GE(longest, 400) << "lengths come from the files";
    EXPECT_LE(longest, 700);
    EXPECT_FALSE(player.playing());
}

TEST(RealPlayback, AVideoPlaysInThePlayerWindow)
{
    SKIP_WITHOUT_SOUND_SERVER();
    mediatest::ContextRig c;
    TfrmMediaR frmMediaR(c.ctx);
    int done = 0;
    frmMediaR.setOnQueueDone([&] { ++done; });
    // The video widget does not exist before a video is played.
    EXPECT_EQ(frmMediaR.videoView->video(), nullptr) << "made for the first video, not with the window";
    frmMediaR.PlayFile(mediatest::fixture("clip.mpg"), false);
    // Playback starts without the window being shown.
    EXPECT_FALSE(frmMediaR.isVisible());
    EXPECT_TRUE(frmMediaR.player().playing());
    ASSERT_NE(frmMediaR.videoView->video(), nullptr);
    // The video widget fills the whole view.
    EXPECT_EQ(frmMediaR.videoView->video()->geometry(), frmMediaR.videoView->rect());
    ASSERT_TRUE(waitFor([&] { return done > 0 || !c.messages.shown.isEmpty(); }, 10000));
    for (const auto& m : c.messages.shown)
        ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(frmMediaR.size(), QSize(360, 363));
    // The slider's starting x is 118 in this window.
    EXPECT_EQ(frmMediaR.Suwak->x(), 118) << "back at the start after the end";
}

// The media window on the real device: a sound, then a video, each to its
// end (the slider, the maximised window and Flash are tested on the fakes).
TEST(RealPlayback, TheMediaWindowPlaysSoundAndVideo)
{
    SKIP_WITHOUT_SOUND_SERVER();
    mediatest::ContextRig c;
    QTemporaryDir dir;
    // The window tells files apart by their last three letters.
    const QString wav = dir.path() + "/tone.wav";
    const QString mpg = dir.path() + "/clip.mpg";
    // Copies keep the fixture names, so the extensions the window checks are kept too.
    QFile::copy(mediatest::fixture("tone.wav"), wav);
    QFile::copy(mediatest::fixture("clip.mpg"), mpg);
    TfrmMedia frmMedia(c.ctx);

    frmMedia.ShowMedia(wav, 2, true, true, true);
    EXPECT_EQ(frmMedia.mode(), TfrmMedia::Mode::Sound);
    // For a sound the window closes itself when playback ends.
    ASSERT_TRUE(waitFor([&] { return !frmMedia.isVisible(); }, 10000)) << "closes at the end";
    EXPECT_TRUE(c.messages.shown.isEmpty());
    EXPECT_EQ(frmMedia.videoView->video(), nullptr) << "a sound needs no video widget";

    frmMedia.ShowMedia(mpg, 1, true, true, false);
    EXPECT_EQ(frmMedia.mode(), TfrmMedia::Mode::Video);
    // Waits until the length is known and the slider has left its starting x of 115.
    ASSERT_TRUE(waitFor([&] { return frmMedia.device().lengthMs() > 0 && frmMedia.Suwak->x() > 115; }, 10000));
    EXPECT_EQ(frmMedia.device().mode(), DeviceMode::Playing);
    EXPECT_NE(frmMedia.videoView->video(), nullptr);
    ASSERT_TRUE(waitFor([&] { return !frmMedia.playing(); }, 15000)) << "the end of the video";
    // At the end the slider sits 221 past its start, at x 336.
    EXPECT_EQ(frmMedia.Suwak->x(), 115 + 221);
    frmMedia.close();
    EXPECT_FALSE(frmMedia.isVisible());
    for (const auto& m : c.messages.shown)
        ADD_FAILURE() << m.text.toStdString();
}

TEST(RealPlayback, AFileThatIsNoSoundIsReportedAndEndsTheChain)
{
    SKIP_WITHOUT_SOUND_SERVER();
    RealPlayerRig c;
    SharedPlayer& player = c.player;
    int& done = c.done;
    // The damaged file comes first, so the good one after it shows whether the queue goes on.
    player.EnqueueFile(mediatest::fixture("damaged.mp3"));
    player.EnqueueFile(mediatest::fixture("tone.wav"));
    player.PlayQueue(false);
    ASSERT_TRUE(waitFor([&] { return !c.messages.shown.isEmpty(); }, 10000));
    // Waits 1.5 s more, to show that tone.wav is not played after the failure and the queue never
    // reports its end.
    idle(1500);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(player.playing());
    ASSERT_EQ(c.messages.shown.size(), 1);
    EXPECT_TRUE(c.messages.shown[0].text.startsWith("Nie można odtworzyć pliku damaged.mp3"))
        << c.messages.shown[0].text.toStdString();
}

TEST(RealRecording, AToneThroughTheNullSinkIsRecordedInTheFixedFormat)
{
    SKIP_WITHOUT_SOUND_SERVER();
    mediatest::ContextRig c;
    QTemporaryDir dir;
    TfrmMediaR frmMediaR(c.ctx);
    QtAudioOutput speaker;
    const QString path = dir.path() + "/usr_slowkaRec.wav";

    ASSERT_TRUE(frmMediaR.StartRecording(path))
        << (c.messages.shown.isEmpty() ? "" : c.messages.shown[0].text.toStdString());
    // The 300 ms before and after the tone leave room for the time the sound takes to reach the
    // recording.
    idle(300);
    // The checks below look for this tone at 1000 Hz and for at least 1200 ms of recording.
    ASSERT_TRUE(speaker.playWav(tone(1000, 1200)));
    ASSERT_TRUE(waitFor([&] { return !speaker.isPlaying(); }, 10000));
    idle(300);
    frmMediaR.StopRecording(true);
    for (const auto& m : c.messages.shown)
        ADD_FAILURE() << m.text.toStdString();

    const QByteArray wav = testsupport::readAll(path);
    ASSERT_GE(wav.size(), 44);
    // The header, field by field.
    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF size counts everything after its own 8 bytes.
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    // A 16-byte fmt chunk, then format 1 (PCM).
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 16), 16u);
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 20), 1);
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 22), 2);
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 24), 44100u);
    // Byte rate = 44100 frames × 2 channels × 2 bytes = 176400; block align = 2 × 2 = 4.
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 28), 176400u);
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 32), 4);
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 34), 16);
    EXPECT_EQ(wav.mid(36, 4), "data");
    // The data size is everything after the 44-byte header, so no other chunk comes before the
    // samples.
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 40), quint32(wav.size() - 44));

    // About as long as it was held, and the tone is in it.
    const auto pcm = WavPcm::parse(wav);
    ASSERT_TRUE(pcm);
    // The lower bound is the tone's 1200 ms; the upper one allows for the 600 ms of waiting plus
    // start and stop latency.
    EXPECT_GE(pcm->durationMs(), 1200);
    EXPECT_LE(pcm->durationMs(), 4000);
    std::vector<double> left;
    for (qint64 f = 0; f < pcm->frameCount(); ++f)
        left.push_back(qFromLittleEndian<qint16>(pcm->samples.constData() + 4 * f));
    double best = 0;
    double other = 0;
    // Slices of 4410 samples are 100 ms at 44100 Hz; a shorter tail left at the end is not looked
    // at.
    for (size_t at = 0; at + 4410 <= left.size(); at += 4410) {
        const std::vector<double> slice(left.begin() + qsizetype(at), left.begin() + qsizetype(at + 4410));
        const double p = power(slice, 1000, 44100);
        // The other frequencies are measured in the slice where 1 kHz is strongest, so both come
        // from the same stretch.
        if (p > best) {
            best = p;
            other = std::max({power(slice, 1700, 44100), power(slice, 2600, 44100), power(slice, 3300, 44100)});
        }
    }
    // Requires 1 kHz to be more than 100 times stronger (20 dB) than any of the three unrelated
    // frequencies.
    EXPECT_GT(best, 100 * other) << "the recording holds the 1 kHz tone";
    EXPECT_GT(best, 1e12) << "and it is loud";
}

TEST(RealRecording, PlayingARecordingWaitsForItsEnd)
{
    SKIP_WITHOUT_SOUND_SERVER();
    QTemporaryDir dir;
    const QString path = dir.path() + "/usr_a.wav";
    testsupport::writeAll(path, tone(500, 600));
    QtAudioOutput speaker;
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(PlayRecordingWaiting(speaker, path));
    // Returning only after at least 500 ms shows the call waited for the sound to finish.
    EXPECT_GE(t.elapsed(), 500);
    EXPECT_FALSE(speaker.isPlaying());
    // A missing file is reported as false.
    EXPECT_FALSE(PlayRecordingWaiting(speaker, dir.path() + "/brak.wav"));
}
