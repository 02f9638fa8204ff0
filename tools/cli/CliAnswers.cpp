#include "CliAnswers.h"
#include "CliAnswersTables.h"

#include "CliCourse.h"
#include "ExerciseMessages.h"
#include "GapText.h"
#include "GapTextRun.h"
#include "ProgramMode.h"
#include "ShortcutTable.h"
#include "WinPath.h"
#include "WpisywanieBody.h"

#include <QFile>

namespace {

// A 0|1 option; `dflt` when absent, nullopt after reporting a bad value.
std::optional<bool> switchOption(const CliArgs& args, const QString& name, bool dflt, CliIo& io)
{
    if (!args.has(name))
        return dflt;
    const QString v = args.value(name);
    if (v != u"0" && v != u"1") {
        CliFail(io, QStringLiteral("--%1 must be 0 or 1, not \"%2\"").arg(name, v));
        return std::nullopt;
    }
    return v == u"1";
}

// --inputs "A|B|C" or --inputs-file PATH (one input per line, kept verbatim
// but for the line ending).
std::optional<QStringList> inputsOf(const CliArgs& args, CliIo& io)
{
    const bool inline_ = args.has(QStringLiteral("inputs"));
    const bool file = args.has(QStringLiteral("inputs-file"));
    if (inline_ && file) {
        CliFail(io, QStringLiteral("give either --inputs or --inputs-file, not both"));
        return std::nullopt;
    }
    if (file) {
        QFile f(args.value(QStringLiteral("inputs-file")));
        if (!f.open(QIODevice::ReadOnly)) {
            CliFail(io, QStringLiteral("cannot read the inputs file \"%1\"").arg(f.fileName()));
            return std::nullopt;
        }
        QString text = QString::fromUtf8(f.readAll());
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        QStringList lines = text.split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast(); // the newline that ends the last line
        for (QString& l : lines)
            if (l.endsWith(u'\r'))
                l.chop(1);
        return lines;
    }
    const QString v = args.value(QStringLiteral("inputs"));
    return v.isEmpty() ? QStringList() : v.split(u'|');
}

} // namespace

int CliAnswersDialogue(const CliArgs& args, CliIo& io, const QString& path);
bool IsSentenceAnswersKind(int kind);
int CliAnswersSentences(CliIo& io, const QString& path, int kind, const QStringList& inputs, bool letterCase,
                        bool punctuation);

void PrintAnswersScore(CliIo& io, const std::optional<int>& percent, int right, int wrong, const QString& notice)
{
    if (percent)
        io.out << "score\t" << *percent << "\t" << right << " right, " << wrong << " wrong\n";
    else
        io.out << "score\tnone\t" << notice << '\n';
}

void PrintAnswersWarnings(CliIo& io, const QStringList& warnings)
{
    for (const QString& w : warnings)
        io.err << "orvanta-cli: warning: " << w << '\n';
}

// Gap typing (kind 4): the gap-typing window's check, or in program mode 2 the
// full-text window's (the centred picture tag, the shortcut table).
int CliAnswersGapText(const AnswersRequest& r, bool fullText, CliIo& io)
{
    const QString window = fullText ? QStringLiteral("TfrmWpisywaniePelne") : QStringLiteral("TfrmWpisywanie");
    const Expected<GapTextContent> content = LoadGapTextFile(r.path, window, 1, 255);
    if (!content.ok())
        return CliFail(io, content.failure());

    GapTextRun run;
    run.Reset(content->text);
    for (int g = 0; g < run.gapCount() && g < r.inputs.size(); ++g) {
        run.OpenGap(g);
        run.CommitOnly(r.inputs.at(g));
    }
    if (r.inputs.size() > run.gapCount())
        io.err << "orvanta-cli: " << r.inputs.size() << " inputs for " << run.gapCount()
               << " gaps; the extra ones are ignored\n";

    TypedAnswerRules rules = TypedAnswerRules::Learner(r.letterCase, r.punctuation);
    ShortcutTable shortcuts;
    if (fullText) {
        shortcuts.load(r.inst);
        rules.shortcuts = &shortcuts;
    }
    const GapTextRun::Score score = run.Check(rules);
    for (int g = 0; g < run.gapCount(); ++g)
        io.out << run.gap(g).Answer << '\t' << run.gap(g).Input << '\t' << (run.gapRight(g) ? "right" : "wrong") << '\n';
    PrintAnswersScore(io, score.percent, score.right, score.wrong, NoGapsNotice());
    return 0;
}

// orvanta-cli answers [--app-dir DIR] --file NAME (--inputs "A|B|C" | --inputs-file PATH)
//                     [--kind N] [--mode N] [--letter-case 0|1] [--punctuation 0|1]
//
// Checks answers against an exercise file (NAME relative to AppDir\Dane) as
// its window's check does, the inputs taken in file order without shuffling:
// gap typing and full-text typing one input per gap; true/false one "T", "F"
// or empty per sentence; grammar gap typing one input per gap (gap variant)
// or one typed sentence per sentence; multiple choice in text the chosen
// option per gap. The kind is the file's typ_cw unless --kind names it; the
// program mode (which decides kind 4's window) is the installation's unless
// --mode names it. The settings default to a new profile's: letter case
// distinguished, punctuation ignored.
int CliAnswers(const CliArgs& args, CliIo& io)
{
    if (!args.positional.isEmpty())
        return CliFail(io, QStringLiteral("unexpected argument \"%1\"").arg(args.positional.first()));
    if (!args.has(QStringLiteral("file")) || args.value(QStringLiteral("file")).isEmpty())
        return CliFail(io, QStringLiteral("--file NAME is needed (an exercise file relative to Dane)"));
    AnswersRequest r;
    const std::optional<bool> letterCase = switchOption(args, QStringLiteral("letter-case"), TypedAnswerRules{}.letterCase, io);
    if (!letterCase)
        return 1;
    const std::optional<bool> punctuation =
        switchOption(args, QStringLiteral("punctuation"), TypedAnswerRules{}.punctuationCounts, io);
    if (!punctuation)
        return 1;
    const std::optional<QStringList> inputs = inputsOf(args, io);
    if (!inputs)
        return 1;
    r.letterCase = *letterCase;
    r.punctuation = *punctuation;
    r.inputs = *inputs;
    r.inst = CliInstallation(args);
    r.fileArg = args.value(QStringLiteral("file"));
    r.path = ResolveWinPath(r.inst.appDir + QStringLiteral("\\Dane\\") + r.fileArg);

    int kind = 0;
    if (args.has(QStringLiteral("kind"))) {
        const std::optional<int> k = CliIntOption(args, QStringLiteral("kind"), io);
        if (!k)
            return 1;
        kind = *k;
    } else {
        const Expected<ExerciseDocument> doc = OpenExerciseFile(r.path, QStringLiteral("TfrmWpisywanie"));
        if (!doc.ok())
            return CliFail(io, doc.failure());
        QString param1;
        if (const Status s = GuardedExerciseLoad(r.path, [&] {
                kind = doc->cwiczenie().config().typ_cw();
                param1 = doc->cwiczenie().config().param1().trimmed();
            });
            !s.ok())
            return CliFail(io, s.failure());
        if (kind == 100 && param1 == u"2")
            return CliAnswersDialogue(args, io, r.path); // the gap filling of a dialogue
        if (kind == 100 && param1 == u"3") // a sentence file: its mode decides the check
            return CliFail(io, QStringLiteral("%1 is a sentence file: name its mode with --kind 21 (arranging), "
                                              "22 (dictation) or 24 (translation)")
                                   .arg(r.fileArg));
    }
    // The tables and the antonyms, their inputs as CliAnswersTables.cpp says.
    if (const std::optional<int> done = CliTableAnswers(kind, r.path, r.inputs, r.punctuation, r.inst, io))
        return *done;
    if (IsSentenceAnswersKind(kind))
        return CliAnswersSentences(io, r.path, kind, r.inputs, r.letterCase, r.punctuation);
    switch (kind) {
    case 4: {
        int mode = 0;
        if (args.has(QStringLiteral("mode"))) {
            const std::optional<int> m = CliProgramMode(args, r.inst, io);
            if (!m)
                return 1;
            mode = *m;
        } else {
            mode = ScoreProgramMode(ListExerciseFiles(r.inst.appDir));
            if (mode == 0)
                io.err << "orvanta-cli: the exercise file names do not decide the program mode; checked as gap "
                          "typing (--mode 2 checks it as full-text typing)\n";
        }
        r.inst.programMode = mode;
        return CliAnswersGapText(r, mode == 2, io);
    }
    case 10:
        return CliAnswersGrammarGap(r, io);
    case 31:
        return CliAnswersTrueFalse(r, io);
    case 33:
        return CliAnswersChoiceText(r, io);
    default:
        return CliFail(io, QStringLiteral("%1 is an exercise of kind %2, not a gap text (kind 4), one of the grammar "
                                          "course's text kinds (10, 31, 33) a sentence kind (5, 9, 21, 22, 24), a table (1, 32, 50) "
                                          "or the antonyms (7)")
                               .arg(r.fileArg)
                               .arg(kind));
    }
}
