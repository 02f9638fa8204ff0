/*
 * Keeps tiles and slots as two lists linked by index both ways (a tile's slot, a slot's tile),
 * plus a paint order in m_z whose last entry is on top. A drag is press, any number of drag calls,
 * then release; between them m_dragged names the tile, and layout updates leave that tile where
 * the pointer put it. place, sendHome and freeSlot keep both links consistent, and scoring and
 * ShowCorrectAnswers read only those links through isRight.
 */
#include "TileBoard.h"

void TileBoard::clear()
{
    m_tiles.clear();
    m_slots.clear();
    m_z.clear();
    m_dragged = -1;
}

int TileBoard::addTile(const QString& text, const QRect& rect)
{
    BoardTile t;
    t.text = text;
    t.rect = rect;
    t.home = rect.topLeft();
    m_tiles.append(t);
    m_z.append(int(m_tiles.size()) - 1);
    return int(m_tiles.size()) - 1;
}

int TileBoard::addSlot(const QRect& rect, const QString& expected, int group)
{
    BoardSlot s;
    s.rect = rect;
    s.expected = expected;
    s.group = group;
    m_slots.append(s);
    return int(m_slots.size()) - 1;
}

void TileBoard::setSlotRect(int slot, const QRect& rect)
{
    m_slots[slot].rect = rect;
    // The tile held here follows its slot to the new place, except while it is being dragged.
    if (const int t = m_slots[slot].tile; t >= 0 && t != m_dragged)
        m_tiles[t].rect.moveTopLeft(rect.topLeft());
}

void TileBoard::setSlotActive(int slot, bool active)
{
    m_slots[slot].active = active;
}

void TileBoard::setHome(int tile, const QPoint& home)
{
    BoardTile& t = m_tiles[tile];
    t.home = home;
    if (t.slot < 0 && tile != m_dragged)
        t.rect.moveTopLeft(home);
}

void TileBoard::setTileVisible(int tile, bool visible)
{
    m_tiles[tile].visible = visible;
}

void TileBoard::moveTile(int tile, const QPoint& topLeft)
{
    m_tiles[tile].rect.moveTopLeft(topLeft);
}

void TileBoard::raise(int tile)
{
    m_z.removeOne(tile);
    m_z.append(tile);
}

int TileBoard::tileAt(const QPoint& p) const
{
    // Scanned from the top of the paint order, so the tile drawn on top is the one hit.
    for (auto it = m_z.crbegin(); it != m_z.crend(); ++it)
        if (m_tiles[*it].visible && m_tiles[*it].rect.contains(p))
            return *it;
    return -1;
}

int TileBoard::slotAt(const QPoint& p, bool freeOnly) const
{
    for (int i = 0; i < slotCount(); ++i) {
        const BoardSlot& s = m_slots[i];
        if (s.active && s.rect.contains(p) && (!freeOnly || s.tile < 0))
            return i;
    }
    return -1;
}

void TileBoard::freeSlot(int slot)
{
    BoardSlot& s = m_slots[slot];
    if (s.tile >= 0)
        m_tiles[s.tile].slot = -1;
    s.tile = -1;
}

void TileBoard::place(int tile, int slot)
{
    BoardTile& t = m_tiles[tile];
    // Placing a tile in the slot it already holds only snaps it back onto the slot's corner.
    if (t.slot == slot)
        return void(t.rect.moveTopLeft(m_slots[slot].rect.topLeft()));
    if (t.slot >= 0)
        freeSlot(t.slot);
    if (const int other = m_slots[slot].tile; other >= 0)
        sendHome(other);
    m_slots[slot].tile = tile;
    t.slot = slot;
    t.rect.moveTopLeft(m_slots[slot].rect.topLeft());
}

void TileBoard::sendHome(int tile)
{
    BoardTile& t = m_tiles[tile];
    if (t.slot >= 0)
        freeSlot(t.slot);
    t.rect.moveTopLeft(t.home);
}

int TileBoard::press(const QPoint& p)
{
    m_dragged = tileAt(p);
    if (m_dragged < 0)
        return -1;
    raise(m_dragged);
    // The offset from the tile's corner to the pointer keeps the same spot of the tile under the
    // pointer while it moves.
    m_grab = p - m_tiles[m_dragged].rect.topLeft();
    m_dragStart = m_tiles[m_dragged].rect.topLeft();
    return m_dragged;
}

void TileBoard::drag(const QPoint& p, const QRect& bounds)
{
    if (m_dragged < 0)
        return;
    QRect r = m_tiles[m_dragged].rect;
    r.moveTopLeft(p - m_grab);
    // Right and bottom are clamped before left and top, so a tile larger than `bounds` ends with
    // its top-left corner on the bounds' top-left.
    if (bounds.isValid()) {
        if (r.right() > bounds.right())
            r.moveRight(bounds.right());
        if (r.bottom() > bounds.bottom())
            r.moveBottom(bounds.bottom());
        if (r.left() < bounds.left())
            r.moveLeft(bounds.left());
        if (r.top() < bounds.top())
            r.moveTop(bounds.top());
    }
    m_tiles[m_dragged].rect = r;
}

QPoint TileBoard::dragProbeCorner() const
{
    return m_dragged >= 0 ? m_tiles[m_dragged].rect.topLeft() : QPoint();
}

TileBoard::Landing TileBoard::release(const QPoint& probe, bool freeOwnSlotFirst)
{
    const int t = m_dragged;
    m_dragged = -1;
    if (t < 0)
        return Landing::NoDrag;
    // Freeing its own slot first lets a tile dropped back on its own gap land there again as
    // Placed.
    if (freeOwnSlotFirst && m_tiles[t].slot >= 0)
        freeSlot(m_tiles[t].slot);
    const int target = slotAt(probe);
    if (target < 0) {
        sendHome(t);
        return Landing::Outside;
    }
    if (m_slots[target].tile >= 0) {
        if (freeOwnSlotFirst)
            sendHome(t);
        else
            m_tiles[t].rect.moveTopLeft(m_dragStart); // where it was, in its own slot if it had one
        return Landing::Occupied;
    }
    place(t, target);
    return Landing::Placed;
}

bool TileBoard::isRight(int tile, int slot) const
{
    if (tile < 0 || slot < 0)
        return false;
    if (m_right)
        return m_right(*this, tile, slot);
    // Without a rule, right means the tile's text equals the slot's expected text exactly.
    return m_tiles[tile].text == m_slots[slot].expected;
}

bool TileBoard::slotIsRight(int slot) const
{
    return isRight(m_slots[slot].tile, slot);
}

bool TileBoard::tileIsRight(int tile) const
{
    return isRight(tile, m_tiles[tile].slot);
}

TileBoard::Counts TileBoard::countSlots() const
{
    Counts c;
    for (int i = 0; i < slotCount(); ++i)
        if (m_slots[i].active)
            ++(slotIsRight(i) ? c.right : c.wrong);
    return c;
}

TileBoard::Counts TileBoard::countTiles() const
{
    Counts c;
    // Every tile counts, visible or not, and one lying in no slot counts wrong.
    for (int i = 0; i < tileCount(); ++i)
        ++(tileIsRight(i) ? c.right : c.wrong);
    return c;
}

QList<int> TileBoard::ShowCorrectAnswers()
{
    QList<int> moved;
    for (int s = 0; s < slotCount(); ++s) {
        if (!m_slots[s].active || slotIsRight(s))
            continue;
        // A tile right here: from the tray first, then out of a slot where
        // it is wrong. Tiles already right elsewhere are left alone.
        int pick = -1;
        for (int t = 0; t < tileCount() && pick < 0; ++t)
            if (m_tiles[t].slot < 0 && isRight(t, s))
                pick = t;
        // The second pass takes only a tile that is wrong where it lies; place frees its old slot,
        // which this loop reaches again only when that slot's index is above s.
        for (int t = 0; t < tileCount() && pick < 0; ++t)
            if (m_tiles[t].slot >= 0 && m_tiles[t].slot != s && !tileIsRight(t) && isRight(t, s))
                pick = t;
        if (pick < 0)
            continue;
        // The wrong tile is sent home here so that it is reported in `moved`; place alone would
        // send it home too.
        if (const int wrong = m_slots[s].tile; wrong >= 0) {
            sendHome(wrong);
            moved.append(wrong);
        }
        place(pick, s);
        raise(pick);
        moved.append(pick);
    }
    return moved;
}
