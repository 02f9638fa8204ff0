/*
 * Runs a grammar gap typing exercise. Start loads the sentences and draws the first, Check scores
 * the current sentence, and Next draws the next one, which draw() picks at random among the
 * sentences still open in the current round. In the gap variant the sentence is split into words,
 * and each gap gets its text through SetGapInput. In the sentence variant the typed text is
 * matched against the whole sentence and then its "/" alternatives. Two per-sentence flag lists,
 * m_done and m_right, decide which sentences are candidates, and the right and wrong counters feed
 * the overall score. Check and Next must alternate, and each one returns false or does nothing in
 * any other state.
 */
#include "GrammarGapRun.h"

#include "ExerciseText.h"
#include "FieldOf.h"

QString NoSentencesToAskNotice()
{
    return QStringLiteral("To ćwiczenie nie zawiera żadnych zdań, więc nie można obliczyć wyniku.");
}

void GrammarGapRun::Start(QList<TZdanie> sentences, bool sentenceVariant, std::mt19937& random)
{
    // Every member is reset here, so one run object can be started again after an earlier run.
    m_sentences = std::move(sentences);
    m_sentenceVariant = sentenceVariant;
    m_done = QList<bool>(m_sentences.size(), false);
    m_right = QList<bool>(m_sentences.size(), false);
    m_words.clear();
    m_round = Round::First;
    m_current = -1;
    m_rightCount = m_wrongCount = 0;
    m_matched = -1;
    m_lastRight = false;
    m_typed.clear();
    // With no sentences m_current stays -1, so currentSentence() must not be called while the
    // state is Empty.
    if (m_sentences.isEmpty()) {
        m_state = State::Empty;
        return;
    }
    draw(random);
}

void GrammarGapRun::draw(std::mt19937& random)
{
    // The candidates: not done in the first round, not right in the repeat round.
    QList<int> candidates;
    // In the first round a sentence stays a candidate until Next marks it done. In the repeat
    // round it stays one until it has been answered right. Example: four sentences with index 1
    // answered wrong leave only index 1 in the repeat round.
    for (int i = 0; i < m_sentences.size(); ++i)
        if (m_round == Round::First ? !m_done.at(i) : !m_right.at(i))
            candidates.append(i);
    if (candidates.isEmpty()) {
        m_state = State::Finished;
        return;
    }
    // The pick is uniform over the candidate positions. A fixed seed therefore gives a fixed order
    // of questions, which the tests rely on.
    std::uniform_int_distribution<qsizetype> pick(0, candidates.size() - 1);
    m_current = candidates.at(pick(random));
    // The gap variant rebuilds the words from the sentence and its inne field on every draw, so
    // inputs from an earlier question never carry over.
    m_words = m_sentenceVariant ? QList<TSlowo>() : BuildWords(currentSentence().sentence, currentSentence().alternatives);
    m_typed.clear();
    m_matched = -1;
    m_state = State::Asking;
}

int GrammarGapRun::gapCount() const
{
    int n = 0;
    for (const TSlowo& w : m_words)
        n += w.isGap;
    return n;
}

int GrammarGapRun::gapWord(int g) const
{
    // g counts down at each gap, and the gap where it reaches zero is the g-th one. Example: for
    // the words a, <b>, c, <d>, g=1 returns word 3.
    for (int i = 0; i < m_words.size(); ++i)
        if (m_words.at(i).isGap && g-- == 0)
            return i;
    return -1;
}

int GrammarGapRun::gapOfWord(int i) const
{
    if (i < 0 || i >= m_words.size() || !m_words.at(i).isGap)
        return -1;
    // This is the inverse of gapWord: it counts the gaps before word i. Example: word 3 in a, <b>,
    // c, <d> is gap 1.
    int g = 0;
    for (int k = 0; k < i; ++k)
        g += m_words.at(k).isGap;
    return g;
}

void GrammarGapRun::SetGapInput(int g, const QString& text)
{
    const int i = gapWord(g);
    // Inputs are ignored outside Asking, so the answers of a checked sentence cannot change after
    // it was scored.
    if (i >= 0 && m_state == State::Asking)
        m_words[i].input = text.trimmed();
}

int GrammarGapRun::NextGap(int g) const
{
    const int n = gapCount();
    // With a single gap Tab has nowhere else to go, and with no gaps there is no gap at all.
    if (n < 2)
        return -1;
    // Tab wraps around: with three gaps it goes 0→1, 1→2 and 2→0.
    return g + 1 < n ? g + 1 : 0;
}

TypedAnswerRules GrammarGapRun::Rules(bool sentenceVariant, bool letterCase, bool punctuationRules,
                                      const ShortcutTable* shortcuts)
{
    // The gap variant passes true for punctuation whatever the learner chose, so "far" typed
    // against the answer "far." fails there.
    TypedAnswerRules r = TypedAnswerRules::Learner(letterCase, sentenceVariant ? punctuationRules : true);
    r.shortcuts = shortcuts;
    return r;
}

namespace {

// The sentence or a gap's answer is one text, "/" included.
TypedAnswerRules wholeText(const TypedAnswerRules& rules)
{
    TypedAnswerRules whole = rules;
    // With alternatives off, a "/" inside the answer or the sentence is literal text, so an answer
    // "a/b" accepts only "a/b". The separate inne alternatives are still tried under the learner's
    // full rules.
    whole.alternatives = false;
    return whole;
}

} // namespace

bool CheckGapWords(QList<TSlowo>& words, const TypedAnswerRules& rules)
{
    const TypedAnswerRules whole = wholeText(rules);
    bool right = true;
    // Every gap is evaluated even after a wrong one, because each gap's own right flag later
    // decides the colour of its field.
    for (TSlowo& w : words) {
        if (!w.isGap)
            continue;
        w.right = TypedAnswerMatches(w.input, w.answer, whole) || MatchingAlternative(w.input, w.alternatives, rules) >= 0;
        right = right && w.right;
    }
    return right;
}

int MatchSentence(const QString& typed, const TZdanie& sentence, const TypedAnswerRules& rules)
{
    // The alternatives are numbered from 1 here, so index 0 from MatchingAlternative becomes 1 and
    // 0 is kept for the sentence itself.
    if (TypedAnswerMatches(typed, sentence.sentence, wholeText(rules)))
        return 0;
    const int alt = MatchingAlternative(typed, sentence.alternatives, rules);
    return alt >= 0 ? alt + 1 : -1;
}

bool GrammarGapRun::Check(const QString& typed, const TypedAnswerRules& rules)
{
    if (m_state != State::Asking)
        return false;
    bool right = true;
    if (m_sentenceVariant) {
        // The trimmed typed text is kept so that a wrong answer can be painted next to the
        // expected sentence.
        m_typed = typed.trimmed();
        m_matched = MatchSentence(m_typed, currentSentence(), rules);
        right = m_matched >= 0;
    } else {
        right = CheckGapWords(m_words, rules);
    }
    m_lastRight = right;
    // m_right is overwritten on every check. A sentence answered wrong again in the repeat round
    // stays a candidate, and one answered right drops out.
    m_right[m_current] = right;
    // Every check counts, repeats included, so each wrong answer also grows the denominator of
    // overall().
    ++(right ? m_rightCount : m_wrongCount);
    m_state = State::Checked;
    // The first round ends once the number of checks reaches the number of sentences. From then on
    // each check either finishes the run, when no sentence is still wrong, or leaves it in Repeat.
    // Example: with four sentences and one wrong, the fourth check switches to Repeat, and the
    // later right answer to that sentence finishes the run.
    if (m_rightCount + m_wrongCount >= m_sentences.size()) {
        if (!m_right.contains(false))
            m_state = State::Finished;
        else
            m_round = Round::Repeat;
    }
    return right;
}

QString GrammarGapRun::matchedText() const
{
    // Both -1 and 0 show the sentence itself, so a wrong answer shows the expected sentence. A
    // positive n selects the matching field of inne through FieldOf.
    if (m_matched <= 0)
        return currentSentence().sentence;
    return FieldOf(m_matched, currentSentence().alternatives, u'/');
}

bool GrammarGapRun::Next(std::mt19937& random)
{
    if (m_state != State::Checked)
        return false;
    // Only the first round marks sentences done; the repeat round looks at m_right alone.
    if (m_round == Round::First)
        m_done[m_current] = true;
    draw(random);
    return true;
}

int GrammarGapRun::overall() const
{
    if (m_rightCount + m_wrongCount == 0)
        return 0;
    // The denominator is the number of sentences plus the number of wrong answers. Example: 3
    // right of 4 with 1 wrong gives 3/5 = 60, and finishing at 4 right with 2 wrong gives 4/6,
    // which rounds to 67.
    return PercentHalfEven(m_rightCount, int(m_sentences.size()) + m_wrongCount);
}
