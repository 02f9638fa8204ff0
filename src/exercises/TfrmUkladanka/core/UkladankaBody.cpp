/*
 * Turns a sentence-puzzle exercise file into UkladankaContent. LoadUkladankaFile first opens the
 * document, and an open failure returns at once. It then runs ReadUkladanka inside
 * GuardedExerciseLoad, so an error thrown while reading comes back as a failure instead of
 * escaping.
 */
#include "UkladankaBody.h"

#include "ExerciseMessages.h"

UkladankaContent ReadUkladanka(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage)
{
    const TXMLCwiczenieType root = doc.cwiczenie();
    const TXMLUkladankaBodyType body(root.body().node());
    UkladankaContent c;
    c.instruction = InstructionInLanguage(body.polecenie(), instructionLanguage);
    c.translation = InstructionInLanguage(body.polecenie(), translationLanguage);
    c.html = body.html();
    // A blank param1 means both flags stay off. Otherwise the parsed bits choose them: for example
    // 3 sets both the bin and the auxiliary words, and 2 sets only showsAuxiliary.
    const QString param1 = root.config().param1().trimmed();
    const int bits = param1.isEmpty() ? 0 : BindingInt(param1.toUtf8().constData(), true, "param1");
    c.usesBin = bits & 1;
    c.showsAuxiliary = bits & 2;
    for (const TXMLUkladankaZdanieType z : body.zdanie()) {
        ukladanka::TZdanie s;
        s.tresc = z.tresc();
        s.pomocnicze = z.pomocnicze();
        s.kosz = z.kosz();
        s.sampel = z.sampel();
        // The translation is chosen per sentence for translationLanguage. A sentence with none in
        // that language gets an empty string, as the tests expect.
        s.tlumaczenie = TranslationInLanguage(z.tlumaczenie(), translationLanguage);
        c.sentences.append(s);
    }
    return c;
}

Expected<UkladankaContent> LoadUkladankaFile(const QString& path, int instructionLanguage, int translationLanguage)
{
    Expected<ExerciseDocument> doc = OpenExerciseFile(path, QStringLiteral("TfrmUkladanka"));
    if (!doc.ok())
        return doc.failure();
    UkladankaContent content;
    const Status s = GuardedExerciseLoad(path, [&] {
        content = ReadUkladanka(*doc, instructionLanguage, translationLanguage);
    });
    if (!s.ok())
        return s.failure();
    return content;
}

