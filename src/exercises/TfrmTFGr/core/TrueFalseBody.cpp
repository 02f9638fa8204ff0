/*
 * Reads a true/false exercise into plain TrueFalseContent and lists the problems an author should
 * hear about. LoadTrueFalseFile opens the document, then runs ReadTrueFalseContent inside
 * GuardedExerciseLoad, so a binding error is returned as a failure; an open failure is returned
 * the same way. TrueFalseMediaFolder picks the recording folder through an existence test supplied
 * by the caller, so it never touches the file system itself.
 */
#include "TrueFalseBody.h"

#include "ExerciseMessages.h"
#include "WinPath.h"

namespace {

QString mediaName(const QString& multimedia)
{
    // Only a trailing .wav is replaced: song.wav gives song.mp3, and any other name passes through
    // unchanged.
    return multimedia.endsWith(QLatin1String(".wav")) ? multimedia.chopped(4) + QStringLiteral(".mp3") : multimedia;
}

} // namespace

TrueFalseContent ReadTrueFalseContent(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage)
{
    const TXMLCwiczenieType root = doc.cwiczenie();
    const TXMLTFGrBodyType body(root.node().child("body"));
    TrueFalseContent c;
    c.media = mediaName(root.config().multimedia());
    c.html = body.html();
    c.instruction = InstructionInLanguage(body.polecenie(), instructionLanguage);
    c.translation = InstructionInLanguage(body.polecenie(), translationLanguage);
    // Headings are taken by position, not by id: the first kolumna is the true heading, the second
    // the false one, and any further ones are skipped.
    int column = 0;
    for (const tfgr::TXMLKolumnaType k : body.kolumna()) {
        (void)k.id(); // a heading with a bad id is a binding error, as the window reads it
        if (column == 0)
            c.trueHeading = k.text();
        else if (column == 1)
            c.falseHeading = k.text();
        ++column;
    }
    for (const TXMLTFZdanieType z : body.zdanie())
        c.sentences.append({z.tresc(), z.odp() != 0});
    return c;
}

Expected<TrueFalseContent> LoadTrueFalseFile(const QString& path, int instructionLanguage, int translationLanguage)
{
    Expected<ExerciseDocument> doc = OpenExerciseFile(path, QStringLiteral("TfrmTFGr"));
    if (!doc.ok())
        return doc.failure();
    TrueFalseContent content;
    const Status s = GuardedExerciseLoad(path, [&] {
        content = ReadTrueFalseContent(*doc, instructionLanguage, translationLanguage);
    });
    if (!s.ok())
        return s.failure();
    return content;
}

QString TrueFalseMediaFolder(const QString& media, const std::function<bool(const QString&)>& exists)
{
    if (media.isEmpty())
        return {};
    for (const char* folder : {"\\Teksty", "\\Zdania"})
        if (exists(QLatin1String(folder) + u'\\' + media))
            return QLatin1String(folder);
    return {};
}

QStringList TrueFalseWarnings(const TrueFalseContent& content)
{
    QStringList out;
    if (content.sentences.isEmpty())
        out << QStringLiteral("the sheet has no sentences");
    for (int i = 0; i < content.sentences.size(); ++i)
        if (content.sentences.at(i).text.trimmed().isEmpty())
            out << QStringLiteral("sentence %1 has an empty text (it is still shown as a row to answer)").arg(i + 1);
    // One warning covers either heading missing.
    if (content.trueHeading.isEmpty() || content.falseHeading.isEmpty())
        out << QStringLiteral("the sheet needs two column headings (kolumna)");
    return out;
}
