#pragma once

#include "ExerciseEnvelope.h"
#include "Failure.h"
#include "TileBoard.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <random>

// The word table (kind 1): word tiles dealt into a tray in random order,
// dragged into the cells of headed columns and checked all at once.

// ---- Body binding ---------------------------------------------------------

class TXMLColumnType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
};
class TXMLColumnsType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    TXMLList<TXMLColumnType> column() const { return {node(), "column"}; }
};
class TXMLWyrazType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    QString nazwa() const { return childText("nazwa"); }
    int column() const { return childInt("column"); }
};
class TXMLWyrazyType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    TXMLList<TXMLWyrazType> wyraz() const { return {node(), "wyraz"}; }
};
class TXMLTabelkaBodyType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    TXMLPolecenieTypeList polecenie() const { return {node(), "polecenie"}; }
    int col_count() const { return childInt("col_count"); }
    int rows() const { return childInt("rows"); }
    TXMLColumnsType columns() const { return TXMLColumnsType(child("columns")); }
    TXMLWyrazyType wyrazy() const { return TXMLWyrazyType(child("wyrazy")); }
};

struct WordTableWord {
    QString text;
    int column = 0; // 1-based column in the headers; may lie outside the table
};

struct WordTableContent {
    QString media;       // under Media\Teksty, ".wav" played as ".mp3"
    QString instruction;
    QString translation;
    int rowCount = 0;
    int declaredColumns = 0; // col_count as written
    QStringList headers; // one per column: col_count limited to the headers there are
    QList<WordTableWord> words;
    int columnCount() const { return int(headers.size()); }
};

// The largest table a file may ask for: far more than the window can show,
// few enough that laying it out stays cheap.
constexpr int MaxWordTableRows = 100;
constexpr int MaxWordTableColumns = 100;

// Copies the body into `out` as far as it can be read: a binding error
// (missing or non-numeric col_count, rows or column; more rows or column
// headers than the limits above) is thrown with `out` holding what came
// before it. Run it inside the guarded load block.
void ReadWordTable(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage,
                   WordTableContent& out);
// Opens and reads a word-table file with the window's messages.
Expected<WordTableContent> LoadWordTableFile(const QString& path, int instructionLanguage, int translationLanguage);

// ---- Layout (window coordinates) -------------------------------------------

constexpr int WordTileHeight = 24;

// The width of every tile, header and cell: the widest header or word + 52.
int WordTableTileWidth(const WordTableContent& c, const std::function<int(const QString&)>& textWidth);

struct WordTableLayout {
    int tileWidth = 0;
    int perRow = 1;            // tiles per tray row (at least one)
    QRect tray;                // the tray's frame
    QList<QPoint> homes;       // tray place of the k-th tile in tray order
    QRect table;               // the table's frame
    QList<QRect> headers;      // drawn, W x 24
    QList<QRect> cells;        // drawn, W x 24, index row * columns + column (0-based)
    QRect cellArea;            // where a drop lands in a cell
    int columns = 0;
    int rows = 0;
    // The cell under `p` on the drawn spacing (W - 1 across, 23 down;
    // neighbours overlap by one pixel), or -1.
    int cellAt(const QPoint& p) const;
    QRect cellHitRect(int cell) const;
};

WordTableLayout LayoutWordTable(int tileWidth, int wordCount, int columns, int rows);

// Where the table picture goes below the cells (its top-left corner).
QPoint WordTablePicturePos(const WordTableLayout& l, const QSize& picture);

// ---- The run ---------------------------------------------------------------

class WordTableRun final {
public:
    enum class State { Solving, Checked, Correcting };
    enum class Mark { None, Ok, Wrong, Info };

    WordTableRun() = default;
    WordTableRun(const WordTableRun&) = delete;
    WordTableRun& operator=(const WordTableRun&) = delete;

    // Deals the tiles into the tray in random order and empties the table.
    void Start(const WordTableContent& content, const WordTableLayout& layout, std::mt19937& random);

    State state() const { return m_state; }
    const TileBoard& board() const { return m_board; }
    int tileCount() const { return m_board.tileCount(); }
    int wordOfTile(int tile) const { return m_word.at(tile); } // file index
    int tileOfWord(int word) const { return int(m_word.indexOf(word)); }
    int targetColumn(int tile) const { return m_column.at(tile); }
    // 1-based row and column of the cell holding the tile; 0, 0 in the tray.
    QPoint cellOf(int tile) const;

    // A drag (only while solving): grab, follow the pointer within `bounds`,
    // drop onto a free cell (an occupied one, its own included, sends it back
    // where it was picked up; outside the table it goes back to the tray).
    int Press(const QPoint& p);
    void Drag(const QPoint& p, const QRect& bounds);
    void Release(const QPoint& p);
    // Puts a word (file index) into the cell at 1-based (row, column), or
    // into the tray with 0; false when the cell is taken or outside.
    bool Place(int word, int row, int column);

    // The check: verdicts frozen, the score; nullopt when there is no word.
    std::optional<int> Check();
    int right() const { return m_right; }
    int wrong() const { return m_wrong; }
    bool tileRight(int tile) const { return m_verdicts.value(tile).right; }
    // The correct-answers step: every wrong tile into the first free cell of
    // its column from the top (the cells of wrong tiles freed first); a tile
    // without such a cell stays where it is. Verdicts are kept.
    void ShowCorrections();

    Mark mark(int tile) const;
    // After the correct-answers step: where the learner had put a wrong tile
    // ("<label> <B>header</B>"), or "<B>tray label</B>"; empty otherwise.
    QString Hint(int tile, const QString& columnLabel, const QString& trayLabel) const;

private:
    struct Verdict {
        bool right = false;
        QPoint cell; // 1-based row, column the learner left it in; 0, 0: tray
    };
    TileBoard m_board;
    QList<int> m_word, m_column;
    QStringList m_headers;
    int m_columns = 0, m_rows = 0;
    QList<Verdict> m_verdicts;
    State m_state = State::Solving;
    int m_right = 0, m_wrong = 0;
};

// What `orvanta-cli check` reports about a word table: columns without
// headers, words of a column outside the table, more words for a column
// than it has rows, an empty table.
QStringList WordTableProblems(const WordTableContent& c);
