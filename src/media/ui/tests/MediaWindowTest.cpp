/*
 * Tests the media window TfrmMedia over a fake player on a test clock. It covers the video and
 * sound layouts, missing files and what a visible or hidden window does with a new file. It also
 * covers progress, slider drags and track clicks with the seeks they send, maximising, dragging
 * the window, and Flash movies with and without a sound track. The last test checks that a
 * TfrmMediaR hands ".swf" files to its Flash handler. Positions assume a 1024 by 768 screen with
 * the window at its bottom right.
 */
#include "FakeMediaPlayer.h"
#include "PictureBox.h"
#include "SoundServer.h"
#include "TFlashPoster.h"
#include "TLumResButton.h"
#include "TestClock.h"
#include "TfrmMedia.h"
#include "TfrmMediaR.h"

#include "TestSupport.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The media window over a fake device on a test clock.
struct MediaRig : mediatest::ContextRig {
    QTemporaryDir dir;
    TestClock clock;
    FakeMediaPlayer device{clock};
    // No microphone is given.
    TfrmMedia window{ctx, MediaDevices{&device, &clock, nullptr}};

    QString file(const QString& name, const QByteArray& bytes = "x")
    {
        // The default content is a single byte, because the file only has to exist.
        const QString path = dir.path() + u'/' + name;
        testsupport::writeAll(path, bytes);
        return path;
    }
    // A Flash movie of 250 frames at 25 frames a second.
    QString movie(const QString& name)
    {
        return file(name, testsupport::readAll(QStringLiteral(SWF_FIXTURES_DIR "/movie_zlib.swf")));
    }
};

void drag(PictureBox* slider, int dx)
{
    // The press lands at 3,6 inside the slider.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(3, 6));
    // The move is built by hand with the left button held, so the slider takes it as part of the
    // drag; dx is added to the press point.
    QMouseEvent move(QEvent::MouseMove, QPointF(3 + dx, 6), slider->mapToGlobal(QPointF(3 + dx, 6)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(3 + dx, 6));
}

} // namespace

TEST(TfrmMedia, LayoutsOfVideoAndSound)
{
    MediaRig r;
    r.window.ShowMedia(r.file("film.mpg"), 1, true, false, false);
    ASSERT_TRUE(r.window.isVisible());
    EXPECT_EQ(r.window.mode(), TfrmMedia::Mode::Video);
    EXPECT_EQ(r.window.size(), QSize(360, 363));
    // The bottom right corner puts the window at 664, 405.
    EXPECT_EQ(r.window.pos(), QPoint(1024 - 360, 768 - 363));
    EXPECT_TRUE(r.window.DisplayArea->isVisibleTo(&r.window));
    EXPECT_EQ(r.window.DisplayArea->geometry(), QRect(11, 22, 336, 287));
    EXPECT_FALSE(r.window.FlashPLayer->isVisibleTo(&r.window));
    EXPECT_EQ(r.window.btn_Play->pos(), QPoint(8, 316));
    EXPECT_EQ(r.window.btn_Pause->pos(), QPoint(50, 321));
    EXPECT_EQ(r.window.Pasek_Tlo->pos(), QPoint(118, 333));
    EXPECT_EQ(r.window.btn_Max->pos(), QPoint(288, 1));
    EXPECT_EQ(r.window.btnClose->pos(), QPoint(320, 1));
    // The fake reports the video as routed in this mode and not in sound mode.
    EXPECT_TRUE(r.device.videoRouted());
    // A hidden window always starts the file.
    EXPECT_EQ(r.device.mode(), DeviceMode::Playing);
    EXPECT_TRUE(r.window.playing());

    r.window.close();
    EXPECT_FALSE(r.window.isVisible());
    // Closing the window also closes the device.
    EXPECT_EQ(r.device.mode(), DeviceMode::NotOpen);
    r.window.ShowMedia(r.file("a.wav"), 2, true, true, false);
    EXPECT_EQ(r.window.mode(), TfrmMedia::Mode::Sound);
    EXPECT_EQ(r.window.size(), QSize(360, 55));
    EXPECT_EQ(r.window.pos(), QPoint(1024 - 360, 768 - 55));
    EXPECT_FALSE(r.window.DisplayArea->isVisibleTo(&r.window));
    // The 363-high background is moved up by 308, which is 363 minus 55, so only its bottom 55
    // rows show.
    EXPECT_EQ(r.window.IMG_Tlo->y(), -308);
    EXPECT_EQ(r.window.btn_Play->pos(), QPoint(8, 8));
    EXPECT_EQ(r.window.Suwak->y(), 10);
    EXPECT_EQ(r.window.Pasek->pos(), QPoint(118, 25));
    EXPECT_FALSE(r.device.videoRouted());

    // Another ending keeps the mode of the file before.
    r.window.ShowMedia(r.file("b.mp3"), 2, true, true, false);
    EXPECT_EQ(r.window.mode(), TfrmMedia::Mode::Sound);
}

TEST(TfrmMedia, MissingFilesAndWhatAVisibleWindowDoesWithANewFile)
{
    MediaRig r;
    const QString missing = r.dir.path() + "/none.wav";
    r.window.ShowMedia(missing, 2, true, true, false);
    // A missing file gives one error message with the path, and neither the window nor the device
    // is touched.
    ASSERT_EQ(r.messages.shown.size(), 1);
    EXPECT_EQ(r.messages.shown[0].text, "Plik mediów nie istnieje! Odtwarzanie zostało przerwane! (" + missing + ")");
    EXPECT_EQ(r.messages.shown[0].caption, "Błąd");
    EXPECT_FALSE(r.window.isVisible());
    EXPECT_TRUE(r.device.log().isEmpty());

    // Hidden and not shown: it plays all the same.
    r.window.ShowMedia(r.file("a.wav"), 2, false, false, false);
    EXPECT_FALSE(r.window.isVisible());
    EXPECT_EQ(r.device.mode(), DeviceMode::Playing);

    r.window.show();
    // A visible window without the play flag loads the new file ready to play.
    r.window.ShowMedia(r.file("b.wav"), 2, true, false, false);
    EXPECT_EQ(r.device.openFile(), r.dir.path() + "/b.wav");
    // The file is loaded but stays stopped until Play.
    EXPECT_EQ(r.device.mode(), DeviceMode::Stopped);
    EXPECT_FALSE(r.window.playing());
    QTest::mouseClick(r.window.btn_Play, Qt::LeftButton);
    EXPECT_EQ(r.device.mode(), DeviceMode::Playing);

    // A visible window the request hides plays the file.
    r.window.ShowMedia(r.file("c.wav"), 2, false, false, false);
    EXPECT_FALSE(r.window.isVisible());
    EXPECT_EQ(r.device.openFile(), r.dir.path() + "/c.wav");
    EXPECT_EQ(r.device.mode(), DeviceMode::Playing);
}

TEST(TfrmMedia, ProgressButtonsSliderAndCloseAtEnd)
{
    MediaRig r;
    r.device.setLength("a.wav", 22100);
    r.window.ShowMedia(r.file("a.wav"), 2, true, true, false);
    r.clock.advance(11050); // the last tick at 11 000 ms
    // 11000 of 22100 ms is half, and half of the 221-pixel track is 110, added to the slider's
    // left edge of 115.
    EXPECT_EQ(r.window.Suwak->x(), 115 + 110);
    EXPECT_EQ(r.window.Pasek->width(), 110);
    // Minutes and seconds of the last tick.
    EXPECT_EQ(r.window.lbl_Czas->text(), "00:11");

    QTest::mouseClick(r.window.btn_Pause, Qt::LeftButton);
    // Pause toggles: the first click pauses and the second resumes.
    EXPECT_EQ(r.device.mode(), DeviceMode::Paused);
    QTest::mouseClick(r.window.btn_Pause, Qt::LeftButton);
    EXPECT_EQ(r.device.mode(), DeviceMode::Playing);

    // The slider dragged to the far right: 3 ms before the end.
    r.device.clearLog();
    drag(r.window.Suwak, 500);
    EXPECT_EQ(r.window.Suwak->x(), 118 + 221);
    // Each seek is sent as stop, seek, play.
    EXPECT_EQ(r.device.log(), QStringList({"stop", "seek 22097", "play"}));
    // To the far left: the start.
    r.device.clearLog();
    drag(r.window.Suwak, -500);
    // The far left clamps to 115.
    EXPECT_EQ(r.window.Suwak->x(), 115);
    EXPECT_EQ(r.device.log(), QStringList({"stop", "seek 0", "play"}));
    // A click a quarter into the track.
    r.device.clearLog();
    QTest::mouseClick(r.window.Pasek_Tlo, Qt::LeftButton, {}, QPoint(55, 3));
    EXPECT_EQ(r.window.Suwak->x(), 118 + 55);
    EXPECT_EQ(r.device.log(), QStringList({"stop", "seek 5497", "play"})); // round(22100 × 55 ÷ 221) − 3

    QTest::mouseClick(r.window.btn_Stop, Qt::LeftButton);
    EXPECT_FALSE(r.window.playing());
    EXPECT_FALSE(r.window.tickRunning());
    EXPECT_EQ(r.window.Suwak->x(), 115);
    EXPECT_EQ(r.window.Pasek->width(), 0);
    // Stop rewinds the slider, the bar and the device to zero.
    EXPECT_EQ(r.device.positionMs(), 0);

    // Without close-at-end the window stays at the end; with it, it closes.
    QTest::mouseClick(r.window.btn_Play, Qt::LeftButton);
    // 23000 ms runs past the 22100 ms end.
    r.clock.advance(23000);
    EXPECT_TRUE(r.window.isVisible());
    EXPECT_FALSE(r.window.playing());
    EXPECT_EQ(r.window.Suwak->x(), 115 + 221);
    // The last argument turns on close-at-end.
    r.window.ShowMedia(r.file("b.wav"), 2, true, true, true);
    r.clock.advance(1100);
    EXPECT_FALSE(r.window.isVisible());
    EXPECT_EQ(r.device.mode(), DeviceMode::NotOpen);
}

TEST(TfrmMedia, MaximiseRestoreAndDragging)
{
    MediaRig r;
    r.window.ShowMedia(r.file("film.mpg"), 1, true, true, false);
    const QPoint normal = r.window.pos();
    QTest::mouseClick(r.window.btn_Max, Qt::LeftButton);
    EXPECT_TRUE(r.window.maximised());
    // Maximised, the window fills the 1024 by 768 screen, and the display area keeps 22 rows above
    // and 18 below it (22 + 728 = 750).
    EXPECT_EQ(r.window.geometry(), QRect(0, 0, 1024, 768));
    EXPECT_FALSE(r.window.IMG_Tlo->isVisibleTo(&r.window));
    EXPECT_EQ(r.window.DisplayArea->geometry(), QRect(0, 22, 1024, 728));
    EXPECT_TRUE(r.window.btn_Min->isVisibleTo(&r.window));
    EXPECT_FALSE(r.window.btn_Max->isVisibleTo(&r.window));
    // Min sits 69 pixels from the right edge and Close sits 34 pixels right of Min.
    EXPECT_EQ(r.window.btn_Min->x(), 1024 - 69);
    EXPECT_EQ(r.window.btnClose->x(), 1024 - 69 + 34);

    QTest::mouseClick(r.window.btn_Min, Qt::LeftButton);
    EXPECT_FALSE(r.window.maximised());
    // Restoring returns the window to its normal place and size.
    EXPECT_EQ(r.window.geometry(), QRect(normal, QSize(360, 363)));
    EXPECT_EQ(r.window.DisplayArea->geometry(), QRect(11, 22, 336, 287));
    EXPECT_TRUE(r.window.IMG_Tlo->isVisibleTo(&r.window));
    EXPECT_EQ(r.window.btn_Max->x(), 291);
    EXPECT_EQ(r.window.btnClose->x(), 325);

    // Maximised, then a new file: back to normal.
    QTest::mouseClick(r.window.btn_Max, Qt::LeftButton);
    // A new file while maximised restores the normal size.
    r.window.ShowMedia(r.file("film2.mpg"), 1, true, true, false);
    EXPECT_FALSE(r.window.maximised());
    EXPECT_EQ(r.window.size(), QSize(360, 363));

    // The background's top strip drags the window; lower down it does not.
    const QPoint before = r.window.pos();
    QTest::mousePress(&r.window, Qt::LeftButton, {}, QPoint(100, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(130, 30), r.window.mapToGlobal(QPointF(130, 30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&r.window, &move);
    QTest::mouseRelease(&r.window, Qt::LeftButton, {}, QPoint(130, 30));
    // Pressing at 100,10 and moving to 130,30 moves the window by 30,20.
    EXPECT_EQ(r.window.pos(), before + QPoint(30, 20));
}

TEST(TfrmMedia, FlashWithItsSoundTrack)
{
    MediaRig r;
    const QString swf = r.movie("anim.swf");
    r.file("anim.wav");
    r.device.setLength("anim.wav", 10000);
    r.window.ShowMedia(swf, 1, true, true, true);
    EXPECT_EQ(r.window.mode(), TfrmMedia::Mode::Flash);
    EXPECT_TRUE(r.window.hasSoundTrack());
    EXPECT_TRUE(r.window.FlashPLayer->isVisibleTo(&r.window));
    // The sound track is the ".wav" with the movie's name, played on the device.
    EXPECT_EQ(r.device.openFile(), r.dir.path() + "/anim.wav");
    EXPECT_EQ(r.device.mode(), DeviceMode::Playing);
    EXPECT_EQ(r.window.movie().TotalFrames(), 250);

    r.clock.advance(1000);
    // 1000 ms at 25 frames a second reaches frame 25.
    EXPECT_EQ(r.window.movie().CurrentFrame(), 25);
    EXPECT_EQ(r.window.lbl_Czas->text(), "00:01");
    EXPECT_EQ(r.window.Suwak->x(), 115 + 22); // round(221 × 25 ÷ 250)

    // Pause holds movie and sound together, and goes on with both.
    QTest::mouseClick(r.window.btn_Pause, Qt::LeftButton);
    EXPECT_FALSE(r.window.movie().IsPlaying());
    EXPECT_EQ(r.device.mode(), DeviceMode::Paused);
    r.clock.advance(2000);
    // Two paused seconds leave the frame unchanged.
    EXPECT_EQ(r.window.movie().CurrentFrame(), 25);
    QTest::mouseClick(r.window.btn_Pause, Qt::LeftButton);
    EXPECT_TRUE(r.window.movie().IsPlaying());
    EXPECT_EQ(r.device.mode(), DeviceMode::Playing);

    // The slider moves movie and sound track to the same moment.
    r.device.clearLog();
    QTest::mouseClick(r.window.Pasek_Tlo, Qt::LeftButton, {}, QPoint(221 / 2, 3));
    EXPECT_EQ(r.window.movie().CurrentFrame(), 124 - 3); // round(250 × 110 ÷ 221) − 3
    // The sound seek matches frame 121 at 40 ms a frame, which gives 4840 ms.
    EXPECT_EQ(r.device.log(), QStringList({"stop", "seek 4840", "play"}));

    // The last frame is the frame count: close-at-end closes the window.
    r.clock.advance(6000);
    EXPECT_FALSE(r.window.isVisible());
    EXPECT_EQ(r.device.mode(), DeviceMode::NotOpen);
}

TEST(TfrmMedia, FlashWithoutASoundTrackAndThroughThePlayer)
{
    MediaRig r;
    const QString swf = r.movie("silent.swf");
    r.window.ShowMedia(swf, 1, true, true, false);
    EXPECT_FALSE(r.window.hasSoundTrack());
    EXPECT_TRUE(r.device.openFile().isEmpty());
    // A minute is well past the 10-second movie, which stops on frame 250, shown as "00:10".
    r.clock.advance(60000);
    EXPECT_EQ(r.window.movie().CurrentFrame(), 250);
    EXPECT_EQ(r.window.lbl_Czas->text(), "00:10");
    EXPECT_TRUE(r.window.isVisible()); // no close-at-end
    QTest::mouseClick(r.window.btn_Stop, Qt::LeftButton);
    // Stop returns the movie to frame 0.
    EXPECT_EQ(r.window.movie().CurrentFrame(), 0);
    EXPECT_EQ(r.window.lbl_Czas->text(), "00:00");
    QTest::mouseClick(r.window.btn_Play, Qt::LeftButton);
    r.clock.advance(1000);
    EXPECT_EQ(r.window.lbl_Czas->text(), "00:01");

    // A damaged movie is reported.
    r.window.ShowMedia(r.file("broken.swf", "CWS\x06"), 1, true, true, false);
    ASSERT_FALSE(r.messages.shown.isEmpty());
    EXPECT_TRUE(r.messages.shown.last().text.contains("broken.swf"));

    // The shared player hands ".swf" files to the media window.
    TestClock playerClock;
    FakeMediaPlayer playerDevice{playerClock};
    // This player runs on its own clock and device.
    TfrmMediaR player{r.ctx, MediaDevices{&playerDevice, &playerClock, nullptr}};
    player.setFlashHandler([&](const QString& path) { r.window.ShowMedia(path, 1, true, true, false); });
    player.PlayFile(swf, false);
    // The player's device gets nothing, and the media window's movie plays the file.
    EXPECT_TRUE(playerDevice.log().isEmpty());
    EXPECT_EQ(r.window.movie().path(), swf);
    EXPECT_TRUE(r.window.movie().IsPlaying());
}
