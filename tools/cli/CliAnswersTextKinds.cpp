// The answer check of the grammar course's text kinds: true/false, grammar
// gap typing and multiple choice in text, each with its own core.
#include "CliAnswers.h"

#include "ChoiceText.h"
#include "ExerciseMessages.h"
#include "ExerciseText.h"
#include "GrammarGapRun.h"
#include "ShortcutTable.h"
#include "TrueFalseBody.h"
#include "TrueFalseRun.h"
#include "WpisywanieBody.h"

namespace {

// Inputs past the unit count are reported on stderr and never read.
void tooMany(CliIo& io, qsizetype inputs, int units, const char* what)
{
    if (inputs > units)
        io.err << "orvanta-cli: " << inputs << " inputs for " << units << ' ' << what << "; the extra ones are ignored\n";
}

const char* verdict(bool right)
{
    return right ? "right" : "wrong";
}

} // namespace

int CliAnswersTrueFalse(const AnswersRequest& r, CliIo& io)
{
    const Expected<TrueFalseContent> content = LoadTrueFalseFile(r.path, 1, 255);
    if (!content.ok())
        return CliFail(io, content.failure());
    PrintAnswersWarnings(io, TrueFalseWarnings(*content));
    TrueFalseRun run;
    // Keeping the file order makes input i answer sentence i.
    run.StartInFileOrder(content->sentences);
    for (int i = 0; i < run.count() && i < r.inputs.size(); ++i) {
        // Case and surrounding spaces are ignored: " t " counts as T, an empty input leaves the
        // sentence unanswered, and anything else fails.
        const QString v = r.inputs.at(i).trimmed().toUpper();
        if (v == u"T" || v == u"F")
            run.Answer(i, v == u"T");
        else if (!v.isEmpty())
            return CliFail(io, QStringLiteral("input %1 is \"%2\"; a sentence takes T, F or nothing").arg(i + 1).arg(r.inputs.at(i)));
    }
    tooMany(io, r.inputs.size(), run.count(), "sentences");
    const TrueFalseRun::Score score = run.Check();
    for (int i = 0; i < run.count(); ++i) {
        const TTrueFalseItem& it = run.items().at(i);
        // An answer of 255 prints as an empty field, otherwise as T or F.
        io.out << (it.right ? "T" : "F") << '\t' << (it.answer == 255 ? "" : it.answer ? "T" : "F") << '\t'
               << verdict(run.itemRight(i)) << '\n';
    }
    PrintAnswersScore(io, score.percent, score.right, score.wrong, NoSentencesNotice());
    return 0;
}

// Scored as the first round's statistics: right sentences / (sentences + wrong ones).
int CliAnswersGrammarGap(const AnswersRequest& r, CliIo& io)
{
    const Expected<GrammarGapContent> content = LoadGrammarGapFile(r.path, 1, 255);
    if (!content.ok())
        return CliFail(io, content.failure());
    PrintAnswersWarnings(io, GrammarGapWarnings(*content));
    ShortcutTable shortcuts;
    shortcuts.load(r.inst);
    const TypedAnswerRules rules = GrammarGapRun::Rules(content->sentenceVariant, r.letterCase, r.punctuation, &shortcuts);
    int right = 0, wrong = 0, next = 0;
    for (const TZdanie& z : content->sentences) {
        bool sentenceRight = true;
        // In the sentence variant each sentence takes one input, the whole typed sentence, and a
        // negative MatchSentence result means no match; otherwise each gap of the sentence takes
        // the next input in turn.
        if (content->sentenceVariant) {
            // next advances even past the end of the inputs, so a missing input counts as an empty
            // answer and later sentences still line up.
            const QString typed = next < r.inputs.size() ? r.inputs.at(next) : QString();
            ++next;
            sentenceRight = MatchSentence(typed.trimmed(), z, rules) >= 0;
            io.out << z.sentence << '\t' << typed << '\t' << verdict(sentenceRight) << '\n';
        } else {
            QList<TSlowo> words = BuildWords(z.sentence, z.alternatives);
            for (TSlowo& w : words) {
                if (!w.isGap)
                    continue;
                w.input = next < r.inputs.size() ? r.inputs.at(next).trimmed() : QString();
                ++next;
            }
            sentenceRight = CheckGapWords(words, rules);
            for (const TSlowo& w : words)
                if (w.isGap)
                    io.out << w.answer << '\t' << w.input << '\t' << verdict(w.right) << '\n';
        }
        // Increments whichever counter the verdict selects.
        ++(sentenceRight ? right : wrong);
    }
    // next counts the units consumed, which is the right number to compare against in the surplus
    // warning.
    tooMany(io, r.inputs.size(), next, content->sentenceVariant ? "sentences" : "gaps");
    std::optional<int> percent;
    // A wrong sentence counts twice in the divisor. For example, 4 sentences with 3 right and 1
    // wrong give PercentHalfEven(3, 5), not 3 of 4.
    if (!content->sentences.isEmpty())
        percent = PercentHalfEven(right, int(content->sentences.size()) + wrong);
    PrintAnswersScore(io, percent, right, wrong, NoSentencesToAskNotice());
    return 0;
}

int CliAnswersChoiceText(const AnswersRequest& r, CliIo& io)
{
    QString tresc;
    const Expected<ExerciseDocument> doc = OpenExerciseFile(r.path, QStringLiteral("TfrmMCTekst"));
    if (!doc.ok())
        return CliFail(io, doc.failure());
    // The body text is read inside GuardedExerciseLoad; a failing Status ends the command the same
    // way a file that fails to open does.
    if (const Status s = GuardedExerciseLoad(r.path, [&] { tresc = TXMLWpisywanieType(doc->cwiczenie().node()).body().tresc(); });
        !s.ok())
        return CliFail(io, s.failure());
    PrintAnswersWarnings(io, ChoiceTextWarnings(tresc));
    ChoiceTextRun run;
    run.Reset(ParseChoiceText(tresc));
    for (int g = 0; g < run.gapCount() && g < r.inputs.size(); ++g)
        run.Choose(g, r.inputs.at(g));
    tooMany(io, r.inputs.size(), run.gapCount(), "gaps");
    const ChoiceTextRun::Score score = run.Check();
    for (int g = 0; g < run.gapCount(); ++g)
        io.out << run.options(g).first() << '\t' << run.choice(g) << '\t' << verdict(run.gapRight(g)) << '\n';
    PrintAnswersScore(io, score.percent, score.right, score.wrong, NoChoicesNotice());
    return 0;
}
