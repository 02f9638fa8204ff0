/*
 * Builds a table from a word to its distinct pronunciations out of CMU-form dictionary text, and
 * decides which other pronunciations to accept for a word. The constructor groups consecutive
 * parsed lines that name the same word and keeps a word only if it has more than one
 * pronunciation. AlsoAccepted starts from the course's phones, switches to the dictionary's whole
 * set when that set contains them, adds the NonRhotic form of each, and finally drops the course's
 * own. SharedPronunciationVariants keeps one instance per file path behind a mutex.
 */
#include "PronunciationVariants.h"

#include "SlownikBuilder.h"

#include <QFile>
#include <QSet>

#include <map>
#include <memory>
#include <mutex>

namespace {

// Upper-cases the phones so that they match the stored upper-case pronunciation text whatever case
// the course used.
QStringList upperPhones(const QStringList& phones)
{
    QStringList upper;
    upper.reserve(phones.size());
    for (const QString& p : phones)
        upper << p.toUpper();
    return upper;
}

} // namespace

PronunciationVariants::PronunciationVariants(const QByteArray& text)
{
    // Pronunciations of one word follow each other in the dictionary, so a
    // word is complete when the next line names another. They are kept as
    // text ("AW ER") and split into phones only when asked for.
    QByteArray current;
    QList<QByteArray> pronunciations;
    // Stores only words with two or more distinct pronunciations, under a lower-case key. If a
    // word turns up again after another word, insert replaces its earlier group.
    auto close = [&] {
        if (pronunciations.size() > 1)
            byWord_.insert(QString::fromUtf8(current).toLower(), pronunciations);
        pronunciations.clear();
    };
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        // A line that does not parse is skipped and does not end the current word.
        const auto line = ParseCmuLine(QByteArrayView(text).sliced(at, end - at));
        at = end + 1;
        if (!line)
            continue;
        if (line->word != current) {
            close();
            current = line->word.toByteArray();
        }
        // Pronunciations that differ only in letter case count as one.
        if (const QByteArray phones = line->phones.toUpper(); !pronunciations.contains(phones))
            pronunciations << phones;
    }
    // The last word has no following line to close it.
    close();
}

QList<QStringList> PronunciationVariants::AlsoAccepted(const QString& word, const QStringList& phones) const
{
    const QStringList own = upperPhones(phones);
    QList<QStringList> accepted{own};
    // Joined text such as "AW ER" must match a stored pronunciation exactly. If it does not, only
    // the course's own pronunciation is kept.
    if (const auto found = byWord_.constFind(word.toLower());
        found != byWord_.constEnd() && found->contains(own.join(u' ').toLatin1())) {
        accepted.clear();
        for (const QByteArray& p : *found)
            accepted << QString::fromLatin1(p).split(u' ');
    }
    // The count is taken first so that the non-rhotic forms added in the loop are not processed
    // again.
    const qsizetype standard = accepted.size();
    for (qsizetype i = 0; i < standard; ++i)
        if (QStringList nonRhotic = NonRhotic(accepted[i]); !accepted.contains(nonRhotic))
            accepted << nonRhotic;
    // Example: "car" given as K AA R and not in the table gives [K AA R], then K AA is added, then
    // K AA R is removed, leaving [K AA].
    accepted.removeAll(own);
    return accepted;
}

QStringList NonRhotic(const QStringList& phones)
{
    // Membership is an exact string match, so a phone written with a stress digit, such as AA1,
    // does not count as a vowel.
    static const QSet<QString> vowels{QStringLiteral("AA"), QStringLiteral("AE"), QStringLiteral("AH"),
                                      QStringLiteral("AO"), QStringLiteral("AW"), QStringLiteral("AY"),
                                      QStringLiteral("EH"), QStringLiteral("ER"), QStringLiteral("EY"),
                                      QStringLiteral("IH"), QStringLiteral("IY"), QStringLiteral("OW"),
                                      QStringLiteral("OY"), QStringLiteral("UH"), QStringLiteral("UW")};
    QStringList out;
    for (qsizetype i = 0; i < phones.size(); ++i) {
        const QString& p = phones[i];
        const bool last = i + 1 == phones.size();
        const bool vowelNext = !last && vowels.contains(phones[i + 1]);
        // In K AA R the R follows the vowel AA and ends the word, so it is dropped. In V EH R IY
        // the R is followed by IY and is kept.
        if (p == u"R" && i > 0 && vowels.contains(phones[i - 1]) && !vowelNext)
            continue; // "car", "short": the r after a vowel is not said
        // Only a final ER changes; an ER inside the word is kept.
        if (p == u"ER" && last)
            out << QStringLiteral("AH"); // "water", "our": a final schwa
        else
            out << p;
    }
    return out;
}

const PronunciationVariants& SharedPronunciationVariants(const QString& path)
{
    // The lock is held while the file is read, so a second thread asking for the same path waits
    // and then shares the result. A returned reference stays valid because each instance lives on
    // the heap and is owned by a map entry that is never erased.
    static std::mutex mutex;
    static std::map<QString, std::unique_ptr<PronunciationVariants>> byPath;
    const std::lock_guard<std::mutex> lock(mutex);
    auto& slot = byPath[path];
    if (!slot) {
        QFile file(path);
        // An unreadable file gives an empty table, and that table is kept for the path, so later
        // calls do not read the file again.
        slot = std::make_unique<PronunciationVariants>(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return *slot;
}
