/*
 * Checks the learner-recording helpers and the media-button resolution against a temporary
 * installation and fake devices. The recording tests cover where a user's recordings live, how
 * archiving moves or drops them, how playing one returns before or after the sound ends, and how
 * StopAllSound resets both the shared player and the audio output. The media-button test maps each
 * file name and folder to the expected visibility, tag, picture and caption, including names and
 * links that point outside the media root.
 */
#include "FakeAudioOutput.h"
#include "FakeMediaPlayer.h"
#include "FakeMessageService.h"
#include "FakePlayerWindow.h"
#include "Installation.h"
#include "LearnerRecordings.h"
#include "MediaButtons.h"
#include "SharedPlayer.h"
#include "TestClock.h"
#include "WavPcm.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each call uses a different fill byte, so comparing the bytes of a file shows which copy ended up
// in the archive.
QByteArray shortWav(char fill)
{
    WavPcm pcm;
    pcm.sampleRate = 8000;
    pcm.channels = 1;
    pcm.samples = QByteArray(1600, fill); // 100 ms
    return pcm.toWav();
}

// An installation with user 7's two recording folders.
struct UserRig {
    // The QTemporaryDir deletes its folder when the rig is destroyed, so a rig made inside a loop
    // starts empty on each pass.
    QTemporaryDir dir;
    Installation inst;
    UserRig()
    {
        inst.appDir = dir.path();
        QDir().mkpath(dir.path() + "/Users/7_Media_temp");
        QDir().mkpath(dir.path() + "/Users/7_Media_arch");
    }
    // The expected paths carry the "usr_" prefix before the name. UserRecordingPath must produce
    // exactly these strings for the comparisons to hold.
    QString temp(const QString& name) const { return dir.path() + "/Users/7_Media_temp/usr_" + name; }
    QString arch(const QString& name) const { return dir.path() + "/Users/7_Media_arch/usr_" + name; }
};

} // namespace

TEST(LearnerRecordings, PathsFollowTheUserAndTheFolder)
{
    UserRig u;
    EXPECT_EQ(UserRecordingPath(u.inst, 7, "slowkaRec.wav", RecordingFolder::Temporary), u.temp("slowkaRec.wav"));
    // A name without an ending is still a bare file name and gets a path.
    EXPECT_EQ(UserRecordingPath(u.inst, 7, "12", RecordingFolder::Temporary), u.temp("12"));
    EXPECT_EQ(UserRecordingPath(u.inst, 7, "dial_01_03.mp3", RecordingFolder::Archive), u.arch("dial_01_03.mp3"));
    // The user number becomes part of the folder name. The folder for user 12 was never created,
    // so the path does not depend on it existing.
    EXPECT_EQ(UserRecordingFolder(u.inst, 12, RecordingFolder::Archive), u.dir.path() + "/Users/12_Media_arch");
    // A recording name is a bare file name: anything else gives no path at all.
    for (const char* bad : {"..\\..\\cfg.ini", "sub/a.wav", "a\\b.wav"})
        EXPECT_EQ(UserRecordingPath(u.inst, 7, QString::fromLatin1(bad), RecordingFolder::Temporary), QString()) << bad;
}

TEST(LearnerRecordings, ArchivingDialogueRecordingsWithTheSettingOnAndOff)
{
    const QStringList lines = {"l1.mp3", "l2.mp3", "l3.mp3"};
    // The same four files are laid out for both settings, so the only difference in the outcome
    // comes from the archive flag.
    for (bool archive : {true, false}) {
        SCOPED_TRACE(archive ? "archive on" : "archive off");
        UserRig u;
        testsupport::writeAll(u.temp("l1.mp3"), shortWav('\x10')); // recorded now, archived before
        testsupport::writeAll(u.arch("l1.mp3"), shortWav('\x01'));
        testsupport::writeAll(u.temp("l2.mp3"), shortWav('\x20')); // recorded now only
        testsupport::writeAll(u.arch("l3.mp3"), shortWav('\x03')); // archived before only
        testsupport::writeAll(u.temp("other.wav"), "kept");        // not a line of this dialogue

        // In both runs, every listed line leaves the temporary folder while an unlisted file
        // stays. With archiving on, the new l1 replaces the archived one and l2 is moved. With it
        // off, the temporary copies are dropped and the archive keeps its old l1 and has no l2. An
        // archived-only l3 is untouched either way.
        EXPECT_TRUE(ArchiveDialogueRecordings(u.inst, 7, archive, lines).ok());
        for (const QString& l : lines)
            EXPECT_FALSE(QFileInfo::exists(u.temp(l))) << l.toStdString();
        EXPECT_TRUE(QFileInfo::exists(u.temp("other.wav")));
        EXPECT_EQ(testsupport::readAll(u.arch("l1.mp3")), shortWav(archive ? '\x10' : '\x01'));
        EXPECT_EQ(QFileInfo::exists(u.arch("l2.mp3")), archive);
        EXPECT_EQ(testsupport::readAll(u.arch("l3.mp3")), shortWav('\x03'));
    }

    // Without an archive folder nothing is lost: the recording stays where it
    // was, the old archive is untouched, and the failure says so.
    UserRig u;
    // Removing the archive folder makes the move impossible, which exercises the failure path.
    QDir(u.dir.path() + "/Users/7_Media_arch").removeRecursively();
    testsupport::writeAll(u.temp("l1.mp3"), shortWav('\x10'));
    const Status s = ArchiveDialogueRecordings(u.inst, 7, true, lines);
    ASSERT_FALSE(s.ok());
    // The failure text names the prefixed file that could not be archived.
    EXPECT_TRUE(s.failure().text.contains("usr_l1.mp3"));
    EXPECT_TRUE(QFileInfo::exists(u.temp("l1.mp3")));
}

TEST(LearnerRecordings, PlayingRecordingsAndStoppingAllSound)
{
    UserRig u;
    testsupport::writeAll(u.temp("slowkaRec.wav"), shortWav('\x10'));
    FakeAudioOutput audio;
    // The asynchronous call returns true while the fake output is still playing. A missing file
    // returns false.
    EXPECT_TRUE(PlayRecording(audio, u.temp("slowkaRec.wav")));
    EXPECT_TRUE(audio.isPlaying()) << "asynchronous: still sounding after the call";
    EXPECT_FALSE(PlayRecording(audio, u.temp("brak.wav")));

    // Synchronous: returns once the sound has ended.
    int pumped = 0;
    // The callback runs while the call waits, and the fake ends the sound on the third run. pumped
    // == 3 afterwards shows the call kept waiting until the sound stopped, rather than returning
    // after a fixed count.
    EXPECT_TRUE(PlayRecordingSync(audio, u.temp("slowkaRec.wav"), [&] {
        if (++pumped == 3)
            audio.finish();
    }));
    EXPECT_EQ(pumped, 3);
    EXPECT_FALSE(audio.isPlaying());
    EXPECT_FALSE(PlayRecordingSync(audio, u.temp("brak.wav"), [] {}));

    TestClock clock;
    FakeMediaPlayer device(clock);
    FakeMessageService messages;
    FakePlayerWindow window;
    // The player is wired to fakes, then given both a queued file and a playing one, so
    // StopAllSound must stop playback, empty the queue, hide the window and silence the recording.
    SharedPlayer player(device, clock, messages, window);
    testsupport::writeAll(u.temp("a.mp3"), "x");
    player.EnqueueFile(u.temp("a.mp3"));
    player.PlayFile(u.temp("a.mp3"), true);
    PlayRecording(audio, u.temp("slowkaRec.wav"));
    StopAllSound(player, audio);
    EXPECT_FALSE(player.playing());
    EXPECT_TRUE(player.queue().isEmpty());
    EXPECT_FALSE(window.visible);
    EXPECT_FALSE(audio.isPlaying());
}

TEST(MediaButtons, FileAndEndingDecideVisibilityPictureCaptionAndTag)
{
    QTemporaryDir dir;
    Installation inst;
    inst.appDir = dir.path();
    inst.cdDir = dir.path() + "/cd/";
    QDir().mkpath(dir.path() + "/cd/Media/Teksty");
    QDir().mkpath(dir.path() + "/cd/Media/Zdania");
    testsupport::writeAll(dir.path() + "/outside.wav", "x");
    // A link inside the sentence folder that resolves to a file outside the media root. The last
    // case expects it to be refused.
    QFile::link(dir.path() + "/outside.wav", dir.path() + "/cd/Media/Zdania/out.wav");
    for (const char* f : {"Teksty/a.wav", "Teksty/b.mp3", "Teksty/film.mpg", "Teksty/anim.swf", "Teksty/x.txt",
                          "Zdania/a.wav", "Zdania/b.mp3", "Zdania/film.mpg", "Zdania/anim.swf", "Zdania/c.wmv"})
        testsupport::writeAll(dir.path() + "/cd/Media/" + f, "x");

    using P = MediaPicture;
    // captionText and picture are compared as given; where nothing is shown or changed, the
    // picture is Unchanged and the caption 0.
    struct Case {
        bool sentence;
        const char* name;
        bool visible;
        int tag; // the previous tag is 9
        P picture;
        int caption;
    } const cases[] = {
        {false, "a.wav", true, 2, P::Sound, 42},
        {false, "b.mp3", true, 2, P::Sound, 42},
        {false, "film.mpg", true, 1, P::Video, 4},
        {false, "film.wmv", true, 1, P::Video, 4}, // found as film.mpg
        {false, "anim.swf", true, 3, P::Video, 4},
        {false, "x.txt", true, 9, P::Video, 4},    // another ending keeps the tag
        {false, "brak.wav", false, 9, P::Unchanged, 0},
        {false, "", false, 9, P::Unchanged, 0},
        {true, "a.wav", true, 2, P::Sound, 42},
        {true, "b.mp3", true, 9, P::Unchanged, 0}, // visible, everything else as it was
        {true, "film.mpg", true, 1, P::Video, 4},
        {true, "anim.swf", true, 3, P::Video, 4},
        {true, "film.wmv", false, 9, P::Unchanged, 0}, // no substitution for sentences
        {true, "c.wmv", true, 9, P::Unchanged, 0},
        // names that would leave the media root are refused: not shown
        {false, "..\\Zdania\\a.wav", false, 9, P::Unchanged, 0},
        {true, "..\\..\\..\\cd\\Media\\Zdania\\a.wav", false, 9, P::Unchanged, 0},
        {true, "/etc/hostname", false, 9, P::Unchanged, 0},
        {false, "C:\\a.wav", false, 9, P::Unchanged, 0},
        {true, "out.wav", false, 9, P::Unchanged, 0}, // a link to a file outside
    };
    // Text media are looked up under Teksty and sentence media under Zdania, as the trace and the
    // files created above show.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sentence ? "Zdania/" : "Teksty/") + c.name);
        const QString name = QString::fromLatin1(c.name);
        // 9 is passed as the previous tag, so an expected tag of 9 means the resolver kept it.
        const MediaButtonSetup s = c.sentence ? ResolveSentenceMedia(inst, name, 9) : ResolveTextMedia(inst, name, 9);
        EXPECT_EQ(s.visible, c.visible);
        EXPECT_EQ(s.tag, c.tag);
        EXPECT_EQ(s.picture, c.picture);
        EXPECT_EQ(s.captionText, c.caption);
    }
}
