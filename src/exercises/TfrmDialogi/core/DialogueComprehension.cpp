/*
 * Runs the comprehension exercise on a dialogue. Start chooses the hidden lines, builds the
 * shuffled list of their recordings and picks a random current position. ClickLine then compares a
 * clicked hidden line's recording with the current one and reveals the line on a match. score
 * weighs right clicks against wrong clicks plus the number of items. hideRandomLine is shared by
 * modes 2 and 3 and keeps randomly hidden lines from touching other hidden lines.
 */
#include "DialogueComprehension.h"

#include "ExerciseText.h"
#include "RandomPick.h"

#include <algorithm>

// For example, 10 lines give 3, and 21 or more give 7.
int HiddenLineTarget(int n)
{
    if (n <= 7)
        return 2;
    if (n <= 11)
        return 3;
    if (n <= 14)
        return 4;
    if (n <= 17)
        return 5;
    if (n <= 20)
        return 6;
    return 7;
}

bool ComprehensionRun::hideRandomLine(std::mt19937& random)
{
    const int n = int(m_visible.size());
    QList<int> candidates;
    for (int i = 0; i < n; ++i) {
        // The dialogue's ends count as visible neighbours, so the first and last lines can
        // qualify.
        const bool before = i == 0 || m_visible[i - 1];
        const bool after = i == n - 1 || m_visible[i + 1];
        // A line without a recording is never hidden at random, since there would be nothing to
        // play for it.
        if (m_visible[i] && before && after && !m_lines[i].recording.isEmpty())
            candidates << i;
    }
    if (candidates.isEmpty())
        return false;
    const int line = candidates[RandomIndex(random, int(candidates.size()))];
    m_visible[line] = false;
    m_quiz << m_lines[line].recording;
    return true;
}

void ComprehensionRun::Start(const QList<TKwestia>& lines, int hidingMode, std::mt19937& random)
{
    m_lines = lines;
    m_visible.clear();
    for (const TKwestia& k : lines)
        m_visible << k.visible;
    m_quiz.clear();
    m_position = -1;
    m_right = m_wrong = 0;
    const int target = HiddenLineTarget(int(lines.size()));

    if (hidingMode == 3) {
        // Mode 3 ignores the file's hidden flags and starts from all lines shown.
        std::fill(m_visible.begin(), m_visible.end(), true);
        while (m_quiz.size() < target && hideRandomLine(random)) {
        }
    } else {
        for (int i = 0; i < m_lines.size(); ++i)
            if (!m_visible[i]) {
                if (m_lines[i].recording.isEmpty())
                    m_visible[i] = true; // nothing to hear: it cannot be asked
                else
                    m_quiz << m_lines[i].recording;
            }
        // The top-up also avoids lines next to the file's hidden lines, because those neighbours
        // are not visible.
        if (hidingMode == 2)
            while (m_quiz.size() < target && hideRandomLine(random)) {
            }
    }
    // Fixed here; later removals from the list do not change it, so score keeps the full item
    // count.
    m_total = int(m_quiz.size());
    if (m_quiz.isEmpty())
        return;
    m_position = RandomIndex(random, int(m_quiz.size()));
    m_quiz = RandomOrder(m_quiz, random);
}

ComprehensionRun::Click ComprehensionRun::ClickLine(int line)
{
    if (line < 0 || line >= m_visible.size() || m_visible[line] || m_quiz.isEmpty())
        return Click::Ignored;
    // Matching is by recording name, so any hidden line with the same recording counts as right.
    if (m_lines[line].recording != current()) {
        ++m_wrong;
        return Click::Wrong;
    }
    ++m_right;
    m_visible[line] = true;
    const int old = m_position;
    // For example, with [a, b, c] at position 0, finding a leaves [b, c] and moves to position 1,
    // which is c; at the last position the index wraps to 0.
    m_quiz.removeAt(old);
    if (m_quiz.isEmpty())
        m_position = -1;
    else
        m_position = old + 1 < m_quiz.size() ? old + 1 : 0;
    return Click::Right;
}

QList<int> ComprehensionRun::hiddenLines() const
{
    QList<int> out;
    for (int i = 0; i < m_visible.size(); ++i)
        if (!m_visible[i])
            out << i;
    return out;
}

int ComprehensionRun::score() const
{
    // For example, 4 items found with 2 wrong clicks gives 4 of 6, which is 67.
    const int whole = m_wrong + m_total;
    return whole > 0 ? PercentHalfEven(m_right, whole) : 0;
}
