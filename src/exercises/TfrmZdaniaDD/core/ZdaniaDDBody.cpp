/*
 * Reads a sentence drag-and-drop exercise into a ZdaniaDDContent and splits each sentence into
 * words and one gap. LoadZdaniaDDFile opens the file first, then runs ReadZdaniaDD inside
 * GuardedExerciseLoad, so either step's failure comes back as the Expected's failure. ReadZdaniaDD
 * reads the instruction in two languages and passes each through InstructionLines. It then copies
 * the html, the media name and the sentence texts in document order. GapAnswer and SentenceTokens
 * share one rule: the first "<" that has a ">" after it opens the sentence's only gap.
 */
#include "ZdaniaDDBody.h"

#include "ExerciseMessages.h"

QString InstructionLines(const QString& text)
{
    // Example: "Drag the words~into the gaps." gives "Drag the words\ninto the gaps."; "a~b~c"
    // gives "a\nb". Text with no "~" comes back unchanged.
    const int first = int(text.indexOf(u'~'));
    if (first < 0)
        return text;
    const int second = int(text.indexOf(u'~', first + 1));
    // With no second "~", everything after the first one is kept.
    const QString rest = second < 0 ? text.mid(first + 1) : text.mid(first + 1, second - first - 1);
    return text.left(first) + u'\n' + rest;
}

QString GapAnswer(const QString& sentence, bool* hasGap)
{
    const int open = int(sentence.indexOf(u'<'));
    // The ">" is searched only after the "<", so a stray ">" earlier in the sentence never closes
    // a gap. With no "<", close stays -1 and the sentence has no gap.
    const int close = open < 0 ? -1 : int(sentence.indexOf(u'>', open + 1));
    if (hasGap)
        *hasGap = close > open;
    // Example: "He <is> here." has open 3 and close 6, so mid(4, 2) is "is".
    return close > open ? sentence.mid(open + 1, close - open - 1) : QString();
}

QList<DDToken> SentenceTokens(const QString& sentence)
{
    QList<DDToken> tokens;
    bool gapSeen = false;
    int i = 0;
    const int n = int(sentence.size());
    // Runs of spaces are skipped one by one, so a double space yields no empty token.
    while (i < n) {
        if (sentence.at(i) == u' ') {
            ++i;
            continue;
        }
        int end = int(sentence.indexOf(u' ', i));
        if (end < 0)
            end = n;
        // Once the first gap has been taken, a later "<x>" becomes a plain word with its brackets
        // kept.
        if (sentence.at(i) == u'<' && !gapSeen) {
            const int close = int(sentence.indexOf(u'>', i + 1));
            // A "<" with no ">" after it is not a gap; it falls through and is read as a word up
            // to the next space.
            if (close > i) {
                gapSeen = true;
                // The gap runs to ">", not to the next space, so an answer such as "have got"
                // stays one token.
                tokens.append({sentence.mid(i + 1, close - i - 1), true});
                // Text glued to the gap's ">" ("<is>.") is a word of its own.
                i = close + 1;
                continue;
            }
        }
        // A plain word runs from i to the next space, or to the end of the sentence.
        tokens.append({sentence.mid(i, end - i), false});
        i = end;
    }
    return tokens;
}

ZdaniaDDContent ReadZdaniaDD(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage)
{
    const TXMLCwiczenieType root = doc.cwiczenie();
    const TXMLZdaniaDDBodyType body(root.body().node());
    ZdaniaDDContent c;
    // The same polecenie list is read twice, once for each language number.
    c.instruction = InstructionLines(InstructionInLanguage(body.polecenie(), instructionLanguage));
    c.translation = InstructionLines(InstructionInLanguage(body.polecenie(), translationLanguage));
    c.html = body.html();
    c.media = root.config().multimedia();
    // Only the order of the zdanie elements is kept; their id attributes are not read.
    for (const TXMLZdaniaDDZdanieType z : body.zdania().zdanie())
        c.sentences.append(z.text());
    return c;
}

Expected<ZdaniaDDContent> LoadZdaniaDDFile(const QString& path, int instructionLanguage, int translationLanguage)
{
    // A missing file fails here, before any reading; the test expects "(5)" in the failure text.
    Expected<ExerciseDocument> doc = OpenExerciseFile(path, QStringLiteral("TfrmZdaniaDD"));
    if (!doc.ok())
        return doc.failure();
    ZdaniaDDContent content;
    // The read runs as a callback so that GuardedExerciseLoad can report a failing Status in place
    // of the content.
    const Status s = GuardedExerciseLoad(path, [&] {
        content = ReadZdaniaDD(*doc, instructionLanguage, translationLanguage);
    });
    if (!s.ok())
        return s.failure();
    return content;
}
