#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The pronunciations of a word a learner may rightly use besides the one the
// course gives.
//
// A course's dictionary gives each word one pronunciation, and the acoustic
// model's dictionary is American. A learner who says "our" as "AA R", or
// "water" without its r as British speakers do, said the word right; a score
// of 0 for it would teach them nothing. Accepted besides the course's own:
//  - the word's other standard pronunciations, from a pronouncing dictionary in
//    the CMU form ("word PH ONES", later ones written "word(2) ..."), when the
//    course's pronunciation is one of them (one the course wrote itself is not
//    replaced by the dictionary's);
//  - the non-rhotic form of each of those (NonRhotic).
class PronunciationVariants {
public:
    PronunciationVariants() = default;
    // Reads the dictionary text; words with a single pronunciation are not kept.
    explicit PronunciationVariants(const QByteArray& text);

    // The pronunciations accepted for `word` (letter case ignored) besides
    // `phones`, in capitals, without repeats and without `phones` itself.
    QList<QStringList> AlsoAccepted(const QString& word, const QStringList& phones) const;

private:
    QHash<QString, QList<QByteArray>> byWord_; // lower-case word → its pronunciations, "AW ER"
};

// The pronunciation without the r that British English leaves unsaid: an "R"
// after a vowel and before a consonant or the word's end is dropped, and a
// final "ER" becomes "AH" ("water" W AO T ER → W AO T AH, "car" K AA R → K AA).
QStringList NonRhotic(const QStringList& phones);

// The variants of the dictionary file at `path`, read once per path for the
// whole program (the first call reads it; later calls, from any thread, share
// it). A file that cannot be read gives only the non-rhotic forms.
const PronunciationVariants& SharedPronunciationVariants(const QString& path);
