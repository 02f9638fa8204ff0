/*
 * Core of the word-table exercise. It reads words, column headers and a row count from the
 * document. It sizes one tile width for all texts and lays out, on fixed numbers centred on x 430,
 * a word tray above a table of cells. WordTableRun::Start puts shuffled word tiles at the tray
 * homes and adds one board slot per cell; each slot's group is its 1-based column, and a tile is
 * right when that group equals its word's column. Check records per-tile verdicts, which
 * ShowCorrections, mark and Hint then read.
 */
#include "WordTable.h"

#include "ExerciseMessages.h"
#include "ExerciseText.h"

#include <algorithm>

namespace {

// For example "a.wav" becomes "a.mp3"; any other name, including ".WAV", is kept as it is.
QString MediaAsMp3(const QString& name)
{
    return name.endsWith(QLatin1String(".wav")) ? name.chopped(4) + QStringLiteral(".mp3") : name;
}

// Integer division rounds toward zero, so Half(-3) is -1; it centres the tray and table on x 430.
int Half(int v)
{
    return v / 2; // toward zero
}

} // namespace

void ReadWordTable(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage,
                   WordTableContent& out)
{
    const TXMLCwiczenieType root = doc.cwiczenie();
    const TXMLTabelkaBodyType body(root.body().node());
    out.media = MediaAsMp3(root.config().multimedia());
    out.instruction = InstructionInLanguage(body.polecenie(), instructionLanguage);
    out.translation = InstructionInLanguage(body.polecenie(), translationLanguage);
    // col_count caps how many headers are read; the headers themselves may be fewer.
    out.declaredColumns = body.col_count();
    const int rows = body.rows();
    // Too many rows throws; a negative count becomes 0 rows.
    if (rows > MaxWordTableRows)
        throw XmlBindingError(QStringLiteral("rows: %1 (at most %2)").arg(rows).arg(MaxWordTableRows).toStdString());
    out.rowCount = std::max(0, rows);
    // Reading stops at the declared count before the size limit is tested, so extra undeclared
    // headers never throw.
    for (const TXMLColumnType column : body.columns().column()) {
        if (out.headers.size() >= out.declaredColumns)
            break;
        if (out.headers.size() == MaxWordTableColumns)
            throw XmlBindingError(QStringLiteral("columns: more than %1").arg(MaxWordTableColumns).toStdString());
        out.headers.append(column.text());
    }
    // Word columns are kept unchecked here; WordTableProblems reports the ones out of range.
    for (const TXMLWyrazType w : body.wyrazy().wyraz())
        out.words.append({w.nazwa(), w.column()});
}

Expected<WordTableContent> LoadWordTableFile(const QString& path, int instructionLanguage, int translationLanguage)
{
    Expected<ExerciseDocument> doc = OpenExerciseFile(path, QStringLiteral("TfrmTabelka"));
    if (!doc.ok())
        return doc.failure();
    WordTableContent content;
    // Whatever ReadWordTable raises is reported through the returned status, and its failure
    // becomes the result.
    if (const Status s = GuardedExerciseLoad(path, [&] {
            ReadWordTable(*doc, instructionLanguage, translationLanguage, content);
        });
        !s.ok())
        return s.failure();
    return content;
}

// The widest header or word plus 52; for example, a widest text of 100 gives tiles 152 wide.
int WordTableTileWidth(const WordTableContent& c, const std::function<int(const QString&)>& textWidth)
{
    int w = 0;
    for (const QString& h : c.headers)
        w = std::max(w, textWidth(h));
    for (const WordTableWord& word : c.words)
        w = std::max(w, textWidth(word.text));
    return w + 52;
}

WordTableLayout LayoutWordTable(int tileWidth, int wordCount, int columns, int rows)
{
    WordTableLayout l;
    const int w = tileWidth;
    l.tileWidth = w;
    l.columns = columns;
    l.rows = rows;
    // A word wider than the tray still gets a row of its own.
    l.perRow = std::max(1, 660 / (w + 6));
    const int p = l.perRow;
    // This rounds up: 13 words at 6 per row need 3 tray rows.
    const int trayRows = wordCount / p + (wordCount % p > 0 ? 1 : 0);
    // With tiles 100 wide: 6 per row (660 / 106), a width of 600 + 30 + 16 = 646, a left edge of
    // 430 - 323 = 107, and 3 rows make the tray 100 high.
    const int trayWidth = p * w + 6 * (p - 1) + 16;
    const int trayHeight = 30 * trayRows + 10;
    l.tray = QRect(430 - Half(trayWidth), 190, trayWidth, trayHeight);
    for (int k = 0; k < wordCount; ++k)
        l.homes.append(QPoint(l.tray.left() + 8 + (k % p) * (w + 6), 198 + 30 * (k / p)));

    const int top = 190 + trayHeight + 20;
    const int tableWidth = columns * w + 16;
    const int left = 430 - Half(tableWidth);
    // The height is a 33-pixel header band, 23 per row, a closing pixel and an 8-pixel margin.
    l.table = QRect(left, top, tableWidth, 33 + 23 * rows + 1 + 8);
    for (int c = 0; c < columns; ++c)
        l.headers.append(QRect(left + 8 + c * (w - 1), top + 8, w, WordTileHeight));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            l.cells.append(QRect(left + 8 + c * (w - 1), top + 33 + r * 23, w, WordTileHeight));
    // The area covers every cell, including the last column's and row's closing pixel.
    l.cellArea = QRect(left + 8, top + 33, columns * (w - 1) + 1, 23 * rows + 1);
    return l;
}

QRect WordTableLayout::cellHitRect(int cell) const
{
    const int r = cell / columns, c = cell % columns;
    // The drawn spacing; the last column and row keep their closing pixel.
    return QRect(cells.at(cell).topLeft(), QSize(tileWidth - 1 + (c == columns - 1 ? 1 : 0), 23 + (r == rows - 1 ? 1 : 0)));
}

int WordTableLayout::cellAt(const QPoint& p) const
{
    // Points outside the cells, or a table with no rows or columns, give -1.
    if (columns <= 0 || rows <= 0 || !cellArea.contains(p))
        return -1;
    // The clamp folds the closing pixel into the last column; with 3 columns of 100, x offset 297
    // gives 297 / 99 = 3, which becomes column 2.
    const int c = std::min(columns - 1, (p.x() - cellArea.left()) / std::max(1, tileWidth - 1));
    const int r = std::min(rows - 1, (p.y() - cellArea.top()) / 23);
    return r * columns + c;
}

// The picture is centred under the cells, 20 pixels below their bottom edge.
QPoint WordTablePicturePos(const WordTableLayout& l, const QSize& picture)
{
    return QPoint(l.cellArea.left() + Half(l.cellArea.width() - picture.width()), l.cellArea.bottom() + 1 + 20);
}

// ---------------------------------------------------------------------------

void WordTableRun::Start(const WordTableContent& content, const WordTableLayout& layout, std::mt19937& random)
{
    // All per-run state is rebuilt, so a restart after a check starts from an empty board.
    m_board.clear();
    m_word.clear();
    m_column.clear();
    m_verdicts.clear();
    m_headers = content.headers;
    m_columns = layout.columns;
    m_rows = layout.rows;
    m_state = State::Solving;
    m_right = m_wrong = 0;

    QList<int> left;
    for (int i = 0; i < content.words.size(); ++i)
        left.append(i);
    // Words are drawn without replacement, and the k-th word drawn goes to tray home k; m_word and
    // m_column are indexed by tile, not by word.
    for (int k = 0; !left.isEmpty(); ++k) {
        std::uniform_int_distribution<int> pick(0, int(left.size()) - 1);
        const int word = left.takeAt(pick(random));
        m_board.addTile(content.words.at(word).text,
                        QRect(layout.homes.value(k), QSize(layout.tileWidth, WordTileHeight)));
        m_word.append(word);
        m_column.append(content.words.at(word).column);
    }
    for (int cell = 0; cell < layout.cells.size(); ++cell)
        m_board.addSlot(layout.cellHitRect(cell), {}, cell % std::max(1, m_columns) + 1);
    m_board.setRightRule([this](const TileBoard& b, int tile, int slot) {
        return b.slot(slot).group == m_column.at(tile);
    });
}

QPoint WordTableRun::cellOf(int tile) const
{
    // This returns a 1-based (row, column); a tile in the tray gives (0, 0). With 3 columns, slot
    // 4 gives (2, 2).
    const int slot = m_board.tile(tile).slot;
    if (slot < 0 || m_columns <= 0)
        return {};
    return QPoint(slot / m_columns + 1, slot % m_columns + 1);
}

int WordTableRun::Press(const QPoint& p)
{
    // Presses are refused with -1 once the run has been checked.
    return m_state == State::Solving ? m_board.press(p) : -1;
}

void WordTableRun::Drag(const QPoint& p, const QRect& bounds)
{
    m_board.drag(p, bounds);
}

void WordTableRun::Release(const QPoint& p)
{
    m_board.release(p, /*freeOwnSlotFirst=*/false);
}

bool WordTableRun::Place(int word, int row, int column)
{
    const int tile = tileOfWord(word);
    if (tile < 0 || m_state != State::Solving)
        return false;
    // Row and column 0 send the word back to the tray; otherwise both are 1-based and must be
    // inside the table.
    if (row == 0 && column == 0) {
        m_board.sendHome(tile);
        return true;
    }
    if (row < 1 || row > m_rows || column < 1 || column > m_columns)
        return false;
    // For example, row 2 and column 3 of a 3-column table is slot 5. A cell already held by
    // another tile refuses the move.
    const int slot = (row - 1) * m_columns + column - 1;
    if (m_board.slot(slot).tile >= 0 && m_board.slot(slot).tile != tile)
        return false;
    m_board.place(tile, slot);
    return true;
}

std::optional<int> WordTableRun::Check()
{
    // A second check, or a table with no tiles, gives no score.
    if (m_state != State::Solving || tileCount() == 0)
        return std::nullopt;
    m_state = State::Checked;
    m_verdicts.clear();
    m_right = m_wrong = 0;
    for (int t = 0; t < tileCount(); ++t) {
        // Each verdict keeps the tile's cell at the time of the check; a column of 0 means the
        // tile was still in the tray.
        const Verdict v{m_board.tileIsRight(t), cellOf(t)};
        m_verdicts.append(v);
        ++(v.right ? m_right : m_wrong);
    }
    return PercentHalfEven(m_right, m_right + m_wrong);
}

void WordTableRun::ShowCorrections()
{
    if (m_state != State::Checked)
        return;
    m_state = State::Correcting;
    QList<int> wrong;
    for (int t = 0; t < tileCount(); ++t) {
        if (m_verdicts.at(t).right)
            continue;
        wrong.append(t);
        // Every wrong tile's slot is freed first, so the placing pass below can reuse cells that
        // wrong tiles held.
        if (const int slot = m_board.tile(t).slot; slot >= 0)
            m_board.freeSlot(slot); // the tile stays drawn where it is until moved
    }
    for (int t : wrong) {
        m_board.raise(t);
        const int column = m_column.at(t);
        if (column < 1 || column > m_columns)
            continue; // no such column: it stays where it is
        // Each wrong tile goes to the first free row of its own column, top down; if the column is
        // full, it stays where it was drawn.
        for (int r = 0; r < m_rows; ++r) {
            const int slot = r * m_columns + column - 1;
            if (m_board.slot(slot).tile < 0) {
                m_board.place(t, slot);
                break;
            }
        }
    }
}

WordTableRun::Mark WordTableRun::mark(int tile) const
{
    // While solving there are no marks; after the check each tile is Ok or Wrong; during
    // corrections only wrong tiles show Info.
    if (m_state == State::Solving || tile >= m_verdicts.size())
        return Mark::None;
    const bool right = m_verdicts.at(tile).right;
    if (m_state == State::Checked)
        return right ? Mark::Ok : Mark::Wrong;
    return right ? Mark::None : Mark::Info;
}

QString WordTableRun::Hint(int tile, const QString& columnLabel, const QString& trayLabel) const
{
    if (m_state != State::Correcting || tile >= m_verdicts.size() || m_verdicts.at(tile).right)
        return {};
    const QPoint cell = m_verdicts.at(tile).cell;
    // A tile that was in the tray at check time gets only the tray label.
    if (cell.y() == 0)
        return QStringLiteral("<B>") + trayLabel + QStringLiteral("</B>");
    // The header is found by the 1-based column; value() gives an empty text for a column with no
    // header.
    return columnLabel + QStringLiteral(" <B>") + m_headers.value(cell.y() - 1) + QStringLiteral("</B>");
}

QStringList WordTableProblems(const WordTableContent& c)
{
    QStringList problems;
    // When col_count is larger than the number of headers, only the headers actually read become
    // columns.
    if (c.declaredColumns > c.headers.size())
        problems << QStringLiteral("col_count is %1 but there are %2 column headers; the table has %2 columns")
                        .arg(c.declaredColumns)
                        .arg(c.headers.size());
    if (c.words.isEmpty())
        problems << QStringLiteral("the table has no words, so it cannot be scored");
    // The counts are indexed by 1-based column, so entry 0 stays unused.
    QList<int> perColumn(c.columnCount() + 1, 0);
    for (const WordTableWord& w : c.words) {
        if (w.column < 1 || w.column > c.columnCount())
            problems << QStringLiteral("word \"%1\" belongs to column %2, which the table does not have")
                            .arg(w.text)
                            .arg(w.column);
        else
            ++perColumn[w.column];
    }
    // A column holding more words than the table has rows cannot take all of them.
    for (int col = 1; col <= c.columnCount(); ++col)
        if (perColumn.at(col) > c.rowCount)
            problems << QStringLiteral("column %1 (\"%2\") has %3 words but the table has %4 rows")
                            .arg(col)
                            .arg(c.headers.at(col - 1))
                            .arg(perColumn.at(col))
                            .arg(c.rowCount);
    return problems;
}
