#pragma once

#include "TileLine.h"
#include "ZdaniaBody.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <random>

// One run of a sentence window (arranging, dictation or translation), as an
// explicit state machine:
//
//   Empty      the file has no sentences; nothing acts
//   Answering  a sentence was drawn (its recording plays); arranging: its
//              words are dealt; dictation: the learner types; translation:
//              the learner listens until he asks for the text
//   Shown      translation only: the text and translation are shown; the
//              learner says whether he knew it (Knew), which draws the next
//   Checked    arranging and dictation: the answer was checked; Next draws
//   Finished   every sentence was answered; the last answer stays shown
//
// Sentences come in a uniform random order, each once. After every answer the
// tally's overall is what leaving the window records.
class ZdaniaRun final {
public:
    enum class State { Empty, Answering, Shown, Checked, Finished };

    void Load(ZdaniaContent content, SentenceMode mode);
    const ZdaniaContent& content() const { return m_content; }
    SentenceMode mode() const { return m_mode; }

    void Start(std::mt19937& random);

    State state() const { return m_state; }
    int currentIndex() const { return m_current; }
    const ZdaniaSentence* current() const;
    // The words of the current sentence (arranging: the targets by position).
    QStringList target() const;

    // Arranging: the learner's order.
    const TileLine& line() const { return m_line; }
    bool MoveInLine(int from, int insertAt);

    // Arranging and dictation: Answering -> Checked (Finished after the last).
    // Dictation compares `typed` under the learner's settings.
    std::optional<bool> CheckArrangement();
    std::optional<bool> CheckDictation(const QString& typed, bool letterCase, bool punctuationRules);
    // What the learner typed at the last check.
    const QString& typed() const { return m_typed; }
    bool lastRight() const { return m_lastRight; }
    // Checked -> Answering with the next sentence.
    bool Next(std::mt19937& random);

    // Translation: Answering -> Shown.
    bool ShowText();
    // Translation: Shown -> the next sentence (Answering) or Finished.
    std::optional<bool> Knew(bool knew, std::mt19937& random);

    const SentenceTally& tally() const { return m_tally; }

private:
    void draw(std::mt19937& random);
    void answered(bool right);

    ZdaniaContent m_content;
    SentenceMode m_mode = SentenceMode::Arrange;
    QList<bool> m_used;
    State m_state = State::Empty;
    int m_current = -1;
    TileLine m_line;
    QString m_typed;
    bool m_lastRight = false;
    SentenceTally m_tally;
};
