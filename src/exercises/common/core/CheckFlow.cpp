/*
 * Tracks one run of a check button: StartRun resets it, ItemChecked keeps a clamped running
 * overall, Finish fixes the clamped score only once, and ShowCorrections moves to correcting only
 * while corrections are offered.
 */
#include "CheckFlow.h"

#include <algorithm>

CheckFlow::CheckFlow(CheckMode mode, bool corrections) : m_mode(mode), m_corrections(corrections) {}

void CheckFlow::StartRun()
{
    m_state = State::Answering;
    m_offered = false;
    m_pending = false;
    m_overall = 0;
    m_score = 0;
}

void CheckFlow::ItemChecked(int overall)
{
    if (finished())
        return;
    m_overall = std::clamp(overall, 0, 100);
    m_pending = true;
}

bool CheckFlow::Finish(int score)
{
    if (finished())
        return false;
    m_score = std::clamp(score, 0, 100);
    m_overall = m_score;
    m_state = State::Finished;
    m_pending = true;
    // A score of 100, or a kind without corrections, offers nothing.
    m_offered = m_corrections && m_score < 100;
    return true;
}

bool CheckFlow::ShowCorrections()
{
    if (!m_offered)
        return false;
    m_offered = false;
    m_state = State::Correcting;
    return true;
}
