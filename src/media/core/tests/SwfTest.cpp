/*
 * Checks the SWF header reader, the clock-driven movie timeline and the media window's label and
 * slider arithmetic. Header reading is tested against fixtures in each compression and against an
 * external reader run as a subprocess. Damaged input is also tested, including streams built to
 * make the reader inflate or read far more than a header needs, with the QBuffer position bounding
 * how much was consumed. The timeline tests advance a TestClock and read the frame reached.
 */
#include "MediaWindowGeometry.h"
#include "SwfHeader.h"
#include "SwfMovie.h"
#include "TestClock.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// FIXTURES_DIR is a compile-time string literal, joined here with the file name.
QString fixture(const char* name)
{
    return QStringLiteral(FIXTURES_DIR "/") + QString::fromLatin1(name);
}

} // namespace

TEST(SwfHeader, ReadsEachCompression)
{
    struct Case {
        const char* file;
        SwfHeader::Compression compression;
        int version, width, height;
        double rate;
        int frames;
    } const cases[] = {
        {"movie.swf", SwfHeader::Compression::None, 6, 550, 400, 25.0, 250},
        {"movie_zlib.swf", SwfHeader::Compression::Zlib, 6, 550, 400, 25.0, 250},
        {"movie_lzma.swf", SwfHeader::Compression::Lzma, 13, 550, 400, 25.0, 250},
        {"odd.swf", SwfHeader::Compression::None, 8, 1610, 300, 12.5, 1500},
        {"odd_zlib.swf", SwfHeader::Compression::Zlib, 8, 1610, 300, 12.5, 1500},
        // The file asks for a 4 GiB dictionary; the header needs none of it.
        {"big_dictionary_lzma.swf", SwfHeader::Compression::Lzma, 13, 1610, 300, 12.5, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Expected<SwfHeader> h = ReadSwfHeaderFile(fixture(c.file));
        ASSERT_TRUE(h) << h.failure().text.toStdString();
        EXPECT_EQ(h->compression, c.compression);
        EXPECT_EQ(h->version, c.version);
        // Every fixture declares the same length of 34.
        EXPECT_EQ(h->length, 34u);
        EXPECT_EQ(h->widthPx(), c.width);
        EXPECT_EQ(h->heightPx(), c.height);
        EXPECT_DOUBLE_EQ(h->frameRate(), c.rate);
        EXPECT_EQ(h->frameCount, c.frames);
    }
    const Expected<SwfHeader> odd = ReadSwfHeaderFile(fixture("odd.swf"));
    ASSERT_TRUE(odd);
    // A negative xMin shows the frame fields are read as signed values.
    EXPECT_EQ(odd->xMin, -200); // the frame's fields are signed
}

// Every field as Debian's python3-yaswfp reads it (tests/fixtures/swf_crosscheck.py).
TEST(SwfHeader, AgreesWithAnIndependentReader)
{
    // The comparison needs an interpreter at this fixed path; without one the test is skipped
    // rather than failed.
    if (!QFile::exists("/usr/bin/python3"))
        GTEST_SKIP() << "no /usr/bin/python3";
    for (const char* file : {"movie.swf", "movie_zlib.swf", "movie_lzma.swf", "odd.swf", "odd_zlib.swf",
                             "big_dictionary_lzma.swf"}) {
        SCOPED_TRACE(file);
        QProcess p;
        p.start("/usr/bin/python3", {fixture("swf_crosscheck.py"), fixture(file)});
        ASSERT_TRUE(p.waitForFinished(30000));
        // The script exits with 2 when its reader module is absent, which is treated as a skip.
        // Any other nonzero code fails with the script's stderr.
        if (p.exitCode() == 2)
            GTEST_SKIP() << "python3-yaswfp is not installed";
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // The script prints one line of nine tab-separated fields, in the same order as the list
        // built below.
        const QStringList theirs = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u'\t');
        ASSERT_EQ(theirs.size(), 9);
        const Expected<SwfHeader> h = ReadSwfHeaderFile(fixture(file));
        ASSERT_TRUE(h);
        // frameRate88 is the raw field, so rounding in frameRate() does not enter this comparison.
        const QStringList ours = {h->compressionName(),         QString::number(h->version),
                                  QString::number(h->length),   QString::number(h->xMin),
                                  QString::number(h->xMax),     QString::number(h->yMin),
                                  QString::number(h->yMax),     QString::number(h->frameRate88),
                                  QString::number(h->frameCount)};
        EXPECT_EQ(ours, theirs);
    }
}

TEST(SwfHeader, RefusesDamagedAndHostileFiles)
{
    for (const char* file : {"cut.swf", "not_a_movie.swf"}) {
        const Expected<SwfHeader> h = ReadSwfHeaderFile(fixture(file));
        ASSERT_FALSE(h) << file;
        // For these fixtures, the failure text must carry the file's name.
        EXPECT_TRUE(h.failure().text.contains(QString::fromLatin1(file))) << h.failure().text.toStdString();
    }
    EXPECT_FALSE(ReadSwfHeaderFile(fixture("no_such_movie.swf")));

    // Broken compressed streams.
    QByteArray badZlib = "CWS\x06\x22\0\0\0" + QByteArray(64, '\x55');
    QByteArray badLzma = "ZWS\x0d\x22\0\0\0\x10\0\0\0" + QByteArray(64, '\xFF');
    // Both broken bodies go through the device-level ReadSwfHeader, not the file wrapper.
    for (QByteArray* bytes : {&badZlib, &badLzma}) {
        QBuffer b(bytes);
        b.open(QIODevice::ReadOnly);
        EXPECT_FALSE(ReadSwfHeader(b));
    }

    // A zlib stream of nothing but empty stored blocks, 8 MB long: the reader
    // gives up after a bounded part of it instead of inflating it all.
    QByteArray endless = QByteArray("CWS\x06\xff\xff\xff\x7f", 8) + QByteArray("\x78\x01", 2);
    const QByteArray emptyBlock("\x00\x00\x00\xff\xff", 5);
    endless.reserve(8 << 20);
    while (endless.size() < (8 << 20))
        endless.append(emptyBlock);
    QBuffer b(&endless);
    b.open(QIODevice::ReadOnly);
    EXPECT_FALSE(ReadSwfHeader(b));
    // Of the 8 MiB stream, no more than 512 KiB may have been consumed when the reader gives up.
    EXPECT_LE(b.pos(), 512 * 1024);

    // A plain movie claiming 2 GiB: only its first bytes are read.
    QFile f(fixture("movie.swf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray huge = f.readAll();
    // This overwrites the header's declared length with 0x7fffffff and adds 1 MiB of padding. A
    // position of at most 8 + 21 bytes shows the reader stopped right after the header fields
    // instead of honouring the length.
    qToLittleEndian<quint32>(0x7fffffff, huge.data() + 4);
    huge.append(QByteArray(1 << 20, '\0'));
    QBuffer hb(&huge);
    hb.open(QIODevice::ReadOnly);
    const Expected<SwfHeader> h = ReadSwfHeader(hb);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->length, 0x7fffffffu);
    EXPECT_LE(hb.pos(), 8 + 21);
}

TEST(SwfMovie, TimelineFollowsTheClock)
{
    TestClock clock;
    SwfMovie movie(clock);
    // A failed load leaves the movie unloaded with zero frames.
    EXPECT_FALSE(movie.LoadMovie(fixture("cut.swf")));
    EXPECT_FALSE(movie.loaded());
    EXPECT_EQ(movie.TotalFrames(), 0);

    ASSERT_TRUE(movie.LoadMovie(fixture("movie_zlib.swf")));
    EXPECT_EQ(movie.TotalFrames(), 250);
    EXPECT_EQ(movie.CurrentFrame(), 0);
    movie.Play();
    // At 25 frames a second, 1000 ms moves the movie 25 frames.
    clock.advance(1000);
    EXPECT_EQ(movie.CurrentFrame(), 25);
    movie.Stop();
    clock.advance(5000);
    EXPECT_EQ(movie.CurrentFrame(), 25); // stopped: held
    // A negative target is clamped to frame 0.
    movie.GotoFrame(-3);
    EXPECT_EQ(movie.CurrentFrame(), 0);
    movie.GotoFrame(100);
    movie.Play();
    // Starting from 100, 400 ms at 25 frames a second gives 10 more frames, reaching 110.
    clock.advance(400);
    EXPECT_EQ(movie.CurrentFrame(), 110);
    // Jumping while playing keeps playing from the new frame: 200 ms adds 5, giving 245.
    movie.GotoFrame(240); // while playing: on from there
    clock.advance(200);
    EXPECT_EQ(movie.CurrentFrame(), 245);
    EXPECT_TRUE(movie.IsPlaying());
    // A long advance stops at the frame count and ends playback.
    clock.advance(60000);
    EXPECT_EQ(movie.CurrentFrame(), 250); // the end is the frame count
    EXPECT_FALSE(movie.IsPlaying());
    // A target past the end is clamped to the frame count.
    movie.GotoFrame(999);
    EXPECT_EQ(movie.CurrentFrame(), 250);

    ASSERT_TRUE(movie.LoadMovie(fixture("odd.swf"))); // 12.5 frames a second
    movie.Play();
    clock.advance(1000);
    // 12.5 frames a second for one second reaches frame 12, so the fractional half frame is
    // dropped.
    EXPECT_EQ(movie.CurrentFrame(), 12);
    // 1500 frames at 12.5 a second last 120 s, shown as 02:00.
    EXPECT_EQ(FlashTimeLabel(movie.TotalFrames(), movie.frameRate()), "02:00");
}

TEST(MediaWindowGeometry, TimeLabelsAndSlider)
{
    // The label counts whole seconds, frame ÷ rate: 24 at 25 is still 00:00, and 37 at 12.5 is
    // 2.96 s, shown as 00:02. A rate of 0 gives 00:00, and minutes are not limited to two digits
    // (150000 at 25 gives 100:00).
    const struct {
        int frame;
        double rate;
        const char* label;
    } flash[] = {{0, 25, "00:00"}, {24, 25, "00:00"}, {25, 25, "00:01"}, {1500, 25, "01:00"},
                 {1525, 25, "01:01"}, {37, 12.5, "00:02"}, {100, 0, "00:00"}, {150000, 25, "100:00"}};
    for (const auto& c : flash)
        EXPECT_EQ(FlashTimeLabel(c.frame, c.rate), QString::fromLatin1(c.label)) << c.frame << " at " << c.rate;
    // 61999 ms is truncated to 61 s, shown as 01:01.
    EXPECT_EQ(MediaTimeLabel(61999), "01:01");
    EXPECT_EQ(MediaTimeLabel(0), "00:00");

    // The slider's left edge runs from 115 at the start to 115 + 221 at the full length. A
    // position past the length stays at the end, and an unknown length of 0 keeps it at 115.
    EXPECT_EQ(MediaSliderLeft(0, 1000), 115);
    EXPECT_EQ(MediaSliderLeft(1000, 1000), 115 + 221);
    EXPECT_EQ(MediaSliderLeft(500, 0), 115); // length unknown: at rest
    EXPECT_EQ(MediaSliderLeft(5000, 1000), 115 + 221);
    EXPECT_EQ(MediaBarWidth(115), 0);
    // Clamping accepts 115 … 118 + 221. Seek targets map the two ends of that range to 0 and to
    // the full length, even when the length is only 250.
    EXPECT_EQ(ClampMediaSlider(0), 115);
    EXPECT_EQ(ClampMediaSlider(1000), 118 + 221);
    EXPECT_EQ(MediaSeekTarget(118 + 221, 30000), 30000);
    EXPECT_EQ(MediaSeekTarget(115, 30000), 0);
    EXPECT_EQ(MediaSeekTarget(118 + 221, 250), 250);
}
