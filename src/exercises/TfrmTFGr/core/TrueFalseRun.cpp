/*
 * Keeps the answers of one true/false run and scores it. Items start with answer 255, meaning
 * none. Check counts an unanswered item as wrong, takes the percent with PercentHalfEven and moves
 * the run to Checked, after which Answer refuses changes until the next Start or Clear.
 */
#include "TrueFalseRun.h"

#include "ExerciseText.h"

QString NoSentencesNotice()
{
    return QStringLiteral("To ćwiczenie nie zawiera żadnych zdań, więc nie można obliczyć wyniku.");
}

void TrueFalseRun::StartInFileOrder(const QList<TrueFalseSentence>& sentences)
{
    m_items.clear();
    m_state = State::Answering;
    for (const TrueFalseSentence& s : sentences)
        m_items.append({s.text, quint8(s.answer ? 1 : 0), 255});
}

void TrueFalseRun::Start(const QList<TrueFalseSentence>& sentences, std::mt19937& random)
{
    StartInFileOrder(sentences);
    // Fisher-Yates over the items: every order equally likely, one draw per item.
    for (qsizetype i = m_items.size() - 1; i > 0; --i) {
        std::uniform_int_distribution<qsizetype> pick(0, i);
        m_items.swapItemsAt(i, pick(random));
    }
}

void TrueFalseRun::Clear()
{
    m_items.clear();
    m_state = State::Answering;
}

bool TrueFalseRun::Answer(int i, bool value)
{
    if (m_state != State::Answering || i < 0 || i >= m_items.size())
        return false;
    m_items[i].answer = value ? 1 : 0;
    return true;
}

TrueFalseRun::Score TrueFalseRun::Check()
{
    Score s;
    if (m_items.isEmpty())
        return s;
    for (int i = 0; i < m_items.size(); ++i)
        ++(itemRight(i) ? s.right : s.wrong);
    s.percent = PercentHalfEven(s.right, s.right + s.wrong);
    m_state = State::Checked;
    return s;
}

void TrueFalseRun::ShowSolution()
{
    // The solution can only follow a check; in any other state the call does nothing.
    if (m_state == State::Checked)
        m_state = State::Solution;
}
