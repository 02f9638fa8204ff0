/*
 * The Qt window for the sentence drag-and-drop exercise, built on TfrmCwiczenie with ddOptions.
 * LoadModel reads the content, sets tile width from the widest answer and loads an optional
 * picture. StartRunModel then lays the tiles on a grid above the sentences and lays out the text.
 * PaintArea re-places the tiles for the current scroll position on every paint, then draws
 * sentences, gap frames, the picture and the tiles. The mouse handlers forward drags to the run's
 * TileBoard, and only a release that lands in a gap is recorded. m_run, m_text, m_tileWidth and
 * m_sentenceTop are shared by all these steps.
 */
#include "TfrmZdaniaDD.h"

#include "ApplySkin.h"
#include "ExerciseText.h"
#include "FormPictures.h"
#include "MediaButtonUi.h"
#include "SentenceViews.h"
#include "ShellContext.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TALScrollBar.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TfrmMediaR.h"
#include "TfrmNawigacja.h"
#include "WinPath.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int TileHeight = 24;
// One scroll unit equals one text line: the same value is the layout's line step and the frame's
// scroll step.
constexpr int LineStep = 26;
const QRect AreaRect(100, 206, 637, 529); // down to 735

ExerciseFrameOptions ddOptions()
{
    ExerciseFrameOptions o;
    o.windowClass = QStringLiteral("TfrmZdaniaDD");
    o.formName = QStringLiteral("frmZdaniaDD");
    o.backgroundFolder = QStringLiteral("\\Background_cw");
    o.rightClick = ExerciseFrameOptions::RightClick::GrammarNotice;
    o.hasPrint = false;
    o.helpPage = QStringLiteral("h_exer.html#a3");
    // FitScrollBar counts its range in these same LineStep units.
    o.scrollStep = LineStep;
    o.corrections = true;
    return o;
}

// layoutText and PaintArea both use this font, so the measured widths match the drawn ones.
QFont sentenceFont()
{
    return SkinFont(QStringLiteral("Verdana"), 9);
}

QFont tileFont()
{
    return SkinFont(QStringLiteral("Tahoma"), 10, true);
}

const QImage& okPicture()
{
    // Each mark image is loaded once, on first use.
    static const QImage img = FormPicture(QStringLiteral("IMG_OK"));
    return img;
}

const QImage& wrongPicture()
{
    static const QImage img = FormPicture(QStringLiteral("IMG_Zle"));
    return img;
}

const QImage& infoPicture()
{
    static const QImage img = FormPicture(QStringLiteral("IMG_Info"));
    return img;
}

} // namespace

TfrmZdaniaDD::TfrmZdaniaDD(ExerciseServices& services, QWidget* parent)
    : TfrmCwiczenie(services, ddOptions(), parent)
{
    Polecenie->setGeometry(120, 149, 518, 50);
    Polecenie->setLabelFont(SkinFont(QStringLiteral("Georgia"), 15));
    Polecenie->setFontColor(QColor(227, 57, 107));
    Polecenie->setWordWrap(true);
    CardUnderInstruction(); // its pink reads on no light tone
    btnMedia2->setGeometry(16, 149, 63, 50);
    StyleSentenceButton(btnMedia, QRect(808, 104, 200, 32));
    StyleSentenceButton(btnPodrecznik, QRect(808, 160, 200, 32));
    StyleSentenceButton(btnPopraw, QRect(808, 216, 200, 32));
    StyleSentenceButton(btnSpr, QRect(808, 272, 200, 32));
    for (TLumResButton* b : {btnMedia, btnMedia2})
        connect(b, &TLumResButton::clicked, this, [this] {
            // Both media buttons play the same media from \Teksty, and names ending in ".xml" are
            // not played.
            const QString media = m_run.content().media;
            if (!media.isEmpty() && !media.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
                PlayMedia(QStringLiteral("\\Teksty"), media, false);
        });
    Obszar->setGeometry(AreaRect);
    Obszar->setMouseTracking(true);
    ApplySkin(this, ctx().skin);
}

TfrmZdaniaDD::~TfrmZdaniaDD() = default;

QRect TfrmZdaniaDD::tileRect(int tile) const
{
    // An out-of-range index gives an empty QRect.
    return tile >= 0 && tile < m_run.board().tileCount() ? m_run.board().tile(tile).rect : QRect();
}

QRect TfrmZdaniaDD::gapRect(int gap) const
{
    return gap >= 0 && gap < m_run.board().slotCount() ? m_run.board().slot(gap).rect : QRect();
}

QRect TfrmZdaniaDD::sentenceRegion() const
{
    // The height is rounded down to whole lines, with at least one line. Example: area height 529
    // and top 81 give 448 / 26 = 17 lines, so 442 px.
    const int height = std::max(LineStep, (Obszar->height() - m_sentenceTop) / LineStep * LineStep);
    return QRect(0, m_sentenceTop, Obszar->width(), height);
}

// ---------------------------------------------------------------------------
// Model

void TfrmZdaniaDD::ResetModel()
{
    // The buttons are hidden here; LoadModel shows them again as the content needs.
    m_run = {};
    m_text = {};
    m_tileWidth = 0;
    m_picture = {};
    btnMedia->hide();
    btnMedia2->hide();
    btnPopraw->hide();
}

void TfrmZdaniaDD::LoadModel(const ExerciseDocument& doc)
{
    ZdaniaDDContent c = ReadZdaniaDD(doc, ctx().settings.InstructionLanguage, ctx().settings.TranslationLanguage);
    SetInstruction(c.instruction, c.translation);
    SetHandbookPage(c.html);
    btnPodrecznik->show();
    ResolveTextMedia(*btnMedia, c.media, mediaPictures(), ctx().inst);
    ResolveTextMedia(*btnMedia2, c.media, mediaPictures(), ctx().inst);
    // With no media, both media buttons stay hidden.
    btnMedia2->setVisible(!c.media.isEmpty());
    if (c.media.isEmpty())
        btnMedia->hide();

    // Tiles as wide as the widest answer, with room for the marks.
    const QFontMetrics fm(SkinFont(QStringLiteral("Verdana"), 9, true));
    int widest = 0;
    for (const QString& s : c.sentences) {
        const QString a = GapAnswer(s).trimmed();
        if (!a.isEmpty())
            widest = std::max(widest, fm.horizontalAdvance(a));
    }
    // Room for a mark on each side plus 12 px. Example: widest 50 with a 16 px mark gives 50 + 32
    // + 12 = 94.
    m_tileWidth = widest + 2 * std::max(16, wrongPicture().width()) + 12;

    const QString stem = QFileInfo(exercisePath()).completeBaseName();
    // The picture is looked up by the exercise file's base name, .bmp before .png. The first one
    // that loads wins; if neither loads, m_picture stays null.
    for (const char* ext : {".bmp", ".png"}) {
        const QString path = ResolveWinPath(ctx().inst.appDir + QStringLiteral("\\Gfx\\DD_gfx\\") + stem + QLatin1String(ext));
        if (QFileInfo::exists(path) && m_picture.load(path))
            break;
    }
    // Load comes last because c is moved into it.
    m_run.Load(std::move(c));
}

void TfrmZdaniaDD::ReleaseModel()
{
    m_run = {};
}

void TfrmZdaniaDD::StartRunModel()
{
    // Start creates tiles of the final size but without positions; the loop below gives each one
    // its home cell.
    m_run.Start(random(), QSize(m_tileWidth, TileHeight));
    TileBoard& board = m_run.board();
    const int columns = GridColumns(Obszar->width(), m_tileWidth);
    const QList<int>& order = m_run.gridOrder();
    int bottom = 0;
    for (int cell = 0; cell < order.size(); ++cell) {
        // Cell i of the grid holds tile order[i]. bottom ends at the lower edge of the last row.
        const QPoint at = GridCell(cell, columns, QPoint(20, 0), m_tileWidth, TileHeight);
        board.setHome(order.at(cell), at);
        bottom = at.y() + TileHeight;
    }
    // The sentences start 25 px below the grid, or at the top when there are no tiles.
    m_sentenceTop = order.isEmpty() ? 0 : bottom + 25;
    // The scroll bar sits just right of the area and spans only the sentence region.
    ScrollBar->setGeometry(AreaRect.right() + 7, AreaRect.top() + sentenceRegion().top(), 21, sentenceRegion().height());
    ScrollBar->setPosition(0);
    // layoutText must come first: placeTiles reads the gap boxes from m_text.
    layoutText();
    placeTiles();
}

void TfrmZdaniaDD::layoutText()
{
    DDTextMetrics m;
    const QFontMetrics fm(sentenceFont());
    // The metrics are captured by value, so the lambda does not depend on fm staying alive.
    m.width = [fm](const QString& w) { return fm.horizontalAdvance(w); };
    m.spaceWidth = fm.horizontalAdvance(u' ');
    m.lineStep = LineStep;
    m.bulletWidth = 12;
    m.areaWidth = Obszar->width();
    m.tileWidth = m_tileWidth;
    m_text = LayoutDDText(m_run.content().sentences, m);
}

void TfrmZdaniaDD::placeTiles()
{
    // Gaps follow the scroll; a gap (and the tile in it) outside the
    // sentence region takes no tile and is not shown.
    TileBoard& board = m_run.board();
    const QRect region = sentenceRegion();
    // dy turns layout coordinates into area coordinates for the current scroll offset.
    const int dy = m_sentenceTop - scrollOffset();
    // Both counts bound the loop; the layout's gaps and the board's slots are each one per gap.
    for (int g = 0; g < board.slotCount() && g < m_text.gaps.size(); ++g) {
        const QRect r = QRect(m_text.gaps.at(g).topLeft(), QSize(m_tileWidth, TileHeight)).translated(0, dy);
        board.setSlotRect(g, r);
        // A gap must lie wholly inside the region; a partly visible gap is inactive and its tile
        // is hidden.
        const bool visible = region.contains(r);
        board.setSlotActive(g, visible);
        const int tile = board.slot(g).tile;
        if (tile >= 0) {
            // A tile sitting in a gap follows the gap as it scrolls.
            board.moveTile(tile, r.topLeft());
            board.setTileVisible(tile, visible);
        }
    }
}

int TfrmZdaniaDD::ComputeScore()
{
    // Playback stops before scoring; only Check's percent is returned.
    player().StopPlayback();
    return m_run.Check().percent;
}

QString TfrmZdaniaDD::NoScoreNotice() const
{
    // Only a run with no gaps gets this notice; otherwise the string is empty.
    return m_run.gapCount() == 0 ? QStringLiteral("To ćwiczenie nie ma luk do uzupełnienia, więc nie można obliczyć wyniku.")
                                 : QString();
}

void TfrmZdaniaDD::ShowCorrections()
{
    // The return value is ignored, so the panel is hidden and the area repainted even when the run
    // was not Checked.
    m_run.ShowCorrections();
    Panel_Wynik->hide();
    placeTiles();
    repaintArea();
}

// ---------------------------------------------------------------------------
// Painting

int TfrmZdaniaDD::PaintArea(QPainter& p)
{
    p.setRenderHint(QPainter::TextAntialiasing);
    // Tiles are re-placed on every paint so that they track scrolling.
    placeTiles();
    const QRect region = sentenceRegion();
    const int dy = m_sentenceTop - scrollOffset();
    // A pink 9 px dot, built once and shared by every bullet.
    static const QImage bullet = [] {
        QImage img(12, 19, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter b(&img);
        b.setRenderHint(QPainter::Antialiasing);
        b.setBrush(QColor(227, 57, 107));
        b.setPen(Qt::NoPen);
        b.drawEllipse(QRectF(1.5, 5.5, 9, 9));
        return img;
    }();

    p.save();
    // The clip hides text that is scrolled out of the sentence region. Tiles are drawn after
    // restore, so a dragged tile shows anywhere in the area.
    p.setClipRect(region);
    p.setFont(sentenceFont());
    p.setPen(QColor(0x20, 0x20, 0x20));
    const QFontMetrics fm(p.font());
    for (const DDTextLayout::Piece& piece : m_text.pieces) {
        const QPoint at = piece.pos + QPoint(0, dy);
        if (piece.bullet) {
            p.drawImage(at + QPoint(0, -3), bullet);
            continue;
        }
        p.drawText(QRect(at, QSize(fm.horizontalAdvance(piece.text) + 2, fm.height())),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, piece.text);
        // The rectangle of each painted word is handed to words().
        words().Add(piece.text, QRect(at, QSize(fm.horizontalAdvance(piece.text), fm.height())));
    }
    // Gap frames are drawn before the tiles, so a placed tile covers its frame.
    for (const QRect& g : m_text.gaps) {
        const QRect r = QRect(g.topLeft() + QPoint(0, dy), QSize(m_tileWidth, TileHeight));
        p.setPen(QColor(150, 150, 150));
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 4, 4);
    }
    if (!m_picture.isNull())
        p.drawImage(QPoint((Obszar->width() - m_picture.width()) / 2, m_text.contentHeight + dy + 20), m_picture);
    p.restore();

    const TileBoard& board = m_run.board();
    for (int tile : board.zOrder())
        if (board.tile(tile).visible)
            paintTile(p, tile);
    // The returned height includes the picture plus 20 px above and 20 px below it.
    return m_text.contentHeight + (m_picture.isNull() ? 0 : m_picture.height() + 40);
}

void TfrmZdaniaDD::paintTile(QPainter& p, int tile)
{
    const BoardTile& t = m_run.board().tile(tile);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(t.rect.topLeft(), t.rect.bottomLeft());
    g.setColorAt(0, QColor(255, 248, 220));
    g.setColorAt(1, QColor(240, 215, 150));
    p.setBrush(g);
    p.setPen(QColor(160, 120, 40));
    p.drawRoundedRect(QRectF(t.rect).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.setFont(tileFont());
    p.setPen(QColor(0x34, 0x34, 0x34));
    p.drawText(t.rect, Qt::AlignCenter | Qt::TextSingleLine, t.text);
    // Marks appear only on tiles in a gap: ok or wrong after Check, and info where corrections
    // replaced the learner's answer.
    if (t.slot >= 0) {
        const QPoint mark = t.rect.topLeft() + QPoint(2, 0);
        if (m_run.state() == ZdaniaDDRun::State::Checked)
            p.drawImage(mark, m_run.board().tileIsRight(tile) ? okPicture() : wrongPicture());
        else if (m_run.state() == ZdaniaDDRun::State::Correcting && m_run.differedFromLearner(t.slot))
            p.drawImage(mark, infoPicture());
    }
    p.restore();
}

void TfrmZdaniaDD::FitScrollBar(int contentHeight)
{
    const int area = sentenceRegion().height();
    // A scroll bar appears only when the content is more than one line taller than the region.
    // Example: area 442 and content 520 give a max of 78 / 26 + 1 = 4.
    const bool needed = area < contentHeight - LineStep;
    ScrollBar->setMax(needed ? (contentHeight - area) / LineStep + 1 : 0);
    ScrollBar->setVisible(needed);
}

// ---------------------------------------------------------------------------
// Dragging

void TfrmZdaniaDD::AreaMousePress(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_run.canDrag())
        return;
    // The area repaints only when the press picks up a tile.
    if (m_run.board().press(e->position().toPoint()) >= 0)
        repaintArea();
}

void TfrmZdaniaDD::AreaMouseMove(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    TileBoard& board = m_run.board();
    if (board.dragged() >= 0) {
        // The drag is given the area's own rectangle along with the pointer.
        board.drag(p, QRect(QPoint(0, 0), Obszar->size()));
        repaintArea();
        return;
    }
    // The learner's own answer, as a hint over the info mark of a corrected gap.
    QString hint;
    const int tile = board.tileAt(p);
    // While solving, the hand cursor marks a tile under the pointer.
    if (m_run.canDrag())
        Obszar->setCursor(tile >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (tile >= 0 && m_run.state() == ZdaniaDDRun::State::Correcting) {
        const BoardTile& t = board.tile(tile);
        const QRect mark(t.rect.topLeft() + QPoint(2, 2), infoPicture().size());
        if (t.slot >= 0 && m_run.differedFromLearner(t.slot) && mark.contains(p))
            hint = ctx().UiText(1) + QStringLiteral(" <B>") + m_run.learnerAnswer(t.slot) + QStringLiteral("</B>");
    }
    Obszar->setCursor(hint.isEmpty() && !m_run.canDrag() ? Qt::ArrowCursor : Obszar->cursor());
    SetMarkupHint(Obszar, hint);
}

void TfrmZdaniaDD::AreaMouseRelease(QMouseEvent* e)
{
    TileBoard& board = m_run.board();
    const int tile = board.dragged();
    if (tile < 0)
        return;
    const QPoint p = e->position().toPoint();
    // Only the sentence region takes tiles: a gap scrolled out of it is inactive.
    if (board.release(p, true) == TileBoard::Landing::Placed)
        m_run.NotePlaced(tile);
    // Tiles snap back to their gap rects for the current scroll.
    placeTiles();
    repaintArea();
}

QString TfrmZdaniaDD::PrintBody() const
{
    // Printing is off in ddOptions, and the print body is empty.
    return {};
}
