// The trainer's lesson list (Lekcje.txt) and a lesson file ("text=hint=WORDS=model.wav"
// lines), as start-up reads them.
#include "FuzzSupport.h"
#include "TrainerLessons.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString appDir = fuzz::installation().appDir;
    const QString lesson = fuzz::put(QStringLiteral("\\Lekcje\\lekcja_01.txt"), bytes);
    if (const auto phrases = ReadLessonFile(lesson))
        for (const TFraza& f : *phrases)
            (void)ModelFilePath(appDir, f.model);
    fuzz::put(QStringLiteral("\\Lekcje\\Lekcje.txt"), bytes);
    const LessonsLoad load = LoadLessons(appDir);
    for (const TLekcja& l : load.lessons)
        (void)IsPlainFileName(l.fileName);
    return 0;
}
