/*
 * Reads one value from an INI file the way the Windows profile calls do: section and key names
 * match in any letter case, ';' lines and blank lines are skipped, and one pair of surrounding
 * quotes is removed. A file starting with a UTF-8 BOM is decoded as UTF-8, and any other file goes
 * through splitAnsiLines. An unreadable file, a missing section or a missing key gives
 * `defaultValue`.
 */
#include "IniFile.h"

#include "AnsiText.h"
#include "RegularFile.h"


QString ReadIniString(const QString& path, const QString& section, const QString& key,
                      const QString& defaultValue)
{
    const Expected<QByteArray> read = ReadRegularFile(path);
    if (!read)
        return defaultValue;
    const QByteArray& bytes = *read;
    QStringList lines;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        lines = QString::fromUtf8(bytes.mid(3)).split(QChar(u'\n'));
    else
        lines = splitAnsiLines(bytes);

    bool inSection = false;
    // Every header is checked again, so a section that appears twice is searched both times, and
    // the first matching key wins.
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // A header without ']' takes the rest of the line as its name.
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        // Windows strips one pair of surrounding quotes.
        if (value.size() >= 2 && ((value.startsWith(u'"') && value.endsWith(u'"'))
                                  || (value.startsWith(u'\'') && value.endsWith(u'\''))))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return defaultValue;
}
