/*
 * Scores the sentence kinds of the answers command. Sentence puzzle and arranging compare word
 * lists, dictation compares the typed text, and translation reads 1 or 0. Drag-and-drop places
 * tiles on a ZdaniaDDRun and lets the run check them. CliAnswersSentences picks the path by kind,
 * and each path prints one line per sentence or gap before a score line. Inputs match units by
 * position: missing ones count as empty, and surplus ones only draw a warning.
 */
#include "Cli.h"

#include "TileLine.h"
#include "UkladankaBody.h"
#include "ZdaniaBody.h"
#include "ZdaniaDDRun.h"
#include "ZdaniaRun.h"
#include "Dictation.h"
#include "SentenceBinding.h"

#include <QHash>

#include <random>

// The sentence kinds' part of `orvanta-cli answers`: one input per sentence
// (per gap for drag-and-drop), in file order, "|"-separated.
//
//   9  sentence puzzle   the final line, words separated by single blanks
//   21 arranging         the same
//   22 dictation         the typed text
//   24 translation       1 (knew) or 0
//   5  drag-and-drop     the tile left in each gap (empty: none); a tile
//                        used more often than it exists is refused
//
// Output as gap typing's: per unit its key (the sentence), the input and
// "right" or "wrong", then "score<TAB>N<TAB>k right, m wrong".

namespace {

void scoreLine(CliIo& io, int right, int total)
{
    if (total == 0) {
        io.out << "score\tnone\t" << NoSentencesNotice() << '\n';
        return;
    }
    // The wrong count is total minus right, so 3 right of 4 gives 1 wrong; SentenceTally::score()
    // supplies the printed N.
    const SentenceTally t{total, right, total - right};
    io.out << "score\t" << t.score() << '\t' << right << " right, " << total - right << " wrong\n";
}

QString inputAt(const QStringList& inputs, int i)
{
    // A missing input becomes an empty string, so fewer inputs than units leaves the rest
    // unanswered.
    return i < inputs.size() ? inputs.at(i) : QString();
}

void warnExtra(CliIo& io, int inputs, int units, const char* what)
{
    if (inputs > units)
        io.err << "orvanta-cli: " << inputs << " inputs for " << units << ' ' << what
               << "; the extra ones are ignored\n";
}

int lines(CliIo& io, const QStringList& sentences, const QStringList& inputs)
{
    int right = 0;
    for (int i = 0; i < sentences.size(); ++i) {
        // The input is printed as its split words joined by single blanks, not as it was typed.
        const QStringList given = SplitSentenceWords(inputAt(inputs, i));
        const bool ok = TileLine(given).Matches(SplitSentenceWords(sentences.at(i)));
        right += ok;
        io.out << sentences.at(i) << '\t' << given.join(u' ') << '\t' << (ok ? "right" : "wrong") << '\n';
    }
    warnExtra(io, int(inputs.size()), int(sentences.size()), "sentences");
    scoreLine(io, right, int(sentences.size()));
    return 0;
}

int dragAndDrop(CliIo& io, const QString& path, const QStringList& inputs)
{
    const Expected<ZdaniaDDContent> c = LoadZdaniaDDFile(path, 1, 255);
    if (!c.ok())
        return CliFail(io, c.failure());
    // The fixed seed 1 gives Start the same random draws on every call, so the same inputs always
    // give the same output.
    std::mt19937 random(1);
    ZdaniaDDRun run;
    run.Load(*c);
    run.Start(random);
    // Each input takes a free tile with its text.
    QHash<QString, QList<int>> free;
    // Walking down from the last gap and prepending keeps each text's list in ascending order.
    // takeFirst therefore hands out the lowest free index; answers A, B, A give free[A] = [0, 2].
    for (int k = run.gapCount() - 1; k >= 0; --k)
        free[run.answer(k)].prepend(k);
    for (int g = 0; g < run.gapCount() && g < inputs.size(); ++g) {
        const QString want = inputs.at(g).trimmed();
        if (want.isEmpty())
            continue;
        // operator[] inserts an empty list for a text no answer has, so such an input is refused
        // below with 0 copies.
        QList<int>& tiles = free[want];
        if (tiles.isEmpty()) {
            // The copy count only feeds the message.
            int copies = 0;
            for (int k = 0; k < run.gapCount(); ++k)
                copies += run.answer(k) == want;
            return CliFail(io, QStringLiteral("the inputs use the tile \"%1\" more often than the %2 that exist")
                                   .arg(want)
                                   .arg(copies));
        }
        run.Place(tiles.takeFirst(), g);
    }
    warnExtra(io, int(inputs.size()), run.gapCount(), "gaps");
    for (int s : run.sentencesWithoutGap())
        io.err << "orvanta-cli: sentence " << s + 1 << " has no gap and gets no tile\n";
    const ZdaniaDDRun::Score score = run.Check();
    for (int g = 0; g < run.gapCount(); ++g) {
        // A negative tile means the slot is empty, and it prints as an empty input.
        const int tile = run.board().slot(g).tile;
        io.out << c->sentences.at(run.sentenceOfGap(g)) << '\t' << (tile >= 0 ? run.board().tile(tile).text : QString())
               << '\t' << (run.board().slotIsRight(g) ? "right" : "wrong") << '\n';
    }
    // With no gaps, the notice replaces the run's score.
    if (run.gapCount() == 0) {
        io.out << "score\tnone\t" << QStringLiteral("To ćwiczenie nie ma luk do uzupełnienia.") << '\n';
        return 0;
    }
    io.out << "score\t" << score.percent << '\t' << score.right << " right, " << score.wrong << " wrong\n";
    return 0;
}

} // namespace

bool IsSentenceAnswersKind(int kind)
{
    return kind == 5 || kind == 9 || kind == 21 || kind == 22 || kind == 24;
}

int CliAnswersSentences(CliIo& io, const QString& path, int kind, const QStringList& inputs, bool letterCase,
                        bool punctuation)
{
    if (kind == 5)
        return dragAndDrop(io, path, inputs);
    if (kind == 9) {
        const Expected<UkladankaContent> c = LoadUkladankaFile(path, 1, 255);
        if (!c.ok())
            return CliFail(io, c.failure());
        QStringList sentences;
        for (const ukladanka::TZdanie& s : c->sentences)
            sentences << s.tresc;
        return lines(io, sentences, inputs);
    }
    // The caller passes only 5, 9, 21, 22 or 24 here, so any kind besides 21 and 22 means 24,
    // translation.
    const SentenceMode mode = kind == 21 ? SentenceMode::Arrange : kind == 22 ? SentenceMode::Dictation
                                                                             : SentenceMode::Translation;
    const Expected<ZdaniaContent> c = LoadZdaniaFile(path, mode, 1, 255);
    if (!c.ok())
        return CliFail(io, c.failure());
    QStringList sentences;
    for (const ZdaniaSentence& s : c->sentences)
        sentences << s.tresc;
    if (mode == SentenceMode::Arrange)
        return lines(io, sentences, inputs);
    int right = 0;
    for (int i = 0; i < sentences.size(); ++i) {
        const QString input = inputAt(inputs, i);
        bool ok = false;
        if (mode == SentenceMode::Dictation) {
            ok = SameDictation(sentences.at(i), input, letterCase, punctuation);
        } else {
            // An empty input is not refused; it counts as not knowing the sentence, so it is
            // wrong.
            if (!input.isEmpty() && input != u"0" && input != u"1")
                return CliFail(io, QStringLiteral("translation inputs are 1 (knew) or 0, not \"%1\"").arg(input));
            ok = input == u"1";
        }
        right += ok;
        // Only the printed copy is trimmed; SameDictation received the input as given.
        io.out << sentences.at(i) << '\t' << input.trimmed() << '\t' << (ok ? "right" : "wrong") << '\n';
    }
    warnExtra(io, int(inputs.size()), int(sentences.size()), "sentences");
    scoreLine(io, right, int(sentences.size()));
    return 0;
}
