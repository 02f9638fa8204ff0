/*
 * Implements the puzzle run's state machine. Load stores the content and returns to Empty, which
 * blocks every action. Start resets the tally and the used flags and draws the first sentence.
 * Check scores the line and marks its sentence used, and Next draws again. draw is shared by Start
 * and Next: it clears the bin and deals the sentence's words into the line in a random order,
 * adding the bin words when usesBin is set.
 */
#include "UkladankaRun.h"

void UkladankaRun::Load(UkladankaContent content)
{
    m_content = std::move(content);
    // Only Start resets m_used and the tally, so a Load must be followed by Start before any
    // sentence can be solved.
    m_state = State::Empty;
    m_current = -1;
    m_line = {};
    m_bin.clear();
}

void UkladankaRun::Start(std::mt19937& random)
{
    m_tally = SentenceTally{int(m_content.sentences.size())};
    m_used = QList<bool>(m_content.sentences.size(), false);
    m_answerOk = false;
    draw(random);
}

const ukladanka::TZdanie* UkladankaRun::current() const
{
    return m_current >= 0 ? &m_content.sentences.at(m_current) : nullptr;
}

QStringList UkladankaRun::target() const
{
    return current() ? SplitSentenceWords(current()->tresc) : QStringList();
}

void UkladankaRun::draw(std::mt19937& random)
{
    m_bin.clear();
    m_line = {};
    // A negative index means no unused sentence was left. A run that had sentences is then
    // Finished, while a file with none stays Empty.
    m_current = DrawUnused(m_used, random);
    if (m_current < 0) {
        m_state = m_tally.total > 0 ? State::Finished : State::Empty;
        return;
    }
    const ukladanka::TZdanie& s = m_content.sentences.at(m_current);
    QStringList words = SplitSentenceWords(s.tresc);
    // Bin words are added to the line as extras, but target() holds only the sentence's own words.
    // A distractor left in the line therefore makes the answer wrong.
    if (m_content.usesBin)
        words += SplitSentenceWords(s.kosz);
    m_line.Deal(words, random);
    m_state = State::Solving;
}

bool UkladankaRun::MoveInLine(int from, int insertAt)
{
    return m_state == State::Solving && m_line.Move(from, insertAt);
}

bool UkladankaRun::ToBin(int lineIndex)
{
    if (m_state != State::Solving || !m_content.usesBin || lineIndex < 0 || lineIndex >= m_line.size())
        return false;
    m_bin.append(m_line.Take(lineIndex));
    return true;
}

bool UkladankaRun::FromBin(int binIndex, int insertAt)
{
    if (m_state != State::Solving || binIndex < 0 || binIndex >= m_bin.size())
        return false;
    m_line.Insert(insertAt, m_bin.takeAt(binIndex));
    return true;
}

std::optional<bool> UkladankaRun::Check()
{
    if (m_state != State::Solving)
        return std::nullopt;
    m_answerOk = m_line.Matches(target());
    m_tally.Add(m_answerOk);
    // The sentence is marked used here, before Next can draw, so it never comes back. The tally
    // alone decides whether this check was the last.
    m_used[m_current] = true;
    m_state = m_tally.finished() ? State::Finished : State::Checked;
    return m_answerOk;
}

bool UkladankaRun::Next(std::mt19937& random)
{
    if (m_state != State::Checked)
        return false;
    draw(random);
    return true;
}
