#include "AudioInputPcm.h"
#include "NoiseFloor.h"
#include "PronunciationScore.h"
#include "PronunciationVariants.h"
#include "ScriptedRecognizer.h"
#include "SlownikBuilder.h"
#include "TDictionary.h"

#include "TestSupport.h"

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>

#include <gtest/gtest.h>

TEST(SlownikBuilder, KeepsFirstPronunciationsAndWritesTheBaseDictionary)
{
    const auto entries = ReadCmuDictionary(QStringLiteral(FIXTURES_DIR "/builder/mini.dict"));
    ASSERT_TRUE(entries.ok());
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ(SlownikBytes(*entries), QByteArray("hello;;HH AH L OW\r\nabc's;;EY B IY S IY Z\r\nZebra;;Z IY B R AH\r\n"));
    EXPECT_EQ(SlownikBytes(*entries, {"ZEBRA", "nothing"}), QByteArray("Zebra;;Z IY B R AH\r\n"));
    EXPECT_EQ(PhoneSet(*entries), QStringList({"AH", "B", "EY", "HH", "IY", "L", "OW", "R", "S", "Z"}));
    EXPECT_EQ(BaseDictionaryBytes({"AA", "B"}), QByteArray("<s> []\r\n</s> []\r\n_GV_GBGEMARKER_ []\r\n"
                                                           "P__GV_GBGE_ [P__GV_GBGE_] AA\r\n"
                                                           "P__GV_GBGE_ [P__GV_GBGE_] B\r\n"));
    EXPECT_EQ(LessonWords({"Hi.=Cześć.=HI/there=hi.wav", "Hi there=x=hi/You//x=y.wav"}), QStringList({"HI", "THERE", "YOU"}));
    EXPECT_FALSE(ReadCmuDictionary(QStringLiteral(FIXTURES_DIR "/builder/none.dict")).ok());

    // What the builder writes is what the dictionary reader looks up.
    QTemporaryDir dir;
    testsupport::writeAll(dir.filePath("slownik.dct"), SlownikBytes(*entries));
    TDictionary d;
    ASSERT_TRUE(d.load(dir.filePath("slownik.dct")).ok());
    EXPECT_EQ(d.lookup("ABC'S"), "EY B IY S IY Z");
}

TEST(PronunciationScore, ComparesTheWordWithTheLoopOverTheSameFrames)
{
    // The loop explains frames 0-9 at −1 per frame and 10-19 at −3 per frame.
    const auto loop = FrameLogLikelihoods({{0, 9, -10.0}, {10, 19, -30.0}, {25, 20, -5.0}}, 20);
    ASSERT_EQ(loop.size(), 20u);
    EXPECT_DOUBLE_EQ(loop[0], -1.0);
    EXPECT_DOUBLE_EQ(loop[19], -3.0);
    // A word over frames 5-14 with −40 against the loop's −20: −2 per frame.
    EXPECT_DOUBLE_EQ(GoodnessOfPronunciation({5, 14, -40.0}, loop), -2.0);
    EXPECT_DOUBLE_EQ(GoodnessOfPronunciation({30, 29, -1.0}, loop), 0.0);

    const GopCalibration c{-4.0, 0.8};
    EXPECT_DOUBLE_EQ(PronunciationScore(-4.0, c), 50.0);
    EXPECT_GT(PronunciationScore(-1.0, c), 95.0);
    EXPECT_LT(PronunciationScore(-8.0, c), 1.0);
    EXPECT_LE(PronunciationScore(50.0, c), 100.0);
    EXPECT_GE(PronunciationScore(-1e9, c), 0.0);
}

namespace {

// Frames of six base senones (phone A: 0 1 2, phone B: 3 4 5), each frame
// naming its likeliest senone (score 0); the others score `rest`, and
// `aside` gives single scores of their own: {frame, senone, score}.
SenoneFrames framesFavouring(const std::vector<int>& likeliest, int16_t rest = 100,
                             const std::vector<std::array<int, 3>>& aside = {})
{
    SenoneFrames f;
    f.width = 6;
    f.natsPerScore = 0.1;
    for (const int s : likeliest)
        for (int i = 0; i < 6; ++i)
            f.scores.push_back(i == s ? 0 : rest);
    for (const auto& [frame, senone, score] : aside)
        f.scores[size_t(frame * 6 + senone)] = int16_t(score);
    return f;
}

} // namespace

TEST(PronunciationScore, FindsTheWeakestPhoneOfTheWordsAlignment)
{
    const std::vector<std::vector<int>> ab{{0, 1, 2}, {3, 4, 5}};
    // Said as written, each state for as long as the sound holds it: nothing weak.
    EXPECT_DOUBLE_EQ(*WeakestPhoneGoodness(framesFavouring({0, 1, 2, 2, 2, 3, 4, 5}), 0, 7, ab), 0.0);
    // The second sound is another phone's (senone 0 likeliest there), B's own
    // states 50 worse in each of its frames: 5 nats a frame.
    const SenoneFrames replaced = framesFavouring({0, 1, 2, 0, 0, 0, 0}, 100,
                                                  {{3, 3, 50}, {4, 4, 50}, {5, 4, 50}, {6, 5, 50}});
    EXPECT_DOUBLE_EQ(*WeakestPhoneGoodness(replaced, 0, 6, ab), -5.0);
    // Only the span counts, clipped to the frames there are.
    EXPECT_DOUBLE_EQ(*WeakestPhoneGoodness(framesFavouring({4, 0, 1, 2}), 1, 9, {{0, 1, 2}}), 0.0);

    // No alignment: fewer frames than states, a senone the scores lack, a
    // phone without states, no phones, no frames.
    EXPECT_FALSE(WeakestPhoneGoodness(framesFavouring({0, 1, 2, 3, 4}), 0, 4, ab));
    EXPECT_FALSE(WeakestPhoneGoodness(framesFavouring({0, 1, 2}), 0, 2, {{0, 1, 6}}));
    EXPECT_FALSE(WeakestPhoneGoodness(framesFavouring({0, 1, 2, 3}), 0, 3, {{0, 1, 2}, {}}));
    EXPECT_FALSE(WeakestPhoneGoodness(framesFavouring({0, 1, 2}), 0, 2, {}));
    EXPECT_FALSE(WeakestPhoneGoodness(SenoneFrames{}, 0, 2, {{0}}));
}

TEST(PronunciationVariants, AcceptsTheOtherStandardAndTheNonRhoticPronunciations)
{
    const PronunciationVariants variants(";;; a comment\n"
                                         "our AW ER\nour(2) AW R\nour(3) AA R\n"
                                         "ours AW ER Z # a trailing comment\n"
                                         "tomatoes T AH M EY T OW Z\r\ntomatoes(2) T AH M AA T OW Z\r\n");
    using P = QStringList;
    const struct {
        const char* word;
        P phones;
        QList<P> also;
    } cases[] = {
        {"OUR", {"AW", "ER"}, {{"AW", "R"}, {"AA", "R"}, {"AW", "AH"}, {"AW"}, {"AA"}}},
        {"our", {"aa", "r"}, {{"AW", "ER"}, {"AW", "R"}, {"AW", "AH"}, {"AW"}, {"AA"}}}, // letter case ignored
        {"Tomatoes", {"T", "AH", "M", "EY", "T", "OW", "Z"}, {{"T", "AH", "M", "AA", "T", "OW", "Z"}}},
        // The course's own pronunciation is not replaced by the dictionary's.
        {"OUR", {"OW", "ER"}, {{"OW", "AH"}}},
        {"OURS", {"AW", "ER", "Z"}, {}},                                 // ER not at the end: kept
        {"CARDS", {"K", "AA", "R", "D", "Z"}, {{"K", "AA", "D", "Z"}}}, // r before a consonant
        {"RED", {"R", "EH", "D"}, {}},                                   // r before a vowel stays
        {"VERY", {"V", "EH", "R", "IY"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(variants.AlsoAccepted(QString::fromLatin1(c.word), c.phones), c.also) << c.word;
    EXPECT_EQ(SharedPronunciationVariants(QStringLiteral(FIXTURES_DIR "/builder/none.dict"))
                  .AlsoAccepted(QStringLiteral("car"), {"K", "AA", "R"}),
              QList<P>({{"K", "AA"}}));
}

TEST(ScriptedRecognizer, PlaysBackAttemptsAndLogsTheCalls)
{
    QTemporaryDir dir;
    const QString wave = dir.filePath("usr_tmp.wav");
    ScriptedRecognizer r;
    r.queue(ScriptedRecognizer::accepted({"I", "AM", "HERE"}, {90, 40, 75}, 300));
    r.queue(ScriptedRecognizer::rejected());
    r.LK_I4_NewResource("tmp.lat", "tmp.dct");

    r.LK_I4_NewSoundFile(wave);
    r.LK_V_SetWave(wave);
    EXPECT_EQ(r.LK_STRING_Recognize(), "I AM HERE");
    r.LK_V_InitDsp(wave, LkDspConfig);
    EXPECT_EQ(r.LK_STRING_Word(2), "I");
    ASSERT_EQ(r.LK_N4_Words(), 5);
    EXPECT_EQ(r.LK_P32N4_WordTime(3).start, 500);
    EXPECT_EQ(r.LK_P32N4_WordTime(3).end, 800);
    EXPECT_EQ(r.LK_R8_WordScore(4), 75.0);
    EXPECT_EQ(r.LK_STRING_Word(9), "");
    EXPECT_EQ(r.LK_N4_WaveTime(), 1300);
    const auto written = readSoundFile(wave);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written->samples.size(), size_t(r.LK_N4_Samples()));

    r.LK_STRING_Recognize();
    EXPECT_EQ(r.LK_STRING_Word(2), QString::fromLatin1(LkGarbageWord));
    EXPECT_EQ(r.calls().mid(0, 4), QStringList({"LK_I4_NewResource(tmp.lat,tmp.dct)",
                                                  "LK_I4_NewSoundFile(" + wave + ")", "LK_V_SetWave(" + wave + ")",
                                                  "LK_STRING_Recognize"}));
    // Nothing queued: an empty result.
    r.LK_STRING_Recognize();
    EXPECT_EQ(r.LK_N4_Words(), 0);
}

namespace {

double Rms(const std::vector<int16_t>& a, size_t from, size_t to, const std::vector<int16_t>* minus = nullptr)
{
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) {
        const double v = double(a[i]) - (minus ? double((*minus)[i]) : 0.0);
        sum += v * v;
    }
    return std::sqrt(sum / double(to - from));
}

} // namespace

TEST(NoiseFloor, TopsUpDigitalSilenceUnderTheSpeechAndLeavesRecordedSoundAlone)
{
    // A second of sound: 0.3 s of digital silence, a tone, silence again.
    const auto made = [](double amplitude) {
        std::vector<int16_t> s(16000, 0);
        for (size_t i = 4800; i < 11200; ++i)
            s[i] = int16_t(std::lround(amplitude * std::sin(double(i) * 0.2)));
        return s;
    };
    const std::vector<int16_t> loud = made(20000.0);
    const SoundLevels levels = MeasureLevels(loud);
    EXPECT_DOUBLE_EQ(levels.quietRms, 0.0);
    EXPECT_NEAR(levels.loudRms, 20000.0 / std::sqrt(2.0), 300.0);

    // 40 dB under the tone's RMS of about 14 100: a hiss of RMS 141.
    const std::vector<int16_t> heard = TopUpNoiseFloor(loud, 40.0);
    ASSERT_EQ(heard.size(), loud.size());
    EXPECT_NEAR(MeasureLevels(heard).quietRms, 141.0, 15.0);
    EXPECT_NEAR(Rms(heard, 0, 4800), 141.0, 10.0) << "the silence gets the hiss";
    EXPECT_NEAR(Rms(heard, 4800, 11200, &loud), 141.0, 10.0) << "the tone only gets the same hiss added";
    EXPECT_EQ(heard, TopUpNoiseFloor(loud, 40.0)) << "the same sound always gets the same noise";

    // The hiss follows the level of the speech: ten times quieter speech, ten
    // times quieter hiss.
    EXPECT_NEAR(MeasureLevels(TopUpNoiseFloor(made(2000.0), 40.0)).quietRms, 14.1, 2.0);

    // Sound that is already this noisy, or no floor asked for: unchanged.
    EXPECT_EQ(TopUpNoiseFloor(heard, 45.0), heard);
    EXPECT_EQ(TopUpNoiseFloor(loud, 0.0), loud);
    EXPECT_TRUE(TopUpNoiseFloor({}, 40.0).empty());

    // A background a little too quiet is raised only by what it lacks: the
    // powers add.
    std::vector<int16_t> faint = loud;
    for (size_t i = 0; i < 4800; ++i)
        faint[i] = faint[faint.size() - 1 - i] = int16_t(i % 2 ? 100 : -100);
    EXPECT_NEAR(MeasureLevels(TopUpNoiseFloor(faint, 40.0)).quietRms, 141.0, 15.0);
}

TEST(NoiseFloor, KeepsFullScaleSamplesInRange)
{
    // Full-scale sound topped up: noise pushing past the top is clipped there,
    // never wrapped round to the bottom.
    std::vector<int16_t> loud(3200, int16_t(32767));
    loud[0] = 0; // a frame of near silence under it
    for (size_t i = 0; i < 160; ++i)
        loud[i] = 0;
    const std::vector<int16_t> heard = TopUpNoiseFloor(loud, 3.0);
    EXPECT_NE(heard, loud);
    for (size_t i = 160; i < heard.size(); ++i)
        ASSERT_GT(heard[i], 0) << "at " << i;

    // Dither: no run of digital silence left, full scale not wrapped, and the
    // same sound always dithered alike.
    std::vector<int16_t> dithered(1600, int16_t(0));
    dithered.back() = 32767;
    AddDither(dithered);
    EXPECT_EQ(dithered.back(), 32767);
    const auto ones = std::count(dithered.begin(), dithered.end(), int16_t(1));
    EXPECT_GT(ones, 300);
    EXPECT_LT(ones, 500);
    EXPECT_EQ(std::count(dithered.begin(), dithered.end(), int16_t(0)) + ones, 1599);
    std::vector<int16_t> again(1600, int16_t(0));
    again.back() = 32767;
    AddDither(again);
    EXPECT_EQ(again, dithered);
}
