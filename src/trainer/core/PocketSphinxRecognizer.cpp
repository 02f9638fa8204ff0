#include "PocketSphinxRecognizer.h"

#include "FileAudioInput.h"

#include "AnsiText.h"
#include "AudioInputPcm.h"
#include "HtkDictionary.h"
#include "IAudioInput.h"
#include "NoiseFloor.h"
#include "PronunciationVariants.h"
#include "SafeSave.h"
#include "SenonePipe.h"
#include "SlfLattice.h"
#include "UtteranceRecorder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

#include <pocketsphinx.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fsg_model.h>
#include <sphinxbase/glist.h>
#include <sphinxbase/logmath.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <system_error>
#include <thread>
#include <cmath>

namespace {

constexpr int kRate = 16000;
constexpr int kMsPerFrame = 10;
constexpr char kTaskSearch[] = "task";
constexpr char kLoopSearch[] = "loop";
constexpr char kNullWord[] = "!NULL";

// The context-independent (base) phones of an acoustic model, from its "mdef"
// file (binary "BMDF" or text form), in model order, with the senone of each of
// their states (empty when the file does not give them).
struct ModelPhones {
    QStringList names;
    std::vector<std::vector<int>> states;
};

ModelPhones readModelPhones(const QString& mdefPath)
{
    QFile f(mdefPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    if (b.startsWith("BMDF") || b.startsWith("FDMB")) {
        const bool swap = b.startsWith("FDMB");
        auto int32At = [&](qsizetype at) -> qint64 {
            if (at < 0 || at + 4 > b.size())
                return -1;
            const quint32 v = qFromLittleEndian<quint32>(b.constData() + at);
            return qint32(swap ? qbswap(v) : v);
        };
        auto int16At = [&](qsizetype at) -> int {
            if (at < 0 || at + 2 > b.size())
                return -1;
            const quint16 v = qFromLittleEndian<quint16>(b.constData() + at);
            return qint16(swap ? qbswap(v) : v);
        };
        const qint64 descLength = int32At(8);
        if (descLength < 0)
            return {};
        qsizetype at = 12 + descLength;
        // n_ciphone, n_phone, n_emit_state, n_ci_sen, n_sen, n_tmat, n_sseq, n_ctx, n_cd_tree, sil
        qint64 counts[10];
        for (int i = 0; i < 10; ++i)
            counts[i] = int32At(at + 4 * i);
        const qint64 count = counts[0];
        if (count <= 0 || count > 1000)
            return {};
        at += 40;
        ModelPhones model;
        for (qint64 i = 0; i < count; ++i) {
            const qsizetype end = b.indexOf('\0', at);
            if (end < 0)
                return {};
            model.names << QString::fromLatin1(b.mid(at, end - at));
            at = end + 1;
        }
        // Then the context tree, every phone's senone sequence number and the
        // sequences themselves (after their count), all states alike.
        const qint64 phones = counts[1], emitting = counts[2], sequences = counts[6], treeNodes = counts[8];
        model.states.resize(size_t(count));
        if (emitting <= 0 || emitting > 10 || phones < count || treeNodes < 0 || sequences <= 0)
            return model;
        at = (at + 3) / 4 * 4 + treeNodes * 8;
        const qsizetype sequencesAt = at + phones * 12 + 4;
        for (qint64 i = 0; i < count; ++i) {
            const qint64 sequence = int32At(at + i * 12);
            if (sequence < 0 || sequence >= sequences)
                return {model.names, std::vector<std::vector<int>>(size_t(count))};
            for (qint64 j = 0; j < emitting; ++j) {
                const int senone = int16At(sequencesAt + (sequence * emitting + j) * 2);
                if (senone < 0)
                    return {model.names, std::vector<std::vector<int>>(size_t(count))};
                model.states[size_t(i)].push_back(senone);
            }
        }
        return model;
    }
    // Text form: base phones are the lines "AA - - - attribute tmat s1 s2 s3 N".
    ModelPhones model;
    for (const QByteArray& line : b.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() >= 6 && f[1] == "-" && f[2] == "-" && f[3] == "-") {
            model.names << QString::fromLatin1(f[0]);
            std::vector<int> states;
            for (qsizetype i = 6; i + 1 < f.size(); ++i) {
                bool ok = false;
                const int senone = f[i].toInt(&ok);
                if (!ok) {
                    states.clear();
                    break;
                }
                states.push_back(senone);
            }
            model.states.push_back(states);
        }
    }
    return model;
}

// The base-phone senone scores of every frame, from the senone score stream
// the engine writes: a header of "name value" lines up to "endhdr", a byte
// order mark, then per frame the count of scores (all senones: the engine
// scores every one) and the scores. Empty when the stream is not of that form.
SenoneFrames baseSenoneFrames(const QByteArray& stream, int width, double natsPerScore)
{
    SenoneFrames frames;
    frames.natsPerScore = natsPerScore;
    const qsizetype headerEnd = stream.indexOf("endhdr\n");
    if (width <= 0 || headerEnd < 0)
        return frames;
    int senones = 0;
    for (const QByteArray& line : stream.left(headerEnd).split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() == 2 && f[0] == "n_sen")
            senones = f[1].toInt();
    }
    qsizetype at = headerEnd + 7;
    if (senones < width || at + 4 > stream.size())
        return frames;
    const bool swap = qFromLittleEndian<quint32>(stream.constData() + at) != 0x11223344u;
    at += 4;
    auto int16At = [&](qsizetype p) {
        const quint16 v = qFromLittleEndian<quint16>(stream.constData() + p);
        return qint16(swap ? qbswap(v) : v);
    };
    const qsizetype frameBytes = 2 + qsizetype(senones) * 2;
    frames.width = width;
    frames.scores.reserve(size_t((stream.size() - at) / frameBytes) * size_t(width));
    while (at + frameBytes <= stream.size() && int16At(at) == senones) {
        for (int i = 0; i < width; ++i)
            frames.scores.push_back(int16At(at + 2 + qsizetype(i) * 2));
        at += frameBytes;
    }
    return frames;
}

bool isFillerPhone(const QString& phone)
{
    return phone == u"SIL" || phone.startsWith(u'+');
}

// One stretch of a decoding: a decoder word (or "(NULL)", "<sil>") over frames.
struct Segment {
    QString word;
    int firstFrame = 0;
    int lastFrame = 0;
    int32 acoustic = 0;
};

} // namespace

struct PocketSphinxRecognizer::Impl {
    IAudioInput& input;
    SphinxSettings settings;
    QTemporaryDir files;
    cmd_ln_t* config = nullptr;
    ps_decoder_t* ps = nullptr;       // the task's words (and the loop, so that a search is always set)
    cmd_ln_t* loopConfig = nullptr;
    ps_decoder_t* loopPs = nullptr;   // the free phone loop, decoded beside the task on a thread of its own
    QString scoresDir;                // where the task decoder writes its senone scores, one file per utterance
    unsigned taskUtterances = 0;      // utterances the task decoder has started: the next scores file's number
    // Once the loop decoder has decoded sound it keeps to sound: the engine
    // grows its frame buffer for a whole utterance of sound but not the list
    // of frame positions it fills while reading scores, so reading scores
    // after that would write past that list's end.
    bool loopDecodesSound = false;
    double natsPerUnit = 1.0;     // log units of probabilities given to the decoder, in natural log
    double natsPerScore = 1.0;    // log units of the decoder's path scores, in natural log
    QSet<QString> modelPhones;    // every context-independent phone
    QHash<QString, std::vector<int>> phoneStates; // a base phone's senones, state by state
    int baseSenones = 0;          // scores kept per frame: every base phone's senones lie below it
    QByteArray scoresStream;      // the last utterance's senone scores, as the engine wrote them

    // Decoder words: one per (reported word, phones), named "w1", "w2", ...
    struct WordInfo {
        QString reported;         // "" reports nothing
        QString phones;
    };
    QHash<QString, QString> wordByKey;
    QHash<QString, WordInfo> words;

    bool taskLoaded = false;
    QString wavePath;
    std::vector<int16_t> sound;

    struct Entry {
        QString word;
        QString phones;
        LkWordTime time;
        double score = 0.0;
        double gop = 0.0;
    };
    std::vector<Entry> result;
    int32_t waveCount = 0;
    int32_t waveTime = 0;
    QString error;

    Impl(IAudioInput& in, const SphinxSettings& s) : input(in), settings(s) {}
    ~Impl()
    {
        for (ps_decoder_t* d : {ps, loopPs})
            if (d)
                ps_free(d);
        for (cmd_ln_t* c : {config, loopConfig})
            if (c)
                cmd_ln_free_r(c);
    }

    Status init();
    std::optional<QString> decoderWord(const QString& reported, const QStringList& phones);
    int32_t loadTask(const QString& latticeFile, const QString& dictionaryFile);
    cmd_ln_t* makeConfig(const QString& dict, const QString& fillers, const QString& scoresLogDir = {}) const;
    static Status setLoop(ps_decoder_t* decoder, const QStringList& loopWords);
    bool decode(ps_decoder_t* decoder, const char* search, const std::vector<int16_t>& samples,
                std::vector<Segment>& segments, int& frames);
    bool decodeScores(ps_decoder_t* decoder, const char* search, std::FILE* scores, std::vector<Segment>& segments,
                      int& frames);
    static void readSegments(ps_decoder_t* decoder, std::vector<Segment>& segments, int& frames);
    bool decodePasses(const std::vector<int16_t>& heard, std::vector<Segment>& task, int& taskFrames,
                      std::vector<Segment>& loop, int& loopFrames);
    void recognize(const std::vector<int16_t>& samples);
    const Entry* entry(int32_t index) const;
};

cmd_ln_t* PocketSphinxRecognizer::Impl::makeConfig(const QString& dict, const QString& fillers,
                                                  const QString& scoresLogDir) const
{
    const QByteArray hmm = QFile::encodeName(settings.acousticModel);
    const QByteArray dictName = QFile::encodeName(dict);
    const QByteArray fillerName = QFile::encodeName(fillers);
    const QByteArray silprob = QByteArray::number(settings.silenceProbability);
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE,
                       "-hmm", hmm.constData(),
                       "-dict", dictName.constData(),
                       "-fdict", fillerName.constData(),
                       "-samprate", "16000",
                       "-lw", "1.0", "-wip", "1.0", "-pip", "1.0",
                       "-silprob", silprob.constData(),
                       // Every senone is scored in every frame, relative to the best
                       // of them all: the word and the free loop are then measured
                       // on the same scale. Scoring only the senones each search
                       // has active is faster, but the best of those differs
                       // between the searches, and that blurs right from wrong.
                       "-compallsen", "yes",
                       "-bestpath", "no",
                       "-fsgusealtpron", "no",
                       "-fsgusefiller", "yes",
                       // Wide beams: while the learner says a wrong word the phrase
                       // falls far behind the garbage loop, and must survive until
                       // the garbage has paid for its phones.
                       "-beam", "1e-120", "-pbeam", "1e-120", "-wbeam", "1e-100",
                       // The sound is dithered before it is decoded (AddDither): the
                       // engine's own dither draws on a generator shared by the
                       // two decoders running at once.
                       "-dither", "no",
                       // Keep every frame, so that word times match the recording.
                       "-remove_silence", "no",
                       "-pl_window", "0",
                       nullptr);
    // Each utterance's senone scores go to "<scoresLogDir>/<number>.sen", for
    // the loop decoder to read instead of scoring every senone again.
    if (config && !scoresLogDir.isEmpty())
        cmd_ln_set_str_r(config, "-senlogdir", QFile::encodeName(scoresLogDir).constData());
    return config;
}

// Sets the free loop of `loopWords` (one-phone decoder words) as the decoder's
// search "loop" and makes it the active one.
Status PocketSphinxRecognizer::Impl::setLoop(ps_decoder_t* decoder, const QStringList& loopWords)
{
    fsg_model_t* loop = fsg_model_init(kLoopSearch, ps_get_logmath(decoder), 1.0f, 2);
    loop->start_state = 0;
    loop->final_state = 1;
    for (const QString& w : loopWords) {
        const int wid = fsg_model_word_add(loop, w.toLatin1().constData());
        fsg_model_trans_add(loop, 0, 1, 0, wid);
        fsg_model_trans_add(loop, 1, 1, 0, wid);
    }
    fsg_model_null_trans_add(loop, 0, 1, 0);
    glist_free(fsg_model_null_trans_closure(loop, nullptr));
    const int set = ps_set_fsg(decoder, kLoopSearch, loop);
    fsg_model_free(loop);
    // A decoder without an active search crashes when it decodes: the loop
    // search is always there to fall back on.
    if (set < 0 || ps_set_search(decoder, kLoopSearch) < 0)
        return Failure::error(QStringLiteral("Nie można przygotować rozpoznawania mowy."));
    return {};
}

Status PocketSphinxRecognizer::Impl::init()
{
    const QDir model(settings.acousticModel);
    for (const char* file : {"mdef", "means", "variances", "transition_matrices"})
        if (!model.exists(QString::fromLatin1(file)))
            return Failure::error(QStringLiteral("Brak modelu akustycznego rozpoznawania mowy w folderze %1.")
                                      .arg(QDir::toNativeSeparators(settings.acousticModel)),
                                  settings.acousticModel);
    const ModelPhones read = readModelPhones(model.filePath(QStringLiteral("mdef")));
    const QStringList& phones = read.names;
    if (phones.isEmpty())
        return Failure::error(QStringLiteral("Nie można odczytać listy głosek modelu akustycznego."),
                              model.filePath(QStringLiteral("mdef")));
    modelPhones = QSet<QString>(phones.begin(), phones.end());
    for (qsizetype i = 0; i < phones.size() && size_t(i) < read.states.size(); ++i) {
        phoneStates.insert(phones[i], read.states[size_t(i)]);
        for (const int senone : read.states[size_t(i)])
            baseSenones = std::max(baseSenones, senone + 1);
    }

    if (!files.isValid())
        return Failure::error(QStringLiteral("Nie można utworzyć plików tymczasowych rozpoznawania mowy."));
    // The decoder starts with no words of its own and only silence as filler:
    // the model's noise fillers would otherwise soak up mispronounced words.
    const QString dict = files.filePath(QStringLiteral("words.dic"));
    const QString fillers = files.filePath(QStringLiteral("fillers.dic"));
    scoresDir = files.filePath(QStringLiteral("scores"));
    if (!QDir().mkpath(scoresDir) || !SaveFileAtomically(dict, {}).ok() ||
        !SaveFileAtomically(fillers, "<s> SIL\n</s> SIL\n<sil> SIL\n").ok())
        return Failure::error(QStringLiteral("Nie można utworzyć plików tymczasowych rozpoznawania mowy."));

    if (!qEnvironmentVariableIsSet("ORVANTA_SPHINX_LOG"))
        err_set_logfp(nullptr);
    config = makeConfig(dict, fillers, scoresDir);
    loopConfig = makeConfig(dict, fillers);
    if (!config || !loopConfig)
        return Failure::error(QStringLiteral("Błędna konfiguracja rozpoznawania mowy."));
    ps = ps_init(config);
    loopPs = ps ? ps_init(loopConfig) : nullptr;
    if (!ps || !loopPs)
        return Failure::error(QStringLiteral("Nie można wczytać modelu akustycznego z folderu %1.")
                                  .arg(QDir::toNativeSeparators(settings.acousticModel)),
                              settings.acousticModel);
    logmath_t* lmath = ps_get_logmath(ps);
    natsPerUnit = std::log(logmath_get_base(lmath)) * double(1 << logmath_get_shift(lmath));
    // The search keeps its scores shifted right by 10 bits (pocketsphinx's SENSCR_SHIFT).
    natsPerScore = natsPerUnit * 1024.0;

    // The free phone loop: any sequence of the model's speech phones.
    QStringList loopWords;
    for (const QString& p : phones)
        if (!isFillerPhone(p))
            if (const auto w = decoderWord(QStringLiteral("#") + p, {p}))
                loopWords << *w;
    for (const QString& w : loopWords) {
        if (ps_add_word(loopPs, w.toLatin1().constData(), words.value(w).phones.toLatin1().constData(), FALSE) < 0)
            return Failure::error(QStringLiteral("Nie można przygotować rozpoznawania mowy."));
    }
    if (Status set = setLoop(ps, loopWords); !set.ok())
        return set;
    if (Status set = setLoop(loopPs, loopWords); !set.ok())
        return set;
    if (!settings.variantDictionary.isEmpty())
        SharedPronunciationVariants(settings.variantDictionary); // read now, with the model, not at the first phrase
    return {};
}

std::optional<QString> PocketSphinxRecognizer::Impl::decoderWord(const QString& reported, const QStringList& phones)
{
    QStringList modelSpelling;
    for (const QString& p : phones) {
        if (modelPhones.contains(p))
            modelSpelling << p;
        else if (modelPhones.contains(p.toUpper())) // HTK dictionaries often write phones in lower case
            modelSpelling << p.toUpper();
        else
            return std::nullopt;
    }
    const QString spelled = modelSpelling.join(u' ');
    const QString key = reported + u'\n' + spelled;
    if (const auto it = wordByKey.constFind(key); it != wordByKey.constEnd())
        return *it;
    const QString name = QStringLiteral("w%1").arg(words.size() + 1);
    if (ps_add_word(ps, name.toLatin1().constData(), spelled.toLatin1().constData(), FALSE) < 0)
        return std::nullopt;
    wordByKey.insert(key, name);
    words.insert(name, {reported, spelled});
    return name;
}

int32_t PocketSphinxRecognizer::Impl::loadTask(const QString& latticeFile, const QString& dictionaryFile)
{
    // Whatever happens, the previous task is gone.
    ps_set_search(ps, kLoopSearch);
    taskLoaded = false;

    QFile dictFile(dictionaryFile), latFile(latticeFile);
    if (!dictFile.open(QIODevice::ReadOnly) || !latFile.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Nie można odczytać plików zadania %1, %2.").arg(latticeFile, dictionaryFile);
        return -1;
    }
    const auto dictionary = ParseHtkDictionary(decodeAnsi(dictFile.readAll()));
    if (!dictionary.ok()) {
        error = dictionary.failure().text;
        return -2;
    }
    const auto graph = ParseSlfLattice(decodeAnsi(latFile.readAll()));
    if (!graph.ok()) {
        error = graph.failure().text;
        return -3;
    }

    QHash<QString, std::vector<const HtkPronunciation*>> byWord;
    for (const HtkPronunciation& p : *dictionary)
        byWord[p.word].push_back(&p);
    // The other pronunciations a learner may rightly use (PronunciationVariants).
    std::deque<HtkPronunciation> variants;
    QSet<const HtkPronunciation*> isVariant;
    if (!settings.variantDictionary.isEmpty()) {
        const PronunciationVariants& standard = SharedPronunciationVariants(settings.variantDictionary);
        for (const HtkPronunciation& p : *dictionary)
            for (const QStringList& other : standard.AlsoAccepted(p.word, p.phones)) {
                auto& known = byWord[p.word];
                if (std::none_of(known.begin(), known.end(), [&](const HtkPronunciation* k) {
                        return k->phones.join(u' ').toUpper() == other.join(u' ');
                    })) {
                    variants.push_back({p.word, p.output, other});
                    known.push_back(&variants.back());
                    isVariant.insert(&variants.back());
                }
            }
    }

    logmath_t* lmath = ps_get_logmath(ps);
    const int nodes = int(graph->words.size());
    fsg_model_t* fsg = fsg_model_init(kTaskSearch, lmath, 1.0f, 2 * nodes);
    fsg->start_state = 2 * graph->start;
    fsg->final_state = 2 * graph->end + 1;
    auto fail = [&](int32_t code, const QString& why) {
        fsg_model_free(fsg);
        error = why;
        return code;
    };

    // Node i spans states 2i → 2i+1: one transition per pronunciation of its
    // word, or an empty one for a word that takes no time.
    for (int i = 0; i < nodes; ++i) {
        const QString& w = graph->words[size_t(i)];
        if (w == QLatin1String(kNullWord)) {
            fsg_model_null_trans_add(fsg, 2 * i, 2 * i + 1, 0);
            continue;
        }
        const auto found = byWord.constFind(w);
        if (found == byWord.constEnd())
            return fail(-4, QStringLiteral("Słowa \"%1\" nie ma w słowniku wymowy.").arg(w));
        for (const HtkPronunciation* p : *found) {
            if (p->phones.isEmpty()) {
                if (!p->reported().isEmpty())
                    return fail(-5, QStringLiteral("Słowo \"%1\" nie ma wymowy.").arg(w));
                fsg_model_null_trans_add(fsg, 2 * i, 2 * i + 1, 0);
                continue;
            }
            const bool variant = isVariant.contains(p);
            const auto name = decoderWord(p->reported(), p->phones);
            if (!name && variant)
                continue; // the model cannot say it: the word keeps its other pronunciations
            if (!name)
                return fail(-6, QStringLiteral("Wymowa słowa \"%1\" (%2) zawiera głoskę nieznaną modelowi akustycznemu.")
                                    .arg(w, p->phones.join(u' ')));
            const int wid = fsg_model_word_add(fsg, name->toLatin1().constData());
            fsg_model_trans_add(fsg, 2 * i, 2 * i + 1, 0, wid);
        }
    }
    for (const WordGraph::Link& l : graph->links) {
        // Log-likelihoods above 0 are not probabilities; the decoder refuses them.
        const double nats = std::clamp(l.logLikelihood * settings.latticeWeight, -10000.0, 0.0);
        fsg_model_null_trans_add(fsg, 2 * l.from + 1, 2 * l.to, int32(std::lround(nats / natsPerUnit)));
    }
    glist_free(fsg_model_null_trans_closure(fsg, nullptr));

    const int set = ps_set_fsg(ps, kTaskSearch, fsg);
    fsg_model_free(fsg);
    if (set < 0) {
        error = QStringLiteral("Rozpoznawanie mowy odrzuciło sieć słów.");
        return -7;
    }
    taskLoaded = true;
    error.clear();
    return 0;
}

bool PocketSphinxRecognizer::Impl::decode(ps_decoder_t* decoder, const char* search,
                                          const std::vector<int16_t>& samples, std::vector<Segment>& segments,
                                          int& frames)
{
    segments.clear();
    frames = 0;
    if (ps_set_search(decoder, search) < 0)
        return false;
    if (ps_start_utt(decoder) < 0)
        return false;
    ps_process_raw(decoder, samples.data(), samples.size(), FALSE, TRUE);
    ps_end_utt(decoder);
    readSegments(decoder, segments, frames);
    ps_set_search(decoder, kLoopSearch);
    return !segments.empty();
}

// Decodes senone scores another decoder wrote, instead of sound; reads
// `scores` to its end whatever happens, and closes it.
bool PocketSphinxRecognizer::Impl::decodeScores(ps_decoder_t* decoder, const char* search, std::FILE* scores,
                                                std::vector<Segment>& segments, int& frames)
{
    segments.clear();
    frames = 0;
    const bool decoded = ps_set_search(decoder, search) >= 0 && ps_decode_senscr(decoder, scores) > 0;
    DrainAndClose(scores);
    if (decoded)
        readSegments(decoder, segments, frames);
    ps_set_search(decoder, kLoopSearch);
    return !segments.empty();
}

void PocketSphinxRecognizer::Impl::readSegments(ps_decoder_t* decoder, std::vector<Segment>& segments, int& frames)
{
    frames = ps_get_n_frames(decoder);
    for (ps_seg_t* s = ps_seg_iter(decoder); s; s = ps_seg_next(s)) {
        Segment seg;
        seg.word = QString::fromLatin1(ps_seg_word(s));
        ps_seg_frames(s, &seg.firstFrame, &seg.lastFrame);
        int32 lscr = 0, lback = 0;
        ps_seg_prob(s, &seg.acoustic, &lscr, &lback);
        segments.push_back(seg);
    }
}

// Decodes `heard` with the task and the free loop over the same frames; false
// when the task could not be decoded. The task decoder scores every senone of
// every frame anyway; the loop decoder reads those scores through a pipe as
// they are written, on a thread of its own, so the senones are scored once and
// the learner waits for little more than the task.
bool PocketSphinxRecognizer::Impl::decodePasses(const std::vector<int16_t>& heard, std::vector<Segment>& task,
                                                int& taskFrames, std::vector<Segment>& loop, int& loopFrames)
{
    // The engine cannot start an utterance without the folder of its scores
    // files: made again should a cleaner of temporary files have taken it.
    QDir().mkpath(scoresDir);
    const QDir dir(scoresDir);
    const QString scoresName = QString::asprintf("%09u.sen", taskUtterances);
    std::optional<SenonePipe> pipe;
    if (!loopDecodesSound)
        pipe.emplace(QFile::encodeName(dir.filePath(scoresName)));
    std::optional<std::thread> loopPass;
    scoresStream.clear();
    if (pipe && pipe->ready()) {
        std::FILE* scores = pipe->takeReader();
        try {
            loopPass.emplace([this, scores, &loop, &loopFrames] {
                decodeScores(loopPs, kLoopSearch, CopyingReader(scores, scoresStream), loop, loopFrames);
            });
        } catch (const std::system_error&) {
            pipe->abandon(); // no thread to be had: the scores go to a file, read after the task
            DrainAndClose(scores);
        }
    }
    const bool decoded = decode(ps, kTaskSearch, heard, task, taskFrames);
    ++taskUtterances;
    if (pipe)
        pipe->writerDone();
    if (loopPass)
        loopPass->join();
    pipe.reset();

    // The scores went to an ordinary file: no pipe or thread could be had, or
    // the decoder numbered the utterance otherwise than foreseen (the number
    // is then taken from the file). The loop reads them from there.
    const QStringList written = dir.entryList({QStringLiteral("*.sen")}, QDir::Files);
    for (const QString& name : written) {
        bool numbered = false;
        const unsigned number = QStringView(name).chopped(4).toUInt(&numbered);
        if (numbered)
            taskUtterances = number + 1;
        if (decoded && loop.empty()) {
            scoresStream.clear();
            if (loopDecodesSound) { // the loop decodes the sound (below); the scores serve the weakest phones
                QFile file(dir.filePath(name));
                if (file.open(QIODevice::ReadOnly))
                    scoresStream = file.readAll();
            } else if (std::FILE* scores = std::fopen(QFile::encodeName(dir.filePath(name)).constData(), "rb")) {
                decodeScores(loopPs, kLoopSearch, CopyingReader(scores, scoresStream), loop, loopFrames);
            }
        }
        QFile::remove(dir.filePath(name));
    }
    if (decoded && loop.empty()) { // no scores to be read at all: the loop scores the sound itself
        if (!loopDecodesSound)
            scoresStream.clear();
        loopDecodesSound = true;
        decode(loopPs, kLoopSearch, heard, loop, loopFrames);
    }
    return decoded;
}

void PocketSphinxRecognizer::Impl::recognize(const std::vector<int16_t>& samples)
{
    result.clear();
    if (!taskLoaded) {
        error = QStringLiteral("Brak zadania rozpoznawania.");
        return;
    }
    std::vector<int16_t> heard = TopUpNoiseFloor(samples, settings.noiseFloorBelowSpeechDb);
    AddDither(heard);
    // The task and the free loop are decoded at once, each by its own decoder.
    std::vector<Segment> loop;
    int loopFrameCount = 0;
    std::vector<Segment> segments;
    int frames = 0;
    if (heard.empty() || !decodePasses(heard, segments, frames, loop, loopFrameCount)) {
        error = QStringLiteral("Nie rozpoznano wypowiedzi.");
        return;
    }

    // The reported words, a run of garbage merged into one entry.
    struct Found {
        Entry entry;
        ScoredSpan span;
    };
    std::vector<Found> found;
    const QString garbage = QString::fromLatin1(LkGarbageWord);
    for (const Segment& s : segments) {
        const auto info = words.constFind(s.word);
        if (info == words.constEnd() || info->reported.isEmpty())
            continue; // fillers, empty transitions, words that report nothing
        if (info->reported == garbage && !found.empty() && found.back().entry.word == garbage) {
            Found& g = found.back();
            g.span.lastFrame = s.lastFrame;
            g.span.logLikelihood += s.acoustic * natsPerScore;
            g.entry.phones += u' ' + info->phones;
            continue;
        }
        Found f;
        f.entry.word = info->reported;
        f.entry.phones = info->phones;
        f.span = {s.firstFrame, s.lastFrame, s.acoustic * natsPerScore};
        found.push_back(f);
    }
    if (found.empty()) {
        error = QStringLiteral("Nie rozpoznano wypowiedzi.");
        return;
    }

    // Goodness of pronunciation of the phrase's words against the free phone loop.
    const bool phrase = std::any_of(found.begin(), found.end(), [&](const Found& f) { return f.entry.word != garbage; });
    std::vector<double> loopFrames;
    if (phrase) {
        std::vector<ScoredSpan> spans;
        for (const Segment& s : loop)
            spans.push_back({s.firstFrame, s.lastFrame, s.acoustic * natsPerScore});
        loopFrames = FrameLogLikelihoods(spans, std::max(frames, loopFrameCount));
    }

    // The base phones' senone scores, for each word's weakest phone.
    SenoneFrames baseScores;
    if (phrase && settings.weakestPhoneWeight > 0.0)
        baseScores = baseSenoneFrames(scoresStream, baseSenones, natsPerScore);
    scoresStream.clear();
    auto weakestPhone = [&](const Found& f) -> std::optional<double> {
        std::vector<std::vector<int>> states;
        for (const QString& p : f.entry.phones.split(u' ', Qt::SkipEmptyParts))
            states.push_back(phoneStates.value(p));
        return WeakestPhoneGoodness(baseScores, f.span.firstFrame, f.span.lastFrame, states);
    };

    int phraseFrames = 0, goodFrames = 0;
    for (Found& f : found) {
        f.entry.time = {f.span.firstFrame * kMsPerFrame, (f.span.lastFrame + 1) * kMsPerFrame};
        if (f.entry.word != garbage && !loopFrames.empty()) {
            f.entry.gop = GoodnessOfPronunciation(f.span, loopFrames);
            if (baseScores.frames() > 0)
                if (const auto weakest = weakestPhone(f))
                    f.entry.gop += settings.weakestPhoneWeight * *weakest;
            f.entry.score = PronunciationScore(f.entry.gop, settings.calibration);
            const int length = f.span.lastFrame - f.span.firstFrame + 1;
            phraseFrames += length;
            if (f.entry.score >= 50.0)
                goodFrames += length;
        }
    }
    if (phrase && goodFrames < settings.minimumGoodShare * phraseFrames) {
        // Mostly not the phrase: the whole stretch becomes one garbage entry.
        Found g;
        g.entry.word = garbage;
        g.entry.time = {found.front().entry.time.start, found.back().entry.time.end};
        for (const Found& f : found)
            g.entry.phones += (g.entry.phones.isEmpty() ? QString() : QStringLiteral(" ")) + f.entry.phones;
        found = {g};
    }

    const int32_t lengthMs = int32_t(qint64(samples.size()) * 1000 / kRate);
    result.push_back({QStringLiteral("<s>"), QString(), {0, found.front().entry.time.start}, 0.0, 0.0});
    for (const Found& f : found)
        result.push_back(f.entry);
    const int32_t lastEnd = result.back().time.end;
    result.push_back({QStringLiteral("</s>"), QString(), {lastEnd, std::max(lastEnd, lengthMs)}, 0.0, 0.0});
    error.clear();
}

const PocketSphinxRecognizer::Impl::Entry* PocketSphinxRecognizer::Impl::entry(int32_t index) const
{
    if (index < 1 || size_t(index) > result.size())
        return nullptr;
    return &result[size_t(index) - 1];
}

SphinxSettings DefaultSphinxSettings()
{
    SphinxSettings s;
    s.acousticModel = qEnvironmentVariableIsSet("ORVANTA_SPHINX_MODEL")
                          ? qEnvironmentVariable("ORVANTA_SPHINX_MODEL")
                          : QStringLiteral(ORVANTA_SPHINX_MODEL_DIR "/en-us");
    s.variantDictionary = DefaultCmuDictionaryPath();
    return s;
}

QString DefaultCmuDictionaryPath()
{
    return QStringLiteral(ORVANTA_SPHINX_MODEL_DIR "/cmudict-en-us.dict");
}

Expected<std::unique_ptr<PocketSphinxRecognizer>> PocketSphinxRecognizer::create(IAudioInput& input,
                                                                                 const SphinxSettings& settings)
{
    auto impl = std::make_unique<Impl>(input, settings);
    if (Status s = impl->init(); !s.ok())
        return s.failure();
    return std::unique_ptr<PocketSphinxRecognizer>(new PocketSphinxRecognizer(std::move(impl)));
}

PocketSphinxRecognizer::PocketSphinxRecognizer(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

PocketSphinxRecognizer::~PocketSphinxRecognizer() = default;

int32_t PocketSphinxRecognizer::LK_I4_NewResource(const QString& latticeFile, const QString& dictionaryFile)
{
    d->result.clear();
    return d->loadTask(latticeFile, dictionaryFile);
}

int32_t PocketSphinxRecognizer::LK_I4_NewSoundFile(const QString& wavePath)
{
    Q_UNUSED(wavePath);
    d->result.clear();
    d->sound.clear();
    return 0;
}

void PocketSphinxRecognizer::LK_V_SetWave(const QString& wavePath)
{
    d->wavePath = wavePath;
}

QString PocketSphinxRecognizer::LK_STRING_Recognize()
{
    d->result.clear();
    RecordedUtterance rec = RecordUtterance(d->input, d->settings.endpointer);
    d->sound = std::move(rec.samples);
    QString problem;
    if (rec.failure)
        problem = rec.failure->text;
    if (!d->wavePath.isEmpty()) {
        if (Status s = SaveFileAtomically(d->wavePath, encodePcmWave(kRate, d->sound)); !s.ok() && problem.isEmpty())
            problem = s.failure().text;
    }
    if (rec.speechFound)
        d->recognize(d->sound);
    else if (problem.isEmpty())
        problem = QStringLiteral("Nie usłyszano wypowiedzi.");
    if (!problem.isEmpty())
        d->error = problem;
    return LK_STRING_Words();
}

bool PocketSphinxRecognizer::RecognizeRecording(const QString& wavePath)
{
    d->result.clear();
    FileAudioInput file(wavePath);
    if (!file.start(kRate).ok())
        return false;
    std::vector<int16_t> sound;
    while (file.read(sound, 1000)) {
    }
    file.stop();
    if (sound.empty())
        return false;
    // The recording is known to be the phrase (a model): it is aligned with
    // it, so words scoring badly do not turn it into garbage.
    const double share = d->settings.minimumGoodShare;
    d->settings.minimumGoodShare = 0.0;
    recognizeSound(sound);
    d->settings.minimumGoodShare = share;
    return true;
}

void PocketSphinxRecognizer::recognizeSound(const std::vector<int16_t>& sound)
{
    d->sound = sound;
    d->recognize(d->sound);
}

QString PocketSphinxRecognizer::LK_STRING_Phones()
{
    QStringList phones;
    for (size_t i = 1; i + 1 < d->result.size(); ++i)
        phones << d->result[i].phones;
    return phones.join(u' ');
}

QString PocketSphinxRecognizer::LK_STRING_Words()
{
    QStringList words;
    for (size_t i = 1; i + 1 < d->result.size(); ++i)
        words << d->result[i].word;
    return words.join(u' ');
}

int32_t PocketSphinxRecognizer::LK_N4_Samples()
{
    return int32_t(d->sound.size());
}

void PocketSphinxRecognizer::LK_V_InitDsp(const QString& wavePath, const QString& config)
{
    Q_UNUSED(config);
    d->waveCount = 0;
    d->waveTime = 0;
    const auto wave = readSoundFile(wavePath);
    if (!wave.ok() || wave->sampleRate <= 0)
        return;
    d->waveCount = int32_t(wave->samples.size());
    d->waveTime = int32_t(qint64(wave->samples.size()) * 1000 / wave->sampleRate);
}

QString PocketSphinxRecognizer::LK_STRING_Word(int32_t index)
{
    const auto* e = d->entry(index);
    return e ? e->word : QString();
}

int32_t PocketSphinxRecognizer::LK_N4_WaveCount()
{
    return d->waveCount;
}

int32_t PocketSphinxRecognizer::LK_N4_WaveTime()
{
    return d->waveTime;
}

int32_t PocketSphinxRecognizer::LK_N4_Words()
{
    return int32_t(d->result.size());
}

LkWordTime PocketSphinxRecognizer::LK_P32N4_WordTime(int32_t index)
{
    const auto* e = d->entry(index);
    return e ? e->time : LkWordTime{};
}

double PocketSphinxRecognizer::LK_R8_WordScore(int32_t index)
{
    const auto* e = d->entry(index);
    return e ? e->score : 0.0;
}

double PocketSphinxRecognizer::wordGoodness(int32_t index) const
{
    const auto* e = d->entry(index);
    return e ? e->gop : 0.0;
}

QString PocketSphinxRecognizer::lastError() const
{
    return d->error;
}
