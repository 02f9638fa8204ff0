/*
 * Lays the sentences out in the exercise area and drives one run of the exercise over a TileBoard.
 * LayoutDDText flows each sentence's tokens from a fixed indent and wraps them at the area's
 * width. GridColumns and GridCell place the tiles on a grid. In ZdaniaDDRun, Load indexes the
 * sentences that have a gap, and Start creates one slot and one tile per gap. Place and NotePlaced
 * record the learner's answers while Solving. Check and then ShowCorrections move the run forward,
 * and each method does nothing outside its own state.
 */
#include "ZdaniaDDRun.h"

#include "ExerciseText.h"
#include "TileLine.h"

DDTextLayout LayoutDDText(const QStringList& sentences, const DDTextMetrics& m)
{
    DDTextLayout out;
    // With the default bulletWidth of 12, words start at x 40, right of the bullet drawn at x 20.
    const int x0 = m.bulletWidth + 28;
    // y starts one step above 4, so the first sentence's increment puts it at y 4.
    int y = 4 - m.lineStep;
    for (const QString& sentence : sentences) {
        y += m.lineStep;
        out.pieces.append({QString(), QPoint(20, y), true});
        int x = x0;
        for (const DDToken& t : SentenceTokens(sentence)) {
            if (t.gap) {
                // A gap wraps only when it is not already at the start of a line, so an over-wide
                // item at x0 overflows instead of wrapping again.
                if (x + m.tileWidth + m.spaceWidth > m.areaWidth && x != x0) {
                    x = x0;
                    y += m.lineStep;
                }
                // The gap box starts 4 px above the text's top and is 22 px tall.
                out.gaps.append(QRect(x, y - 4, m.tileWidth, 22));
                x += m.tileWidth + m.spaceWidth;
                continue;
            }
            const int w = m.width(t.text);
            if (x + w > m.areaWidth && x != x0) {
                x = x0;
                y += m.lineStep;
            }
            static const QStringList sticky{".", ",", "...", ":", "!", "?"};
            // Punctuation steps back one space to join the previous word, but never at the start
            // of a line. Example: "here" (width 40) at 130 leaves x at 175, so "." is drawn at
            // 170.
            if (sticky.contains(t.text) && x > x0)
                x -= m.spaceWidth;
            out.pieces.append({t.text, QPoint(x, y), false});
            x += w + m.spaceWidth;
        }
    }
    // The content ends one line step below the top of the last line.
    out.contentHeight = y + m.lineStep;
    return out;
}

int GridColumns(int areaWidth, int tileWidth)
{
    // A 20 px margin is removed and each tile takes its width plus 5 px. Example: (637 - 20) / (95
    // + 5) gives 6 columns. The outer max keeps at least one column.
    return std::max(1, (areaWidth - 20) / std::max(1, tileWidth + 5));
}

QPoint GridCell(int cell, int columns, const QPoint& origin, int tileWidth, int tileHeight)
{
    // Rows are the tile height plus 8 px apart. Cell 7 of 6 columns is column 1, row 1: origin +
    // (100, 32).
    return origin + QPoint((cell % columns) * (tileWidth + 5), (cell / columns) * (tileHeight + 8));
}

void ZdaniaDDRun::Load(ZdaniaDDContent content)
{
    m_content = std::move(content);
    m_gapSentence.clear();
    m_answers.clear();
    // Gap indices stay dense: m_gapSentence maps gap k to its sentence, and m_answers holds that
    // gap's answer at the same index.
    for (int i = 0; i < m_content.sentences.size(); ++i) {
        bool hasGap = false;
        const QString a = GapAnswer(m_content.sentences.at(i), &hasGap);
        if (!hasGap)
            continue;
        m_gapSentence.append(i);
        m_answers.append(a);
    }
    // Load alone leaves the run Empty; dragging needs Start.
    m_state = State::Empty;
}

QList<int> ZdaniaDDRun::sentencesWithoutGap() const
{
    QList<int> out;
    for (int i = 0; i < m_content.sentences.size(); ++i)
        if (!m_gapSentence.contains(i))
            out.append(i);
    return out;
}

void ZdaniaDDRun::Start(std::mt19937& random, QSize tileSize)
{
    m_board.clear();
    for (int k = 0; k < gapCount(); ++k) {
        // Slot k and tile k both carry answer k. The tiles start at the origin with only their
        // size set, and the window gives them their home cells.
        m_board.addSlot(QRect(), m_answers.at(k));
        m_board.addTile(m_answers.at(k), QRect(QPoint(), tileSize));
    }
    // One empty learner answer per gap.
    m_learner = QStringList(gapCount());
    m_gridOrder = RandomOrder(gapCount(), random);
    // With no gaps the run stays Empty, so Check later returns a zero Score.
    m_state = gapCount() > 0 ? State::Solving : State::Empty;
}

void ZdaniaDDRun::NotePlaced(int tile)
{
    if (m_state != State::Solving || tile < 0 || tile >= m_board.tileCount())
        return;
    // The tile's slot is -1 when it lies in the grid. The learner's answer for a gap is only
    // overwritten, never cleared, so it survives the tile being taken out.
    const int gap = m_board.tile(tile).slot;
    if (gap >= 0)
        m_learner[gap] = m_board.tile(tile).text;
}

bool ZdaniaDDRun::Place(int tile, int gap)
{
    if (m_state != State::Solving || tile < 0 || tile >= m_board.tileCount() || gap < 0 || gap >= gapCount())
        return false;
    // The indices are checked above, before the board is asked to move the tile.
    m_board.place(tile, gap);
    NotePlaced(tile);
    return true;
}

ZdaniaDDRun::Score ZdaniaDDRun::Check()
{
    Score s;
    if (m_state != State::Solving)
        return s;
    const TileBoard::Counts c = m_board.countTiles();
    s.right = c.right;
    s.wrong = c.wrong;
    // Grid tiles count as wrong. Example: 2 right and 2 wrong give 50. Because the state becomes
    // Checked, a second Check returns an empty Score.
    s.percent = PercentHalfEven(c.right, c.right + c.wrong);
    m_state = State::Checked;
    return s;
}

bool ZdaniaDDRun::ShowCorrections()
{
    if (m_state != State::Checked)
        return false;
    // The board does the moving; this method only guards the state and advances it.
    m_board.ShowCorrectAnswers();
    m_state = State::Correcting;
    return true;
}

bool ZdaniaDDRun::differedFromLearner(int gap) const
{
    if (m_state != State::Correcting || gap < 0 || gap >= gapCount())
        return false;
    const int tile = m_board.slot(gap).tile;
    // An empty gap compares as an empty string.
    const QString placed = tile >= 0 ? m_board.tile(tile).text : QString();
    // A gap the learner never filled never differs. A tile with the same text in its place does
    // not differ either, since equal answers are interchangeable.
    return !m_learner.at(gap).isEmpty() && m_learner.at(gap) != placed;
}
