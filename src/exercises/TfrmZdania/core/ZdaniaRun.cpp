/*
 * Drives one run through a sentence file. Load stores the content and mode and resets the run to
 * Empty. Start resets the tally and used flags and draws the first sentence, and each mode's check
 * call or Knew records one answer through answered(). draw picks an unused sentence and, for
 * arranging, deals its words into m_line. Every public action first tests mode and state and
 * returns false or nullopt when it does not apply, so calls made out of turn change nothing.
 */
#include "ZdaniaRun.h"

#include "Dictation.h"

void ZdaniaRun::Load(ZdaniaContent content, SentenceMode mode)
{
    m_content = std::move(content);
    m_mode = mode;
    // Load leaves the run Empty; m_used and the tally are sized only in Start, so Start must
    // follow before anything acts.
    m_state = State::Empty;
    m_current = -1;
    m_line = {};
}

void ZdaniaRun::Start(std::mt19937& random)
{
    m_tally = SentenceTally{int(m_content.sentences.size())};
    m_used = QList<bool>(m_content.sentences.size(), false);
    m_typed.clear();
    m_lastRight = false;
    draw(random);
}

const ZdaniaSentence* ZdaniaRun::current() const
{
    return m_current >= 0 ? &m_content.sentences.at(m_current) : nullptr;
}

QStringList ZdaniaRun::target() const
{
    return current() ? SplitSentenceWords(current()->tresc) : QStringList();
}

void ZdaniaRun::draw(std::mt19937& random)
{
    m_line = {};
    m_typed.clear();
    m_current = DrawUnused(m_used, random);
    if (m_current < 0) {
        // With an empty file total is 0, so the run stays Empty instead of Finished.
        m_state = m_tally.total > 0 ? State::Finished : State::Empty;
        return;
    }
    if (m_mode == SentenceMode::Arrange)
        m_line.Deal(target(), random);
    m_state = State::Answering;
}

void ZdaniaRun::answered(bool right)
{
    m_lastRight = right;
    m_tally.Add(right);
    // Marking the sentence used keeps DrawUnused from drawing it again.
    m_used[m_current] = true;
}

bool ZdaniaRun::MoveInLine(int from, int insertAt)
{
    return m_mode == SentenceMode::Arrange && m_state == State::Answering && m_line.Move(from, insertAt);
}

std::optional<bool> ZdaniaRun::CheckArrangement()
{
    if (m_mode != SentenceMode::Arrange || m_state != State::Answering)
        return std::nullopt;
    answered(m_line.Matches(target()));
    // After the last answer the state goes straight to Finished, so Next refuses and the last
    // result stays shown.
    m_state = m_tally.finished() ? State::Finished : State::Checked;
    return m_lastRight;
}

std::optional<bool> ZdaniaRun::CheckDictation(const QString& typed, bool letterCase, bool punctuationRules)
{
    if (m_mode != SentenceMode::Dictation || m_state != State::Answering)
        return std::nullopt;
    m_typed = typed.trimmed();
    answered(SameDictation(current()->tresc, m_typed, letterCase, punctuationRules));
    m_state = m_tally.finished() ? State::Finished : State::Checked;
    return m_lastRight;
}

bool ZdaniaRun::Next(std::mt19937& random)
{
    if (m_state != State::Checked)
        return false;
    draw(random);
    return true;
}

bool ZdaniaRun::ShowText()
{
    if (m_mode != SentenceMode::Translation || m_state != State::Answering)
        return false;
    m_state = State::Shown;
    return true;
}

std::optional<bool> ZdaniaRun::Knew(bool knew, std::mt19937& random)
{
    if (m_mode != SentenceMode::Translation || m_state != State::Shown)
        return std::nullopt;
    answered(knew);
    // Translation has no Checked step: a verdict draws the next sentence at once.
    if (m_tally.finished())
        m_state = State::Finished;
    else
        draw(random);
    return knew;
}
