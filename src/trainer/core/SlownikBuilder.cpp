/*
 * Turns a CMU-style pronunciation dictionary into the course's dictionary files. ParseCmuLine cuts
 * each line into a word and its phones, and ReadCmuDictionary keeps the first pronunciation of
 * each word. SlownikBytes, PhoneSet and BaseDictionaryBytes build their outputs from those
 * entries, while LessonWords gathers the words that the lesson lines use.
 */
#include "SlownikBuilder.h"

#include "AnsiText.h"
#include "FieldOf.h"
#include "ISpeechRecognizer.h"
#include "RecognitionTask.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

std::optional<CmuLine> ParseCmuLine(QByteArrayView line)
{
    // A "#" anywhere starts a comment, so the rest of the line is dropped before trimming.
    if (const qsizetype hash = line.indexOf('#'); hash >= 0)
        line = line.first(hash);
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(";;;"))
        return std::nullopt;
    qsizetype blank = 0;
    while (blank < line.size() && !QChar::isSpace(uchar(line[blank])))
        ++blank;
    // A word with nothing after it has no phones and gives nothing.
    if (blank == line.size())
        return std::nullopt;
    QByteArrayView word = line.first(blank);
    // "hello(2)": a further pronunciation of "hello".
    if (word.endsWith(')')) {
        // Walks back over the digits before ")". For "hello(2)", open stops at index 5, the "(",
        // and the word becomes "hello"; "x()" has no digits and is kept whole.
        qsizetype open = word.size() - 2;
        while (open > 0 && word[open] >= '0' && word[open] <= '9')
            --open;
        if (open > 0 && open < word.size() - 2 && word[open] == '(')
            word = word.first(open);
    }
    // simplified collapses runs of blanks and tabs between the phones into single blanks.
    return CmuLine{word, line.sliced(blank).toByteArray().simplified()};
}

Expected<std::vector<CmuPronunciation>> ReadCmuDictionary(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Failure::error(QStringLiteral("Nie można odczytać pliku %1.").arg(QDir::toNativeSeparators(path)), path);
    std::vector<CmuPronunciation> out;
    QSet<QString> seen;
    while (!f.atEnd()) {
        const QByteArray raw = f.readLine();
        const auto line = ParseCmuLine(raw);
        if (!line)
            continue;
        const QString word = QString::fromUtf8(line->word);
        // Case is ignored when skipping repeats, so of "Hello" and "HELLO" only the one listed
        // first is kept, spelled as in the file.
        if (const QString key = word.toLower(); !seen.contains(key)) {
            seen.insert(key);
            out.push_back({word, QString::fromUtf8(line->phones)});
        }
    }
    return out;
}

QByteArray SlownikBytes(const std::vector<CmuPronunciation>& entries, const QSet<QString>& onlyWords)
{
    QSet<QString> wanted;
    for (const QString& w : onlyWords)
        wanted.insert(w.toLower());
    QByteArray out;
    for (const CmuPronunciation& e : entries) {
        // An empty wanted set means every entry is written.
        if (!wanted.isEmpty() && !wanted.contains(e.word.toLower()))
            continue;
        if (const auto line = encodeAnsi(e.word + QStringLiteral(";;") + e.phones))
            out += *line + "\r\n";
    }
    return out;
}

QStringList PhoneSet(const std::vector<CmuPronunciation>& entries)
{
    QSet<QString> set;
    for (const CmuPronunciation& e : entries)
        for (const QString& p : e.phones.split(u' ', Qt::SkipEmptyParts))
            set.insert(p);
    // Sorted so that the same entries always give the same order, whatever order the set iterates
    // in.
    QStringList phones(set.begin(), set.end());
    std::sort(phones.begin(), phones.end());
    return phones;
}

QByteArray BaseDictionaryBytes(const QStringList& phones)
{
    // The three fixed entries come first, then one line for each phone in the order given.
    QByteArray out = "<s> []\r\n</s> []\r\n_GV_GBGEMARKER_ []\r\n";
    for (const QString& p : phones)
        out += QByteArray(LkGarbageWord) + " [" + LkGarbageWord + "] " + p.toLatin1() + "\r\n";
    return out;
}

QStringList LessonWords(const QStringList& lessonLines)
{
    QStringList words;
    for (const QString& line : lessonLines)
        for (const QString& w : PhraseWordList(FieldOf(3, line, u'=')))
            if (!words.contains(w.toUpper()))
                words.append(w.toUpper());
    return words;
}
