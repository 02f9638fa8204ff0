#pragma once

#include "ExerciseEnvelope.h"
#include "Failure.h"
#include "TileBoard.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <random>

// The sorting table (kind 50): blocks shown in a column in random order, put
// into their right order by dropping one block onto another (the two swap).

class TXMLKlocekType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    QString nazwa() const { return childText("nazwa"); }
    int kolejnosc() const { return childInt("kolejnosc"); }
};
class TXMLKlockiType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    TXMLList<TXMLKlocekType> wyraz() const { return {node(), "wyraz"}; }
};
class TXMLTabelkaCSBodyType final : public TXMLNodeBase {
public:
    using TXMLNodeBase::TXMLNodeBase;
    TXMLPolecenieTypeList polecenie() const { return {node(), "polecenie"}; }
    TXMLKlockiType wyrazy() const { return TXMLKlockiType(child("wyrazy")); }
};

struct SortingWord {
    QString text;
    int place = 0; // the right place, from 1 (top)
};

struct SortingContent {
    QString media; // under Media\Teksty, ".wav" played as ".mp3"
    QString instruction;
    QString translation;
    QList<SortingWord> words;
};

// Copies the body into `out` as far as it can be read (a missing or
// non-numeric kolejnosc throws with the words before it kept).
void ReadSortingTable(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage,
                      SortingContent& out);
Expected<SortingContent> LoadSortingTableFile(const QString& path, int instructionLanguage, int translationLanguage);

// The words whose right place nobody can reach: outside 1..n, or shared
// with another word (file indices). Such places are never moved to.
QList<int> UnreachablePlaces(const SortingContent& c);
// What `orvanta-cli check` reports: no words, places outside 1..n or repeated.
QStringList SortingTableProblems(const SortingContent& c);

// ---- Layout (window coordinates) -------------------------------------------

constexpr int BlockHeight = 30;
constexpr int BlockPitch = 40;

struct SortingLayout {
    int tileWidth = 0;     // the widest text + 70
    QRect blockArea;       // the column of places
    QList<QRect> places;   // place k (from 0): where its block lies
};

// `area` is Obszar's rectangle in the window.
SortingLayout LayoutSortingTable(int widestText, int count, const QRect& area);

// ---- The run -----------------------------------------------------------------

class SortingRun final {
public:
    enum class State { Sorting, Checked, Correcting };
    enum class Mark { None, Ok, Wrong, Info };

    SortingRun() = default;
    SortingRun(const SortingRun&) = delete;
    SortingRun& operator=(const SortingRun&) = delete;

    // Puts the blocks at the places 1..n in random order.
    void Start(const SortingContent& content, const SortingLayout& layout, std::mt19937& random);

    State state() const { return m_state; }
    const TileBoard& board() const { return m_board; } // one tile per block, in creation order
    int blockCount() const { return m_board.tileCount(); }
    int place(int block) const { return m_place.at(block); }
    int targetPlace(int block) const { return m_target.at(block); }
    bool isCorrect(int block) const { return m_place.at(block) == m_target.at(block); }
    // The block at place k (from 1), or -1.
    int blockAt(int place) const { return int(m_place.indexOf(place)); }

    int Press(const QPoint& p);
    void Drag(const QPoint& p, const QRect& bounds);
    // Drops the dragged block: onto the first other block whose rectangle
    // widened by 5 pixels holds `p` (inside the block area), the two swap
    // places; otherwise it goes back.
    void Release(const QPoint& p);
    // Puts the blocks in the order of `texts` (place 1 first); false, with
    // nothing changed, when they are not the blocks' texts.
    bool Arrange(const QStringList& texts);

    std::optional<int> Check();
    int right() const { return m_right; }
    int wrong() const { return m_wrong; }
    // Every wrong block to its right place (when that place is reachable),
    // remembering which block the learner had left at each place.
    void ShowCorrections();

    Mark mark(int block) const;
    // The square left of a block where its mark is drawn.
    QRect markRect(int block) const;
    // After the corrections: the hint of the info mark under `p`
    // ("<label> <B>text</B>"), empty elsewhere.
    QString HintAt(const QPoint& p, const QString& label) const;

private:
    void moveToPlace(int block, int place);

    TileBoard m_board;
    SortingLayout m_layout;
    QList<int> m_place, m_target, m_word;
    QList<bool> m_reachable;
    struct AnswerInfo {
        QRect rect;
        QString text;
    };
    QList<AnswerInfo> m_infos; // one per place
    State m_state = State::Sorting;
    int m_right = 0, m_wrong = 0;
};
