/*
 * Checks the reduction of wave files to plot columns, the fifteen-column averages and the drawing
 * built on them. Files are synthesized with WavPcm so each column has known extremes. Stereo and
 * trailing frames are made loud so that reading the wrong channel or too far would change the
 * result. Header variants, cut files and refusals are compared with the canonical reading. The
 * picture tests trace levels to pixel rows and then check pixel colours of a drawn image.
 */
#include "WaveColumns.h"
#include "WavPcm.h"
#include "WavePicture.h"

#include "TestSupport.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A file of `frames` frames whose first channel holds, in column c
// (1 … width − 1, `perColumn` frames each), alternately +c × amp and
// −c × amp around silence; the second channel, and the frames after column
// width − 1, hold the loudest values, which the picture must not show.
WavPcm columnsFile(int bits, int channels, int width, int perColumn, int amp)
{
    WavPcm pcm;
    pcm.sampleRate = 8000;
    pcm.channels = channels;
    pcm.format = bits == 8 ? WavPcm::Format::UInt8 : WavPcm::Format::Int16;
    // width × perColumn frames fill columns 1 … width − 1, plus one extra block of loud frames for
    // the "column" numbered width.
    const int frames = width * perColumn;
    for (int f = 0; f < frames; ++f) {
        // c is 1-based: frames 0 … perColumn − 1 belong to column 1.
        const int c = f / perColumn + 1;
        for (int ch = 0; ch < channels; ++ch) {
            // Only c == width is reached past the last real column, since f stays below width ×
            // perColumn.
            const bool loud = ch > 0 || c >= width;
            // The sign alternates each frame, so with an even perColumn every column reaches both
            // its extremes.
            const int sign = f % 2 == 0 ? 1 : -1;
            if (bits == 8) {
                // For c = 3 and amp = 10, the bytes alternate between 158 and 98 around 128.
                const int v = loud ? (sign > 0 ? 255 : 0) : 128 + sign * c * amp;
                pcm.samples.append(char(v));
            } else {
                const int v = loud ? (sign > 0 ? 32767 : -32768) : sign * c * amp;
                char le[2];
                qToLittleEndian<qint16>(qint16(v), le);
                pcm.samples.append(le, 2);
            }
        }
    }
    return pcm;
}

// The RIFF chunks of a canonical file with a LIST chunk before "data" and an
// 18-byte format chunk.
QByteArray withExtraChunks(const QByteArray& canonical)
{
    // Bytes 12 … 35 are the format chunk's 8-byte header and its 16-byte body. The size is patched
    // to 18 and two zero bytes are appended to match it.
    QByteArray fmt = canonical.mid(12, 8 + 16);
    qToLittleEndian<quint32>(18, fmt.data() + 4);
    fmt.append(2, '\0');
    // A LIST chunk whose declared size 6 matches its six body bytes.
    QByteArray list("LIST\x06\0\0\0INFOab", 14);
    // Everything from byte 36 on is the data chunk, carried over unchanged. The RIFF size is then
    // patched to the file length minus 8.
    QByteArray out = "RIFF" + QByteArray(4, '\0') + "WAVE" + fmt + list + canonical.mid(36);
    qToLittleEndian<quint32>(quint32(out.size() - 8), out.data() + 4);
    return out;
}

} // namespace

TEST(WaveColumns, EachColumnHoldsTheExtremesOfTheFirstChannel)
{
    struct Case {
        int bits, channels, amp;
    } const cases[] = {{8, 1, 10}, {8, 2, 10}, {16, 1, 1000}, {16, 2, 1000}};
    const int width = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.channels << " channels");
        const Expected<WaveColumns> w = ReduceWave(columnsFile(c.bits, c.channels, width, 20, c.amp).toWav(), width);
        ASSERT_TRUE(w) << w.failure().text.toStdString();
        // 8 columns of 20 frames give 160 frames, and 160 ÷ 8 makes k 20.
        EXPECT_EQ(w->unitsPerColumn, 20);
        ASSERT_EQ(w->columns.size(), size_t(width - 1));
        for (int col = 1; col < width; ++col) {
            // For 16 bits, column 3 with amp 1000 expects (3000 + 32767) ÷ 256 = 139 as maximum
            // and (−3000 + 32767) ÷ 256 = 116 as minimum.
            const WaveLevels want = c.bits == 8 ? WaveLevels{128 + col * c.amp, 128 - col * c.amp}
                                                : WaveLevels{(col * c.amp + 32767) / 256, (-col * c.amp + 32767) / 256};
            EXPECT_EQ(w->columns[col - 1], want) << "column " << col;
        }
    }
}

TEST(WaveColumns, ShortFilesSilenceAndLongColumns)
{
    // Fewer samples than columns: no sample per column, (0, 255) or (0, 128).
    WavPcm tiny;
    tiny.sampleRate = 8000;
    tiny.channels = 1;
    tiny.format = WavPcm::Format::UInt8;
    tiny.samples = QByteArray(100, char(128));
    // 100 samples cannot give one sample to each of 600 columns, so k is 0.
    Expected<WaveColumns> w = ReduceWave(tiny.toWav(), 600);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->unitsPerColumn, 0);
    EXPECT_EQ(w->columns.front(), (WaveLevels{0, 255}));
    tiny.format = WavPcm::Format::Int16;
    w = ReduceWave(tiny.toWav(), 600);
    ASSERT_TRUE(w);
    // The same 100 bytes read as 16-bit are 50 samples, still fewer than 600.
    EXPECT_EQ(w->columns.back(), (WaveLevels{0, 128}));

    // 16-bit silence is level 32767: 127 after the division.
    WavPcm silence;
    silence.sampleRate = 8000;
    silence.channels = 1;
    // 24000 zero bytes are 12000 16-bit samples of 0, each at level 32767, which is 127 after
    // dividing by 256.
    silence.samples = QByteArray(2 * 12000, '\0');
    w = ReduceWave(silence.toWav(), 600);
    ASSERT_TRUE(w);
    for (const WaveLevels& l : w->columns)
        ASSERT_EQ(l, (WaveLevels{127, 127}));

    // A column of more than 65535 samples still reads all of them: the peak
    // near the end of the only column is found.
    WavPcm longColumn;
    longColumn.sampleRate = 8000;
    longColumn.channels = 1;
    longColumn.format = WavPcm::Format::UInt8;
    // 140000 bytes over a width of 2 give k = 70000 for the single column, and byte 69990 lies
    // near its end.
    longColumn.samples = QByteArray(2 * 70000, char(128));
    longColumn.samples[69990] = char(250);
    w = ReduceWave(longColumn.toWav(), 2);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->unitsPerColumn, 70000);
    EXPECT_EQ(w->columns.at(0), (WaveLevels{250, 128}));
}

TEST(WaveColumns, OddHeadersReadLikeTheCanonicalFile)
{
    const QByteArray canonical = columnsFile(16, 2, 600, 30, 300).toWav();
    const Expected<WaveColumns> want = ReduceWave(canonical, 600);
    ASSERT_TRUE(want);

    QByteArray noAlign = canonical;
    qToLittleEndian<quint16>(0, noAlign.data() + 32); // block align 0
    QByteArray oversized = canonical;
    // This declares a data chunk four times longer than the whole file.
    qToLittleEndian<quint32>(quint32(canonical.size() * 4), oversized.data() + 40);
    for (const QByteArray& file : {withExtraChunks(canonical), noAlign, oversized}) {
        const Expected<WaveColumns> got = ReduceWave(file, 600);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->columns, want->columns);
        EXPECT_EQ(got->averages, want->averages);
    }

    // A file cut short reads what is there: like the canonical file of the
    // frames present (the declared size is larger than the file).
    const QByteArray cut = canonical.left(44 + 4 * 6000 + 3);
    WavPcm present = columnsFile(16, 2, 600, 30, 300);
    present.samples.truncate(4 * 6000);
    const Expected<WaveColumns> cutRead = ReduceWave(cut, 600);
    const Expected<WaveColumns> presentRead = ReduceWave(present.toWav(), 600);
    ASSERT_TRUE(cutRead);
    ASSERT_TRUE(presentRead);
    EXPECT_EQ(cutRead->columns, presentRead->columns);
}

TEST(WaveColumns, UnusableFilesAreRefusedWithTheReason)
{
    WavPcm three;
    three.sampleRate = 8000;
    three.channels = 3;
    three.samples = QByteArray(600, '\0');
    WavPcm wide = three;
    wide.channels = 1;
    wide.format = WavPcm::Format::Int32;
    WavPcm floats = wide;
    floats.format = WavPcm::Format::Float;
    WavPcm fine = wide;
    fine.format = WavPcm::Format::Int16;
    struct Case {
        const char* name;
        QByteArray file;
        int width;
        const char* reason;
    } const cases[] = {
        {"three channels", three.toWav(), 600, "kanałów"},
        {"32 bits", wide.toWav(), 600, "bitów"},
        {"float", floats.toWav(), 600, "bitów"},
        {"not a wave file", QByteArray(100, 'x'), 600, "WAVE"},
        {"header only", fine.toWav().left(30), 600, "WAVE"},
        {"too wide", fine.toWav(), 1001, "kolumn"},
        {"one column", fine.toWav(), 1, "kolumn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Expected<WaveColumns> w = ReduceWave(c.file, c.width);
        ASSERT_FALSE(w);
        // Only a substring of the failure text is checked, so the rest of the message may change.
        EXPECT_TRUE(w.failure().text.contains(QString::fromUtf8(c.reason))) << w.failure().text.toStdString();
    }

    QTemporaryDir dir;
    const Expected<WaveColumns> missing = ReduceWaveFile(dir.path() + "/none.wav", 600);
    ASSERT_FALSE(missing);
    // A file that cannot be opened is refused with its name in the reason.
    EXPECT_TRUE(missing.failure().text.contains("none.wav"));
}

TEST(WaveColumns, AveragesAreIntegerMeansOfFifteenColumns)
{
    std::vector<WaveLevels> columns;
    // 599 columns make 599 ÷ 15 = 39 full groups; the last 14 columns belong to no group.
    for (int i = 1; i <= 599; ++i)
        columns.push_back({i % 256, (i * 7) % 256});
    const std::vector<WaveLevels> avg = AverageWaveColumns(columns);
    ASSERT_EQ(avg.size(), 39u);
    for (size_t g = 0; g < avg.size(); ++g) {
        int sumMax = 0, sumMin = 0;
        for (size_t c = 15 * g; c < 15 * g + 15; ++c) {
            sumMax += columns[c].max;
            sumMin += columns[c].min;
        }
        EXPECT_EQ(avg[g], (WaveLevels{sumMax / 15, sumMin / 15})) << g;
    }
    // Two columns are fewer than one group of 15, so the result is empty.
    EXPECT_EQ(AverageWaveColumns({{1, 2}, {3, 4}}).size(), 0u);
    // 1 … 15 → 8; minima 0 × 14 and 14 → 0 (rounded down).
    std::vector<WaveLevels> group;
    for (int i = 1; i <= 15; ++i)
        group.push_back({i, i == 15 ? 14 : 0});
    // Maxima 1 … 15 sum to 120, and 120 ÷ 15 = 8. Minima sum to 14, and 14 ÷ 15 = 0.
    EXPECT_EQ(AverageWaveColumns(group), (std::vector<WaveLevels>{{8, 0}}));
}

TEST(WavePicture, LevelsAreRoundedHalvesToEven)
{
    // v × yScale ÷ 100 with halves to even: 101 at 150 is 151.5 → 152, 99 at 150 is 148.5 → 148, 1
    // at 50 is 0.5 → 0, and 3 at 50 is 1.5 → 2.
    const int cases[][3] = {{127, 50, 64}, {125, 50, 62}, {255, 50, 128}, {1, 50, 0}, {3, 50, 2},
                            {0, 50, 0},    {200, 100, 200}, {101, 150, 152}, {99, 150, 148}};
    for (const auto& c : cases)
        EXPECT_EQ(WaveLevelY(c[0], c[1]), c[2]) << c[0] << " at " << c[1] << " %";
}

TEST(WavePicture, OutlineCurveAndPixels)
{
    WavPcm silence;
    silence.sampleRate = 8000;
    silence.channels = 1;
    silence.samples = QByteArray(2 * 12000, '\0');
    const Expected<WaveColumns> w = ReduceWave(silence.toWav(), 600);
    ASSERT_TRUE(w);
    WavePlot plot;
    // Height 128 puts the start at y 64. Silence is level 127, which is 63.5 at 50 % and rounds to
    // 64, so every point lies on the middle row.
    const std::vector<QPoint> outline = WaveOutline(*w, plot, 128);
    ASSERT_EQ(outline.size(), 1u + 2 * 599);
    EXPECT_EQ(outline.front(), QPoint(1, 64));
    EXPECT_EQ(outline[1], QPoint(2, 64));
    // Column 599 is drawn at x = 0 + 1 + 599 = 600.
    EXPECT_EQ(outline.back(), QPoint(600, 64));
    const std::vector<QPoint> curve = WaveCurve(*w, plot, 128);
    ASSERT_EQ(curve.size(), 1u + 39);
    // Group 39 is drawn at x = 1 + 15 × 38 = 571.
    EXPECT_EQ(curve.back(), QPoint(571, 64));
    plot.offset = 10;
    EXPECT_EQ(WaveCurve(*w, plot, 128)[1], QPoint(11, 64));
    plot.offset = 0;

    QImage picture(600, 128, QImage::Format_RGB32);
    DrawWavePicture(picture, nullptr, plot);
    EXPECT_EQ(picture.pixelColor(300, 16), QColor(192, 192, 192));
    // Row 64 is a grid line (4 × 16), so before a wave is drawn it is silver.
    EXPECT_EQ(picture.pixelColor(300, 64), QColor(192, 192, 192)); // grid only
    // Row 70 is not a multiple of 16, so it stays white.
    EXPECT_EQ(picture.pixelColor(300, 70), QColor(Qt::white));
    DrawWavePicture(picture, &*w, plot);
    EXPECT_EQ(picture.pixelColor(300, 64), QColor(0, 0, 255));
    EXPECT_EQ(picture.pixelColor(300, 16), QColor(192, 192, 192));
    plot.curve = true;
    DrawWavePicture(picture, &*w, plot);
    // Redrawing with the curve on paints it over the blue outline on row 64.
    EXPECT_EQ(picture.pixelColor(300, 64), QColor(255, 0, 0));

    // A file too short for one sample per column: a zigzag from 0 to 128.
    WavPcm tiny;
    tiny.sampleRate = 8000;
    tiny.channels = 1;
    tiny.format = WavPcm::Format::UInt8;
    tiny.samples = QByteArray(10, char(128));
    const Expected<WaveColumns> z = ReduceWave(tiny.toWav(), 600);
    ASSERT_TRUE(z);
    const std::vector<QPoint> zig = WaveOutline(*z, WavePlot{}, 128);
    // With k 0, every column is (0, 255). At 50 %, 0 maps to row 0 and 127.5 rounds to the even
    // 128, so the outline zigzags between them.
    EXPECT_EQ(zig[1], QPoint(2, 0));
    EXPECT_EQ(zig[2], QPoint(2, 128));
}
