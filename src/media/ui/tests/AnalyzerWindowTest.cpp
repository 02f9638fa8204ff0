/*
 * Tests the analyzer dialog that ShowAnalyzer opens over a TfrmMediaR running on a fake player, a
 * test clock and a clocked microphone, and tests TWaveImage on its own. The dialog checks run
 * inside the callback given to ShowAnalyzer. The checks after the callback see what closing left
 * behind: no learner file and a closed device. Time moves only through the test clock, so delays
 * and marker positions are exact.
 */
#include "ClockedAudioInput.h"
#include "FakeMediaPlayer.h"
#include "SoundServer.h"
#include "TLumCheckBox.h"
#include "TLumResButton.h"
#include "TWaveImage.h"
#include "TestClock.h"
#include "TfrmAnalizator.h"
#include "TfrmMediaR.h"
#include "WavPcm.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// A second of a 16-bit mono tone.
QByteArray toneWav()
{
    WavPcm pcm;
    pcm.sampleRate = 8000;
    pcm.channels = 1;
    // Two bytes for each of the 8000 samples make one second at 8000 Hz, and the factor 9000 keeps
    // the sine inside the 16-bit range.
    pcm.samples.resize(2 * 8000);
    for (int i = 0; i < 8000; ++i)
        qToLittleEndian<qint16>(qint16(9000 * std::sin(i * 0.3)), pcm.samples.data() + 2 * i);
    return pcm.toWav();
}

bool hasColour(const QImage& img, QColor c)
{
    // Needs an exact colour match and stops at the first pixel found.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c)
                return true;
    return false;
}

// The analyzer of learner 7 over the player window on the fakes.
struct AnalyzerRig : mediatest::ContextRig {
    QTemporaryDir dir;
    TestClock clock;
    FakeMediaPlayer device{clock};
    ClockedAudioInput mic{clock};
    // A microphone is given, so the window makes none of its own.
    TfrmMediaR player{ctx, MediaDevices{&device, &clock, &mic}};
    QString model;

    AnalyzerRig()
    {
        inst.appDir = dir.path();
        settings.User.Id = 7;
        // The recorder writes the learner's file into this folder, which is named after user 7.
        QDir().mkpath(dir.path() + "/Users/7_Media_temp");
        model = dir.path() + "/model.wav";
        testsupport::writeAll(model, toneWav());
        // The fake device knows lengths by file name, and both files last 1000 ms.
        device.setLength("model.wav", 1000);
        device.setLength("analiz_tmp.wav", 1000);
    }
    QString learnerFile() const { return dir.path() + "/Users/7_Media_temp/analiz_tmp.wav"; }
};

} // namespace

TEST(TfrmAnalizator, DrawsPlaysRecordsAndCleansUp)
{
    AnalyzerRig r;
    bool ran = false;
    // ShowAnalyzer calls back with the dialog, and ran shows that the checks were reached.
    ShowAnalyzer(r.ctx, r.player, r.model, nullptr, [&](QDialog& d) {
        ran = true;
        auto& w = static_cast<TfrmAnalizator&>(d);
        w.show();
        EXPECT_EQ(w.size(), QSize(698, 371));
        EXPECT_EQ(w.Analizator1->geometry(), QRect(16, 72, 600, 128));
        EXPECT_EQ(w.Analizator2->geometry(), QRect(16, 231, 600, 128));
        // The model is drawn 300 ms after the window was opened.
        EXPECT_FALSE(w.Analizator1->loaded());
        // Drawing waits 300 ms: there is nothing at 299 ms and the picture appears at 300 ms.
        r.clock.advance(299);
        EXPECT_FALSE(w.Analizator1->loaded());
        r.clock.advance(1);
        ASSERT_TRUE(w.Analizator1->loaded());
        EXPECT_TRUE(hasColour(w.Analizator1->picture(), QColor(0, 0, 255)));
        EXPECT_FALSE(w.Analizator2->loaded());

        // The averages on before any recording: the lower picture stays a grid.
        QTest::mouseClick(w.chSrednia, Qt::LeftButton);
        // Averages are switched on for both pictures: red shows on the drawn upper one, while the
        // lower one has no waveform blue.
        EXPECT_TRUE(w.Analizator1->Krzywa());
        EXPECT_TRUE(w.Analizator2->Krzywa());
        EXPECT_TRUE(hasColour(w.Analizator1->picture(), QColor(255, 0, 0)));
        EXPECT_FALSE(hasColour(w.Analizator2->picture(), QColor(0, 0, 255)));

        // Nothing recorded yet: the learner's button plays nothing.
        QTest::mouseClick(w.btnMedia2, Qt::LeftButton);
        // Nothing was opened on the device and the position timer never started.
        EXPECT_TRUE(r.device.openFile().isEmpty());
        EXPECT_FALSE(w.positionTimerRunning());

        // The model plays; the marker runs across the upper picture.
        QTest::mouseClick(w.btnMedia1, Qt::LeftButton);
        EXPECT_EQ(r.device.openFile(), r.model);
        EXPECT_EQ(w.Wsk->pos(), QPoint(16, 72));
        // Half of the model's 1000 ms.
        r.clock.advance(500);
        EXPECT_EQ(w.Wsk->x(), 16 + 299); // half of 600 − 2
        r.clock.advance(700);            // the player has seen the end
        EXPECT_FALSE(w.positionTimerRunning());
        EXPECT_EQ(w.Wsk->x(), 16 + 598);

        // Record a second and a half; the lower picture is drawn from the file.
        QTest::mouseClick(w.btnRecord, Qt::LeftButton);
        EXPECT_TRUE(w.recording());
        // The record button's Tag is 1 while recording.
        EXPECT_EQ(w.btnRecord->Tag(), 1);
        // 1500 ms are recorded on the clocked microphone.
        r.clock.advance(1500);
        QTest::mouseClick(w.btnRecord, Qt::LeftButton);
        EXPECT_FALSE(w.recording());
        ASSERT_TRUE(QFile::exists(r.learnerFile()));
        EXPECT_EQ(w.learnerPath(), r.learnerFile());
        ASSERT_TRUE(w.Analizator2->loaded());
        EXPECT_TRUE(hasColour(w.Analizator2->picture(), QColor(0, 0, 255)));

        // The learner's recording plays with the marker on the lower picture.
        QTest::mouseClick(w.btnMedia2, Qt::LeftButton);
        EXPECT_EQ(r.device.openFile(), r.learnerFile());
        EXPECT_EQ(w.Wsk->pos(), QPoint(16, 231));

        // Escape hides the dialog, which ends the callback.
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(ran);
    // Closing deletes the learner's file and closes the player.
    EXPECT_FALSE(QFile::exists(r.learnerFile()));
    EXPECT_EQ(r.device.mode(), DeviceMode::NotOpen); // ClosePlayer
}

TEST(TfrmAnalizator, ClosingWhileRecordingLeavesNoFileAndAMissingModelKeepsTheGrid)
{
    AnalyzerRig r;
    // A file from an earlier opening is not shown and goes at the close.
    testsupport::writeAll(r.learnerFile(), toneWav());
    ShowAnalyzer(r.ctx, r.player, r.dir.path() + "/missing.wav", nullptr, [&](QDialog& d) {
        auto& w = static_cast<TfrmAnalizator&>(d);
        w.show();
        // After the 300 ms delay neither picture is drawn: the model is missing and the earlier
        // learner file is not shown.
        r.clock.advance(300);
        EXPECT_FALSE(w.Analizator1->loaded());
        EXPECT_FALSE(w.Analizator2->loaded());
        QTest::mouseClick(w.btnMedia1, Qt::LeftButton);
        EXPECT_TRUE(r.device.openFile().isEmpty());
        QTest::mouseClick(w.btnRecord, Qt::LeftButton);
        r.clock.advance(400);
        EXPECT_TRUE(w.recording());
        // The dialog is closed in the middle of a recording.
        QTest::mouseClick(w.btnClose, Qt::LeftButton);
    });
    // The recording was stopped and nothing was kept.
    EXPECT_FALSE(r.player.recorder().recording());
    EXPECT_FALSE(QFile::exists(r.learnerFile()));
}

TEST(TWaveImage, ARefusedFileKeepsThePicture)
{
    QTemporaryDir dir;
    TWaveImage image;
    image.resize(600, 128);
    const QImage grid = image.picture();
    const QString good = dir.path() + "/a.wav";
    testsupport::writeAll(good, toneWav());
    const QString bad = dir.path() + "/b.wav";
    QByteArray stereo24 = toneWav();
    // Writes 24 into the 16-bit field at byte 34, which makes LoadWav refuse the file.
    qToLittleEndian<quint16>(24, stereo24.data() + 34);
    testsupport::writeAll(bad, stereo24);

    EXPECT_FALSE(image.LoadWav(bad));
    // A refused file leaves the empty grid unchanged.
    EXPECT_EQ(image.picture(), grid);
    ASSERT_TRUE(image.LoadWav(good));
    const QImage drawn = image.picture();
    EXPECT_NE(drawn, grid);
    // After a good load, neither a refused file nor a missing one replaces the drawn picture.
    EXPECT_FALSE(image.LoadWav(bad));
    EXPECT_FALSE(image.LoadWav(dir.path() + "/none.wav"));
    EXPECT_EQ(image.picture(), drawn);
    // Switching averages on adds red to the picture.
    image.setKrzywa(true);
    EXPECT_TRUE(hasColour(image.picture(), QColor(255, 0, 0)));
}
