/*
 * Implements the shared logic behind the sentence tiles: splitting text into words, random
 * dealing, index arithmetic for drag-and-drop, wrapped tile layout, hit testing for insertion
 * points and the per-sentence tally. LineDrag keeps the grabbed index and the insertion index from
 * press through move to release. Release yields a Drop whose (from, insertAt) goes into
 * TileLine::Move, which maps it through LandingIndex. For these indices to name the same tiles,
 * the rectangles given to LineDrag must follow the order of the TileLine's words.
 */
#include "TileLine.h"

#include "ExerciseText.h"

QStringList SplitSentenceWords(const QString& text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

QList<int> RandomOrder(int count, std::mt19937& random)
{
    QList<int> left;
    for (int i = 0; i < count; ++i)
        left.append(i);
    QList<int> order;
    order.reserve(count);
    // Each picked index is removed from left, so every draw is uniform over what remains and all
    // count! orders are equally likely. A count of 0 gives an empty list.
    while (!left.isEmpty()) {
        std::uniform_int_distribution<int> pick(0, int(left.size()) - 1);
        order.append(left.takeAt(pick(random)));
    }
    return order;
}

int DrawUnused(const QList<bool>& used, std::mt19937& random)
{
    QList<int> candidates;
    for (int i = 0; i < used.size(); ++i)
        if (!used.at(i))
            candidates.append(i);
    // This also covers an empty used list.
    if (candidates.isEmpty())
        return -1;
    std::uniform_int_distribution<int> pick(0, int(candidates.size()) - 1);
    return candidates.at(pick(random));
}

int LandingIndex(int from, int insertAt, int count)
{
    if (from < 0 || from >= count || insertAt < 0 || insertAt > count)
        return -1;
    // insertAt counts positions in the line before the tile is removed. Dropping before an earlier
    // tile keeps that index: from 3, insertAt 0 gives 0.
    if (insertAt < from)
        return insertAt;
    // Past the tile, removing it shifts later positions down by one. From 1, insertAt 3 in a
    // four-word line gives 2, so a,b,c,d becomes a,c,b,d. insertAt equal to from or from+1 falls
    // through to -1, since the order would not change.
    if (insertAt > from + 1)
        return insertAt - 1;
    return -1;
}

void TileLine::Deal(const QStringList& words, std::mt19937& random)
{
    m_words.clear();
    for (int i : RandomOrder(int(words.size()), random))
        m_words.append(words.at(i));
}

bool TileLine::Move(int from, int insertAt)
{
    const int to = LandingIndex(from, insertAt, size());
    if (to < 0)
        return false;
    // QList::move takes the final index, which is why LandingIndex has already subtracted one.
    m_words.move(from, to);
    return true;
}

QString TileLine::Take(int index)
{
    if (index < 0 || index >= size())
        return {};
    return m_words.takeAt(index);
}

void TileLine::Insert(int at, const QString& word)
{
    // Negative or past-end positions append instead of failing.
    if (at < 0 || at > size())
        at = size();
    m_words.insert(at, word);
}

bool TileLine::Matches(const QStringList& target) const
{
    // Two empty lists compare equal, so this emptiness test keeps an empty line from counting as
    // solved.
    return !m_words.isEmpty() && m_words == target;
}

QList<QRect> LayoutTileLine(int count, const std::function<int(int)>& textWidth, const LineLayout& layout)
{
    QList<QRect> rects;
    int x = layout.start.x();
    int y = layout.start.y();
    for (int i = 0; i < count; ++i) {
        const int w = textWidth(i) + layout.padding;
        // The x != start test keeps a tile wider than the line on the current row instead of
        // wrapping it onto an empty one. Because the test is >=, a tile ending exactly at wrapAt
        // moves down.
        if (x + w >= layout.wrapAt && x != layout.start.x()) {
            x = layout.start.x();
            y += layout.lineStep;
        }
        rects.append(QRect(x, y, w, layout.tileHeight));
        // gap is added after each tile and is not part of the tile's own width.
        x += w + layout.gap;
    }
    return rects;
}

int InsertionAt(const QList<QRect>& tiles, const QPoint& p, int strip)
{
    for (int i = 0; i < tiles.size(); ++i)
        if (tiles.at(i).contains(p))
            return i;
    if (!tiles.isEmpty()) {
        const QRect& last = tiles.last();
        // The strip starts one pixel past the last tile's right edge (QRect::right is left + width
        // - 1) and spans the same rows as that tile.
        if (QRect(last.right() + 1, last.top(), strip, last.height()).contains(p))
            return int(tiles.size());
    }
    return -1;
}

int LineDrag::tileAt(const QPoint& p) const
{
    for (int i = 0; i < m_rects.size(); ++i)
        if (m_rects.at(i).contains(p))
            return i;
    return -1;
}

bool LineDrag::press(const QPoint& p)
{
    m_from = tileAt(p);
    m_insert = -1;
    m_pointer = p;
    // The pointer is recorded even when the press misses every tile.
    return m_from >= 0;
}

void LineDrag::move(const QPoint& p)
{
    m_pointer = p;
    // Without a grabbed tile, moves only track the pointer and leave the insertion point at -1.
    if (m_from >= 0)
        m_insert = InsertionAt(m_rects, p);
}

LineDrag::Drop LineDrag::release()
{
    const Drop d{m_from, m_insert};
    // Releasing clears the state so the next press starts fresh. A release without a grab gives
    // {-1, -1}, which Move rejects.
    cancel();
    return d;
}

void LineDrag::cancel()
{
    m_from = -1;
    m_insert = -1;
}

int SentenceTally::overall() const
{
    // A total of zero returns 0 instead of dividing by zero. For example, 1 right of 8 is 12.5,
    // which rounds to 12.
    return total > 0 ? PercentHalfEven(correct, total) : 0;
}

int SentenceTally::score() const
{
    // Divides by the sentences done so far, not the total: 3 right of 8 done is 37.5, which rounds
    // to 38.
    return done() > 0 ? PercentHalfEven(correct, done()) : 0;
}
