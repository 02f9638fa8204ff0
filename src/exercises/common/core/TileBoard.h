#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

// Tiles the learner drags into slots: the gaps of a sentence or a dialogue,
// the cells of a table, the rows of the antonyms, the places of a sorting
// table. The board keeps where every tile lies and which slot holds it
// (occupancy is state, never a mark in a text), hit-tests on the rectangles
// the window draws, runs a drag, and makes the "show the correct answers"
// moves. The window only paints what the board says.
//
// Coordinates are the window's choice (area or window coordinates); the
// board only compares rectangles and points given in the same space.
struct BoardTile {
    QString text;
    QRect rect;       // where it is drawn now
    QPoint home;      // where it goes back to
    int slot = -1;    // the slot holding it, -1: none (in the tray)
    bool visible = true;
};

struct BoardSlot {
    QRect rect;       // hit area, as drawn
    QString expected; // the text of a right tile
    int tile = -1;    // the tile lying in it, -1: free
    int group = -1;   // the kind's grouping (a table column ...), -1: none
    bool active = true; // inactive slots never take a tile
};

class TileBoard final {
public:
    enum class Landing {
        Placed,   // the tile lies in a slot now
        Occupied, // the slot under the probe was taken: the tile went home (freeOwnSlotFirst)
                  // or back to where the drag started
        Outside,  // no slot under the probe; the tile went home
        NoDrag,   // nothing was being dragged
    };

    // Whether `tile` is right in `slot`; by default its text equals the
    // slot's expected text.
    using RightRule = std::function<bool(const TileBoard& board, int tile, int slot)>;

    void clear();
    int addTile(const QString& text, const QRect& rect); // home = rect's corner
    int addSlot(const QRect& rect, const QString& expected = {}, int group = -1);

    int tileCount() const { return int(m_tiles.size()); }
    int slotCount() const { return int(m_slots.size()); }
    const BoardTile& tile(int i) const { return m_tiles.at(i); }
    const BoardSlot& slot(int i) const { return m_slots.at(i); }
    // Tiles in painting order, the last on top.
    const QList<int>& zOrder() const { return m_z; }

    void setSlotRect(int slot, const QRect& rect);
    void setSlotActive(int slot, bool active);
    // A new home (a re-laid tray); a tile not in a slot and not dragged moves there.
    void setHome(int tile, const QPoint& home);
    void setTileVisible(int tile, bool visible);
    // Moves the tile to `topLeft` without changing where it lies.
    void moveTile(int tile, const QPoint& topLeft);
    void raise(int tile);

    // The top-most visible tile whose rectangle holds `p`, or -1.
    int tileAt(const QPoint& p) const;
    // The first active slot whose rectangle holds `p` (free ones only when
    // asked), or -1.
    int slotAt(const QPoint& p, bool freeOnly = false) const;

    // Puts `tile` into `slot`: the slot it lay in before is freed, and a tile
    // already in `slot` goes home. The tile moves onto the slot's corner.
    void place(int tile, int slot);
    // Frees the tile's slot (if any) and sends it home.
    void sendHome(int tile);
    // Frees a slot; its tile stays where it is drawn (the caller moves it).
    void freeSlot(int slot);

    // A drag: `press` grabs the top-most tile under `p` (returns it, or -1)
    // and brings it to the front; `drag` moves it with the pointer, kept
    // inside `bounds` when that is valid; `release` drops it. With
    // `freeOwnSlotFirst` the slot it came from is freed before the landing
    // is looked for (a sentence gap); otherwise its own slot counts as taken
    // (a table cell). The landing is looked up at `probe` (the pointer, or
    // the tile's corner, as the kind draws it).
    int press(const QPoint& p);
    void drag(const QPoint& p, const QRect& bounds = {});
    Landing release(const QPoint& probe, bool freeOwnSlotFirst = true);
    int dragged() const { return m_dragged; }
    QPoint dragProbeCorner() const; // the dragged tile's top-left corner

    void setRightRule(RightRule rule) { m_right = std::move(rule); }
    bool isRight(int tile, int slot) const;
    // The slot holds a tile that is right there.
    bool slotIsRight(int slot) const;
    // The tile lies in a slot where it is right.
    bool tileIsRight(int tile) const;
    struct Counts {
        int right = 0;
        int wrong = 0;
    };
    // Over active slots: right when holding a right tile; empty counts wrong.
    Counts countSlots() const;
    // Over tiles: right when lying in a slot where it is right; a tile in the
    // tray counts wrong.
    Counts countTiles() const;

    // The correct-answers step: every active slot that is not right gets a
    // tile that is right there, taken first from the tray and then from a
    // slot where it is wrong (that slot is freed); a wrong tile pushed out
    // goes home. A slot for which no tile exists stays as it is. Returns the
    // tiles that moved.
    QList<int> ShowCorrectAnswers();

private:
    QList<BoardTile> m_tiles;
    QList<BoardSlot> m_slots;
    QList<int> m_z;
    RightRule m_right;
    int m_dragged = -1;
    QPoint m_grab;
    QPoint m_dragStart;
};
