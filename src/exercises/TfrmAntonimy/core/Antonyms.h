#pragma once

#include "ExerciseEnvelope.h"
#include "Failure.h"
#include "TileBoard.h"

#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <random>

// The antonyms exercise (kind 7): word tiles dragged into the slot in front
// of their opposites, checked row by row at once.

class TXMLParaType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
};
class TXMLParyType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    TXMLList<TXMLParaType> para() const { return {node(), "para"}; }
};
class TXMLAntonimyBodyType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    QString html() const { return childText("html"); }
    TXMLPolecenieTypeList polecenie() const { return {node(), "polecenie"}; }
    TXMLParyType pary() const { return TXMLParyType(child("pary")); }
};

struct AntonymPair {
    QString tile;    // before the first "=": the word on the tile
    QString rowWord; // after it: the opposite the row shows
};
// A pair without "=" gets the whole text as its tile and an empty row word.
AntonymPair SplitAntonymPair(const QString& text);

struct AntonymContent {
    QString html;  // handbook page
    QString media; // under Media\Teksty, ".wav" played as ".mp3"
    QString instruction;
    QString translation;
    QList<AntonymPair> pairs;
};

void ReadAntonyms(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage, AntonymContent& out);
Expected<AntonymContent> LoadAntonymsFile(const QString& path, int instructionLanguage, int translationLanguage);
// What `orvanta-cli check` reports: no pairs, pairs without "=".
QStringList AntonymProblems(const AntonymContent& c);

// ---- Layout ------------------------------------------------------------------

constexpr int AntonymTileHeight = 24;
constexpr int AntonymRowHeight = 27;
constexpr int AntonymAreaWidth = 660;
constexpr int AntonymTrayTop = 198;

// The tiles' tray (window coordinates): the k-th tile in dealing order.
struct AntonymTray {
    int perLine = 1;
    QList<QPoint> homes;
    int bottom = 0; // the last tile's bottom edge (exclusive)
};
AntonymTray LayoutAntonymTray(int tileWidth, int count, int areaLeft);

struct AntonymRowWord {
    QString word;
    QRect rect;
};
// The rows as drawn in the area (area coordinates).
struct AntonymRowsLayout {
    QList<QRect> slotRects;       // the slot of each row, tile width x 24
    QList<QPoint> icons;      // where each row's result icon goes
    QList<QLine> dashes;      // the line between slot and word
    QList<AntonymRowWord> words;
    int height = 0;           // the area's height
};
// `areaTop` is the area's top in the window: rows that would pass y 700 of
// the window continue in a second column.
AntonymRowsLayout LayoutAntonymRows(const QStringList& rowWords, int tileWidth, int okIconWidth, int areaTop,
                                    const std::function<int(const QString&)>& wordWidth);

// ---- The run -------------------------------------------------------------------

class AntonymRun final {
public:
    enum class State { Solving, Checked, Correcting };
    enum class Mark { None, Ok, Wrong, Info };

    AntonymRun() = default;
    AntonymRun(const AntonymRun&) = delete;
    AntonymRun& operator=(const AntonymRun&) = delete;

    // One tile per pair (tile i belongs to row i), dealt into the tray in
    // random order; `tray` from LayoutAntonymTray.
    void Start(const QList<AntonymPair>& pairs, int tileWidth, const AntonymTray& tray, std::mt19937& random);
    // The slotRects as the rows are drawn (window coordinates).
    void SetSlotRects(const QList<QRect>& slotRects);

    State state() const { return m_state; }
    const TileBoard& board() const { return m_board; }
    int rowCount() const { return m_board.slotCount(); }
    // The tile lying in row i's slot, or -1.
    int tileInRow(int row) const { return m_board.slot(row).tile; }

    int Press(const QPoint& p);
    void Drag(const QPoint& p, const QRect& bounds);
    // Drops into the free slot under `p` (its own slot is freed first);
    // elsewhere, or on an occupied slot, the tile goes home.
    void Release(const QPoint& p);
    // Puts tile `tile` into row `row` (-1: home); false when taken.
    bool Place(int tile, int row);

    // Each row is marked from the tile lying in it; nullopt without rows.
    std::optional<int> Check();
    int right() const { return m_right; }
    int wrong() const { return m_wrong; }
    // Every tile into its own row's slot; the marks stay those of the check.
    void ShowCorrections();

    Mark mark(int row) const;
    // After the corrections, for a wrong row: "<label> <B>word placed</B>",
    // or "<B>empty label</B>" when the learner placed nothing there.
    QString Hint(int row, const QString& label, const QString& emptyLabel) const;
    // The word the learner had placed in row i at the check.
    QString placedAtCheck(int row) const { return m_placed.value(row); }

private:
    TileBoard m_board;
    QList<bool> m_rowRight;
    QStringList m_placed;
    State m_state = State::Solving;
    int m_right = 0, m_wrong = 0;
};
