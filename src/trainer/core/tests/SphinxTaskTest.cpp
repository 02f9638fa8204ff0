/*
 * Tests the PocketSphinx recognizer against task files built from the "sphinx" fixture. The
 * SphinxTask fixture creates a recognizer with default settings, and each test rewrites tmp.lat
 * and tmp.dct in its working directory before loading them. The load code is 0 on success. The
 * failure cases tie each negative code to one kind of fault: -1 missing files, -2 dictionary
 * syntax, -3 lattice structure, -4 a word without an entry, -5 a word without phones, -6 a phone
 * the model lacks. Separate tests cover phrases refused for unknown words, variant pronunciations
 * and a missing acoustic model.
 */
#include "FileAudioInput.h"
#include "PocketSphinxRecognizer.h"
#include "RecognitionTask.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kFixture = QStringLiteral(FIXTURES_DIR "/sphinx");

class SphinxTask : public testing::Test {
protected:
    void SetUp() override
    {
        // The tests later overwrite tmp.lat and tmp.dct, so they work in the returned directory
        // under tmp rather than in the fixture path itself.
        dir = testsupport::copyFixture(kFixture, tmp);
        auto created = PocketSphinxRecognizer::create(input, DefaultSphinxSettings());
        // A failed creation stops the test, and the recognizer's own failure text is printed with
        // it.
        ASSERT_TRUE(created.ok()) << created.failure().text.toStdString();
        recognizer = std::move(*created);
    }
    QString path(const char* name) const { return QDir(dir).filePath(name); }
    // Returns the recognizer's integer result for loading the lattice and dictionary, so each case
    // can compare exact codes.
    int32_t load() { return recognizer->LK_I4_NewResource(path("tmp.lat"), path("tmp.dct")); }

    QTemporaryDir tmp;
    QString dir;
    // These tests hand samples straight to recognizeSound, so this input exists only because the
    // recognizer is created with one.
    FileAudioInput input{QStringLiteral("unused.wav")};
    std::unique_ptr<PocketSphinxRecognizer> recognizer;
};

} // namespace

TEST_F(SphinxTask, LoadsTheTrainersTaskAndRefusesBrokenOnesWithoutCrashing)
{
    std::unique_ptr<TDictionary> dictionary;
    // PreparePhrase writes the good task files into dir; the bytes read back from them are the
    // base for every broken variant below.
    ASSERT_TRUE(PreparePhrase(dictionary, {"GOOD", "MORNING", "EVERYBODY"}, *recognizer, dir).ok())
        << recognizer->lastError().toStdString();
    EXPECT_EQ(load(), 0);

    const QByteArray goodLattice = testsupport::readAll(path("tmp.lat"));
    const QByteArray goodDictionary = testsupport::readAll(path("tmp.dct"));
    struct Case {
        const char* name;
        QByteArray lattice;
        QByteArray dictionary;
        // The load code this case must produce.
        int32_t result;
    } const cases[] = {
        {"files missing", {}, {}, -1},
        {"dictionary line without closing bracket", goodLattice, goodDictionary + "BROKEN [BROKEN AA\r\n", -2},
        {"lattice link to a missing node", QByteArray(goodLattice).replace("J=6 S=6 E=7", "J=6 S=6 E=99"),
         goodDictionary, -3},
        {"lattice truncated", goodLattice.left(goodLattice.size() / 2), goodDictionary, -3},
        {"lattice word not in the dictionary", QByteArray(goodLattice).replace("W=MORNING", "W=EVENING"),
         goodDictionary, -4},
        {"word without pronunciation", goodLattice, QByteArray(goodDictionary).replace("M AO R N IH NG", ""), -5},
        {"garbage marker without its entry", goodLattice, QByteArray(goodDictionary).replace("_GV_GBGEMARKER_ []", ""),
         -4},
        {"phone the model lacks", goodLattice, QByteArray(goodDictionary).replace("M AO R N IH NG", "M QQ R N"), -6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed first, so neither a file from the previous case nor a good one
        // lingers. This is what makes the "files missing" case have no files at all.
        QFile::remove(path("tmp.lat"));
        QFile::remove(path("tmp.dct"));
        // A default QByteArray is null, so the file is then not written at all. A replace that
        // leaves the bytes empty still yields a non-null array, and that file is written.
        if (!c.lattice.isNull())
            testsupport::writeAll(path("tmp.lat"), c.lattice);
        if (!c.dictionary.isNull())
            testsupport::writeAll(path("tmp.dct"), c.dictionary);
        EXPECT_EQ(load(), c.result);
        // Every refusal, whatever its code, must leave a message behind.
        EXPECT_FALSE(recognizer->lastError().isEmpty());
        // Without a task an attempt recognizes nothing.
        recognizer->recognizeSound(std::vector<int16_t>(16000, 100));
        EXPECT_EQ(recognizer->LK_N4_Words(), 0);
        // With no task loaded, asking for a word index returns an empty string rather than
        // failing.
        EXPECT_EQ(recognizer->LK_STRING_Word(2), "");
    }

    // Phones in lower case, as HTK dictionaries often write them, are accepted;
    // the good task loads again after the failures.
    testsupport::writeAll(path("tmp.lat"), goodLattice);
    testsupport::writeAll(path("tmp.dct"), QByteArray(goodDictionary).replace("M AO R N IH NG", "m ao r n ih ng"));
    // Loading the good task after eight failures shows that no failure leaves the recognizer
    // unable to load.
    EXPECT_EQ(load(), 0);
}

TEST_F(SphinxTask, OddButValidTasksLoadAndDecodeWithoutTrouble)
{
    const QByteArray dictionary = "<s> []\r\ngood morning [good morning] G UH D M AO R N IH NG\r\nhi [hi] HH AY\r\n";
    // Each lattice is odd but valid: a single node that is both start and end, a node whose word
    // contains a blank, a cycle among empty nodes through the back link 2→1, and a link with a
    // positive weight.
    struct Case {
        const char* name;
        const char* lattice;
    } const cases[] = {
        {"a single empty node", "N=1 L=0\nI=0 W=!NULL\n"},
        {"a word of two words", "N=3 L=2\nI=0 W=<s>\nI=1 W=good morning\nI=2 W=!NULL\nJ=0 S=0 E=1\nJ=1 S=1 E=2\n"},
        {"a cycle of empty nodes", "N=5 L=5\nI=0 W=!NULL\nI=1 W=!NULL\nI=2 W=!NULL\nI=3 W=hi\nI=4 W=!NULL\n"
                                   "J=0 S=0 E=1\nJ=1 S=1 E=2\nJ=2 S=2 E=1 l=-1\nJ=3 S=1 E=3\nJ=4 S=3 E=4\n"},
        {"a positive weight", "N=2 L=1\nI=0 W=hi\nI=1 W=!NULL\nJ=0 S=0 E=1 l=25\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::writeAll(path("tmp.lat"), c.lattice);
        testsupport::writeAll(path("tmp.dct"), dictionary);
        EXPECT_EQ(load(), 0) << recognizer->lastError().toStdString();
        std::vector<int16_t> noise(24000);
        // A fixed seed makes a linear congruential sequence, so every run decodes the same noise.
        // Bits 16 to 26 give 0 to 2047, and subtracting 1024 gives samples from -1024 to 1023.
        unsigned seed = 7;
        for (auto& v : noise) {
            seed = seed * 1103515245u + 12345u;
            v = int16_t(int((seed >> 16) & 0x7FF) - 1024);
        }
        recognizer->recognizeSound(noise);
        const int32_t n = recognizer->LK_N4_Words();
        // Random noise may decode to nothing; otherwise the result must have at least three
        // entries, never one or two.
        EXPECT_TRUE(n == 0 || n >= 3);
        // Word indices run from 1 to n, and each timed word must not end before it starts.
        for (int32_t k = 1; k <= n; ++k)
            EXPECT_LE(recognizer->LK_P32N4_WordTime(k).start, recognizer->LK_P32N4_WordTime(k).end);
    }
}

TEST_F(SphinxTask, WordsMissingFromTheCourseDictionaryMakeThePhraseRefused)
{
    std::unique_ptr<TDictionary> dictionary;
    // XYZZY is not in the course dictionary, so preparing the phrase fails.
    const Status s = PreparePhrase(dictionary, {"GOOD", "XYZZY"}, *recognizer, dir);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.failure().text, QStringLiteral("Słownik nie został poprawnie załadowany!"));
    // The recognizer's error names the missing word, while the Status carries the fixed message.
    EXPECT_TRUE(recognizer->lastError().contains("XYZZY"));
}

TEST(PocketSphinxRecognizer, AVariantTheModelCannotSayIsLeftOutNotThePhrase)
{
    QTemporaryDir tmp;
    const QString dir = testsupport::copyFixture(kFixture, tmp);
    const QString variants = QDir(dir).filePath("variants.dict");
    // good(2) uses the phone QQ, which the model lacks; the other two variants are usable.
    testsupport::writeAll(variants, "good G UH D\ngood(2) G QQ D\ngood(3) G IH D\n");
    FileAudioInput input(QStringLiteral("unused.wav"));
    SphinxSettings settings = DefaultSphinxSettings();
    settings.variantDictionary = variants;
    auto created = PocketSphinxRecognizer::create(input, settings);
    ASSERT_TRUE(created.ok()) << created.failure().text.toStdString();
    std::unique_ptr<TDictionary> dictionary;
    // Only the unusable variant is dropped, so the phrase is still prepared.
    EXPECT_TRUE(PreparePhrase(dictionary, {"GOOD", "MORNING"}, **created, dir).ok())
        << (*created)->lastError().toStdString();
}

TEST(PocketSphinxRecognizer, MissingAcousticModelIsReported)
{
    FileAudioInput input(QStringLiteral("unused.wav"));
    SphinxSettings settings = DefaultSphinxSettings();
    settings.acousticModel = QStringLiteral("/nonexistent/model");
    // Creation must fail, and the failure must be a reported error rather than a recognizer left
    // in a broken state.
    const auto created = PocketSphinxRecognizer::create(input, settings);
    ASSERT_FALSE(created.ok());
    EXPECT_TRUE(created.failure().text.contains("model")) << created.failure().text.toStdString();
}
