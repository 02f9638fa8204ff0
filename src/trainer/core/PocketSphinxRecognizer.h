#pragma once

#include "Failure.h"
#include "ISpeechRecognizer.h"
#include "PronunciationScore.h"
#include "SpeechEndpointer.h"

#include <QString>

#include <memory>
#include <vector>

class IAudioInput;

// How the pocketsphinx engine is set up. The defaults suit the US English
// acoustic model that comes with pocketsphinx.
struct SphinxSettings {
    QString acousticModel;        // folder holding mdef, means, variances, ...
    // Scale applied to the lattice's log-likelihoods ("l="). The task lattice
    // charges the garbage loop −16 per garbage phone, so this sets how much
    // better than the phrase the garbage must fit before it wins: 32 nats a
    // phone (chosen on the tuning part among 2, 3 and 6).
    double latticeWeight = 2.0;
    double silenceProbability = 0.005; // of an optional pause between words
    // Word scores: goodness −4.4 nats per frame scores 50, every 0.3 nats
    // more or less one logit: a correctly spoken word lies near −1 (100), a
    // substituted one near −7 (0). Chosen, with the share and the weakest
    // phone's weight below, the lattice weight and the noise floor, on the
    // tuning part of scripts/trainer-eval (synthesized voices, rates, noise;
    // see its results.txt).
    GopCalibration calibration{-4.4, 0.3};
    // A word's goodness is its whole-word goodness plus this share of its
    // weakest phone's (WeakestPhoneGoodness): a word with one sound replaced
    // keeps a good average over its frames but not a good weakest phone.
    // 0 leaves the whole-word goodness alone.
    double weakestPhoneWeight = 0.1;
    // A recognized phrase is still rejected (reported as garbage) unless words
    // scoring 50 or more make up at least this share of its duration: speech
    // that only shares a word or two with the phrase is not an attempt at it,
    // while a phrase with one word said wrong still is, with that word marked.
    double minimumGoodShare = 0.5;
    // The decoder hears the sound with its quietest stretches topped up with
    // hiss to this many dB under its loudest (0 adds none): the background of
    // a quiet room through a microphone, so that the digital silence of
    // synthesized or edited sound does not throw the acoustic model off.
    // Recordings with that much background already are decoded as they are.
    // The saved recording is never changed.
    double noiseFloorBelowSpeechDb = 40.0;
    // The pronouncing dictionary (CMU form) of the words' other standard
    // pronunciations, accepted besides the task's (PronunciationVariants);
    // empty: the task's own pronunciations only.
    QString variantDictionary;
    EndpointerSettings endpointer;
};

// The acoustic model from the environment variable ORVANTA_SPHINX_MODEL, else
// the one installed with pocketsphinx; calibrated settings.
SphinxSettings DefaultSphinxSettings();

// The CMU pronunciation dictionary installed with the acoustic model.
QString DefaultCmuDictionaryPath();

// The recognizer on the open pocketsphinx engine.
//
// LK_I4_NewResource reads the task the trainer wrote: the HTK lattice becomes a
// finite-state grammar (sub-lattices expanded; a node's word spans two states so
// that all of its pronunciations lie between them; links carry the lattice's
// log-likelihoods), and the dictionary lines become the decoder's words. A word
// with "[]" as output and no phones takes no time and reports nothing (so the
// base dictionary can declare "<s>", "</s>" and the garbage marker); "!NULL"
// needs no entry. Results: −1 a file cannot be read, −2 the dictionary is
// malformed, −3 the lattice is malformed, −4 a word of the lattice is not in the
// dictionary, −5 a word has no pronunciation, −6 a pronunciation uses a phone
// the acoustic model lacks, −7 the decoder refused the grammar.
//
// LK_STRING_Recognize records one utterance from the audio input (start and
// end of the speech detected from its loudness, with a maximum length), writes
// it as a 16 kHz mono 16-bit wave file and decodes it twice at once, with two
// decoders on two threads: with the task grammar, which gives the words and
// their times, and with a free loop of the model's phones, which reads the
// senone scores the task decoder computes. Against the loop, each word's
// acoustic score gives its goodness of pronunciation, with a share of its
// weakest phone's, and so its score (0 … 100). Besides the task's pronunciation
// of a word, its other standard and non-rhotic ones are accepted
// (PronunciationVariants). Times are in milliseconds.
// A phrase whose words mostly score badly is reported as the garbage word.
class PocketSphinxRecognizer final : public ISpeechRecognizer {
public:
    // Loads the acoustic model; fails with a message when it cannot. The input
    // must outlive the recognizer.
    static Expected<std::unique_ptr<PocketSphinxRecognizer>> create(IAudioInput& input,
                                                                     const SphinxSettings& settings);
    ~PocketSphinxRecognizer() override;

    int32_t LK_I4_NewResource(const QString& latticeFile, const QString& dictionaryFile) override;
    int32_t LK_I4_NewSoundFile(const QString& wavePath) override;
    void LK_V_SetWave(const QString& wavePath) override;
    QString LK_STRING_Recognize() override;
    QString LK_STRING_Phones() override;
    QString LK_STRING_Words() override;
    int32_t LK_N4_Samples() override;
    void LK_V_InitDsp(const QString& wavePath, const QString& config) override;
    QString LK_STRING_Word(int32_t index) override;
    int32_t LK_N4_WaveCount() override;
    int32_t LK_N4_WaveTime() override;
    int32_t LK_N4_Words() override;
    LkWordTime LK_P32N4_WordTime(int32_t index) override;
    double LK_R8_WordScore(int32_t index) override;
    // Reads the file at 16 kHz (any rate or channels it has) and decodes it;
    // the phrase is not turned into garbage for words scoring badly (the
    // recording is a model of the phrase, aligned with it).
    bool RecognizeRecording(const QString& wavePath) override;

    // Decodes 16 kHz mono sound as LK_STRING_Recognize does after recording.
    void recognizeSound(const std::vector<int16_t>& sound);

    // The goodness of pronunciation behind LK_R8_WordScore (natural log per frame).
    double wordGoodness(int32_t index) const;

    // What went wrong in the last task load or attempt; empty when nothing did.
    QString lastError() const;

private:
    struct Impl;
    explicit PocketSphinxRecognizer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};
