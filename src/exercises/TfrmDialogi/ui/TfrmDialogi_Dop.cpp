/*
 * Runs the dialogue gap-filling exercise: when a run starts, one paint-box tile is created per
 * gap, and syncTiles keeps every tile's geometry and visibility matched to the run's TileBoard
 * after each board change. Pressing a tile or a filled slot starts a drag on the board, moves drag
 * it, and a release drops it; a tile that lands in a slot is hidden while the slot paints its
 * word. PaintArea lays out the tokens and writes each slot's rectangle back into the board in
 * window coordinates, so hit tests always use the layout last painted. ComputeScore checks the run
 * and makes the slots inactive, and ShowCorrections turns on the hints on wrong marks.
 */
#include "TfrmDialogi_Dop.h"

#include "DialoguePictures.h"
#include "FormPictures.h"
#include "ShellContext.h"
#include "SmoothText.h"
#include "TLumProgress.h"
#include "TLumResButton.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Used both for the words on the tiles and for the words placed in the slots.
QFont smallFont()
{
    return SkinFont(QStringLiteral("Verdana"), 8);
}

// Left end, stretched middle, right end of a slot or a tile.
void drawBar(QPainter& p, const QRect& r, const QString& left, const QString& middle, const QString& right)
{
    // The left piece keeps its natural size at the left edge and the right piece sits flush with
    // the right edge. The middle piece is stretched over the rest, clamped at 0; for example, a
    // 40-pixel bar with ends 10 and 12 wide gets an 18-pixel middle.
    const QImage l = DialoguePicture(left), m = DialoguePicture(middle), e = DialoguePicture(right);
    p.drawImage(r.left(), r.top(), l);
    p.drawImage(QRect(r.left() + l.width(), r.top(), std::max(0, r.width() - l.width() - e.width()), r.height()), m);
    p.drawImage(r.left() + r.width() - e.width(), r.top(), e);
}

} // namespace

TfrmDialogi_Dop::TfrmDialogi_Dop(ExerciseServices& services, QWidget* parent)
    : TfrmDialogi(services, QStringLiteral("TfrmDialogi_Dop"), QStringLiteral("frmDialogi_Dop"),
                  DialogueInstruction::GapFilling, false, parent, true)
{
    SetOverlayPicture(QStringLiteral("IMG_Zeszyt"), QStringLiteral("\\Gfx\\bg_zeszyt.png"), QPoint(745, 355));
    btnSpr->setGeometry(760, 180, 200, 32);
    btnPopraw->setGeometry(760, 225, 200, 32);
    Panel_Wynik->move(760, 275);
    // Tracking lets AreaMouseMove see moves with no button held, so hints and the hand cursor
    // work.
    Obszar->setMouseTracking(true);
}

void TfrmDialogi_Dop::clearTiles()
{
    // The window owns the tiles, so they are deleted here rather than only dropped from the list.
    // Each new run builds a fresh set.
    qDeleteAll(m_tiles);
    m_tiles.clear();
}

void TfrmDialogi_Dop::ResetModel()
{
    clearTiles();
    m_run = {};
    // Mark rectangles belong to the last painted corrections and must not outlive the run.
    m_markRects.clear();
}

void TfrmDialogi_Dop::ReleaseModel()
{
    clearTiles();
    // The tiles go first, because they show words of the content the base class is about to drop.
    TfrmDialogi::ReleaseModel();
}

void TfrmDialogi_Dop::StartRunModel()
{
    clearTiles();
    btnSpr->show();
    // The run measures words with the area's font through this callback. It uses the same metrics
    // that PaintArea uses for layout.
    const QFontMetrics fm(textFont());
    m_run.Start(m_content.lines, m_content.gapMode(), random(),
                [&fm](const QString& w) { return fm.horizontalAdvance(w); });
    // Tile g of the list is tile g of the board, which syncTiles relies on when it indexes both
    // with the same number.
    for (int g = 0; g < m_run.gapCount(); ++g) {
        auto* tile = new ExercisePaintBox(this, m_run.tileName(g), ExerciseFrameOptions::RightClick::None);
        tile->setCursor(Qt::PointingHandCursor);
        // The word is copied into the painter when the tile is created. It is centred
        // horizontally, with its baseline 3 px below the top plus the font ascent.
        tile->onPaint = [tile, word = m_run.gapWord(g)](QPainter& p) {
            drawBar(p, tile->rect(), QStringLiteral("IMG_Kostka1"), QStringLiteral("IMG_Kostka2"),
                    QStringLiteral("IMG_Kostka3"));
            p.setFont(smallFont());
            p.setPen(Qt::white);
            const QFontMetrics fm(p.font());
            p.drawText((tile->width() - fm.horizontalAdvance(word)) / 2, 3 + fm.ascent(), word);
        };
        tile->onMousePress = [this, g](QMouseEvent* e) { tilePress(g, e); };
        // The board works in window coordinates, so the pointer position inside the tile is mapped
        // to the window first.
        tile->onMouseMove = [this, tile](QMouseEvent* e) { dragTo(tile->mapTo(this, e->position().toPoint())); };
        tile->onMouseRelease = [this](QMouseEvent*) { drop(); };
        m_tiles << tile;
    }
    syncTiles();
    repaintArea();
}

void TfrmDialogi_Dop::syncTiles()
{
    const TileBoard& b = m_run.board();
    for (int t = 0; t < m_tiles.size(); ++t) {
        m_tiles[t]->setGeometry(b.tile(t).rect);
        // A tile is shown only if the board marks it visible, it is not sitting in a slot (slot <
        // 0), and the corrections are not being shown.
        m_tiles[t]->setVisible(b.tile(t).visible && b.tile(t).slot < 0 && !m_run.correcting());
    }
    // The dragged tile is raised so that it passes over the other tiles.
    if (b.dragged() >= 0)
        m_tiles[b.dragged()]->raise();
}

void TfrmDialogi_Dop::tilePress(int tile, QMouseEvent* e)
{
    // Only the left button starts a drag, and nothing moves once the answers are checked.
    if (e->button() != Qt::LeftButton || m_run.checked())
        return;
    const QPoint at = m_tiles[tile]->mapTo(this, e->position().toPoint());
    m_run.board().press(at);
    syncTiles();
}

void TfrmDialogi_Dop::dragTo(const QPoint& windowPoint)
{
    if (m_run.board().dragged() < 0)
        return;
    m_run.board().drag(windowPoint, rect());
    syncTiles();
}

void TfrmDialogi_Dop::drop()
{
    TileBoard& b = m_run.board();
    const int t = b.dragged();
    if (t < 0)
        return;
    b.release(b.tile(t).rect.topLeft(), true);
    // A release that put the tile into a slot leaves it hidden, because the slot now paints the
    // word.
    b.setTileVisible(t, b.tile(t).slot < 0);
    syncTiles();
    repaintArea();
}

void TfrmDialogi_Dop::AreaMousePress(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || m_run.checked())
        return;
    // Slot rectangles are stored in window coordinates, so area coordinates are mapped before the
    // lookup.
    const QPoint at = Obszar->mapTo(this, e->position().toPoint());
    TileBoard& b = m_run.board();
    const int slot = b.slotAt(at);
    // Clicking an empty slot, or a spot outside every slot, does nothing.
    if (slot < 0 || b.slot(slot).tile < 0)
        return;
    // The tile comes out of the slot under the pointer and is dragged on.
    const int tile = b.slot(slot).tile;
    b.freeSlot(slot);
    b.setTileVisible(tile, true);
    // The tile is centred on the pointer before the press. For example, an 80x20 tile taken at
    // (300,100) gets its top-left at (260,90).
    b.moveTile(tile, at - QPoint(b.tile(tile).rect.width() / 2, b.tile(tile).rect.height() / 2));
    b.press(at);
    syncTiles();
    repaintArea();
}

void TfrmDialogi_Dop::AreaMouseMove(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    if (m_run.board().dragged() >= 0) {
        dragTo(Obszar->mapTo(this, at));
        return;
    }
    QString hint;
    bool hand = false;
    // Only wrong gaps get a mark rectangle while corrections are shown. The others stay null and
    // contain no point.
    if (m_run.correcting()) {
        for (int g = 0; g < m_markRects.size(); ++g)
            if (m_markRects[g].contains(at))
                hint = WrongGapHint(ctx().UiText(1), ctx().UiText(2), m_run.learnerAnswer(g));
    } else if (!m_run.checked()) {
        // Before the check, the hand cursor shows over any slot.
        hand = m_run.board().slotAt(Obszar->mapTo(this, at)) >= 0;
    }
    SetMarkupHint(Obszar, hint);
    Obszar->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TfrmDialogi_Dop::AreaMouseRelease(QMouseEvent*)
{
    drop();
}

QString TfrmDialogi_Dop::NoScoreNotice() const
{
    // A dialogue without gaps gives a notice instead of a score.
    return m_run.gapCount() == 0 ? DialogueNoGapsNotice() : QString();
}

int TfrmDialogi_Dop::ComputeScore()
{
    const GapFillingRun::Score s = m_run.Check();
    // Every slot is set inactive after the check.
    for (int g = 0; g < m_run.gapCount(); ++g)
        m_run.board().setSlotActive(g, false);
    syncTiles();
    repaintArea();
    return s.percent;
}

void TfrmDialogi_Dop::ShowCorrections()
{
    m_run.ShowCorrections();
    syncTiles();
    repaintArea();
}

// Returns the content height; the first LineStart token moves y from -RowHeight to row 0.
int TfrmDialogi_Dop::PaintArea(QPainter& p)
{
    const QFontMetrics fm(textFont());
    const QFont small = smallFont();
    const QFontMetrics sfm(small);
    const int s = blankWidth();
    const int scroll = scrollOffset();
    const int width = Obszar->width();
    const int W = m_run.tileWidth();
    const QImage ok = FormPicture(QStringLiteral("IMG_OK")), bad = FormPicture(QStringLiteral("IMG_Zle"));
    const QImage m1 = DialoguePicture(QStringLiteral("IMG_Miejsce1")), m2 = DialoguePicture(QStringLiteral("IMG_miejsce2")),
                 m3 = DialoguePicture(QStringLiteral("IMG_miejsce3"));
    const QPoint origin = Obszar->pos();
    // Resized to one null rectangle per gap on every paint, so marks from an earlier layout never
    // survive.
    m_markRects = QList<QRect>(m_run.gapCount());
    int y = -RowHeight, x = 8;
    // The wrap indent equals x after the speaker picture: with a 4-pixel blank, both are 8 + 25 +
    // 8 = 41.
    const int wrapX = 25 + 2 * s + 8;
    p.setPen(Qt::white);
    const QList<DialogueToken>& tokens = m_run.tokens();
    for (int t = 0; t < tokens.size(); ++t) {
        const DialogueToken& k = tokens[t];
        if (k.kind == DialogueToken::Kind::LineStart) {
            y += RowHeight;
            x = 8;
            if (const QImage sp = SpeakerPicture(k.speaker); !sp.isNull())
                p.drawImage(x, y - scroll + 2, sp);
            x += 25 + 2 * s;
            continue;
        }
        if (k.kind == DialogueToken::Kind::Word) {
            const int w = fm.horizontalAdvance(k.text);
            // A wrap happens only past the indent, so a word wider than the area is not pushed
            // down row after row.
            if (x + w > width && x > wrapX) {
                y += RowHeight;
                x = wrapX;
            }
            p.setFont(textFont());
            p.drawText(x, y - scroll + 2 + fm.ascent(), k.text);
            words().Add(k.text, QRect(x, y - scroll, w, RowHeight));
            x += w + s;
            continue;
        }
        const int gap = m_run.gapOfToken(t);
        if (x + W > width && x > wrapX) {
            y += RowHeight;
            x = wrapX;
        }
        // After the check, the slot moves right to leave room for its mark. markX then points back
        // to the former x.
        if (m_run.checked())
            x += ok.width() + 4;
        const int top = y - scroll;
        const QRect slot(QPoint(x + m1.width(), top), QPoint(x + m1.width() + W - m3.width(), top + m2.height()));
        drawBar(p, QRect(x, top, W, m2.height()), QStringLiteral("IMG_Miejsce1"), QStringLiteral("IMG_miejsce2"),
                QStringLiteral("IMG_miejsce3"));
        const QString placed = m_run.placedText(gap);
        p.setFont(small);
        // Wrong answers are drawn in red during the corrections; every other placed word is dark
        // blue.
        p.setPen(m_run.correcting() && !m_run.gapRight(gap) ? QColor(200, 30, 30) : QColor(7, 60, 140));
        p.drawText(x + (W - sfm.horizontalAdvance(placed)) / 2 + 1, top + 3 + sfm.ascent(), placed);
        p.setPen(Qt::white);
        QRect hit = slot;
        if (m_run.checked()) {
            const int markX = x - ok.width() - 4;
            if (m_run.gapRight(gap)) {
                p.drawImage(markX, top - 4, ok);
                // After the check, no slot has a hit rectangle, so slotAt finds nothing and tiles
                // cannot be dropped or taken out.
                hit = QRect();
            } else {
                p.drawImage(markX, top - 2, bad);
                hit = QRect();
                if (m_run.correcting())
                    m_markRects[gap] = QRect(QPoint(markX, top - 3), bad.size());
            }
        }
        // The area's position turns area coordinates into the window coordinates the board uses.
        m_run.board().setSlotRect(gap, hit.isNull() ? QRect() : hit.translated(origin));
        x += W + s;
    }
    return y + RowHeight;
}
