#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <random>

// What the sentence kinds share (the sentence puzzle, the arranging,
// dictation and translation windows): a line of word tiles the learner puts
// in order, the random order of the sentences and the running tally.

// The words of a sentence: split at spaces; empty words (doubled, leading or
// trailing spaces) are dropped, so a line can always be dealt and compared.
QStringList SplitSentenceWords(const QString& text);

// A uniform random order of 0..count-1, each index once: every pick is drawn
// from the indices not yet taken.
QList<int> RandomOrder(int count, std::mt19937& random);

// One index drawn uniformly among those whose flag is false; -1 when all are set.
int DrawUnused(const QList<bool>& used, std::mt19937& random);

// Where a dragged tile lands when it is dropped before position `insertAt`
// (0..count; count appends): the tile's new index, or -1 when nothing moves
// (no insertion point, its own place or the place right after it).
int LandingIndex(int from, int insertAt, int count);

// The words of a line in their order, moved the way a drag moves them.
class TileLine final {
public:
    TileLine() = default;
    explicit TileLine(QStringList words) : m_words(std::move(words)) {}

    // Deals `words` in a uniform random order.
    void Deal(const QStringList& words, std::mt19937& random);

    const QStringList& words() const { return m_words; }
    int size() const { return int(m_words.size()); }
    bool isEmpty() const { return m_words.isEmpty(); }
    const QString& at(int i) const { return m_words.at(i); }

    // Moves the tile at `from` before position `insertAt` (LandingIndex);
    // returns whether anything moved.
    bool Move(int from, int insertAt);
    // Takes the tile at `index` out of the line (into a bin).
    QString Take(int index);
    // Puts a word before position `at`; out of range (-1 too) appends.
    void Insert(int at, const QString& word);

    // Whether the line reads exactly `target` (case and punctuation count);
    // an empty line never does.
    bool Matches(const QStringList& target) const;

private:
    QStringList m_words;
};

// How a line of tiles is laid out: each tile `width(i)` wide plus `padding`,
// from `start` leftwards to right, wrapping to `start.x()` one `lineStep` lower
// when the tile would reach `wrapAt` (the test also applies to the first tile).
struct LineLayout {
    QPoint start;
    int wrapAt = 0;
    int tileHeight = 32;
    int lineStep = 44;
    int padding = 20; // added to the text width
    int gap = 0;      // between tiles
};
QList<QRect> LayoutTileLine(int count, const std::function<int(int)>& textWidth, const LineLayout& layout);

// The insertion point under `p` while a tile is dragged: the index of the
// tile whose rectangle holds it, the count when it lies in the `strip`-pixel
// strip right of the last tile, else -1.
int InsertionAt(const QList<QRect>& tiles, const QPoint& p, int strip = 8);

// A drag inside a line of tiles, over the rectangles last drawn: a press on a
// tile grabs it, moves track the insertion point (InsertionAt), the release
// hands back where it goes (from, insertAt), or nothing.
class LineDrag final {
public:
    void setRects(QList<QRect> rects) { m_rects = std::move(rects); }
    const QList<QRect>& rects() const { return m_rects; }
    int tileAt(const QPoint& p) const;

    bool press(const QPoint& p);
    void move(const QPoint& p);
    struct Drop {
        int from = -1;
        int insertAt = -1;
    };
    Drop release();
    void cancel();

    bool dragging() const { return m_from >= 0; }
    int dragged() const { return m_from; }
    int insertAt() const { return m_insert; }
    const QPoint& pointer() const { return m_pointer; }

private:
    QList<QRect> m_rects;
    int m_from = -1;
    int m_insert = -1;
    QPoint m_pointer;
};

// Sentences checked one after another: counts and the overall percentage.
struct SentenceTally {
    int total = 0;
    int correct = 0;
    int wrong = 0;

    void Add(bool right) { (right ? correct : wrong) += 1; }
    int done() const { return correct + wrong; }
    bool finished() const { return total > 0 && done() >= total; }
    // round(correct / total x 100), halves to even; what leaving mid-run stores.
    int overall() const;
    // round(correct / done x 100): the final result.
    int score() const;
};
