/*
 * Reads a sentence file for one of its modes into plain content: the mode's instruction and hint,
 * and every sentence with its text, translation and recording name. LoadZdaniaFile opens the file
 * under the mode's window class and then reads it in a guarded block. An open failure or a read
 * error comes back as a failure instead of content.
 */
#include "ZdaniaBody.h"

#include "ExerciseMessages.h"

QString SentenceRecordingName(const QString& sampel)
{
    if (sampel.isEmpty())
        return {};
    // Worked names: "z1.wav" has its dot after any slash and becomes "z1.mp3". In "a.b\z1" the
    // last dot is before the slash, so nothing is cut and the result is "a.b\z1.mp3".
    const int dot = int(sampel.lastIndexOf(u'.'));
    const int slash = int(std::max(sampel.lastIndexOf(u'\\'), sampel.lastIndexOf(u'/')));
    const QString stem = dot > slash ? sampel.left(dot) : sampel;
    return stem + QStringLiteral(".mp3");
}

QString SentenceWindowClass(SentenceMode mode)
{
    switch (mode) {
    case SentenceMode::Arrange:
        return QStringLiteral("TfrmZdania_Ukl");
    case SentenceMode::Dictation:
        return QStringLiteral("TfrmZdania_Dyk");
    case SentenceMode::Translation:
        break;
    }
    // Translation, and any value outside the three modes, gives the translation window class.
    return QStringLiteral("TfrmZdania_Tlu");
}

ZdaniaContent ReadZdania(const ExerciseDocument& doc, SentenceMode mode, int instructionLanguage,
                         int translationLanguage)
{
    const TXMLZdaniaBodyType body(doc.cwiczenie().body().node());
    ZdaniaContent c;
    for (const TXMLZdaniaTypType typ : body.polecenia().typ()) {
        // Only the first <typ> whose id equals the mode bit is used; if there is none, the
        // instruction and hint stay empty.
        if (typ.id() != int(mode))
            continue;
        c.instruction = InstructionInLanguage(typ.polecenie(), instructionLanguage);
        c.translation = InstructionInLanguage(typ.polecenie(), translationLanguage);
        break;
    }
    // Every sentence is kept in file order, whatever the mode.
    for (const TXMLZdaniaZdanieType z : body.zdanie()) {
        ZdaniaSentence s;
        s.tresc = z.tresc();
        s.tlumaczenie = TranslationInLanguage(z.tlumaczenie(), translationLanguage);
        s.sampel = SentenceRecordingName(z.sampel());
        c.sentences.append(s);
    }
    return c;
}

Expected<ZdaniaContent> LoadZdaniaFile(const QString& path, SentenceMode mode, int instructionLanguage,
                                       int translationLanguage)
{
    Expected<ExerciseDocument> doc = OpenExerciseFile(path, SentenceWindowClass(mode));
    if (!doc.ok())
        return doc.failure();
    ZdaniaContent content;
    const Status s = GuardedExerciseLoad(path, [&] {
        content = ReadZdania(*doc, mode, instructionLanguage, translationLanguage);
    });
    if (!s.ok())
        return s.failure();
    return content;
}
