#pragma once

#include "DialogueBody.h"
#include "TileBoard.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <random>

// Dialogue gap filling without its window: which words of a line become
// gaps, the drawing units (tokens) of the dialogue, the tray of tiles and
// the run (placing, checking, the corrections).

// How many gaps a line of `items` items gets at most from the random choice.
int GapTarget(int items);

// The line's text with its gaps marked "<...>", by gap mode: 2 keeps the
// author's marks and adds random gaps up to the target, 3 drops the author's
// marks and chooses every gap at random, any other mode keeps the text as
// written. A random gap is never next to another gap, never an empty item or
// one without a letter or digit, and punctuation at its end is moved out
// after the ">". The choice stops when no item qualifies.
QString ChooseLineGaps(const QString& text, int gapMode, std::mt19937& random);

struct DialogueToken {
    enum class Kind { LineStart, Word, Gap };
    Kind kind = Kind::Word;
    int line = 0;    // the line's index in the dialogue
    int speaker = 0;
    QString text;    // a word, or the gap's word
    int item = -1;   // words and gaps: the blank-separated item of the line they belong to, from 0
};

// The tokens of one line: its line start, then its words and gaps in order.
// A "<" without a following ">" is plain text; an empty "<>" is dropped.
QList<DialogueToken> LineTokens(const QString& markedText, int line, int speaker);

// Where the tray puts tile `k` (0-based in tray order) for tiles `tileWidth`
// wide: rows from (760, 374), 8 pixels apart, 29 pixels high, wrapping
// before the window's right edge (1024).
QPoint TrayHome(int k, int tileWidth);

class GapFillingRun final {
public:
    // A new run: the gaps chosen in every line, the tokens, one tile and one
    // slot per gap; the tray order is random. Every tile is as wide as the
    // widest gap word (`wordWidth`) + 20, 21 high, at its home in the tray.
    void Start(const QList<TKwestia>& lines, int gapMode, std::mt19937& random,
               const std::function<int(const QString&)>& wordWidth);

    const QList<DialogueToken>& tokens() const { return m_tokens; }
    int gapCount() const { return int(m_gapTokens.size()); }
    int gapToken(int gap) const { return m_gapTokens.at(gap); }
    // The gap whose token is `token`, or -1.
    int gapOfToken(int token) const { return m_gapTokens.indexOf(token); }
    const QString& gapWord(int gap) const { return m_tokens.at(m_gapTokens.at(gap)).text; }
    // Tile `gap` carries gap `gap`'s word; its name is "AF" + its token index.
    QString tileName(int gap) const { return QStringLiteral("AF%1").arg(m_gapTokens.at(gap)); }
    // Tiles in tray order.
    const QList<int>& trayOrder() const { return m_tray; }

    int tileWidth() const { return m_tileWidth; }

    // The board: tile g and slot g belong to gap g. The window sets the slot
    // rectangles as it lays the text out.
    TileBoard& board() { return m_board; }
    const TileBoard& board() const { return m_board; }

    // The word lying in gap `gap` (the learner's placing; in the corrections
    // the right word).
    QString placedText(int gap) const;
    // What the learner had placed (empty: nothing), kept when the corrections start.
    QString learnerAnswer(int gap) const { return m_answers.value(gap); }

    // Puts the first tray tile carrying `word` into gap `gap`; false when no
    // tile in the tray carries it.
    bool PlaceWord(int gap, const QString& word);

    bool checked() const { return m_checked; }
    bool correcting() const { return m_correcting; }
    bool gapRight(int gap) const { return m_board.slotIsRight(gap); }
    struct Score {
        int right = 0;
        int wrong = 0;
        int percent = 0;
    };
    // Marks every gap right or wrong; the tiles no longer move. Without gaps
    // the percent is 0 (the window shows its notice instead).
    Score Check();
    // The corrections: each gap keeps what the learner placed and shows its word.
    void ShowCorrections();

private:
    QList<DialogueToken> m_tokens;
    QList<int> m_gapTokens;
    QList<int> m_tray;
    QStringList m_answers;
    TileBoard m_board;
    bool m_checked = false;
    bool m_correcting = false;
    int m_tileWidth = 0;
};

// What the check shows for a dialogue without any gap (nothing is recorded).
QString DialogueNoGapsNotice();

// The hint over a wrong gap's mark in the corrections: `answerText` (interface
// text 1) and what the learner had placed in bold, or `emptyText` (interface
// text 2) in bold when the gap was left empty.
QString WrongGapHint(const QString& answerText, const QString& emptyText, const QString& learnerAnswer);
