#pragma once

#include "TileLine.h"
#include "UkladankaBody.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <random>

// One run of the sentence puzzle, as an explicit state machine:
//
//   Empty    no sentence (the file has none); nothing acts
//   Solving  the current sentence's tiles are in the line; drags act
//   Checked  the sentence was checked; the line shows the result; Next
//            draws another unused sentence
//   Finished every sentence was checked once; only the result stays
//
// Sentences come in a uniform random order, each exactly once.
class UkladankaRun final {
public:
    enum class State { Empty, Solving, Checked, Finished };

    void Load(UkladankaContent content);
    const UkladankaContent& content() const { return m_content; }

    // A new run: counts 0, every sentence unused, the first one drawn.
    void Start(std::mt19937& random);

    State state() const { return m_state; }
    int currentIndex() const { return m_current; }
    const ukladanka::TZdanie* current() const;
    const TileLine& line() const { return m_line; }
    const QStringList& bin() const { return m_bin; }
    // The words of the current sentence in order (what a right line reads).
    QStringList target() const;

    // Solving only: a drag inside the line (LandingIndex rules).
    bool MoveInLine(int from, int insertAt);
    // Solving with the bin only: a tile leaves the line for the bin.
    bool ToBin(int lineIndex);
    // Solving only: a bin word goes back into the line before `insertAt`
    // (-1 or out of range: appended).
    bool FromBin(int binIndex, int insertAt);

    // Solving -> Checked (or Finished after the last sentence). Returns
    // whether the line was right; nothing outside Solving.
    std::optional<bool> Check();
    bool answerOk() const { return m_answerOk; }
    // Checked -> Solving with another unused sentence.
    bool Next(std::mt19937& random);

    const SentenceTally& tally() const { return m_tally; }

private:
    void draw(std::mt19937& random);

    UkladankaContent m_content;
    QList<bool> m_used;
    State m_state = State::Empty;
    int m_current = -1;
    TileLine m_line;
    QStringList m_bin;
    bool m_answerOk = false;
    SentenceTally m_tally;
};
