/*
 * Runs the CLI's media commands: wave-columns on an 8-bit wave built with WavPcm, and swf-info on
 * stored SWF files. Expected lines are exact, so changes to column sizing, averaging or header
 * fields show up here. Bad paths, widths and files must exit 1.
 */
#include "TestSupport.h"
#include "WavPcm.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

testsupport::ProgramRun cli(const QStringList& args)
{
    return testsupport::runProgram(QStringLiteral(ORVANTA_CLI), args);
}

} // namespace

TEST(CliMedia, WaveColumnsPrintsColumnsThenTheAveragedCurve)
{
    QTemporaryDir dir;
    WavPcm pcm;
    pcm.sampleRate = 8000;
    pcm.channels = 1;
    pcm.format = WavPcm::Format::UInt8;
    // 31 columns of 10 samples: column i rises to 128 + i and falls to 128 − i.
    for (int c = 1; c <= 31; ++c)
        for (int s = 0; s < 10; ++s)
            pcm.samples.append(char(s % 2 ? 128 - c : 128 + c));
    const QString wav = dir.filePath("a.wav");
    testsupport::writeAll(wav, pcm.toWav());

    const testsupport::ProgramRun r = cli({"wave-columns", wav, "--width", "31"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // Thirty column lines and two average lines are expected for --width 31.
    ASSERT_EQ(lines.size(), 30 + 2);
    EXPECT_EQ(lines[0], "column\t1\t129\t127");
    EXPECT_EQ(lines[29], "column\t30\t158\t98");
    EXPECT_EQ(lines[30], "average\t1\t1\t136\t120"); // means of columns 1 … 15
    // Columns 16 … 30 average 23, giving 128 + 23 = 151 and 128 − 23 = 105.
    EXPECT_EQ(lines[31], "average\t2\t16\t151\t105");

    const testsupport::ProgramRun refused = cli({"wave-columns", dir.filePath("none.wav")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("none.wav")) << refused.err.toStdString();
    // A width of 5000, a non-number and a missing file argument are each refused.
    EXPECT_EQ(cli({"wave-columns", wav, "--width", "5000"}).exitCode, 1);
    EXPECT_EQ(cli({"wave-columns", wav, "--width", "wide"}).exitCode, 1);
    EXPECT_EQ(cli({"wave-columns"}).exitCode, 1);
}

TEST(CliMedia, SwfInfoPrintsTheHeader)
{
    const testsupport::ProgramRun r = cli({"swf-info", QStringLiteral(SWF_FIXTURES_DIR "/odd_zlib.swf")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "compression\tzlib\nversion\t8\nlength\t34\nwidth\t1610\nheight\t300\nframe-rate\t12.5\n"
                     "frames\t1500\n");
    const testsupport::ProgramRun lzma = cli({"swf-info", QStringLiteral(SWF_FIXTURES_DIR "/movie_lzma.swf")});
    EXPECT_TRUE(lzma.out.startsWith("compression\tlzma\nversion\t13\n")) << lzma.out.toStdString();

    const testsupport::ProgramRun bad = cli({"swf-info", QStringLiteral(SWF_FIXTURES_DIR "/cut.swf")});
    EXPECT_EQ(bad.exitCode, 1);
    // A cut file is refused with its name in the message.
    EXPECT_TRUE(bad.err.contains("cut.swf")) << bad.err.toStdString();
}
