/*
 * Reads a dialogue exercise body into DialogueContent: the mode values, the instruction and its
 * translation for one instruction set, and each line with its speaker, marked and plain text,
 * translation and recording name. LoadDialogueFile opens the file first, then runs ReadDialogue
 * inside GuardedExerciseLoad, so binding errors thrown while reading come back as a failure
 * result. The small helpers derive the recording name, the unmarked text and the speaker letter
 * that the other dialogue code uses.
 */
#include "DialogueBody.h"

#include "ExerciseMessages.h"
#include "ExerciseText.h"

namespace {

// The text of the first element of `list` whose id is `language`; empty
// when there is none (the translation language 255 has none).
template <class List>
QString firstInLanguage(const List& list, int language)
{
    if (language == 255)
        return {};
    for (const auto& item : list)
        if (item.id() == language)
            return item.text();
    return {};
}

} // namespace

QString DialogueRecordingName(const QString& sampel)
{
    return PlainFileNameWithExt(sampel, QStringLiteral(".mp3"));
}

QString UnmarkedText(const QString& marked)
{
    QString t = marked;
    t.remove(u'<');
    t.remove(u'>');
    return t;
}

QString SpeakerLetter(int speaker)
{
    if (speaker < 1 || speaker > 5)
        return {};
    // Speaker 3 gives 'A' + 2, that is "C".
    return QString(QChar(u'A' + (speaker - 1)));
}

DialogueContent ReadDialogue(const ExerciseDocument& doc, DialogueInstruction typ, int instructionLanguage,
                             int translationLanguage)
{
    const TXMLDialogBodyType body(doc.cwiczenie().node().child("body"));
    DialogueContent c;
    for (const TXMLTrybZnikaniaType& mode : body.tryb_znikania())
        c.modes << BindingInt(mode.node().text().get(), true, "tryb_znikania");
    // Only the first <typ> whose id matches is used; with none, both instruction texts stay empty.
    for (const TXMLTypType& t : body.polecenia().typ()) {
        if (t.id() != int(typ))
            continue;
        c.instruction = InstructionInLanguage(t.polecenie(), instructionLanguage);
        c.translation = translationLanguage == 255 ? QString() : InstructionInLanguage(t.polecenie(), translationLanguage);
        break;
    }
    int index = 0;
    for (const TXMLKwestiaType& k : body.kwestia()) {
        TKwestia line;
        // Numbered from 0 in file order; the range check below may still throw for this line.
        line.index = index++;
        line.speaker = k.osoba();
        // Any speaker from 0 to 255 is accepted; only 1..5 get a letter or picture later.
        if (line.speaker < 0 || line.speaker > 255)
            throw XmlBindingError("osoba out of range");
        line.markedText = k.tresc();
        line.text = UnmarkedText(line.markedText);
        line.translation = firstInLanguage(k.tlumaczenie(), translationLanguage);
        line.recording = DialogueRecordingName(k.sampel());
        // Any nonzero value counts as visible.
        line.visible = k.visible() != 0;
        c.lines << line;
    }
    return c;
}

Expected<DialogueContent> LoadDialogueFile(const QString& path, const QString& windowClass, DialogueInstruction typ,
                                           int instructionLanguage, int translationLanguage)
{
    Expected<ExerciseDocument> doc = OpenExerciseFile(path, windowClass);
    if (!doc.ok())
        return doc.failure();
    DialogueContent content;
    // ReadDialogue throws XmlBindingError; the guard turns that into a failed Status.
    const Status s = GuardedExerciseLoad(path, [&] {
        content = ReadDialogue(*doc, typ, instructionLanguage, translationLanguage);
    });
    if (!s.ok())
        return s.failure();
    return content;
}
