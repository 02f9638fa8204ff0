/*
 * Reads the lesson list and the lesson files of an installation into lessons and phrases, keeping
 * every file name inside its own folder. LoadLessons reads Lekcje.txt and checks each named file
 * with IsPlainFileName. It then resolves the file with LessonFilePath and reads it with
 * ReadLessonFile. Lessons whose file fails stay in the list without phrases, and their names are
 * gathered into one failure. LessonScore averages the phrase scores that the statistics code fills
 * in.
 */
#include "TrainerLessons.h"

#include "AnsiText.h"
#include "ContainedPath.h"
#include "FieldOf.h"
#include "WinPath.h"

bool IsPlainFileName(const QString& name)
{
    // Blank names, "." and ".." are refused before any character is examined; the ".." test at the
    // end also refuses names that only contain it, such as "a..b".
    if (name.trimmed().isEmpty() || name == u"." || name == u"..")
        return false;
    for (QChar c : name)
        if (c == u'\\' || c == u'/' || c == u':' || c == QChar(0))
            return false;
    return !name.contains(QStringLiteral(".."));
}

Expected<std::vector<TFraza>> ReadLessonFile(const QString& path)
{
    const auto lines = readAnsiLines(ResolveWinPath(path));
    if (!lines)
        return Failure::error(QStringLiteral("Nie można otworzyć pliku: %1").arg(path), path);
    std::vector<TFraza> phrases;
    for (const QString& line : *lines) {
        // Blank lines make no phrase, so phrase numbers count only the non-blank lines; the
        // statistics file matches phrases by that position.
        if (line.trimmed().isEmpty())
            continue;
        phrases.push_back(TFraza{FieldOf(1, line, u'='), FieldOf(2, line, u'='), FieldOf(3, line, u'='),
                                 FieldOf(4, line, u'='), 0});
    }
    return phrases;
}

namespace {

// A lesson or model file inside its folder of the installation; empty (no
// file) when the name, or a link on the way to it, would lead outside.
QString ContainedTrainerFile(const QString& appDir, const QString& folderTail, const QString& name)
{
    const Expected<QString> path = ResolveContained(appDir, folderTail, name, NameRule::BareName);
    return path.ok() ? *path : QString();
}

} // namespace

QString LessonFilePath(const QString& appDir, const QString& fileName)
{
    return ContainedTrainerFile(appDir, QStringLiteral("\\Lekcje"), fileName);
}

QString ModelFilePath(const QString& appDir, const QString& model)
{
    return ContainedTrainerFile(appDir, QStringLiteral("\\Lekcje\\Wav"), model);
}

LessonsLoad LoadLessons(const QString& appDir)
{
    LessonsLoad load;
    const QString listPath = ResolveWinPath(appDir + QStringLiteral("\\Lekcje\\Lekcje.txt"));
    const auto lines = readAnsiLines(listPath);
    if (!lines) {
        load.problem = Failure::error(QStringLiteral("Brak pliku lekcji: Lekcje.txt."), listPath);
        return load;
    }
    QStringList unread;
    for (const QString& line : *lines) {
        if (line.trimmed().isEmpty())
            continue;
        TLekcja lesson;
        lesson.title = FieldOf(1, line, u'=');
        lesson.fileName = FieldOf(2, line, u'=');
        // A refused name is never resolved or read, and the lesson counts as unread.
        if (IsPlainFileName(lesson.fileName)) {
            if (auto phrases = ReadLessonFile(LessonFilePath(appDir, lesson.fileName)); phrases.ok()) {
                lesson.phrases = std::move(*phrases);
                lesson.fileRead = true;
            }
        }
        if (!lesson.fileRead)
            unread << (lesson.fileName.isEmpty() ? lesson.title : lesson.fileName);
        // Every non-blank line adds a lesson, read or not, so lesson i here is the i-th lekcja
        // element of the statistics.
        load.lessons.push_back(std::move(lesson));
    }
    if (!unread.isEmpty())
        load.problem = Failure::error(QStringLiteral("Brak pliku lekcji: %1.").arg(unread.join(QStringLiteral(", "))),
                                      ResolveWinPath(appDir + QStringLiteral("\\Lekcje")));
    return load;
}

int32_t LessonScore(const std::vector<TFraza>& phrases)
{
    if (phrases.empty())
        return 0;
    // The sum is kept in 64 bits so that many phrases cannot overflow it; scores 80 and 81 give
    // 161 ÷ 2 = 80.
    int64_t sum = 0;
    for (const TFraza& p : phrases)
        sum += p.score;
    return int32_t(sum / int64_t(phrases.size()));
}

QString EmptyLessonMessage(const QString& fileName)
{
    return QStringLiteral("Lekcja %1 nie zawiera żadnej frazy.").arg(fileName);
}

QString MissingLessonMessage(const QString& fileName)
{
    return QStringLiteral("Brak pliku lekcji: ") + fileName + u'.';
}
