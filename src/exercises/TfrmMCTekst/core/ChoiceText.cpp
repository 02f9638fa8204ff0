/*
 * Turns a choice text into a list of tokens (words, formatting tags and bracketed gaps) and tracks
 * one run's choices and their check. ParseChoiceText splits on blanks and on "<…>" tokens, and
 * ChoiceTagCode decides whether a bracketed token is a tag or a gap. ChoiceTextRun::Reset takes a
 * parsed text and clears the choices; Choose fills them only while the run is choosing; Check
 * scores each gap against its first option and locks the run. ChoiceTextWarnings parses the text
 * the same way to report problems in what the author wrote.
 */
#include "ChoiceText.h"

#include "ExerciseText.h"

namespace {

// The position in this array plus one is the tag code, which matches ctBR to ctAK in the enum.
const char* const kTags[] = {"<BR>", "<IMG>", "</IMG>", "<I>", "<B>", "</I>", "</B>", "<AK>"};

} // namespace

int ChoiceTagCode(const QString& token)
{
    const QString t = token.toUpper();
    for (int i = 0; i < 8; ++i)
        if (t == QLatin1String(kTags[i]))
            return i + 1;
    return ctNone;
}

ChoiceText ParseChoiceText(const QString& tresc)
{
    ChoiceText out;
    QString word;
    // Text made only of blanks never becomes a word token.
    const auto endWord = [&] {
        if (!word.trimmed().isEmpty())
            out.tokens.append({ChoiceToken::Word, word, ctNone, -1});
        word.clear();
    };
    for (qsizetype i = 0; i < tresc.size(); ++i) {
        const QChar c = tresc.at(i);
        if (c.isSpace()) {
            endWord();
            continue;
        }
        // The token runs to the first ">" after the "<", so any blanks inside stay in the token.
        const qsizetype close = c == u'<' ? tresc.indexOf(u'>', i) : -1;
        if (close < 0) {
            word.append(c); // an unclosed "<" is a letter like any other
            continue;
        }
        endWord();
        ChoiceToken t;
        t.text = tresc.mid(i, close - i + 1);
        t.tag = ChoiceTagCode(t.text);
        if (t.tag == ctNone) {
            t.kind = ChoiceToken::Gap;
            // A gap's number is the count of gaps before it. gaps stores its token index, taken
            // before the append: for "a <b/c>" that index is 1.
            t.gap = int(out.gaps.size());
            out.gaps.append(int(out.tokens.size()));
        } else {
            t.kind = ChoiceToken::Tag;
        }
        out.tokens.append(t);
        // The loop's ++i then moves on from the character after ">".
        i = close;
    }
    endWord();
    return out;
}

QStringList ChoiceOptions(const QString& gapToken)
{
    // Removes the two bracket characters and splits on "/": "<yes/no>" gives ["yes", "no"]. "<>"
    // gives one empty option, so first() always has an element.
    return gapToken.mid(1, gapToken.size() - 2).split(u'/');
}

QStringList ChoiceTextWarnings(const QString& tresc)
{
    QStringList out;
    // Checking only the last "<" is enough: if any "<" has no ">" after it, the last one has none
    // either.
    const qsizetype lastOpen = tresc.lastIndexOf(u'<');
    if (lastOpen >= 0 && tresc.indexOf(u'>', lastOpen) < 0)
        out << QStringLiteral("a \"<\" without its \">\" (read as text)");
    const ChoiceText text = ParseChoiceText(tresc);
    for (int g = 0; g < text.gaps.size(); ++g) {
        const QStringList options = ChoiceOptions(text.tokens.at(text.gaps.at(g)).text);
        if (options.first().trimmed().isEmpty())
            out << QStringLiteral("gap %1: the first (right) option is empty").arg(g + 1);
        for (const QString& o : options)
            if (!o.isEmpty() && (o != o.trimmed() || o.contains(QLatin1String("  "))))
                out << QStringLiteral("gap %1: the option \"%2\" has leading, trailing or doubled blanks").arg(g + 1).arg(o);
    }
    return out;
}

QString NoChoicesNotice()
{
    return QStringLiteral("To ćwiczenie nie ma luk do uzupełnienia, więc nie można obliczyć wyniku.");
}

void ChoiceTextRun::Reset(ChoiceText text)
{
    m_text = std::move(text);
    // One empty choice per gap.
    m_choices = QStringList(m_text.gaps.size(), QString());
    m_right.clear();
    m_state = State::Choosing;
}

bool ChoiceTextRun::Choose(int g, const QString& option)
{
    if (m_state != State::Choosing || g < 0 || g >= gapCount())
        return false;
    m_choices[g] = option;
    return true;
}

ChoiceTextRun::Score ChoiceTextRun::Check()
{
    Score s;
    // With no gaps the score has no percent and the state stays Choosing.
    if (gapCount() == 0)
        return s;
    m_right.clear();
    for (int g = 0; g < gapCount(); ++g) {
        const QString first = options(g).first();
        // An empty choice is never right, even when the first option is empty too.
        const bool right = !m_choices.at(g).isEmpty() && m_choices.at(g).toLower() == first.toLower();
        m_right.append(right);
        ++(right ? s.right : s.wrong);
    }
    // The percent is the right gaps out of all gaps.
    s.percent = PercentHalfEven(s.right, s.right + s.wrong);
    m_state = State::Checked;
    return s;
}
