#pragma once

#include "ExerciseEnvelope.h"
#include "Failure.h"
#include "TypedAnswer.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <random>

// The grammar table (kind 32): a table (a conjugation ...) with fixed cells
// and active cells the learner types into; the rows are shuffled on every
// load; after the check every row offers its recording, the microphone and
// the learner's own recording.

class TXMLCellType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    int active() const { return attrInt("active"); }
};
using TXMLCellTypeList = TXMLList<TXMLCellType>;
class TXMLKolumnaType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    QString header() const { return attrText("header"); }
    TXMLCellTypeList cell() const { return {node(), "cell"}; }
};
class TXMLMediaType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    TXMLCellTypeList cell() const { return {node(), "cell"}; }
};
class TXMLTabelka2BodyType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    TXMLPolecenieTypeList polecenie() const { return {node(), "polecenie"}; }
    QString html() const { return childText("html"); }
    TXMLList<TXMLKolumnaType> kolumna() const { return {node(), "kolumna"}; }
    TXMLMediaType media() const { return TXMLMediaType(child("media")); }
};

struct TKomorka {
    QString Text;     // fixed text, or the expected answer with "/" alternatives
    bool Active = false;
    QString Answer;   // what the learner typed
    bool IsCorrect = false;
};

struct TKolumna {
    QString Header;
    QList<TKomorka> Cells;
    int Width = 0;
    int Left = 0;
};

struct GrammarTableContent {
    QString instruction;
    QString translation;
    QString html;
    bool headerRow = false;
    QList<TKolumna> columns;  // padded to the longest with inactive empty cells
    QStringList media;        // one per row, padded with empty names
    int rowCount() const { return columns.isEmpty() ? 0 : int(columns.first().Cells.size()); }
};

// Copies the body into `out` as far as it can be read (a missing or
// non-numeric `active` or param1 throws, with what came before kept) and
// pads what is short.
void ReadGrammarTable(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage,
                      GrammarTableContent& out);
Expected<GrammarTableContent> LoadGrammarTableFile(const QString& path, int instructionLanguage,
                                                   int translationLanguage);
// What `orvanta-cli check` reports: columns of different lengths, fewer
// recordings than rows, no active cell.
QStringList GrammarTableProblems(const ExerciseDocument& doc);

// The comparison of a cell: letter case never counts, punctuation as the
// learner's setting says, words through the shortcut table.
TypedAnswerRules GrammarTableRules(bool punctuationRules, const ShortcutTable* shortcuts);

struct CellPos {
    int column = -1;
    int row = -1;
    bool valid() const { return column >= 0 && row >= 0; }
    bool operator==(const CellPos&) const = default;
};

class GrammarTableRun final {
public:
    enum class State { Solving, Checked, Correcting };
    enum class Mark { None, Ok, Wrong, Info };
    enum class Icon { None, RowRecording, Microphone, OwnRecording };

    struct Row {
        QString media;       // under Media\Zdania; empty: none
        int fileRow = 0;     // its place in the file
        bool recording = false;
        bool hasRecording = false;
    };

    // Takes the table and shuffles its rows (cells and recording together).
    void Start(const GrammarTableContent& content, std::mt19937& random);
    // Column widths and places: the header or the longest alternative
    // (the first of equal length), plus the mark's width, and a quarter more.
    void Measure(const std::function<int(const QString&)>& textWidth, int markWidth);

    State state() const { return m_state; }
    bool headerRow() const { return m_headerRow; }
    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return int(m_rows.size()); }
    const TKolumna& column(int c) const { return m_columns.at(c); }
    const TKomorka& cell(const CellPos& p) const { return m_columns.at(p.column).Cells.at(p.row); }
    const Row& row(int r) const { return m_rows.at(r); }
    Row& row(int r) { return m_rows[r]; }
    // The shuffled row showing the file's row `fileRow`.
    int rowOfFileRow(int fileRow) const;

    // Geometry in the area's coordinates.
    QSize areaSize() const;
    int rowTop(int r) const { return 32 * r + (m_headerRow ? 32 : 0); }
    QRect cellRect(const CellPos& p) const;
    // The first cell holding `p`; beside the cells, the row whose first
    // cell spans `p`'s height with no column; else invalid.
    CellPos CellAt(const QPoint& p) const;
    // Where the row icons are drawn, and which one is under `p` (only the
    // icons drawn now react).
    struct IconSizes {
        QSize note, mic, figure;
    };
    QRect iconRect(int r, Icon icon, const IconSizes& s) const;
    bool iconShown(int r, Icon icon) const;
    struct IconHit {
        int row = -1;
        Icon icon = Icon::None;
    };
    IconHit IconAt(const QPoint& p, const IconSizes& s) const;

    // Editing (while solving): the typed text with its ends trimmed.
    void SetAnswer(const CellPos& p, const QString& typed);
    // Enter: the next active cell below, wrapping to the top of the column.
    CellPos NextDown(const CellPos& from) const;
    // Tab: the next active cell in reading order, wrapping to the first row.
    CellPos NextReading(const CellPos& from) const;
    CellPos FirstActive() const { return NextReading({columnCount() - 1, rowCount() - 1}); }

    // nullopt when the table has no active cell (nothing is scored).
    std::optional<int> Check(const TypedAnswerRules& rules);
    int correct() const { return m_correct; }
    int wrong() const { return m_wrong; }
    void ShowCorrections();

    Mark mark(const CellPos& p) const;
    // The text shown in a cell now.
    QString shownText(const CellPos& p) const;
    // After the corrections, over the info mark of a wrong cell: what the
    // learner had typed ("<label> <B>answer</B>", "<B>empty label</B>").
    QString HintAt(const QPoint& p, const QSize& mark, const QString& label, const QString& emptyLabel) const;

private:
    QList<TKolumna> m_columns;
    QList<Row> m_rows;
    bool m_headerRow = false;
    State m_state = State::Solving;
    int m_correct = 0, m_wrong = 0;
};
