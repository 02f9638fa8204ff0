// Recognition of lesson phrases spoken by a speech synthesizer at test time:
// the phrase is accepted, other speech is rejected as garbage, and a word
// swapped for another scores clearly below the rest. Prints the rates and the
// score distributions.

#include "AttemptScore.h"
#include "AudioInputPcm.h"
#include "FileAudioInput.h"
#include "PocketSphinxRecognizer.h"
#include "RecognitionTask.h"
#include "SpokenPhrases.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <numeric>

namespace {

// A microphone stand-in that plays whichever file the test names next, after
// the short silence a real recording starts with.
class SwitchableInput final : public IAudioInput {
public:
    void play(const QString& path) { m_file = std::make_unique<FileAudioInput>(path, 300); }
    Status start(int rate) override { return m_file ? m_file->start(rate) : Failure::error("no file"); }
    bool read(std::vector<int16_t>& out, int ms) override { return m_file && m_file->read(out, ms); }
    void stop() override
    {
        if (m_file)
            m_file->stop();
    }
    std::optional<Failure> error() const override { return m_file ? m_file->error() : std::nullopt; }

private:
    std::unique_ptr<FileAudioInput> m_file;
};

struct Attempt {
    bool accepted = false;
    QStringList words;
    std::vector<double> scores;
    int32_t score = 0; // the attempt's score, as the lesson window computes it
};

// What the trainer is measured by: the phrase said is accepted with a score of
// at least 85; another phrase is rejected or scores at most 30; in a phrase with
// one word swapped, that word scores at most 40 (or the attempt is rejected).
struct Summary {
    int phrases = 0, accepted = 0, otherRejected = 0, swapAccepted = 0, swapLowest = 0, swapClearlyLower = 0;
    int spokenPassed = 0, otherPassed = 0, swapPassed = 0;
    std::vector<double> spokenScores, swappedScores, swapOtherScores;
};

QString describe(const std::vector<double>& v)
{
    if (v.empty())
        return QStringLiteral("n=0");
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    auto at = [&](double q) { return s[size_t(std::lround(q * double(s.size() - 1)))]; };
    const double mean = std::accumulate(s.begin(), s.end(), 0.0) / double(s.size());
    return QStringLiteral("n=%1 mean %2, min %3, 10% %4, median %5, 90% %6, max %7")
        .arg(s.size())
        .arg(mean, 0, 'f', 1)
        .arg(s.front(), 0, 'f', 1)
        .arg(at(0.1), 0, 'f', 1)
        .arg(at(0.5), 0, 'f', 1)
        .arg(at(0.9), 0, 'f', 1)
        .arg(s.back(), 0, 'f', 1);
}

class Recognition : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        if (!spoken::SynthesizerAvailable())
            GTEST_SKIP() << "espeak-ng is not installed";
        dir = testsupport::copyFixture(QStringLiteral(FIXTURES_DIR "/sphinx"), tmp);
        phrases = spoken::LessonPhrases(QStringLiteral(FIXTURES_DIR));
        ASSERT_GE(phrases.size(), 20u);
        auto created = PocketSphinxRecognizer::create(input, DefaultSphinxSettings());
        ASSERT_TRUE(created.ok()) << created.failure().text.toStdString();
        recognizer = std::move(*created);
    }

    // One attempt in the trainer's order of calls; checks what the trainer relies on.
    Attempt attempt(const QString& wav)
    {
        input.play(wav);
        const QString recording = QDir(dir).filePath("usr_tmp.wav");
        QFile::remove(recording);
        ISpeechRecognizer& r = *recognizer;
        r.LK_I4_NewSoundFile(recording);
        r.LK_V_SetWave(recording);
        r.LK_STRING_Recognize();
        r.LK_STRING_Phones();
        r.LK_STRING_Words();
        const int32_t samples = r.LK_N4_Samples();
        r.LK_V_InitDsp(recording, QString::fromLatin1(LkDspConfig));

        const auto wave = readSoundFile(recording);
        EXPECT_TRUE(wave.ok()) << "the recording must be a playable wave file";
        if (wave.ok()) {
            EXPECT_EQ(wave->sampleRate, 16000);
            EXPECT_EQ(int32_t(wave->samples.size()), samples);
        }

        Attempt a;
        const QString first = r.LK_STRING_Word(2);
        a.accepted = !first.isEmpty() && first != QLatin1String(LkGarbageWord);
        if (!a.accepted)
            return a;
        EXPECT_EQ(r.LK_N4_WaveCount(), samples);
        const int32_t n = r.LK_N4_Words();
        int32_t previousEnd = 0;
        std::vector<ScoredWord> scored;
        for (int32_t k = 2; k <= n - 1; ++k) {
            const LkWordTime t = r.LK_P32N4_WordTime(k);
            EXPECT_LE(t.start, t.end);
            EXPECT_GE(t.start, previousEnd);
            previousEnd = t.end;
            const double score = r.LK_R8_WordScore(k);
            EXPECT_GE(score, 0.0);
            EXPECT_LE(score, 100.0);
            a.words << r.LK_STRING_Word(k);
            a.scores.push_back(score);
            scored.push_back({r.LK_STRING_Word(k), t.start, t.end, score});
        }
        a.score = AttemptScore(scored);
        return a;
    }

    QTemporaryDir tmp;
    QString dir;
    std::vector<spoken::Phrase> phrases;
    SwitchableInput input;
    std::unique_ptr<PocketSphinxRecognizer> recognizer;
};

} // namespace

TEST_P(Recognition, AcceptsThePhraseRejectsOtherSpeechAndMarksASwappedWord)
{
    const QString voice = QString::fromLatin1(GetParam());
    const size_t count = phrases.size();
    std::vector<QString> spokenWav(count), swappedWav(count);
    for (size_t i = 0; i < count; ++i) {
        spokenWav[i] = QDir(dir).filePath(QStringLiteral("phrase%1.wav").arg(i));
        swappedWav[i] = QDir(dir).filePath(QStringLiteral("swapped%1.wav").arg(i));
        ASSERT_TRUE(spoken::Speak(voice, phrases[i].text, spokenWav[i]));
        ASSERT_TRUE(spoken::Speak(voice, spoken::SwappedText(phrases[i]), swappedWav[i]));
    }

    Summary s;
    for (size_t i = 0; i < count; ++i) {
        const spoken::Phrase& p = phrases[i];
        SCOPED_TRACE(p.text.toStdString());
        std::unique_ptr<TDictionary> dictionary;
        ASSERT_TRUE(PreparePhrase(dictionary, p.words, *recognizer, dir).ok()) << recognizer->lastError().toStdString();
        ++s.phrases;

        const Attempt said = attempt(spokenWav[i]);
        s.spokenPassed += said.accepted && said.score >= 85 ? 1 : 0;
        if (said.accepted) {
            ++s.accepted;
            EXPECT_EQ(said.words, p.words);
            s.spokenScores.insert(s.spokenScores.end(), said.scores.begin(), said.scores.end());
        }

        // Another phrase of the lesson, said against this phrase's task.
        const Attempt other = attempt(spokenWav[(i + count / 2) % count]);
        s.otherRejected += other.accepted ? 0 : 1;
        s.otherPassed += !other.accepted || other.score <= 30 ? 1 : 0;

        const Attempt swapped = attempt(swappedWav[i]);
        s.swapPassed += !swapped.accepted || (size_t(p.swapAt) < swapped.scores.size() &&
                                              RoundHalfEven(swapped.scores[size_t(p.swapAt)]) <= 40)
                            ? 1
                            : 0;
        if (swapped.accepted && swapped.scores.size() == size_t(p.words.size())) {
            ++s.swapAccepted;
            const double bad = swapped.scores[size_t(p.swapAt)];
            double othersSum = 0.0, othersMin = 100.0;
            for (size_t k = 0; k < swapped.scores.size(); ++k)
                if (int(k) != p.swapAt) {
                    othersSum += swapped.scores[k];
                    othersMin = std::min(othersMin, swapped.scores[k]);
                    s.swapOtherScores.push_back(swapped.scores[k]);
                }
            s.swappedScores.push_back(bad);
            s.swapLowest += bad < othersMin ? 1 : 0;
            s.swapClearlyLower += bad < 50.0 && bad <= othersSum / double(swapped.scores.size() - 1) - 30.0 ? 1 : 0;
        }
    }

    std::cout << "[recognition " << voice.toStdString() << "] spoken phrase accepted " << s.accepted << "/"
              << s.phrases << "; other phrase rejected " << s.otherRejected << "/" << s.phrases
              << "; phrase with a swapped word accepted " << s.swapAccepted << "/" << s.phrases
              << ", swapped word the lowest " << s.swapLowest << "/" << s.swapAccepted
              << ", below 50 and 30 under the others' mean " << s.swapClearlyLower << "/" << s.swapAccepted << "\n"
              << "  measured: spoken phrase accepted with >= 85 " << s.spokenPassed << "/" << s.phrases
              << ", other phrase rejected or <= 30 " << s.otherPassed << "/" << s.phrases
              << ", swapped word <= 40 or rejected " << s.swapPassed << "/" << s.phrases << "\n"
              << "  word scores, spoken phrase:        " << describe(s.spokenScores).toStdString() << "\n"
              << "  word scores, swapped word:         " << describe(s.swappedScores).toStdString() << "\n"
              << "  word scores, rest of swapped phrase: " << describe(s.swapOtherScores).toStdString() << std::endl;

    // The trainer's measures on the short phrases of the sample lessons, with
    // some room under the goals of the whole evaluation (scripts/trainer-eval):
    // 9 in 10 spoken phrases accepted with 85 or more, 9 in 10 other phrases
    // rejected or at most 30, and the swapped word at most 40 in 8 of 10; most
    // phrases with one word swapped are still attempts, with that word marked.
    EXPECT_GE(s.spokenPassed * 10, s.phrases * 9);
    EXPECT_GE(s.otherPassed * 10, s.phrases * 9);
    EXPECT_GE(s.swapPassed * 10, s.phrases * 8);
    EXPECT_GE(s.swapAccepted * 2, s.phrases) << "most phrases with one word swapped are still taken as attempts";
    const double spokenMedian = s.spokenScores.empty() ? 0.0 : [&] {
        std::vector<double> v = s.spokenScores;
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        return v[v.size() / 2];
    }();
    EXPECT_GE(spokenMedian, 85.0);
}

INSTANTIATE_TEST_SUITE_P(EnglishVoices, Recognition, testing::Values("en-us", "en-gb"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "en-us" ? "American" : "British";
                         });
