#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The text of a multiple-choice-in-text exercise (the gap-typing body's
// `tresc`, read with this kind's own markup): words separated by blanks;
// "<...>" up to the next ">" is one token (blanks inside included) and ends
// the word before it; eight tags format, every other bracketed token is a gap
// whose "/"-separated options come first-right. One classifier decides what a
// token is, for the parser, the painter and the check alike: a "<" with no
// ">" after it is an ordinary character of a word, so it never shifts later
// choices onto the wrong gaps.

enum ChoiceTag {
    ctNone = 0,
    ctBR = 1,
    ctImg = 2,      // a line break; the next plain word is a picture path
    ctImgEnd = 3,
    ctItalic = 4,
    ctBold = 5,
    ctItalicEnd = 6,
    ctBoldEnd = 7,
    ctAK = 8,       // a 30-pixel indent
};

struct ChoiceToken {
    enum Kind { Word, Tag, Gap };
    Kind kind = Word;
    QString text; // as written; tags and gaps with their brackets
    int tag = ctNone;
    int gap = -1; // Gap: its number in text order

    friend bool operator==(const ChoiceToken&, const ChoiceToken&) = default;
};

// The tag code of a bracketed token, compared in upper case (0: a gap).
int ChoiceTagCode(const QString& token);

struct ChoiceText {
    QList<ChoiceToken> tokens;
    QList<int> gaps; // token index of each gap
};

ChoiceText ParseChoiceText(const QString& tresc);

// The options of a gap token in the order written.
QStringList ChoiceOptions(const QString& gapToken);

// Author mistakes: an unclosed "<" (read as text), a gap whose first (right)
// option is empty, options with blanks at their ends or doubled inside.
QStringList ChoiceTextWarnings(const QString& tresc);

// One run: the choice of each gap, the check and its marks.
class ChoiceTextRun final {
public:
    enum class State { Choosing, Checked };

    void Reset(ChoiceText text = {});
    const ChoiceText& text() const { return m_text; }
    int gapCount() const { return int(m_text.gaps.size()); }
    const ChoiceToken& gapToken(int g) const { return m_text.tokens.at(m_text.gaps.at(g)); }
    QStringList options(int g) const { return ChoiceOptions(gapToken(g).text); }
    const QString& choice(int g) const { return m_choices.at(g); }
    State state() const { return m_state; }

    // Stores `option` as gap g's choice (replacing an earlier one); false
    // after the check or for no such gap.
    bool Choose(int g, const QString& option);

    struct Score {
        int right = 0;
        int wrong = 0;
        std::optional<int> percent; // none for a text without gaps
    };
    // Right: the choice equals the first option, letter case aside. A text
    // without gaps has no score and stays choosing.
    Score Check();
    bool gapRight(int g) const { return m_right.value(g, false); }

private:
    ChoiceText m_text;
    QStringList m_choices;
    QList<bool> m_right;
    State m_state = State::Choosing;
};

// What the check shows for a text without gaps.
QString NoChoicesNotice();
