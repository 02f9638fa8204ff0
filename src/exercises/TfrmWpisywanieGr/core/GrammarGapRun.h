#pragma once

#include "GrammarGapBody.h"
#include "TypedAnswer.h"

#include <QList>

#include <random>

// Checks the gaps of a sentence's words (each gap's input against its
// answer, then the alternatives of its inne field), setting each gap's right
// flag; true when every gap is right (a sentence without gaps is right).
bool CheckGapWords(QList<TSlowo>& words, const TypedAnswerRules& rules);
// The sentence variant: 0 when `typed` matches the sentence, n when it
// matches the n-th "/"-alternative of inne, -1 when none does.
int MatchSentence(const QString& typed, const TZdanie& sentence, const TypedAnswerRules& rules);

// One run of a grammar gap typing exercise, as an explicit state machine:
//
//   Asking --Check--> Checked --Next--> Asking ... --(last check, all right)--> Finished
//
// The first round asks every sentence once, in random order; then the repeat
// round asks the sentences not answered right, drawn at random, until each
// has been answered right once. Only then is the run finished and its result
// (the overall) shown and stored; until then the overall so far is what a
// result recorded on leaving stores.
class GrammarGapRun final {
public:
    enum class State { Empty, Asking, Checked, Finished };
    enum class Round { First, Repeat };

    // A new run: nothing done, no counts, the first sentence drawn. A run
    // without sentences stays Empty (nothing to ask, nothing to score).
    void Start(QList<TZdanie> sentences, bool sentenceVariant, std::mt19937& random);

    State state() const { return m_state; }
    Round round() const { return m_round; }
    bool sentenceVariant() const { return m_sentenceVariant; }
    int count() const { return int(m_sentences.size()); }
    int current() const { return m_current; }
    const TZdanie& currentSentence() const { return m_sentences.at(m_current); }
    const QList<TZdanie>& sentences() const { return m_sentences; }
    bool sentenceRight(int i) const { return m_right.at(i); }

    // --- gap variant: the words of the current sentence ---
    QList<TSlowo>& words() { return m_words; }
    const QList<TSlowo>& words() const { return m_words; }
    int gapCount() const;
    // The word index of gap g (0..), -1 when there is no such gap.
    int gapWord(int g) const;
    // The gap number of word i, or -1.
    int gapOfWord(int i) const;
    // Stores `text` (trimmed) as the input of gap g.
    void SetGapInput(int g, const QString& text);
    // Tab: the gap after g, or the first; -1 when the sentence has fewer than two gaps.
    int NextGap(int g) const;

    // The rules both variants compare with: the shortcut table, the learner's
    // letter case; punctuation only in the sentence variant follows the
    // learner (the gap variant always compares it).
    static TypedAnswerRules Rules(bool sentenceVariant, bool letterCase, bool punctuationRules,
                                  const ShortcutTable* shortcuts);

    // Checks the current sentence: the gaps' inputs (gap variant) or `typed`
    // (sentence variant). A sentence without gaps counts as right. Returns
    // whether the sentence is right; the state becomes Checked or Finished.
    bool Check(const QString& typed, const TypedAnswerRules& rules);
    // Sentence variant: which text matched (0 the sentence, n the n-th of
    // inne), -1 when none did.
    int matchedAlternative() const { return m_matched; }
    // The text shown as right after a check in the sentence variant.
    QString matchedText() const;
    const QString& typed() const { return m_typed; }
    bool lastRight() const { return m_lastRight; }

    // Next (btnSpr after a check): the next sentence, drawn from the ones not
    // done (first round) or not right (repeat round). False in other states.
    bool Next(std::mt19937& random);

    int right() const { return m_rightCount; }
    int wrong() const { return m_wrongCount; }
    // round(right / (sentences + wrong) x 100), halves to even; 0 before any check.
    int overall() const;

private:
    void draw(std::mt19937& random);

    QList<TZdanie> m_sentences;
    QList<bool> m_done, m_right;
    QList<TSlowo> m_words;
    bool m_sentenceVariant = false;
    State m_state = State::Empty;
    Round m_round = Round::First;
    int m_current = -1;
    int m_rightCount = 0, m_wrongCount = 0;
    int m_matched = -1;
    bool m_lastRight = false;
    QString m_typed;
};

// What the check shows for an exercise without sentences (caption interface text 59).
QString NoSentencesToAskNotice();
