/*
 * Writes and reads each learner's statistics file, which holds lesson and phrase scores and the
 * last practice date. LoadStatistics resets the lessons, then either writes a fresh file for a new
 * learner or reads the existing bytes through ApplyStatistics. WriteStatistics saves
 * StatisticsBytes atomically. Dates go out through FormatStatDate and come back through
 * ParseStatDate, which turns the zero date into an invalid "never" date. Both directions match
 * elements to lessons and phrases by position, so the lesson order must stay the same between a
 * write and a read.
 */
#include "TrainerStatistics.h"

#include "SafeSave.h"
#include "WinPath.h"
#include "XmlFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QDate ZeroDate(1899, 12, 30);

int clampScore(int v)
{
    return std::clamp(v, 0, 100);
}

// Text that is not a number reads as 0, and numbers are clamped, so "150" gives 100 and "-3" gives
// 0.
int scoreOf(const QString& text)
{
    return clampScore(ParseXmlInt(text).value_or(0));
}

} // namespace

QString TrainerStatsPath(const QString& appDir, int userId)
{
    return ResolveWinPath(QStringLiteral("%1\\Users\\%2_t_stat.xml").arg(appDir).arg(userId));
}

QString TrainerStatsTemplatePath(const QString& appDir)
{
    return ResolveWinPath(appDir + QStringLiteral("\\Lekcje\\Statystyka.xml_"));
}

QString FormatStatDate(const QDateTime& date)
{
    // An invalid date is written as the zero date, which ParseStatDate reads back as invalid.
    if (!date.isValid())
        return ZeroDate.toString(QStringLiteral("dd.MM.yyyy"));
    // A midnight time is dropped; reading the date-only form yields midnight again, so the round
    // trip keeps the value.
    if (date.time() == QTime(0, 0))
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    return date.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QDateTime ParseStatDate(const QString& raw)
{
    const QString text = raw.trimmed();
    // The dotted day-first forms are tried before the ISO ones; the single-letter patterns also
    // accept unpadded day, month and time numbers.
    static const char* const forms[] = {"d.M.yyyy H:m:s", "d.M.yyyy H:m", "d.M.yyyy", "yyyy-MM-ddTHH:mm:ss",
                                        "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm", "yyyy-MM-dd"};
    for (const char* form : forms) {
        QDateTime d = QDateTime::fromString(text, QString::fromLatin1(form));
        // Date-only patterns give an invalid QDateTime, so each form is tried again as a plain
        // QDate and the result is placed at midnight.
        if (!d.isValid()) {
            const QDate day = QDate::fromString(text, QString::fromLatin1(form));
            if (day.isValid())
                d = QDateTime(day, QTime(0, 0));
        }
        if (d.isValid())
            return d.date() == ZeroDate ? QDateTime() : d;
    }
    // As a last resort Qt's ISO parser with milliseconds is used; the zero date again becomes
    // never.
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODateWithMs);
    return iso.isValid() && iso.date() != ZeroDate ? iso : QDateTime();
}

QString GridDate(const QDateTime& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("-");
}

void ResetStatistics(std::vector<TLekcja>& lessons)
{
    for (TLekcja& l : lessons) {
        l.score = 0;
        l.date = QDateTime();
        for (TFraza& p : l.phrases)
            p.score = 0;
    }
}

QByteArray StatisticsBytes(const std::vector<TLekcja>& lessons)
{
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("statystyka");
    for (size_t i = 0; i < lessons.size(); ++i) {
        const TLekcja& l = lessons[i];
        pugi::xml_node e = root.append_child("lekcja");
        // Ids are 1-based and are written only for the reader; ApplyStatistics ignores them and
        // goes by order.
        e.append_attribute("id") = int(i + 1);
        e.append_attribute("wynik") = int(l.score);
        e.append_attribute("data") = FormatStatDate(l.date).toUtf8().constData();
        for (size_t j = 0; j < l.phrases.size(); ++j) {
            pugi::xml_node f = e.append_child("fraza");
            f.append_attribute("id") = int(j + 1);
            f.text().set(int(l.phrases[j].score));
        }
    }
    return SerializeXml(doc, XmlEncoding::Utf8);
}

Status WriteStatistics(const std::vector<TLekcja>& lessons, const QString& path)
{
    return SaveFileAtomically(path, StatisticsBytes(lessons));
}

bool ApplyStatistics(const QByteArray& bytes, std::vector<TLekcja>& lessons)
{
    auto doc = ParseXml(bytes);
    if (!doc.ok())
        return false;
    const pugi::xml_node root = (*doc)->document_element();
    if (std::string_view(root.name()) != "statystyka")
        return false;
    size_t i = 0;
    // The loop stops at whichever runs out first, the lekcja elements or the lessons; lessons with
    // no element keep the values they had, which are 0 after the reset in LoadStatistics.
    for (pugi::xml_node e = root.child("lekcja"); e && i < lessons.size(); e = e.next_sibling("lekcja"), ++i) {
        TLekcja& l = lessons[i];
        l.score = scoreOf(XmlAttr(e, "wynik"));
        l.date = ParseStatDate(XmlAttr(e, "data"));
        size_t j = 0;
        for (pugi::xml_node f = e.child("fraza"); f && j < l.phrases.size(); f = f.next_sibling("fraza"), ++j)
            l.phrases[j].score = scoreOf(XmlText(f));
    }
    return true;
}

std::optional<Failure> LoadStatistics(std::vector<TLekcja>& lessons, const QString& appDir, int userId)
{
    // Resetting first means that a new learner, or a file with fewer elements, starts from zero
    // instead of the previous learner's scores.
    ResetStatistics(lessons);
    const QString path = TrainerStatsPath(appDir, userId);
    if (!QFileInfo::exists(path)) {
        // The first login of this learner: the file starts with every score 0.
        std::optional<Failure> notice;
        const QString templ = TrainerStatsTemplatePath(appDir);
        // The template is only loaded to see whether it can be read; a failure here becomes the
        // notice returned after the new file is written.
        if (auto t = LoadXmlFile(templ); !t.ok())
            notice = Failure::error(QStringLiteral("Nie można wczytać wzoru pliku statystyk: %1").arg(templ), templ);
        // The new file is written from the just-reset lessons, so every score is 0 and every date
        // is the zero date; a write failure is returned in place of the notice.
        if (Status s = WriteStatistics(lessons, path); !s.ok())
            return s.failure();
        return notice;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Failure::error(QStringLiteral("Nie można odczytać pliku statystyk trenera: %1").arg(path), path);
    const QByteArray bytes = f.readAll();
    f.close();
    // ApplyStatistics returns false only for bytes that do not parse or that have another root
    // element, and in that case no lesson has been changed.
    if (ApplyStatistics(bytes, lessons))
        return std::nullopt;
    ResetStatistics(lessons);
    const QString backup = path + QStringLiteral(".bak");
    // QFile::copy does not overwrite an existing file, so any older backup is removed first.
    QFile::remove(backup);
    const bool kept = QFile::copy(path, backup);
    // The message names the backup only when the copy succeeded.
    return Failure::error(kept ? QStringLiteral("Plik statystyk trenera jest uszkodzony: %1. Zachowano go jako %2; "
                                                "wyniki lekcji zaczynają się od zera.")
                                     .arg(path, backup)
                               : QStringLiteral("Plik statystyk trenera jest uszkodzony: %1. Wyniki lekcji zaczynają "
                                                "się od zera.")
                                     .arg(path),
                          path);
}
