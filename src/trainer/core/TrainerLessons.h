#pragma once

#include "Failure.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// One phrase of a lesson: a line "text=hint=WORD/WORD=model.wav" of a lesson file.
struct TFraza {
    QString text;   // shown to the learner
    QString hint;   // shown in bold when the pointer is over the phrase
    QString words;  // "/"-separated words of the recognition task
    QString model;  // the model recording, a file name in Lekcje\Wav
    int32_t score = 0; // percent; 0 until scored
};

// One lesson of the trainer: a line "title=file" of Lekcje.txt with its phrases
// and the logged-in learner's statistics.
struct TLekcja {
    QString title;
    QString fileName;
    int32_t score = 0;
    QDateTime date; // invalid: never practised
    std::vector<TFraza> phrases;
    // The lesson file could be read when the lessons were loaded.
    bool fileRead = false;
};

// Whether a lesson or model file name names a file inside its folder: not
// empty, no folder separators ("\", "/", ":") and not "." or "..". Names that
// fail are refused rather than resolved outside the trainer's folders.
bool IsPlainFileName(const QString& name);

// The phrases of a lesson file (ANSI; fields split at "=", missing fields
// empty; blank lines skipped), all scores 0. Fails with the runtime's message
// naming the file when it cannot be read.
Expected<std::vector<TFraza>> ReadLessonFile(const QString& path);

// Lessons read at start-up, and what could not be read.
struct LessonsLoad {
    std::vector<TLekcja> lessons;
    // One message for everything missing (Lekcje.txt, lesson files, refused
    // names); nothing when all was read.
    std::optional<Failure> problem;
};

// Reads AppDir\Lekcje\Lekcje.txt and every lesson file it names. A lesson whose
// file is missing or unreadable (or whose name is refused) stays in the list,
// without phrases, so that the numbering the statistics rely on is kept.
LessonsLoad LoadLessons(const QString& appDir);

// AppDir\Lekcje\<file> and AppDir\Lekcje\Wav\<model>, resolved on disk;
// empty when the name or a link on its way leads out of the installation.
QString LessonFilePath(const QString& appDir, const QString& fileName);
QString ModelFilePath(const QString& appDir, const QString& model);

// The lesson score: the sum of the phrase scores divided by the number of
// phrases (integer division; 0 for a lesson without phrases).
int32_t LessonScore(const std::vector<TFraza>& phrases);

// The text shown when a lesson without phrases is asked to open.
QString EmptyLessonMessage(const QString& fileName);
// The text shown when the lesson file is missing ("Brak pliku lekcji: x.").
QString MissingLessonMessage(const QString& fileName);
