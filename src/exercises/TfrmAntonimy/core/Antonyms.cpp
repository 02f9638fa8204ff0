/*
 * Reads antonym pairs from an exercise document, lays out the tile tray and the rows, and runs one
 * attempt of the exercise. Each pair is split at "=" into the tile word and the opposite shown in
 * its row, and pair i becomes tile i and row i. LayoutAntonymTray gives the tiles' home points and
 * LayoutAntonymRows gives each row's slot, icon, dash and word rects. AntonymRun::Start deals the
 * tiles onto those homes, and SetSlotRects must then give the slots their window rects before
 * drops can land. The run moves from Solving to Checked on Check and to Correcting on
 * ShowCorrections, and mark and Hint read the results saved at the check.
 */
#include "Antonyms.h"

#include "ExerciseMessages.h"
#include "ExerciseText.h"

#include <algorithm>

// Only the first two fields count: "a=b=c" gives tile "a" and row word "b", and "=x" gives an
// empty tile with row word "x".
AntonymPair SplitAntonymPair(const QString& text)
{
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        return {text, {}};
    const QString rest = text.mid(eq + 1);
    const qsizetype next = rest.indexOf(u'=');
    return {text.left(eq), next < 0 ? rest : rest.left(next)};
}

void ReadAntonyms(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage, AntonymContent& out)
{
    const TXMLCwiczenieType root = doc.cwiczenie();
    const TXMLAntonimyBodyType body(root.body().node());
    const QString media = root.config().multimedia();
    // A ".wav" name is swapped for the ".mp3" of the same base: "d.wav" becomes "d.mp3", and any
    // other name is kept.
    out.media = media.endsWith(QLatin1String(".wav")) ? media.chopped(4) + QStringLiteral(".mp3") : media;
    out.html = body.html();
    out.instruction = InstructionInLanguage(body.polecenie(), instructionLanguage);
    out.translation = InstructionInLanguage(body.polecenie(), translationLanguage);
    // Pairs are appended in document order to what out already holds, and that order later fixes
    // which tile belongs to which row.
    for (const TXMLParaType p : body.pary().para())
        out.pairs.append(SplitAntonymPair(p.text()));
}

Expected<AntonymContent> LoadAntonymsFile(const QString& path, int instructionLanguage, int translationLanguage)
{
    Expected<ExerciseDocument> doc = OpenExerciseFile(path, QStringLiteral("TfrmAntonimy"));
    if (!doc.ok())
        return doc.failure();
    AntonymContent content;
    // The read runs inside GuardedExerciseLoad, so a failure while reading returns only the Status
    // and never the partly filled content.
    if (const Status s = GuardedExerciseLoad(path, [&] {
            ReadAntonyms(*doc, instructionLanguage, translationLanguage, content);
        });
        !s.ok())
        return s.failure();
    return content;
}

QStringList AntonymProblems(const AntonymContent& c)
{
    QStringList problems;
    if (c.pairs.isEmpty())
        problems << QStringLiteral("the exercise has no pairs, so it cannot be scored");
    for (const AntonymPair& p : c.pairs)
        if (p.rowWord.isEmpty())
            problems << QStringLiteral("pair \"%1\" has no opposite after \"=\"").arg(p.tile);
    return problems;
}

AntonymTray LayoutAntonymTray(int tileWidth, int count, int areaLeft)
{
    AntonymTray t;
    // Tiles per line is how many tile widths plus a 6-pixel gap fit in 660, but at least one:
    // width 100 gives 660 / 106 = 6, and width 700 gives 0, which is raised to 1.
    t.perLine = std::max(1, AntonymAreaWidth / (tileWidth + 6));
    for (int k = 0; k < count; ++k) {
        // Each line of the tray sits 30 pixels below the one before it: with width 100 and left
        // 100, tile 6 starts the second line at (108, 228).
        const QPoint home(areaLeft + 8 + (k % t.perLine) * (tileWidth + 6), AntonymTrayTop + 30 * (k / t.perLine));
        t.homes.append(home);
        // This is rewritten for each tile, so it ends as the last tile's bottom, 228 + 24 = 252
        // above; with no tiles it stays 0.
        t.bottom = home.y() + AntonymTileHeight;
    }
    return t;
}

AntonymRowsLayout LayoutAntonymRows(const QStringList& rowWords, int tileWidth, int okIconWidth, int areaTop,
                                    const std::function<int(const QString&)>& wordWidth)
{
    AntonymRowsLayout l;
    int y = 0, columnX = 0, columnRight = 0, firstColumnHeight = -1;
    for (const QString& text : rowWords) {
        // A row runs icon, 4-pixel gap, slot, dash, words: with an icon 24 wide and tile 60, the
        // slot is at x 28, the dash spans 96 to 111, and the words start at 115.
        int x = columnX + okIconWidth + 4;
        l.slotRects.append(QRect(x, y, tileWidth, AntonymTileHeight));
        l.icons.append(QPoint(columnX, y + 2));
        x += tileWidth + 4;
        l.dashes.append(QLine(x + 4, y + 12, x + 19, y + 12));
        x += 23;
        const int textStart = x;
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
            const int w = wordWidth(word);
            // A word wraps only when it is not the first on its line, so a single word wider than
            // the area keeps its own line.
            if (x != textStart && x + w > AntonymAreaWidth) {
                y += AntonymRowHeight;
                x = textStart;
            }
            l.words.append({word, QRect(x, y + 4, w, AntonymRowHeight - 4)});
            x += w + 4;
            columnRight = std::max(columnRight, x);
        }
        columnRight = std::max(columnRight, x);
        y += AntonymRowHeight;
        // This test comes after the row is counted, so the row that crosses y 700 stays in its
        // column: from area top 400, twelve rows reach 400 + 324 = 724, and row 13 opens the next
        // column.
        if (areaTop + y > 700) {
            // The next rows go into a second column, right of the widest row.
            firstColumnHeight = std::max(firstColumnHeight, y);
            y = 0;
            // columnRight is never reset, so each new column starts two thirds of a tile width
            // plus 8 past the widest text laid so far.
            columnX = tileWidth * 2 / 3 + columnRight + 8;
        }
    }
    // The height is the tallest column: 12 rows (324) beside 8 (216) give 324, and with no rows
    // max(-1, 0) gives 0.
    l.height = std::max(firstColumnHeight, y);
    return l;
}

// ---------------------------------------------------------------------------

void AntonymRun::Start(const QList<AntonymPair>& pairs, int tileWidth, const AntonymTray& tray, std::mt19937& random)
{
    m_board.clear();
    m_rowRight.clear();
    m_placed.clear();
    m_state = State::Solving;
    m_right = m_wrong = 0;
    for (const AntonymPair& p : pairs) {
        m_board.addTile(p.tile, QRect(0, 0, tileWidth, AntonymTileHeight));
        m_board.addSlot(QRect(), p.tile);
    }
    QList<int> left;
    for (int i = 0; i < pairs.size(); ++i)
        left.append(i);
    // Each step draws one remaining tile at random and gives it the next tray home, so the k-th
    // drawn tile lies at homes[k].
    for (int k = 0; !left.isEmpty(); ++k) {
        std::uniform_int_distribution<int> pick(0, int(left.size()) - 1);
        m_board.setHome(left.takeAt(pick(random)), tray.homes.value(k));
    }
}

void AntonymRun::SetSlotRects(const QList<QRect>& slotRects)
{
    for (int i = 0; i < rowCount() && i < slotRects.size(); ++i)
        m_board.setSlotRect(i, slotRects.at(i));
}

int AntonymRun::Press(const QPoint& p)
{
    return m_state == State::Solving ? m_board.press(p) : -1;
}

void AntonymRun::Drag(const QPoint& p, const QRect& bounds)
{
    m_board.drag(p, bounds);
}

void AntonymRun::Release(const QPoint& p)
{
    m_board.release(p, /*freeOwnSlotFirst=*/true);
}

bool AntonymRun::Place(int tile, int row)
{
    if (m_state != State::Solving || tile < 0 || tile >= m_board.tileCount() || row >= rowCount())
        return false;
    if (row < 0) {
        m_board.sendHome(tile);
        return true;
    }
    // A row that already holds this same tile is placed again and reports success; only a
    // different tile blocks it.
    if (tileInRow(row) >= 0 && tileInRow(row) != tile)
        return false;
    m_board.place(tile, row);
    return true;
}

std::optional<int> AntonymRun::Check()
{
    // Scoring happens once per run, from Solving; a second call, or a run without rows, gives
    // nullopt.
    if (m_state != State::Solving || rowCount() == 0)
        return std::nullopt;
    m_state = State::Checked;
    m_rowRight.clear();
    m_placed.clear();
    m_right = m_wrong = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const bool right = m_board.slotIsRight(row);
        m_rowRight.append(right);
        m_placed.append(tileInRow(row) >= 0 ? m_board.tile(tileInRow(row)).text : QString());
        // An empty row counts as wrong, so 2 right of 4 rows gives 50, and 15 of 20 gives 75.
        ++(right ? m_right : m_wrong);
    }
    return PercentHalfEven(m_right, m_right + m_wrong);
}

void AntonymRun::ShowCorrections()
{
    if (m_state != State::Checked)
        return;
    m_state = State::Correcting;
    // All slots are emptied before any tile is placed, so no tile is refused a slot still held by
    // a misplaced one.
    for (int row = 0; row < rowCount(); ++row)
        m_board.freeSlot(row);
    for (int row = 0; row < rowCount(); ++row)
        m_board.place(row, row);
}

AntonymRun::Mark AntonymRun::mark(int row) const
{
    if (m_state == State::Solving || row >= m_rowRight.size())
        return Mark::None;
    if (m_rowRight.at(row))
        return m_state == State::Checked ? Mark::Ok : Mark::None;
    // After the check, a right row shows Ok and a wrong one Wrong; during corrections, right rows
    // lose their mark and wrong rows show Info.
    return m_state == State::Checked ? Mark::Wrong : Mark::Info;
}

QString AntonymRun::Hint(int row, const QString& label, const QString& emptyLabel) const
{
    if (m_state != State::Correcting || row >= m_rowRight.size() || m_rowRight.at(row))
        return {};
    const QString placed = m_placed.at(row);
    if (placed.isEmpty())
        return QStringLiteral("<B>") + emptyLabel + QStringLiteral("</B>");
    return label + QStringLiteral(" <B>") + placed + QStringLiteral("</B>");
}
