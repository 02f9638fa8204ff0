#include "TestSupport.h"
#include "TileBoard.h"

#include <gtest/gtest.h>

namespace {

// Three gaps in a row and a tray of tiles below them, 40 x 20 each.
struct Board {
    TileBoard b;
    Board(QStringList gaps, QStringList tiles)
    {
        for (int i = 0; i < gaps.size(); ++i)
            b.addSlot(QRect(i * 50, 0, 40, 20), gaps[i]);
        for (int i = 0; i < tiles.size(); ++i)
            b.addTile(tiles[i], QRect(i * 50, 100, 40, 20));
    }
    TileBoard::Landing dragTo(int tile, QPoint to, bool freeOwnSlotFirst = true)
    {
        const QPoint grab = b.tile(tile).rect.center();
        EXPECT_EQ(b.press(grab), tile);
        b.drag(to);
        return b.release(to, freeOwnSlotFirst);
    }
};

} // namespace

TEST(TileBoard, DragIntoFreeGapOccupiedGapAndOutside)
{
    Board t({"a", "b", "c"}, {"b", "a", "c"});
    EXPECT_EQ(t.dragTo(0, QPoint(55, 10)), TileBoard::Landing::Placed);
    EXPECT_EQ(t.b.slot(1).tile, 0);
    EXPECT_EQ(t.b.tile(0).rect.topLeft(), QPoint(50, 0));
    // A second tile dropped on the taken gap goes home; the first stays.
    EXPECT_EQ(t.dragTo(1, QPoint(60, 5)), TileBoard::Landing::Occupied);
    EXPECT_EQ(t.b.tile(1).rect.topLeft(), QPoint(50, 100));
    EXPECT_EQ(t.b.slot(1).tile, 0);
    // Moving a placed tile to another gap frees the first one.
    EXPECT_EQ(t.dragTo(0, QPoint(5, 5)), TileBoard::Landing::Placed);
    EXPECT_EQ(t.b.slot(1).tile, -1);
    EXPECT_EQ(t.b.slot(0).tile, 0);
    // Dropped on its own gap (a sentence gap is freed first): placed again.
    EXPECT_EQ(t.dragTo(0, QPoint(5, 5)), TileBoard::Landing::Placed);
    EXPECT_EQ(t.b.slot(0).tile, 0);
    // Dropped outside every gap: home, and the gap is free.
    EXPECT_EQ(t.dragTo(0, QPoint(300, 300)), TileBoard::Landing::Outside);
    EXPECT_EQ(t.b.slot(0).tile, -1);
    EXPECT_EQ(t.b.tile(0).rect.topLeft(), QPoint(0, 100));
    EXPECT_EQ(t.b.press(QPoint(500, 500)), -1);
    EXPECT_EQ(t.b.release(QPoint(5, 5)), TileBoard::Landing::NoDrag);
}

TEST(TileBoard, TableCellKeepsItsTileWhenDroppedOnATakenCell)
{
    Board t({"x", "y"}, {"x", "y"});
    t.dragTo(0, QPoint(5, 5), false);
    t.dragTo(1, QPoint(55, 5), false);
    // Tile 1 dropped on tile 0's cell goes back to its own cell, which it keeps.
    EXPECT_EQ(t.dragTo(1, QPoint(5, 5), false), TileBoard::Landing::Occupied);
    EXPECT_EQ(t.b.slot(1).tile, 1);
    EXPECT_EQ(t.b.tile(1).rect.topLeft(), QPoint(50, 0));
}

TEST(TileBoard, HitTestsTopMostTileAndKeepsDragInsideBounds)
{
    TileBoard b;
    b.addTile("under", QRect(0, 0, 40, 20));
    b.addTile("over", QRect(10, 0, 40, 20));
    EXPECT_EQ(b.tileAt(QPoint(15, 5)), 1);
    b.raise(0);
    EXPECT_EQ(b.tileAt(QPoint(15, 5)), 0);
    b.setTileVisible(0, false);
    EXPECT_EQ(b.tileAt(QPoint(15, 5)), 1);
    ASSERT_EQ(b.press(QPoint(15, 5)), 1);
    b.drag(QPoint(2000, -50), QRect(0, 0, 1024, 768));
    EXPECT_EQ(b.tile(1).rect.right(), 1023);
    EXPECT_EQ(b.tile(1).rect.top(), 0);
}

TEST(TileBoard, CountsAndCorrectAnswers)
{
    // Two gaps want "the"; one wants "a". The learner put "a" into gap 0,
    // nothing into gap 1 and "the" into gap 2.
    Board t({"the", "the", "a"}, {"a", "the", "the"});
    t.b.place(0, 0);
    t.b.place(1, 2);
    EXPECT_EQ(t.b.countSlots().right, 0);
    EXPECT_EQ(t.b.countSlots().wrong, 3);
    EXPECT_EQ(t.b.countTiles().wrong, 3);

    const QList<int> moved = t.b.ShowCorrectAnswers();
    EXPECT_FALSE(moved.isEmpty());
    for (int s = 0; s < 3; ++s)
        EXPECT_TRUE(t.b.slotIsRight(s)) << s;
    // Every tile lies in exactly one slot and every slot names its tile.
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(t.b.tile(t.b.slot(s).tile).slot, s);
    EXPECT_EQ(t.b.countTiles().right, 3);
}

TEST(TileBoard, CorrectAnswersLeaveASlotAloneWhenNoTileFitsAndSkipInactiveSlots)
{
    Board t({"x", "y", ""}, {"x"});
    t.b.setSlotActive(2, false);
    t.b.ShowCorrectAnswers();
    EXPECT_EQ(t.b.slot(0).tile, 0);
    EXPECT_EQ(t.b.slot(1).tile, -1);
    EXPECT_EQ(t.b.countSlots().right, 1);
    EXPECT_EQ(t.b.countSlots().wrong, 1); // the inactive slot does not count
    EXPECT_EQ(t.b.slotAt(QPoint(105, 5)), -1);
}

TEST(TileBoard, KindRuleDecidesWhatIsRight)
{
    // A word table: a tile is right in any cell of its column (group).
    TileBoard b;
    b.addSlot(QRect(0, 0, 40, 20), {}, 1);
    b.addSlot(QRect(0, 20, 40, 20), {}, 2);
    const int cat = b.addTile("cat", QRect(0, 100, 40, 20));
    b.setRightRule([](const TileBoard& board, int tile, int slot) {
        return board.tile(tile).text == "cat" && board.slot(slot).group == 2;
    });
    b.place(cat, 0);
    EXPECT_FALSE(b.tileIsRight(cat));
    b.ShowCorrectAnswers();
    EXPECT_EQ(b.tile(cat).slot, 1);
    EXPECT_TRUE(b.tileIsRight(cat));
}
