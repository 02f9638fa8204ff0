#include "SafeSave.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The new contents get their name "<file>.XXXXXX" just before the rename over
// the file; a process killed between the two leaves that name behind. A later
// save of the same file removes such leftovers once they are older than any
// save takes, so a save another process has under way is never disturbed.
constexpr int kOrphanAgeSeconds = 60;

bool IsTemporaryNameOf(const QString& candidate, const QString& fileName)
{
    if (candidate.size() != fileName.size() + 7 || !candidate.startsWith(fileName)
        || candidate.at(fileName.size()) != u'.')
        return false;
    for (int i = fileName.size() + 1; i < candidate.size(); ++i) {
        const QChar c = candidate.at(i);
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

void RemoveOrphanedTemporaries(const QString& path)
{
    const QFileInfo target(path);
    const QString name = target.fileName();
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(-kOrphanAgeSeconds);
    const QDir folder = target.absoluteDir();
    for (const QFileInfo& f : folder.entryInfoList({name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden))
        if (IsTemporaryNameOf(f.fileName(), name) && f.lastModified().toUTC() < oldest)
            QFile::remove(f.absoluteFilePath());
}

} // namespace

Status SaveFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return Failure::error(QStringLiteral("Nie można zapisać pliku %1 (%2).").arg(path, f.errorString()), path);
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return Failure::error(QStringLiteral("Nie można zapisać pliku %1 (%2).").arg(path, f.errorString()), path);
    }
    if (!f.commit())
        return Failure::error(QStringLiteral("Nie można zapisać pliku %1 (%2).").arg(path, f.errorString()), path);
    RemoveOrphanedTemporaries(path);
    return {};
}
