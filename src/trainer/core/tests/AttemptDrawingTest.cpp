// Attempt scoring, wave rows, waveform columns, the spectrogram and its
// palette, and the word bands of the lesson window's drawing.
#include "AttemptScore.h"
#include "AudioInputPcm.h"
#include "ScriptedRecognizer.h"
#include "Spectrogram.h"
#include "WavPcm.h"
#include "WaveRow.h"
#include "WordBands.h"

#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Builds WAVE bytes for the given format and channel count through WavPcm, at 16 000 Hz unless
// another rate is given.
QByteArray waveOf(WavPcm::Format format, int channels, const QByteArray& samples, int rate = 16000)
{
    WavPcm pcm;
    pcm.sampleRate = rate;
    pcm.channels = channels;
    pcm.format = format;
    pcm.samples = samples;
    return pcm.toWav();
}

QByteArray int16Bytes(const std::vector<int16_t>& s)
{
    // Returns the raw in-memory bytes of the samples, two per sample, in host byte order.
    return QByteArray(reinterpret_cast<const char*>(s.data()), qsizetype(s.size() * 2));
}

// A tone whose period divides the 256-point frame: all its energy in one bin.
std::vector<int16_t> binTone(int bin, size_t n)
{
    // The tone makes bin cycles per 256 samples at amplitude 10 000, so each 256-sample frame
    // holds whole periods.
    std::vector<int16_t> s(n);
    for (size_t i = 0; i < n; ++i)
        s[i] = int16_t(10000 * std::sin(2.0 * std::numbers::pi * bin * double(i) / 256.0));
    return s;
}

} // namespace

TEST(AttemptScore, RoundsHalvesToEvenAndWeighsByDuration)
{
    const struct {
        double v;
        int64_t rounded;
    } rounding[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {84.5, 84}, {85.5, 86}, {-0.5, 0}, {99.49, 99}, {99.51, 100}};
    for (const auto& c : rounding) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(RoundHalfEven(c.v), c.rounded);
    }
    // The expected scores are duration-weighted means of the rounded word scores with integer
    // division: "weighted" is (9000 + 15 000) ÷ 400 = 60, "toward zero" is 41 ÷ 4 = 10, and
    // "64-bit" is 4.8 × 10⁹ ÷ 6 × 10⁷ = 80. Zero-length words and no words give 0, and scores
    // outside 0 … 100 are clamped.
    const struct {
        const char* name;
        std::vector<ScoredWord> words;
        int32_t score;
    } cases[] = {
        {"weighted", {{"A", 0, 100, 90.0}, {"B", 100, 400, 50.0}}, (90 * 100 + 50 * 300) / 400},
        {"halves to even before weighing", {{"A", 0, 10, 84.5}, {"B", 10, 20, 85.5}}, (84 * 10 + 86 * 10) / 20},
        {"toward zero", {{"A", 0, 3, 10.0}, {"B", 3, 4, 11.0}}, 10},
        {"no duration", {{"A", 50, 50, 90.0}}, 0},
        {"no words", {}, 0},
        {"above 100 limited", {{"A", 0, 10, 180.0}}, 100},
        {"below 0 limited", {{"A", 0, 10, -20.0}}, 0},
        // 32-bit sums would overflow: 100 × 30 000 000 ms.
        {"64-bit", {{"A", 0, 30000000, 100.0}, {"B", 30000000, 60000000, 60.0}}, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AttemptScore(c.words), c.score);
    }
}

TEST(AttemptScore, AnAttemptCallsTheRecognizerInOrderAndScoresTheWords)
{
    // An old recording sits at the path so that the last attempt can show it is removed when
    // nothing is recorded.
    QTemporaryDir dir;
    const QString wave = dir.filePath("usr_tmp.wav");
    testsupport::writeAll(wave, "old recording");
    ScriptedRecognizer r;
    // The resources are set up first, and the call log is then cleared so that only the attempt's
    // own calls are compared.
    r.LK_I4_NewResource("tmp.lat", "tmp.dct");
    r.queue(ScriptedRecognizer::accepted({"GOOD", "MORNING"}, {90.0, 60.0}, 300));
    r.clearCalls();
    bool readBeforeWord = false;
    // The callback stands in for recording: it notes whether any LK_STRING_Word call came before
    // it, and it reports whether the wave file exists, which decides acceptance.
    const AttemptOutcome ok = RunAttempt(r, wave, {"GOOD", "MORNING"}, [&] {
        readBeforeWord = !r.calls().join(' ').contains("LK_STRING_Word(");
        return QFile::exists(wave);
    });
    EXPECT_TRUE(readBeforeWord);
    EXPECT_TRUE(ok.accepted);
    EXPECT_EQ(ok.score, 75);
    ASSERT_EQ(ok.words.size(), 2u);
    EXPECT_EQ(ok.words[1].word, "MORNING");
    EXPECT_EQ(ok.words[1].start, 500);
    EXPECT_EQ(ok.words[1].end, 800);
    const QString config = QString::fromLatin1(LkDspConfig);
    // The recognizer calls come in a fixed order: sound file and wave, recognition and its
    // strings, DSP set-up, the query for word 2, the counts, then a time and score pair for words
    // 2 and 3.
    EXPECT_EQ(r.calls(), QStringList({"LK_I4_NewSoundFile(" + wave + ")", "LK_V_SetWave(" + wave + ")",
                                      "LK_STRING_Recognize", "LK_STRING_Phones", "LK_STRING_Words", "LK_N4_Samples",
                                      "LK_V_InitDsp(" + wave + "," + config + ")", "LK_STRING_Word(2)",
                                      "LK_N4_WaveCount", "LK_N4_WaveTime", "LK_N4_Words", "LK_P32N4_WordTime(2)",
                                      "LK_R8_WordScore(2)", "LK_P32N4_WordTime(3)", "LK_R8_WordScore(3)"}));

    // The garbage word, and an attempt with no recording, are rejected.
    r.queue(ScriptedRecognizer::rejected());
    r.clearCalls();
    // A rejected result stops after the first word query and scores 0.
    const AttemptOutcome garbage = RunAttempt(r, wave, {}, [] { return true; });
    EXPECT_FALSE(garbage.accepted);
    EXPECT_EQ(garbage.score, 0);
    EXPECT_EQ(r.calls().last(), "LK_STRING_Word(2)");
    r.queue(ScriptedRecognizer::accepted({"GOOD"}, {90.0}));
    // When the recording callback reports no file, the attempt is rejected even though an accepted
    // result is queued.
    EXPECT_FALSE(RunAttempt(r, wave, {}, [] { return false; }).accepted);
    // Nothing queued: nothing recorded, nothing recognized, and the old file is gone.
    EXPECT_FALSE(RunAttempt(r, wave, {}, [&] { return QFile::exists(wave); }).accepted);
}

TEST(AttemptScore, ResultLinesScoreAsAnAttempt)
{
    // Result lines are tab-separated index, word, start ms, end ms and score. In the accepted case
    // GOOD at 90 over 200–500 and MORNING at 60 over 500–800 weigh to 75. Lines that do not parse
    // are skipped, and 41.5 rounds to 42.
    const struct {
        const char* name;
        QStringList lines;
        bool accepted;
        int32_t score;
    } cases[] = {
        {"accepted",
         {"1\t<s>\t0\t200\t0.0", "2\tGOOD\t200\t500\t90.0\t0.812", "3\tMORNING\t500\t800\t60.0", "4\t</s>\t800\t1000\t0.0"},
         true, 75},
        {"garbage", {"1\t<s>\t0\t100\t0.0", "2\tP__GV_GBGE_\t100\t900\t0.0", "3\t</s>\t900\t1000\t0.0"}, false, 0},
        {"nothing", {}, false, 0},
        {"junk lines skipped", {"Speak now...", "1\t<s>\t0\t10\t0", "2\tA\t10\t20\t41.5", "x\ty", "3\t</s>\t20\t30\t0"},
         true, 42},
        {"only two entries", {"1\t<s>\t0\t10\t0", "2\tA\t10\t20\t41.5"}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AttemptOutcome o = ScoreResultLines(c.lines);
        EXPECT_EQ(o.accepted, c.accepted);
        EXPECT_EQ(o.score, c.score);
    }
}

TEST(WaveRow, ReadsSixteenAndEightBitFilesAndScales)
{
    // Five 16-bit samples with peak 4000; after scaling, 3999 gives 47 and −1 gives 0, both by
    // division toward zero.
    auto row = WaveRowFromBytes(waveOf(WavPcm::Format::Int16, 1, int16Bytes({0, 1000, -4000, 3999, -1})));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->samples, std::vector<int16_t>({0, 1000, -4000, 3999, -1}));
    NormaliseRow(*row);
    EXPECT_EQ(row->peak, 4000.0);
    // (s × 64 × 3) ÷ (4 × 4000), toward zero.
    EXPECT_EQ(row->samples, std::vector<int16_t>({0, 12, -48, 47, 0}));
    EXPECT_EQ(row->original[1], 1000); // kept for playing a stretch

    // 8-bit samples are unsigned around 128.
    auto eight = WaveRowFromBytes(waveOf(WavPcm::Format::UInt8, 1, QByteArray("\x80\xff\x00\x81", 4), 8000));
    ASSERT_TRUE(eight.has_value());
    // The bytes 0x80, 0xff, 0x00 and 0x81 become 0, 127 × 256, −128 × 256 and 256.
    EXPECT_EQ(eight->samples, std::vector<int16_t>({0, 127 * 256, -128 * 256, 256}));

    // Stereo stays interleaved.
    auto stereo = WaveRowFromBytes(waveOf(WavPcm::Format::Int16, 2, int16Bytes({1, -1, 2, -2})));
    ASSERT_TRUE(stereo.has_value());
    EXPECT_EQ(stereo->samples, std::vector<int16_t>({1, -1, 2, -2}));
    // Index 4 of a stereo row is frame 2, that is 2 ÷ 16 000 s or 0.125 ms.
    EXPECT_DOUBLE_EQ(stereo->msAt(4), 2.0 / 16.0);

    // Silence: peak 0, the row stays flat.
    auto silent = WaveRowFromBytes(waveOf(WavPcm::Format::Int16, 1, int16Bytes({0, 0, 0})));
    NormaliseRow(*silent);
    EXPECT_EQ(silent->peak, 0.0);
    EXPECT_EQ(silent->samples, std::vector<int16_t>({0, 0, 0}));

    // Rows longer than the spectrogram's buffer keep its first 2^20 samples.
    std::vector<int16_t> lng(size_t(MaxRowSamples) + 10, 7);
    auto longRow = WaveRowFromBytes(waveOf(WavPcm::Format::Int16, 1, int16Bytes(lng)));
    EXPECT_EQ(qint64(longRow->samples.size()), MaxRowSamples);

    // A header with no usable data, a missing file and a six-channel file each give nothing.
    EXPECT_FALSE(WaveRowFromBytes("RIFF....WAVE").has_value());
    EXPECT_FALSE(ReadWaveRow("/nonexistent/model.wav").has_value());
    auto six = WaveRowFromBytes(waveOf(WavPcm::Format::Int16, 6, int16Bytes({1, 2, 3, 4, 5, 6})));
    EXPECT_FALSE(six.has_value());
}

TEST(WaveRow, WaveformColumnsTakeTheirSamplesMinimumAndMaximum)
{
    // 1601 samples: g = 2, 800 columns.
    std::vector<int16_t> s(1601, 0);
    s[0] = 5;
    s[1] = -7;
    s[2] = -3;
    s[3] = -2;
    s[1598] = 48;
    s[1600] = -48; // beyond the last column
    // Column 0 covers samples 0 and 1, column 1 covers samples 2 and 3, and column 799 covers
    // samples 1598 and 1599.
    const auto columns = WaveformColumns(s);
    ASSERT_EQ(columns.size(), 800u);
    EXPECT_EQ(columns[0], std::make_pair(5, -7));
    EXPECT_EQ(columns[1], std::make_pair(0, -3)); // both start at 0
    EXPECT_EQ(columns[799], std::make_pair(48, 0));
    // Fewer than 801 samples: g = 0, flat columns; a single sample draws none.
    const auto flat = WaveformColumns(std::vector<int16_t>(500, 30));
    ASSERT_EQ(flat.size(), 800u);
    EXPECT_EQ(flat[10], std::make_pair(0, 0));
    EXPECT_TRUE(WaveformColumns({9}).empty());
    EXPECT_TRUE(WaveformColumns({}).empty());
}

// Palette indices outside 0 … 100 clamp to the end colours, as the −5 and 130 cases show.
TEST(Spectrogram, PaletteInterpolatesWithDivisionTowardZero)
{
    const struct {
        int index;
        PaletteRgb colour;
    } cases[] = {
        {0, {255, 50, 50}},    {25, {255, 210, 40}},  {50, {255, 255, 85}},  {75, {210, 255, 125}},
        {100, {125, 210, 255}}, {1, {255, 56, 50}},     // (40 − 50) × 1 ÷ 25 = 0, not −1
        {24, {255, 203, 41}},  {26, {255, 211, 41}},  {99, {129, 212, 249}}, {-5, {255, 50, 50}},
        {130, {125, 210, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(SpectrogramColour(c.index), c.colour);
    }
}

TEST(Spectrogram, ValuesFollowTheFramesAndBins)
{
    // Silence is pale blue everywhere.
    const auto silent = SpectrogramIndices(std::vector<int16_t>(20000, 0));
    // The indices form 800 columns by 128 bins, stored row by row: bin y times 800 plus column x.
    ASSERT_EQ(silent.size(), size_t(800 * 128));
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](uint8_t v) { return v == 100; }));

    // A tone in bin 8 for the first 20 frames: the bins around it are full,
    // 3 of the 9 neighbours at 255 give mean 85, index (170 × 100) ÷ 255 = 66.
    const auto tone = SpectrogramIndices(binTone(8, 20 * 655));
    const auto at = [&tone](int x, int y) { return int(tone[size_t(y) * 800 + size_t(x)]); };
    EXPECT_EQ(at(5, 8), 66);
    EXPECT_EQ(at(5, 7), 66);
    EXPECT_EQ(at(5, 9), 66);
    EXPECT_EQ(at(5, 10), 100);
    EXPECT_EQ(at(5, 6), 100);
    EXPECT_EQ(at(0, 8), 100); // column 0 has no full neighbourhood
    EXPECT_EQ(at(100, 8), 100); // after the tone
    // Bin 127 takes the bins above 127 as 0: a tone there shows in rows 126, 127.
    const auto high = SpectrogramIndices(binTone(127, 5 * 655));
    EXPECT_EQ(int(high[size_t(127) * 800 + 2]), 66);
    EXPECT_EQ(int(high[size_t(126) * 800 + 2]), 66);
}

TEST(WordBands, BandsFollowTheWordsInEitherView)
{
    WaveRow row;
    row.sampleRate = 16000;
    row.channels = 1;
    row.samples.assign(32000, 0); // 2 s: 39 samples per waveform column
    const std::vector<ScoredWord> words = {{"GOOD", 500, 1000, 84.5}, {"MORNING", 1000, 1001, 20.0},
                                           {"LATE", 1900, 2100, 99.0}};
    // GOOD's 500 ms is index 8000, which maps to column 8000 × 800 ÷ 31 200 = 8000 ÷ 39. MORNING's
    // single millisecond falls inside column 410 and is widened to one column. LATE ends past 2 s
    // and is cut at 800.
    const auto wave = WordBands(words, row, RowView::Waveform);
    ASSERT_EQ(wave.size(), 3u);
    EXPECT_EQ(wave[0].word, "GOOD");
    EXPECT_EQ(wave[0].score, 84);
    EXPECT_EQ(wave[0].x0, 8000 / 39);
    EXPECT_EQ(wave[0].x1, 16000 / 39);
    EXPECT_EQ(wave[1].x1 - wave[1].x0, 1); // at least one column
    EXPECT_EQ(wave[2].x1, 800);            // cut at the edge
    const auto spectrum = WordBands(words, row, RowView::Spectrogram);
    ASSERT_EQ(spectrum.size(), 3u);
    // 32000 samples fill 49 spectrogram columns, stretched over the 800.
    EXPECT_EQ(SpectrogramShownColumns(32000), 49);
    // The spectrogram view spreads 49 columns of 655 samples over the 800, so the divisor is 655 ×
    // 49.
    EXPECT_EQ(spectrum[0].x0, 8000 * 800 / (655 * 49));
    EXPECT_EQ(spectrum[0].x1, 16000 * 800 / (655 * 49));
    EXPECT_EQ(SpectrogramShownColumns(0), 1);
    EXPECT_EQ(SpectrogramShownColumns(size_t(1) << 21), 800);
    EXPECT_EQ(BandAt(wave, wave[0].x0), 0);
    // GOOD's x1 equals MORNING's x0, and the half-open test gives that column to MORNING.
    EXPECT_EQ(BandAt(wave, wave[0].x1), 1);
    EXPECT_EQ(BandAt(wave, 0), -1);
    // An empty row yields no bands.
    EXPECT_TRUE(WordBands(words, WaveRow{}, RowView::Waveform).empty());

    EXPECT_EQ(BandColour(0), PaletteRgb({220, 60, 60}));
    EXPECT_EQ(BandColour(100), PaletteRgb({70, 180, 80}));

    // A band's stretch plays the original samples of those milliseconds.
    row.original.assign(32000, 3);
    const auto clip = WavPcm::parse(RowStretchWav(row, 500, 1000));
    ASSERT_TRUE(clip.has_value());
    // 500 to 1000 ms at 16 000 Hz mono is 8000 frames of the original samples.
    EXPECT_EQ(clip->frameCount(), 8000);
}
