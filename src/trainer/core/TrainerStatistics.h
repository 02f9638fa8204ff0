#pragma once

#include "Failure.h"
#include "TrainerLessons.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// The learner's trainer statistics, AppDir\Users\<id>_t_stat.xml:
//   <statystyka>
//     <lekcja id="1" wynik="37" data="12.03.2024 14:05:09"><fraza id="1">80</fraza>...</lekcja>
//     ...
//   </statystyka>
// one `lekcja` per lesson and one `fraza` per phrase, in order; they are read by
// position, not by id.

QString TrainerStatsPath(const QString& appDir, int userId);
QString TrainerStatsTemplatePath(const QString& appDir);

// A lesson date as written in `data`: "dd.mm.yyyy hh:nn:ss", or "dd.mm.yyyy"
// when the time is midnight; a lesson never practised is "30.12.1899" (the
// zero date of the files older programs wrote).
QString FormatStatDate(const QDateTime& date);
// Reads that form and the ISO forms ("yyyy-mm-dd", "yyyy-mm-ddThh:mm:ss",
// "yyyy-mm-dd hh:mm:ss"); anything else, and the zero date, is "never" (an
// invalid date).
QDateTime ParseStatDate(const QString& text);
// The date column of the lesson grid: "dd.mm.yyyy", "-" for never.
QString GridDate(const QDateTime& date);

// Every score and date back to 0 / never: done at each login before the
// learner's file is read, so nobody inherits the previous learner's scores.
void ResetStatistics(std::vector<TLekcja>& lessons);

// The bytes of a statistics file for `lessons`, from a fresh document (UTF-8).
QByteArray StatisticsBytes(const std::vector<TLekcja>& lessons);

// Writes the file crash-safely, replacing what was there.
Status WriteStatistics(const std::vector<TLekcja>& lessons, const QString& path);

// Reads a statistics document into `lessons` by position: `wynik` (not a number
// reads as 0), `data` (unreadable: never, the score kept), the `fraza` texts;
// elements beyond the lessons or phrases are ignored, missing ones leave 0.
// Scores are limited to 0 … 100. False when the bytes are not a statistics
// document (nothing is changed then).
bool ApplyStatistics(const QByteArray& bytes, std::vector<TLekcja>& lessons);

// What logging in does with the file: resets the statistics; creates the file
// (from the template's root, or a fresh one) when it does not exist; reads it.
// A damaged file is copied to "<file>.bak" and reported; it is replaced at the
// next write. The result is the notice to show, if any.
std::optional<Failure> LoadStatistics(std::vector<TLekcja>& lessons, const QString& appDir, int userId);
