// The trainer's lessons, statistics, scoring and drawing from the command line.
#include "Cli.h"

#include "AttemptScore.h"
#include "Spectrogram.h"
#include "TrainerLessons.h"
#include "TrainerStatistics.h"
#include "WaveRow.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

std::optional<WaveRow> scaledRow(const CliArgs& args, CliIo& io)
{
    if (args.positional.size() != 1) {
        CliFail(io, QStringLiteral("give one wave file"));
        return std::nullopt;
    }
    const QString path = args.positional.first();
    if (!QFileInfo(path).isFile()) {
        CliFail(io, QStringLiteral("no such file: %1").arg(path));
        return std::nullopt;
    }
    auto row = ReadWaveRow(path);
    if (!row) {
        CliFail(io, QStringLiteral("not a wave file of 1 or 2 channels: %1").arg(path));
        return std::nullopt;
    }
    NormaliseRow(*row);
    return row;
}

QString phraseScores(const TLekcja& l)
{
    QStringList scores;
    for (const TFraza& p : l.phrases)
        scores << QString::number(p.score);
    return scores.join(u',');
}

} // namespace

// trainer-score: result lines of trainer-recognize on standard input; prints
// "accepted<TAB>SCORE" or "rejected<TAB>0" as the lesson window would score them.
int CliTrainerScore(const CliArgs& args, CliIo& io)
{
    if (!args.positional.isEmpty())
        return CliFail(io, QStringLiteral("usage: trainer-score < result-lines"));
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return CliFail(io, QStringLiteral("cannot read standard input"));
    const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    QStringList trimmed;
    for (const QString& l : lines)
        trimmed << (l.endsWith(u'\r') ? l.chopped(1) : l);
    const AttemptOutcome o = ScoreResultLines(trimmed);
    io.out << (o.accepted ? "accepted" : "rejected") << '\t' << o.score << '\n';
    return 0;
}

// trainer-wave FILE: the scaled row's waveform columns, "max<TAB>min" each.
int CliTrainerWave(const CliArgs& args, CliIo& io)
{
    const auto row = scaledRow(args, io);
    if (!row)
        return 1;
    for (const auto& [hi, lo] : WaveformColumns(row->samples))
        io.out << hi << '\t' << lo << '\n';
    return 0;
}

// trainer-spectrogram FILE: the palette index of each of the 800 × 128 pixels,
// one line per pixel row (low frequencies first).
int CliTrainerSpectrogram(const CliArgs& args, CliIo& io)
{
    const auto row = scaledRow(args, io);
    if (!row)
        return 1;
    const std::vector<uint8_t> pixels = SpectrogramIndices(row->samples);
    QString line;
    for (int y = 0; y < SpectrogramHeight; ++y) {
        line.clear();
        for (int x = 0; x < SpectrogramWidth; ++x) {
            if (x)
                line += u'\t';
            line += QString::number(pixels[size_t(y) * SpectrogramWidth + size_t(x)]);
        }
        io.out << line << '\n';
    }
    return 0;
}

// trainer-lessons: "number<TAB>title<TAB>file<TAB>phrases" per lesson of
// Lekcje.txt; a lesson file that cannot be read is named on standard error
// and makes the exit code 1.
int CliTrainerLessons(const CliArgs& args, CliIo& io)
{
    const Installation inst = CliInstallation(args);
    const LessonsLoad load = LoadLessons(inst.appDir);
    for (size_t i = 0; i < load.lessons.size(); ++i) {
        const TLekcja& l = load.lessons[i];
        io.out << i + 1 << '\t' << l.title << '\t' << l.fileName << '\t' << l.phrases.size() << '\n';
    }
    if (load.problem)
        return CliFail(io, *load.problem);
    return 0;
}

// trainer-stats --user ID [--record LESSON=SCORE:P1,P2,...]: reads the
// learner's statistics as logging in does (creating the file the first time),
// optionally records a finished lesson (score, phrase scores, now) and writes
// the file; prints "number<TAB>score<TAB>date<TAB>phrase scores" per lesson.
int CliTrainerStats(const CliArgs& args, CliIo& io)
{
    const auto user = CliIntOption(args, QStringLiteral("user"), io);
    if (!user)
        return 1;
    if (*user < 1)
        return CliFail(io, QStringLiteral("--user must be 1 or more"));
    const Installation inst = CliInstallation(args);
    LessonsLoad load = LoadLessons(inst.appDir);
    if (load.lessons.empty() && load.problem)
        return CliFail(io, *load.problem);
    std::vector<TLekcja>& lessons = load.lessons;
    if (auto notice = LoadStatistics(lessons, inst.appDir, *user))
        io.err << "orvanta-cli: " << notice->text << Qt::endl;

    if (args.has(QStringLiteral("record"))) {
        const QString rec = args.value(QStringLiteral("record"));
        const QString lessonPart = rec.section(u'=', 0, 0);
        const QString scorePart = rec.section(u'=', 1).section(u':', 0, 0);
        const QString phrasePart = rec.section(u':', 1);
        bool okLesson = false, okScore = false;
        const int number = lessonPart.toInt(&okLesson);
        const int score = scorePart.toInt(&okScore);
        if (!okLesson || !okScore || !rec.contains(u'='))
            return CliFail(io, QStringLiteral("--record takes LESSON=SCORE:P1,P2,..."));
        if (number < 1 || number > int(lessons.size()))
            return CliFail(io, QStringLiteral("no lesson %1 (there are %2)").arg(number).arg(lessons.size()));
        if (score < 0 || score > 100)
            return CliFail(io, QStringLiteral("a score is 0 … 100"));
        TLekcja& l = lessons[size_t(number - 1)];
        const QStringList ps = phrasePart.split(u',', Qt::SkipEmptyParts);
        if (ps.size() > qsizetype(l.phrases.size()))
            return CliFail(io, QStringLiteral("lesson %1 has %2 phrases").arg(number).arg(l.phrases.size()));
        for (qsizetype j = 0; j < ps.size(); ++j) {
            bool ok = false;
            const int p = ps[j].trimmed().toInt(&ok);
            if (!ok || p < 0 || p > 100)
                return CliFail(io, QStringLiteral("phrase score \"%1\" is not 0 … 100").arg(ps[j]));
            l.phrases[size_t(j)].score = p;
        }
        l.score = score;
        l.date = QDateTime::currentDateTime();
        if (Status s = WriteStatistics(lessons, TrainerStatsPath(inst.appDir, *user)); !s.ok())
            return CliFail(io, s.failure());
    }
    for (size_t i = 0; i < lessons.size(); ++i)
        io.out << i + 1 << '\t' << lessons[i].score << '\t' << GridDate(lessons[i].date) << '\t'
               << phraseScores(lessons[i]) << '\n';
    return 0;
}
