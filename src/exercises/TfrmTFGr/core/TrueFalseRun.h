#pragma once

#include "TrueFalseBody.h"

#include <QList>

#include <optional>
#include <random>

// One item of the sheet, in the run's order.
struct TTrueFalseItem {
    QString sentence;
    quint8 right = 0;     // 1 true, 0 false
    quint8 answer = 255;  // 255 none, 1 true, 0 false
};

// One run of a true/false sheet: answering (marks may be changed any number
// of times) -> checked (answers frozen, each item right or wrong) -> solution
// (the right answers shown). A new run shuffles the sentences again; every
// sentence of the file is one item, an empty one included.
class TrueFalseRun final {
public:
    enum class State { Answering, Checked, Solution };

    // A new run over `sentences` in an order drawn from `random`.
    void Start(const QList<TrueFalseSentence>& sentences, std::mt19937& random);
    // A run in the order of the file (the answer check of orvanta-cli).
    void StartInFileOrder(const QList<TrueFalseSentence>& sentences);
    void Clear();

    const QList<TTrueFalseItem>& items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    State state() const { return m_state; }

    // Sets item i's answer (true: the first column); false when nothing
    // changed (checked, or no such item).
    bool Answer(int i, bool value);

    struct Score {
        int right = 0;
        int wrong = 0;
        std::optional<int> percent; // none for a sheet without sentences
    };
    // Counts right and wrong (unanswered is wrong) and freezes the answers.
    // A sheet without sentences has no score and stays answering.
    Score Check();
    bool itemRight(int i) const { return m_items.at(i).answer == m_items.at(i).right; }
    // btnPopraw: the right answers instead of the learner's.
    void ShowSolution();

private:
    QList<TTrueFalseItem> m_items;
    State m_state = State::Answering;
};

// What the check shows for a sheet without sentences (caption interface text 59).
QString NoSentencesNotice();
