/*
 * Compares a typed dictation sentence with the expected one under the learner's settings. A fixed
 * table of English contractions is folded once per letter-case setting into the table that is
 * actually matched. Expansion through that table makes short and long forms compare equal.
 * DictationRules builds the comparison rules on TypedAnswerRules and adds the underscore handling
 * and the expansion as its expand step. SameDictation trims the typed text and runs
 * TypedAnswerMatches with those rules.
 */
#include "Dictation.h"

#include <QList>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Capitalised long forms are listed as short forms too, so that when letter case counts, a "You
// are" is rewritten to "you are" like the rest.
struct Contraction {
    QString longForm;
    QStringList shortForms; // in matching order
};

const QList<Contraction>& ContractionTable()
{
    static const QList<Contraction> table{
        {u"I have got"_s, {u"I've got"_s}},
        {u"you have got"_s, {u"You have got"_s, u"you've got"_s, u"You've got"_s}},
        {u"she has got"_s, {u"She has got"_s, u"she's got"_s, u"She's got"_s}},
        {u"he has got"_s, {u"He has got"_s, u"he's got"_s, u"He's got"_s}},
        {u"it has got"_s, {u"It has got"_s, u"it's got"_s, u"It's got"_s}},
        {u"we have got"_s, {u"We have got"_s, u"we've got"_s, u"We've got"_s}},
        {u"they have got"_s, {u"They have got"_s, u"they've got"_s, u"They've got"_s}},
        {u"I am"_s, {u"I'm"_s}},
        {u"I have"_s, {u"I've"_s}},
        {u"you are"_s, {u"You are"_s, u"you're"_s, u"You're"_s}},
        {u"he is"_s, {u"He is"_s, u"he's"_s, u"He's"_s}},
        {u"it is"_s, {u"It is"_s, u"it's"_s, u"It's"_s}},
        {u"we are"_s, {u"We are"_s, u"we're"_s, u"We're"_s}},
        {u"they are"_s, {u"They are"_s, u"they're"_s, u"They're"_s}},
        {u"I will"_s, {u"I'll"_s}},
        {u"you will"_s, {u"You will"_s, u"you'll"_s, u"You'll"_s}},
        {u"he will"_s, {u"He will"_s, u"he'll"_s, u"He'll"_s}},
        {u"she will"_s, {u"She will"_s, u"she'll"_s, u"She'll"_s}},
        {u"it will"_s, {u"It will"_s, u"it'll"_s, u"It'll"_s}},
        {u"we will"_s, {u"We will"_s, u"we'll"_s, u"We'll"_s}},
        {u"they will"_s, {u"They will"_s, u"they'll"_s, u"They'll"_s}},
        {u"I would"_s, {u"I'd"_s}},
        {u"you would"_s, {u"You would"_s, u"you'd"_s, u"You'd"_s}},
        {u"he would"_s, {u"He would"_s, u"he'd"_s, u"He'd"_s}},
        {u"she would"_s, {u"She would"_s, u"she'd"_s, u"She'd"_s}},
        {u"it would"_s, {u"It would"_s, u"it'd"_s, u"It'd"_s}},
        {u"we would"_s, {u"We would"_s, u"we'd"_s, u"We'd"_s}},
        {u"they would"_s, {u"They would"_s, u"they'd"_s, u"They'd"_s}},
        {u"I had better"_s, {u"I'd better"_s}},
        {u"you had better"_s, {u"You had better"_s, u"you'd better"_s, u"You'd better"_s}},
        {u"he had better"_s, {u"He had better"_s, u"he'd better"_s, u"He'd better"_s}},
        {u"she had better"_s, {u"She had better"_s, u"she'd better"_s, u"She'd better"_s}},
        {u"it had better"_s, {u"It had better"_s, u"it'd better"_s, u"It'd better"_s}},
        {u"we had better"_s, {u"We had better"_s, u"we'd better"_s, u"We'd better"_s}},
        {u"they had better"_s, {u"They had better"_s, u"they'd better"_s, u"They'd better"_s}},
        {u"I would rather"_s, {u"I'd rather"_s}},
        {u"you would rather"_s, {u"You would rather"_s, u"you'd rather"_s, u"You'd rather"_s}},
        {u"he would rather"_s, {u"He would rather"_s, u"he'd rather"_s, u"He'd rather"_s}},
        {u"she would rather"_s, {u"She would rather"_s, u"she'd rather"_s, u"She'd rather"_s}},
        {u"it would rather"_s, {u"It would rather"_s, u"it'd rather"_s, u"It'd rather"_s}},
        {u"we would rather"_s, {u"We would rather"_s, u"we'd rather"_s, u"We'd rather"_s}},
        {u"they would rather"_s, {u"They would rather"_s, u"they'd rather"_s, u"They'd rather"_s}},
        {u"should not"_s, {u"shouldn't"_s}},
        {u"need not"_s, {u"needn't"_s}},
        {u"somebody"_s, {u"sb"_s}},
        {u"something"_s, {u"sth"_s}},
        {u"is not"_s, {u"isn't"_s}},
        {u"do not"_s, {u"don't"_s}},
        {u"did not"_s, {u"didn't"_s}},
        {u"would not"_s, {u"wouldn't"_s}},
        {u"had not"_s, {u"hadn't"_s}},
        {u"will not"_s, {u"won't"_s}},
        {u"have not"_s, {u"haven't"_s}},
        {u"was not"_s, {u"wasn't"_s}},
        {u"does not"_s, {u"doesn't"_s}},
        {u"are not"_s, {u"aren't"_s}},
        {u"were not"_s, {u"weren't"_s}},
        {u"could not"_s, {u"couldn't"_s}},
        {u"ought not"_s, {u"oughtn't"_s}},
        {u"cannot"_s, {u"can't"_s}},
        {u"must not"_s, {u"mustn't"_s}},
        {u"might not"_s, {u"mightn't"_s}},
    };
    return table;
}

} // namespace

namespace {

// The table as it is matched: upper-cased when letter case does not count,
// short forms equal to their long form left out, rows left without one dropped.
QList<Contraction> FoldedTable(bool letterCase)
{
    // Worked row: without letter case, "you are" becomes "YOU ARE", its short form "You are" folds
    // to the same text and is dropped, and "you're" and "You're" both stay as "YOU'RE". With
    // letter case, all three stay as written.
    QList<Contraction> out;
    for (const Contraction& row : ContractionTable()) {
        Contraction r{letterCase ? row.longForm : row.longForm.toUpper(), {}};
        for (const QString& s : row.shortForms) {
            const QString form = letterCase ? s : s.toUpper();
            if (form != r.longForm)
                r.shortForms.append(form);
        }
        // A row whose short forms all fold onto its long form has nothing to replace, so it is
        // left out.
        if (!r.shortForms.isEmpty())
            out.append(r);
    }
    return out;
}

} // namespace

QString ExpandContractions(const QString& text, bool letterCase)
{
    // Both tables are built once, on the first call, and reused; letterCase picks which one each
    // call matches.
    static const QList<Contraction> kept = FoldedTable(true);
    static const QList<Contraction> folded = FoldedTable(false);
    QString out = text;
    for (const Contraction& row : letterCase ? kept : folded) {
        // A containment test skips the copying pass for rows whose short forms do not occur at
        // all.
        bool any = false;
        for (const QString& s : row.shortForms)
            any = any || out.contains(s);
        if (!any)
            continue;
        // One pass: the text is copied left to right, each short form found
        // at the current place replaced, and the scan goes on after it.
        QString next;
        next.reserve(out.size() + 16);
        int i = 0;
        while (i < out.size()) {
            bool replaced = false;
            // The first short form in row order that starts here wins. For example, with letter
            // case counting, "She's here" has no match at 0, then matches "he's" at 1 under the
            // "he is" row, giving "She is here".
            for (const QString& s : row.shortForms) {
                if (QStringView(out).mid(i).startsWith(s)) {
                    next += row.longForm;
                    i += int(s.size());
                    replaced = true;
                    break;
                }
            }
            // Where nothing matches, one character is copied, so each step advances by at least
            // one character and the pass ends.
            if (!replaced)
                next += out.at(i++);
        }
        // The next row works on the already expanded text, so it never sees a short form that an
        // earlier row replaced.
        out = next;
    }
    return out;
}

TypedAnswerRules DictationRules(bool letterCase, bool punctuationRules)
{
    // Starts from the learner's letter-case and punctuation settings, then adjusts them for
    // dictation.
    TypedAnswerRules r = TypedAnswerRules::Learner(letterCase, punctuationRules);
    r.punctuationToBlank = true;
    r.alternatives = false;
    // With punctuation counting the text is taken as typed (only its ends
    // trimmed): doubled blanks make it differ.
    r.collapseBlanks = !punctuationRules;
    r.expand = [punctuationRules](const QString& text, bool caseCounts) {
        QString t = text;
        if (!punctuationRules && t.contains(u'_')) {
            // The underscore is punctuation in dictation too.
            t.replace(u'_', u' ');
            t = t.simplified();
        }
        return ExpandContractions(t, caseCounts);
    };
    return r;
}

bool SameDictation(const QString& expected, const QString& typed, bool letterCase, bool punctuationRules)
{
    // Only the typed text is trimmed here; the expected sentence goes in unchanged, and
    // TypedAnswerMatches takes the typed text first.
    return TypedAnswerMatches(typed.trimmed(), expected, DictationRules(letterCase, punctuationRules));
}
