#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ShortcutTable;

// Comparing what the learner typed with what the exercise expects, the one
// way every typing kind does it (gap typing, grammar gap typing, full-text
// typing, dictation, the grammar table); each kind passes its own rules.
//
// Each side goes through the same steps before the two are compared:
//   1. blanks at both ends trimmed, runs of blanks collapsed (unless
//      `collapseBlanks` is off: then only the ends are trimmed);
//   2. the shortcut table, when given ("dont" -> "do not");
//   3. without `letterCase`, every letter upper-cased (Polish ones too);
//   4. without `punctuationCounts`, the punctuation set removed (or, with
//      `punctuationToBlank`, turned into blanks) and blanks collapsed again;
//   5. the kind's own `expand` step (dictation's contractions), which sees
//      the text already folded.
// The expected text may hold "/"-separated alternatives, taken in order up
// to the first empty one ("colour/" accepts only "colour"). An empty answer
// is never right.
struct TypedAnswerRules {
    bool letterCase = true;          // a new profile: letter case counts
    bool punctuationCounts = false;  // a new profile: punctuation does not
    bool punctuationToBlank = false; // punctuation becomes a blank rather than nothing
    bool alternatives = true;        // the expected text holds "/" alternatives
    bool collapseBlanks = true;
    const ShortcutTable* shortcuts = nullptr; // not owned; null: no table
    // Applied last to each side; gets the text and whether case counts.
    std::function<QString(const QString& text, bool letterCase)> expand;

    // The learner's two settings (TUstawienia::LetterCase, PunctuationRules).
    static TypedAnswerRules Learner(bool letterCase, bool punctuationRules)
    {
        TypedAnswerRules r;
        r.letterCase = letterCase;
        r.punctuationCounts = punctuationRules;
        return r;
    }
};

// The 16 punctuation characters ! ( ) + { } : " < > ? [ ] ; , . removed
// everywhere and the ends trimmed; apostrophes and hyphens stay.
QString StripPunctuation(const QString& text);

// What an edit box hands over: blanks at both ends removed, runs inside
// collapsed to one.
QString NormalizeTypedAnswer(const QString& text);

// One side of the comparison after steps 1-5.
QString PrepareTypedAnswer(const QString& text, const TypedAnswerRules& rules);

// The alternatives of an expected text under `rules` (the whole text when
// alternatives are off), in order, up to the first empty one.
QStringList ExpectedAlternatives(const QString& expected, const TypedAnswerRules& rules);

// The 0-based number of the first alternative of `expected` that `typed`
// matches, or -1 (also for an empty answer).
int MatchingAlternative(const QString& typed, const QString& expected, const TypedAnswerRules& rules);

// Whether `typed` answers `expected`.
bool TypedAnswerMatches(const QString& typed, const QString& expected, const TypedAnswerRules& rules);
