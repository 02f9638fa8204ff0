/*
 * Reads a grammar gap typing file into GrammarGapContent, splits a sentence into words and gaps,
 * and lists authoring mistakes. LoadGrammarGapFile opens the document and reads it under
 * GuardedExerciseLoad, passing on either step's failure. GrammarGapWarnings calls BuildWords, so
 * its gap checks see the same split that BuildWords gives.
 */
#include "GrammarGapBody.h"

#include "ExerciseMessages.h"
#include "FieldOf.h"

GrammarGapContent ReadGrammarGapContent(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage)
{
    const TXMLCwiczenieType root = doc.cwiczenie();
    const TXMLWpisywanieGrBodyType body(root.node().child("body"));
    GrammarGapContent c;
    bool ok = false;
    // A missing or non-numeric param1 makes toInt fail. That case and "0" both choose the gap
    // variant.
    const int param1 = root.config().param1().trimmed().toInt(&ok);
    c.sentenceVariant = ok && param1 != 0;
    c.html = body.html();
    c.instruction = InstructionInLanguage(body.polecenie(), instructionLanguage);
    c.translation = InstructionInLanguage(body.polecenie(), translationLanguage);
    for (const TXMLGrZdanieType z : body.zdanie()) {
        TZdanie s;
        s.hint = z.wskazowka();
        s.sentence = z.tresc();
        s.given = z.pomocnicze();
        s.alternatives = z.inne();
        s.recording = z.sampel();
        // The first translation whose id matches wins; with no match the sentence's translation
        // stays empty.
        for (const TXMLGrTlumaczenieType t : z.tlumaczenie())
            if (t.id() == translationLanguage) {
                s.translation = t.text();
                break;
            }
        c.sentences.append(s);
    }
    return c;
}

Expected<GrammarGapContent> LoadGrammarGapFile(const QString& path, int instructionLanguage, int translationLanguage)
{
    Expected<ExerciseDocument> doc = OpenExerciseFile(path, QStringLiteral("TfrmWpisywanieGr"));
    if (!doc.ok())
        return doc.failure();
    GrammarGapContent content;
    const Status s = GuardedExerciseLoad(path, [&] {
        content = ReadGrammarGapContent(*doc, instructionLanguage, translationLanguage);
    });
    if (!s.ok())
        return s.failure();
    return content;
}

QList<TSlowo> BuildWords(const QString& sentence, const QString& inne)
{
    QList<TSlowo> words;
    QStringView s(sentence);
    int g = 0;
    // Example: "I <am a> x <BR> y" gives I, a gap "am a" (g = 1), x, "<BR>" as plain text, and y.
    while (!s.isEmpty()) {
        if (s.front().isSpace()) {
            s = s.mid(1);
            continue;
        }
        qsizetype end = 0;
        while (end < s.size() && !s.at(end).isSpace())
            ++end;
        const QStringView w = s.left(end);
        if (w.startsWith(u'<') && w.compare(u"<BR>", Qt::CaseInsensitive) != 0) {
            // The gap runs from the leading "<" to the first ">" anywhere after it, so an answer
            // may span blanks and the scan resumes after that ">".
            const qsizetype close = s.indexOf(u'>');
            if (close > 0) {
                ++g;
                TSlowo gap;
                gap.isGap = true;
                gap.answer = s.mid(1, close - 1).toString();
                gap.text = gap.answer;
                gap.alternatives = FieldOf(g, inne, u'|');
                words.append(gap);
                s = s.mid(close + 1);
                continue;
            }
            // No ">" after it: the word is plain text, never a gap.
        }
        TSlowo plain;
        plain.text = w.toString();
        words.append(plain);
        s = s.mid(end);
    }
    return words;
}

QStringList GrammarGapWarnings(const GrammarGapContent& content)
{
    QStringList out;
    if (content.sentences.isEmpty())
        out << QStringLiteral("the exercise has no sentences");
    for (int i = 0; i < content.sentences.size(); ++i) {
        const TZdanie& z = content.sentences.at(i);
        const QString where = QStringLiteral("sentence %1").arg(i + 1);
        if (content.sentenceVariant) {
            if (z.sentence.trimmed().isEmpty())
                out << where + QStringLiteral(": empty text");
            continue;
        }
        // A "<" with no later ">" is read by BuildWords as plain text, so that sentence gets no
        // gap there.
        const qsizetype lastOpen = z.sentence.lastIndexOf(u'<');
        if (lastOpen >= 0 && z.sentence.indexOf(u'>', lastOpen) < 0)
            out << where + QStringLiteral(": a \"<\" without its \">\" (read as plain text)");
        for (const TSlowo& w : BuildWords(z.sentence, z.alternatives)) {
            if (!w.isGap)
                continue;
            // Learner input is trimmed and collapsed, so an answer with edge or doubled blanks
            // could never match.
            if (w.answer != w.answer.trimmed() || w.answer.contains(QLatin1String("  ")))
                out << where + QStringLiteral(": the answer \"%1\" has leading, trailing or doubled blanks").arg(w.answer);
            if (w.answer.trimmed().isEmpty())
                out << where + QStringLiteral(": an empty gap");
        }
    }
    return out;
}
