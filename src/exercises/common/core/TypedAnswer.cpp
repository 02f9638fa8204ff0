/*
 * Folds a typed answer and each expected alternative through the same PrepareTypedAnswer steps and
 * compares the results for exact equality; MatchingAlternative does the work, and
 * TypedAnswerMatches only tests its result.
 */
#include "TypedAnswer.h"

#include "FieldOf.h"
#include "ShortcutTable.h"

namespace {

const QString& punctuationSet()
{
    static const QString set = QStringLiteral("!()+{}:\"<>?[];,.");
    return set;
}

QString collapse(const QString& text, bool collapseBlanks)
{
    return collapseBlanks ? text.simplified() : text.trimmed();
}

} // namespace

QString StripPunctuation(const QString& text)
{
    QString out;
    const QString trimmed = text.trimmed();
    out.reserve(trimmed.size());
    // The ends are trimmed before filtering, so "hi ." leaves "hi " with its inner blank;
    // PrepareTypedAnswer collapses it afterwards.
    for (const QChar c : trimmed)
        if (!punctuationSet().contains(c))
            out.append(c);
    return out;
}

QString NormalizeTypedAnswer(const QString& text)
{
    return text.simplified();
}

QString PrepareTypedAnswer(const QString& text, const TypedAnswerRules& rules)
{
    // Blanks are collapsed before the shortcut table sees the text: the table
    // splits at single blanks and would drop everything after a double one.
    QString s = collapse(text, rules.collapseBlanks);
    if (rules.shortcuts)
        s = rules.shortcuts->NormalizeShortcuts(s);
    if (!rules.letterCase)
        s = s.toUpper();
    if (!rules.punctuationCounts) {
        if (rules.punctuationToBlank) {
            for (QChar& c : s)
                if (punctuationSet().contains(c) || c == u'_')
                    c = u' ';
        } else {
            s = StripPunctuation(s);
        }
        // This second collapse always merges runs of blanks, even with collapseBlanks off.
        s = collapse(s, true);
    }
    if (rules.expand)
        s = rules.expand(s, rules.letterCase);
    return s;
}

QStringList ExpectedAlternatives(const QString& expected, const TypedAnswerRules& rules)
{
    if (!rules.alternatives)
        return {expected};
    QStringList out;
    for (int n = 1;; ++n) {
        const QString alternative = FieldOf(n, expected, u'/');
        // The loop stops at the first field FieldOf returns empty, so nothing after an empty
        // alternative is tried.
        if (alternative.isEmpty())
            return out;
        out.append(alternative);
    }
}

int MatchingAlternative(const QString& typed, const QString& expected, const TypedAnswerRules& rules)
{
    const QString a = PrepareTypedAnswer(typed, rules);
    // An answer that folds to empty is rejected before any comparison, so even an empty expected
    // text cannot match it.
    if (a.isEmpty())
        return -1;
    const QStringList alternatives = ExpectedAlternatives(expected, rules);
    for (int i = 0; i < alternatives.size(); ++i)
        if (a == PrepareTypedAnswer(alternatives[i], rules))
            return i;
    return -1;
}

bool TypedAnswerMatches(const QString& typed, const QString& expected, const TypedAnswerRules& rules)
{
    return MatchingAlternative(typed, expected, rules) >= 0;
}
