/*
 * Reads a semicolon-separated ANSI dictionary into an immutable Contents shared by pointer, with a
 * lower-cased index to each word's first entry for lookup. load always reads the file. loadShared
 * remembers the last file it read, together with its path, modification time and size, and hands
 * the same Contents to later callers while those three are unchanged. The write methods build the
 * per-phrase task dictionary and lattice files in a directory through SaveFileAtomically.
 */
#include "TDictionary.h"

#include "AnsiText.h"
#include "FieldOf.h"
#include "RecognitionTask.h"
#include "SafeSave.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <filesystem>
#include <optional>

struct TDictionary::Contents {
    std::vector<TSlowka> entries;
    QHash<QString, qsizetype> firstByWord; // lower-cased word -> its first entry
};

namespace {

Expected<std::shared_ptr<const TDictionary::Contents>> readContents(const QString& fileName)
{
    const auto lines = readAnsiLines(fileName);
    if (!lines)
        return Failure::error(QStringLiteral("Nie można odczytać pliku %1.").arg(QDir::toNativeSeparators(fileName)),
                              fileName);
    auto contents = std::make_shared<TDictionary::Contents>();
    contents->entries.reserve(lines->size());
    contents->firstByWord.reserve(lines->size());
    for (const QString& line : *lines) {
        TSlowka e{FieldOf(1, line, u';'), FieldOf(2, line, u';'), FieldOf(3, line, u';')};
        const QString key = e.word.toLower();
        // Later entries of the same word stay in entries, but lookup never reaches them.
        if (!contents->firstByWord.contains(key)) // the first entry of a word wins
            contents->firstByWord.insert(key, qsizetype(contents->entries.size()));
        contents->entries.push_back(std::move(e));
    }
    // Converted to a pointer to const, so the Contents are not changed after reading and several
    // dictionaries may hold them at once.
    return std::shared_ptr<const TDictionary::Contents>(std::move(contents));
}

// What identifies a file's state for loadShared: a rewrite changes its
// modification time (nanoseconds) or its size.
struct FileStamp {
    QString path;
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const QString& fileName)
{
    // Uses the absolute path, so a relative and an absolute name of the same file compare equal.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    std::error_code ec;
    const std::filesystem::path p(path.toStdU16String());
    const auto modified = std::filesystem::last_write_time(p, ec);
    // No stamp is given when the file's time or size cannot be read; loadShared then reads without
    // the cache.
    if (ec)
        return std::nullopt;
    const auto size = std::filesystem::file_size(p, ec);
    if (ec)
        return std::nullopt;
    return FileStamp{path, modified, size};
}

struct SharedRead {
    FileStamp stamp;
    std::shared_ptr<const TDictionary::Contents> contents;
};

// The last file read through loadShared (one thread: the user interface's).
std::optional<SharedRead>& lastSharedRead()
{
    static std::optional<SharedRead> read;
    return read;
}

} // namespace

Status TDictionary::load(const QString& fileName)
{
    auto contents = readContents(fileName);
    if (!contents)
        return contents.failure();
    // load neither uses nor updates the shared cache.
    m_contents = std::move(*contents);
    return {};
}

Status TDictionary::loadShared(const QString& fileName)
{
    const std::optional<FileStamp> stamp = stampOf(fileName);
    std::optional<SharedRead>& last = lastSharedRead();
    // A missing stamp, or a different path, time or size, always means a fresh read.
    if (stamp && last && last->stamp == *stamp) {
        m_contents = last->contents;
        return {};
    }
    auto contents = readContents(fileName);
    if (!contents)
        return contents.failure();
    m_contents = *contents;
    // The cache is only replaced after a successful read that has a stamp.
    if (stamp)
        last = SharedRead{*stamp, m_contents};
    return {};
}

const std::vector<TSlowka>& TDictionary::entries() const
{
    // A static empty list, so the returned reference stays valid while nothing is loaded.
    static const std::vector<TSlowka> none;
    return m_contents ? m_contents->entries : none;
}

QString TDictionary::lookup(const QString& word) const
{
    if (!m_contents)
        return {};
    const auto at = m_contents->firstByWord.constFind(word.toLower());
    // Returns an empty string both when nothing is loaded and when the word is unknown; the match
    // ignores case.
    return at == m_contents->firstByWord.constEnd() ? QString() : m_contents->entries[size_t(*at)].pronunciation;
}

Status TDictionary::writeTaskDictionary(const QStringList& words, const QString& dir) const
{
    const QString basePath = QDir(dir).filePath(QString::fromLatin1(BaseDictionaryFile));
    const QString taskPath = QDir(dir).filePath(QString::fromLatin1(TaskDictionaryFile));
    QFile base(basePath);
    if (!base.open(QIODevice::ReadOnly)) {
        // The task dictionary of an earlier phrase must not survive a failed preparation.
        QFile::remove(taskPath);
        return Failure::error(QStringLiteral("Nie można odczytać pliku %1.").arg(QDir::toNativeSeparators(basePath)),
                              basePath);
    }
    // The base dictionary's bytes are read whole and passed, with the words and this dictionary,
    // to TaskDictionaryBytes, whose result is saved as the task file.
    return SaveFileAtomically(taskPath, TaskDictionaryBytes(base.readAll(), words, *this));
}

Status TDictionary::writeLattice(const QStringList& words, const QString& dir) const
{
    const QString path = QDir(dir).filePath(QString::fromLatin1(TaskLatticeFile));
    if (words.isEmpty()) {
        // Removed so that the lattice of an earlier phrase is not left in place for a phrase
        // without words.
        QFile::remove(path);
        return Failure::error(QStringLiteral("Fraza nie zawiera słów do rozpoznania."), path);
    }
    return SaveFileAtomically(path, TaskLatticeBytes(words));
}
