/*
 * Command-line front ends of the pronunciation trainer: they build the dictionary files, prepare a
 * recognition task, and recognize one recording or a list of them with the PocketSphinx-based
 * recognizer. EngineSettings turns the shared numeric options into engine settings for both
 * trainer-recognize and trainer-batch. Recognition follows a fixed order: create the recognizer on
 * an audio input, prepare the phrase's words, name a wave file, recognize, then read the results
 * by 1-based index. trainer-batch keeps one engine for the whole list and prepares a phrase again
 * only when it differs from the previous line's.
 */
#include "Cli.h"

#include "AnsiText.h"
#include "FileAudioInput.h"
#ifdef ORVANTA_HAVE_QT_AUDIO_IN
#include "QtAudioInput.h"
#endif
#include "PocketSphinxRecognizer.h"
#include "RecognitionTask.h"
#include "SafeSave.h"
#include "SlownikBuilder.h"
#include "TDictionary.h"
#include "AttemptScore.h"

#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

namespace {

// The engine's settings with the options of trainer-recognize and trainer-batch
// applied: --lattice-weight, --minimum-good-share, --noise-floor (dB under
// the speech), --silence-probability, --gop-centre, --gop-width and
// --phone-weight. Fails with a message on stderr for an option that is not a
// number.
std::optional<SphinxSettings> EngineSettings(const CliArgs& args, CliIo& io)
{
    SphinxSettings settings = DefaultSphinxSettings();
    // Maps each option name to the settings field it overwrites; the pointers target the local
    // settings, which are returned by value once the loop is done.
    const struct {
        const char* name;
        double* value;
    } options[] = {{"lattice-weight", &settings.latticeWeight},
                   {"minimum-good-share", &settings.minimumGoodShare},
                   {"noise-floor", &settings.noiseFloorBelowSpeechDb},
                   {"silence-probability", &settings.silenceProbability},
                   {"gop-centre", &settings.calibration.centre},
                   {"gop-width", &settings.calibration.width},
                   {"phone-weight", &settings.weakestPhoneWeight}};
    for (const auto& o : options) {
        const QString name = QString::fromLatin1(o.name);
        if (!args.has(name))
            continue;
        bool ok = false;
        const double v = args.value(name).toDouble(&ok);
        if (!ok || !std::isfinite(v)) {
            // CliFail prints the message; the nullopt returned here is what makes the callers exit
            // with 1.
            CliFail(io, QStringLiteral("--%1 needs a number, not \"%2\"").arg(name, args.value(name)));
            return std::nullopt;
        }
        *o.value = v;
    }
    if (args.has(QStringLiteral("variant-dictionary")))
        settings.variantDictionary = args.value(QStringLiteral("variant-dictionary"));
    return settings;
}

} // namespace

// trainer-task WORD/WORD/...: writes tmp.dct and tmp.lat in the working folder
// from its slownik.dct and tmp0.dct.
int CliTrainerTask(const CliArgs& args, CliIo& io)
{
    if (args.positional.size() != 1)
        return CliFail(io, QStringLiteral("usage: trainer-task WORD/WORD/..."));
    TDictionary dictionary;
    if (Status s = dictionary.load(QString::fromLatin1(SlownikFile)); !s.ok())
        return CliFail(io, s.failure());
    const QStringList words = PhraseWordList(args.positional.first());
    if (Status s = WriteRecognitionTask(dictionary, words, QString()); !s.ok())
        return CliFail(io, s.failure());
    // A missing pronunciation only warns, so the exit code stays 0 even when a word has none.
    for (const QString& w : words)
        if (dictionary.lookup(w).isEmpty())
            io.err << "orvanta-cli: no pronunciation for \"" << w << "\" in " << SlownikFile << Qt::endl;
    return 0;
}

// trainer-slownik: builds slownik.dct and tmp0.dct from a CMU-style dictionary,
// whole or only for the words of lesson files and extra words.
int CliTrainerSlownik(const CliArgs& args, CliIo& io)
{
    const QString cmudict = args.value(QStringLiteral("cmudict"), DefaultCmuDictionaryPath());
    const auto entries = ReadCmuDictionary(cmudict);
    if (!entries.ok())
        return CliFail(io, entries.failure());

    QStringList words;
    // --lessons is a comma-separated list of files; any file that cannot be read stops the command
    // before anything is written.
    for (const QString& lessons : args.value(QStringLiteral("lessons")).split(u',', Qt::SkipEmptyParts)) {
        const auto lines = readAnsiLines(lessons);
        if (!lines)
            return CliFail(io, QStringLiteral("cannot read %1").arg(lessons));
        words += LessonWords(*lines);
    }
    words += PhraseWordList(args.value(QStringLiteral("words")));

    // The set drops duplicate words gathered from the lessons and from --words.
    QSet<QString> only;
    for (const QString& w : words)
        only.insert(w);
    const QDir out(args.value(QStringLiteral("out"), QStringLiteral(".")));
    if (!out.exists() && !QDir().mkpath(out.path()))
        return CliFail(io, QStringLiteral("cannot create %1").arg(out.path()));
    // Both files are saved atomically, slownik first; if the second save fails, the first one
    // stays written.
    if (Status s = SaveFileAtomically(out.filePath(QString::fromLatin1(SlownikFile)), SlownikBytes(*entries, only)); !s.ok())
        return CliFail(io, s.failure());
    if (Status s = SaveFileAtomically(out.filePath(QString::fromLatin1(BaseDictionaryFile)),
                                      BaseDictionaryBytes(PhoneSet(*entries)));
        !s.ok())
        return CliFail(io, s.failure());

    // Both sides are lower-cased, so "Hello" among the words matches a dictionary entry "HELLO".
    QSet<QString> known;
    for (const CmuPronunciation& e : *entries)
        known.insert(e.word.toLower());
    int missing = 0;
    for (const QString& w : std::as_const(only))
        if (!known.contains(w.toLower())) {
            io.err << "orvanta-cli: \"" << w << "\" is not in " << cmudict << Qt::endl;
            ++missing;
        }
    // A missing word gives exit code 1 even though both files were written.
    return missing == 0 ? 0 : 1;
}

// trainer-recognize --words W/W/... [--wav FILE]: prepares the task in the
// working folder (or --dir) and recognizes one utterance, from the recording
// given as if it came from the microphone, or from the microphone itself;
// prints "index word start end score" per result entry.
int CliTrainerRecognize(const CliArgs& args, CliIo& io)
{
    const QString wav = args.value(QStringLiteral("wav"));
    if (!args.has(QStringLiteral("words")))
        return CliFail(io, QStringLiteral("usage: trainer-recognize --words W/W/... [--wav FILE] [--dir DIR] [--save FILE]"));
    const QString dir = args.value(QStringLiteral("dir"));
    // leadIn is 0 without --lead-in; with it, a value that is not a number yields nullopt and the
    // command exits 1.
    const auto leadIn = args.has(QStringLiteral("lead-in")) ? CliIntOption(args, QStringLiteral("lead-in"), io) : 0;
    if (!leadIn)
        return 1;

    const std::optional<SphinxSettings> settings = EngineSettings(args, io);
    if (!settings)
        return 1;
    std::unique_ptr<IAudioInput> input;
    if (!wav.isEmpty())
        input = std::make_unique<FileAudioInput>(wav, *leadIn);
    else
#ifdef ORVANTA_HAVE_QT_AUDIO_IN
        input = std::make_unique<QtAudioInput>();
#else
        return CliFail(io, QStringLiteral("no microphone support in this build; give --wav FILE"));
#endif
    auto recognizer = PocketSphinxRecognizer::create(*input, *settings);
    if (!recognizer.ok())
        return CliFail(io, recognizer.failure());
    PocketSphinxRecognizer& r = **recognizer;
    if (wav.isEmpty())
        io.err << "Speak now..." << Qt::endl;

    std::unique_ptr<TDictionary> dictionary;
    // On failure the recognizer's own last error is printed first, then the failure itself.
    if (Status s = PreparePhrase(dictionary, PhraseWordList(args.value(QStringLiteral("words"))), r, dir); !s.ok()) {
        if (!r.lastError().isEmpty())
            io.err << "orvanta-cli: " << r.lastError() << Qt::endl;
        return CliFail(io, s.failure());
    }

    // Without --save the recording goes into a temporary folder that is removed when scratch is
    // destroyed at return.
    QTemporaryDir scratch;
    const QString wave = args.value(QStringLiteral("save"), scratch.filePath(QStringLiteral("usr_tmp.wav")));
    // The wave file is named before Recognize is called, and the word results are read only after
    // it.
    r.LK_I4_NewSoundFile(wave);
    r.LK_V_SetWave(wave);
    r.LK_STRING_Recognize();
    const int32_t n = r.LK_N4_Words();
    if (n == 0)
        io.err << "orvanta-cli: nothing recognized (" << r.lastError() << ")" << Qt::endl;
    const bool verbose = args.has(QStringLiteral("verbose"));
    // Result entries are numbered from 1 to n.
    for (int32_t k = 1; k <= n; ++k) {
        const LkWordTime t = r.LK_P32N4_WordTime(k);
        io.out << k << '\t' << r.LK_STRING_Word(k) << '\t' << t.start << '\t' << t.end << '\t'
               << QString::number(r.LK_R8_WordScore(k), 'f', 1);
        if (verbose)
            io.out << '\t' << QString::number(r.wordGoodness(k), 'f', 3);
        io.out << '\n';
    }
    return 0;
}

// trainer-batch --list FILE: recognizes many recordings with one engine. Each
// line of the list is "WAVE<TAB>W/W/..."; the phrase's task is prepared in the
// working folder (or --dir) from its slownik.dct and tmp0.dct. Prints per line
// "WAVE<TAB>W/W/...<TAB>accepted|rejected<TAB>SCORE<TAB>word:start:end:score:goodness|...".
// The engine's options (see EngineSettings) override its settings (the
// evaluation sets the share to 0 to see every phrase result).
int CliTrainerBatch(const CliArgs& args, CliIo& io)
{
    // A missing --list and an unreadable list both lead to the usage message.
    const auto lines = readAnsiLines(args.value(QStringLiteral("list")));
    if (!args.has(QStringLiteral("list")) || !lines)
        return CliFail(io, QStringLiteral("usage: trainer-batch --list FILE [--dir DIR] [--minimum-good-share X]"));
    const std::optional<SphinxSettings> settings = EngineSettings(args, io);
    if (!settings)
        return 1;
    // The empty-path input only lets create build the engine; each recording is passed by path to
    // RecognizeRecording.
    FileAudioInput unused{QString()};
    auto recognizer = PocketSphinxRecognizer::create(unused, *settings);
    if (!recognizer.ok())
        return CliFail(io, recognizer.failure());
    PocketSphinxRecognizer& r = **recognizer;
    const QString dir = args.value(QStringLiteral("dir"));
    std::unique_ptr<TDictionary> dictionary;
    QString prepared;
    for (const QString& line : *lines) {
        const QString wave = line.section(u'\t', 0, 0);
        const QString words = line.section(u'\t', 1, 1);
        // Lines lacking a wave path or a word list are skipped without output.
        if (wave.isEmpty() || words.isEmpty())
            continue;
        // Consecutive lines with the same word list reuse the prepared task. After a failed
        // preparation prepared is still updated, so following lines with that phrase are not
        // retried.
        if (words != prepared) {
            if (Status s = PreparePhrase(dictionary, PhraseWordList(words), r, dir); !s.ok())
                io.err << "orvanta-cli: " << words << ": " << s.failure().text << Qt::endl;
            prepared = words;
        }
        const bool heard = r.RecognizeRecording(wave);
        // A recording counts as accepted only when recognition succeeded and result entry 2 passes
        // IsRecognizedWord; a rejected one prints score 0 and an empty word list.
        const bool accepted = heard && IsRecognizedWord(r.LK_STRING_Word(2));
        QStringList parts;
        int32_t score = 0;
        if (accepted) {
            const std::vector<ScoredWord> scored = ResultWords(r);
            score = AttemptScore(scored);
            // scored[i] is paired with the goodness of result entry i + 2, the same offset the
            // acceptance test uses.
            for (size_t i = 0; i < scored.size(); ++i)
                parts << QStringLiteral("%1:%2:%3:%4:%5")
                             .arg(scored[i].word)
                             .arg(scored[i].start)
                             .arg(scored[i].end)
                             .arg(scored[i].score, 0, 'f', 1)
                             .arg(r.wordGoodness(int32_t(i) + 2), 0, 'f', 3);
        }
        io.out << wave << '\t' << words << '\t' << (accepted ? "accepted" : "rejected") << '\t' << score << '\t'
               << parts.join(u'|') << '\n';
        // Flushing after every line lets each result appear while the rest of the list is still
        // being recognized.
        io.out.flush();
    }
    return 0;
}
