/*
 * Turns a gap-typing exercise file into GapTextContent. LoadGapTextFile first opens the file and
 * returns its failure if that fails. It then runs ReadGapTextContent inside GuardedExerciseLoad,
 * so an exception while reading becomes a returned failure. The reader parses the text with the
 * markup chosen from the window's class name.
 */
#include "WpisywanieBody.h"

#include "ExerciseMessages.h"
#include "FieldOf.h"
#include "GapText.h"
#include "TElement.h"

QString GapTextMediaName(const QString& multimedia)
{
    // "song.wav" becomes "song.mp3". The match is case-sensitive, so a name ending in ".WAV"
    // passes through unchanged.
    return multimedia.endsWith(QLatin1String(".wav")) ? multimedia.chopped(4) + QStringLiteral(".mp3") : multimedia;
}

GapTextMarkup GapTextMarkupOf(const QString& windowClass)
{
    return windowClass == u"TfrmWpisywaniePelne" ? GapTextMarkup::FullText : GapTextMarkup::Listening;
}

GapTextContent ReadGapTextContent(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage,
                                  GapTextMarkup markup)
{
    const TXMLWpisywanieType root(doc.cwiczenie().node());
    const TXMLWpisywanieBodyType body = root.body();
    GapTextContent c;
    c.media = GapTextMediaName(root.config().multimedia());
    c.html = body.html();
    c.instruction = InstructionInLanguage(body.polecenie(), instructionLanguage);
    c.translation = InstructionInLanguage(body.polecenie(), translationLanguage);
    c.phrases = body.minislownik();
    c.text = ParseGapText(body.tresc(), TagMatch::IgnoreCase, markup);
    return c;
}

Expected<GapTextContent> LoadGapTextFile(const QString& path, const QString& windowClass, int instructionLanguage,
                                         int translationLanguage)
{
    Expected<ExerciseDocument> doc = OpenExerciseFile(path, windowClass);
    if (!doc.ok())
        return doc.failure();
    GapTextContent content;
    // The lambda fills `content` by reference, so it only holds data when the guarded load
    // succeeds.
    const Status s = GuardedExerciseLoad(path, [&] {
        content = ReadGapTextContent(*doc, instructionLanguage, translationLanguage, GapTextMarkupOf(windowClass));
    });
    if (!s.ok())
        return s.failure();
    return content;
}

QString GapTextTitle(int programMode, const TElement* current, const TElement* container)
{
    // When the caption has no "]", indexOf gives -1 and mid(0) keeps the whole caption.
    // "[3]Animals" gives "Animals".
    if (programMode == 2)
        return current ? current->Caption.mid(current->Caption.indexOf(u']') + 1) : QString();
    return container ? FieldOf(3, container->Caption, u'=') : QString();
}
