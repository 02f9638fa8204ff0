#include "ContainedPath.h"

#include "WinPath.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

// The canonical form of `path`, or of its deepest existing folder with the
// rest appended when the file itself does not exist yet.
QString canonicalOrParent(const QString& path)
{
    QString head = path;
    QString tail;
    while (!head.isEmpty()) {
        const QFileInfo info(head);
        if (info.exists() || info.isSymLink()) {
            QString c = info.canonicalFilePath();
            if (c.isEmpty()) // a dangling link: where it points is unknown
                return {};
            return tail.isEmpty() ? c : c + u'/' + tail;
        }
        const qsizetype slash = head.lastIndexOf(u'/');
        if (slash <= 0)
            return {};
        tail = tail.isEmpty() ? head.mid(slash + 1) : head.mid(slash + 1) + u'/' + tail;
        head = head.left(slash);
    }
    return {};
}

bool isInside(const QString& path, const QString& root)
{
    return path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

} // namespace

Failure RefusedNameFailure(const QString& name, const QString& why)
{
    return Failure::error(QStringLiteral("Niedozwolona nazwa pliku: %1 (%2)").arg(name, why), name);
}

QString ContainedNameProblem(const QString& name, NameRule rule)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("pusta nazwa");
    for (QChar c : name)
        if (c.unicode() < 0x20)
            return QStringLiteral("znak sterujący w nazwie");
    if (isSeparator(name.front()) || (name.size() >= 2 && name.at(1) == u':'))
        return QStringLiteral("ścieżka bezwzględna");
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/');
    for (const QString& part : parts)
        if (part.trimmed() == u"..")
            return QStringLiteral("odwołanie do folderu nadrzędnego");
    if (rule == NameRule::BareName && parts.size() > 1)
        return QStringLiteral("separator folderów w nazwie pliku");
    return {};
}

Expected<QString> ResolveContained(const QString& root, const QString& folderTail, const QString& name,
                                   NameRule rule)
{
    if (const QString why = ContainedNameProblem(name, rule); !why.isEmpty())
        return RefusedNameFailure(name, why);
    const QString resolved = QDir::cleanPath(ResolveWinPath(root + folderTail + u'\\' + name));
    // Links are followed only as far as they stay below the root.
    // A root not made yet (a learner's recording folder) counts from the
    // deepest folder of it that exists.
    const QString canonicalRoot = canonicalOrParent(QFileInfo(ResolveWinPath(root)).absoluteFilePath());
    const QString canonical = canonicalOrParent(QFileInfo(resolved).absoluteFilePath());
    if (canonicalRoot.isEmpty() || canonical.isEmpty() || !isInside(canonical, canonicalRoot))
        return RefusedNameFailure(name, QStringLiteral("wskazuje poza folder programu"));
    return resolved;
}
