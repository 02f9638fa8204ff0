// slownik.dct (the trainer's pronunciations) and the lesson files' lines.
#include "FuzzSupport.h"
#include "RecognitionTask.h"
#include "SlownikBuilder.h"
#include "TDictionary.h"

// Loads the bytes as the pronunciation dictionary and looks up one word, then splits the same
// bytes, read as Latin-1, into lines for the lesson and phrase word lists.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString path = fuzz::put(QStringLiteral("\\slownik.dct"), bytes);
    TDictionary dictionary;
    if (dictionary.load(path).ok()) {
        (void)dictionary.lookup(QStringLiteral("HELLO"));
        (void)dictionary.entries();
    }
    const QStringList lines = QString::fromLatin1(bytes).split(u'\n');
    (void)LessonWords(lines);
    for (const QString& line : lines)
        (void)PhraseWordList(line);
    return 0;
}
