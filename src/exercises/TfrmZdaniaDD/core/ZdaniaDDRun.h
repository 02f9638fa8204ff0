#pragma once

#include "TileBoard.h"
#include "ZdaniaDDBody.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <functional>
#include <random>

// The sentences laid out in the exercise area: bullets, words and one gap per
// sentence, wrapped at the area's width; coordinates are the area's at
// scroll position 0.
struct DDTextLayout {
    struct Piece {
        QString text;
        QPoint pos; // the text's top-left (a bullet's top-left)
        bool bullet = false;
    };
    QList<Piece> pieces;
    QList<QRect> gaps; // per gap (the sentences that have one, in order)
    int contentHeight = 0;
};

struct DDTextMetrics {
    std::function<int(const QString&)> width; // of a word in the sentence font
    int spaceWidth = 4;
    int lineStep = 26;
    int bulletWidth = 12;
    int areaWidth = 637;
    int tileWidth = 80;
};
DDTextLayout LayoutDDText(const QStringList& sentences, const DDTextMetrics& m);

// The tile grid: at least one column however wide a tile is.
int GridColumns(int areaWidth, int tileWidth);
// Where grid cell `cell` lies.
QPoint GridCell(int cell, int columns, const QPoint& origin, int tileWidth, int tileHeight = 24);

// One run of the sentence drag-and-drop exercise, on the shared tile board:
// one tile and one slot per sentence that has a gap (tile k and slot k belong
// to the k-th such sentence). States:
//
//   Empty      no sentence has a gap: nothing to drag, no score
//   Solving    tiles are dragged into the gaps (a tile from the grid, or from
//              one gap to another; its own gap is freed first)
//   Checked    the check counted the tiles; nothing moves
//   Correcting the correct answers moved every tile into a right gap
//
// A tile is right in any gap whose answer equals its text, so equal answers
// are interchangeable.
class ZdaniaDDRun final {
public:
    enum class State { Empty, Solving, Checked, Correcting };

    void Load(ZdaniaDDContent content);
    const ZdaniaDDContent& content() const { return m_content; }

    int gapCount() const { return int(m_gapSentence.size()); }
    int sentenceOfGap(int gap) const { return m_gapSentence.at(gap); }
    // Sentences without a gap (they get no tile).
    QList<int> sentencesWithoutGap() const;
    QString answer(int gap) const { return m_answers.at(gap); }

    // A new run: every tile in the grid, learner answers forgotten, a fresh
    // random order of the grid's cells (gridOrder()[cell] = tile). Tiles
    // are `tileSize` (the window places them).
    void Start(std::mt19937& random, QSize tileSize = {});
    const QList<int>& gridOrder() const { return m_gridOrder; }
    State state() const { return m_state; }
    bool canDrag() const { return m_state == State::Solving; }

    TileBoard& board() { return m_board; }
    const TileBoard& board() const { return m_board; }

    // Solving: `tile` now lies in `gap` (a drop the board took): remembered as
    // the learner's answer there. Place also puts it there first.
    void NotePlaced(int tile);
    bool Place(int tile, int gap);

    struct Score {
        int right = 0;
        int wrong = 0;
        int percent = 0;
    };
    // Solving -> Checked: tiles in a right gap count right, all others
    // (the grid's too) wrong.
    Score Check();
    // Checked -> Correcting: every gap gets a right tile (ShowCorrectAnswers).
    bool ShowCorrections();

    // The learner's last answer in a gap, kept when the tile is taken out.
    QString learnerAnswer(int gap) const { return m_learner.at(gap); }
    // Correcting: the learner had put another answer into this gap.
    bool differedFromLearner(int gap) const;

private:
    ZdaniaDDContent m_content;
    QList<int> m_gapSentence;
    QStringList m_answers;
    QStringList m_learner;
    QList<int> m_gridOrder;
    TileBoard m_board;
    State m_state = State::Empty;
};
