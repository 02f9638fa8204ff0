#pragma once

#include "DialogueBody.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <random>

// Dialogue comprehension without its window: which lines are hidden behind
// frames, the list of their recordings the learner hears in random order,
// the clicks on the frames and the score.

// How many lines the random hiding aims at for a dialogue of `lines` lines.
int HiddenLineTarget(int lines);

class ComprehensionRun final {
public:
    enum class Click { Ignored, Right, Wrong };

    // A new run: the lines' visibility from the file, then the hiding mode
    // (2: the file's hidden lines topped up at random to the target; 3: only
    // random ones; others: the file's), the list of recordings of the hidden
    // lines, a random current position in it, and the list shuffled. A random
    // line is hidden only when it and its neighbours are visible; when no
    // line qualifies, no more are hidden.
    void Start(const QList<TKwestia>& lines, int hidingMode, std::mt19937& random);

    // A click on the frame of line `line`: right when its recording is the
    // one playing (it becomes visible, leaves the list, and the position
    // moves one past where it was, wrapping to 0); wrong otherwise. Clicks
    // on visible lines are ignored.
    Click ClickLine(int line);

    bool visible(int line) const { return m_visible.value(line, true); }
    // Indexes of the hidden lines, in dialogue order.
    QList<int> hiddenLines() const;
    const QStringList& quiz() const { return m_quiz; }
    // The recording to play now; empty when the list is empty.
    QString current() const { return m_position >= 0 ? m_quiz.value(m_position) : QString(); }
    int position() const { return m_position; }
    int total() const { return m_total; }
    int right() const { return m_right; }
    int wrong() const { return m_wrong; }
    // Finished once every hidden line was found (never for a run without one).
    bool finished() const { return m_total > 0 && m_quiz.isEmpty(); }
    // round(right / (wrong + total) x 100), halves to even; 0 without items.
    int score() const;

private:
    bool hideRandomLine(std::mt19937& random);

    QList<TKwestia> m_lines;
    QList<bool> m_visible;
    QStringList m_quiz;
    int m_position = -1;
    int m_total = 0;
    int m_right = 0;
    int m_wrong = 0;
};
