/*
 * Connects the word-table core to the exercise frame. LoadModel fills m_content and must run
 * before StartRunModel, which measures the tiles with the tile font, lays out tray and table,
 * deals the tiles and looks for the picture. The paint handlers draw panels, headers, cells, the
 * picture and then the tiles, and record each tile's words for the right-click lookup. The mouse
 * handlers turn area points into window points, pass them to WordTableRun and repaint, so all
 * moves and verdicts stay in the run.
 */
#include "TfrmTabelka.h"

#include "FormPictures.h"
#include "MediaButtonUi.h"
#include "ShellContext.h"
#include "SmoothText.h"
#include "TableInstruction.h"
#include "TAALabel.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TMyHint.h"
#include "WinPath.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The instruction's x; ResetModel and the recording buttons reuse it, so the three stay aligned.
constexpr int InstructionLeft = 100;
// From above the instruction, which stands on a light card painted here.
const QRect AreaRect(0, 120, 800, 768 - 120);

ExerciseFrameOptions tabelkaOptions()
{
    ExerciseFrameOptions o;
    o.windowClass = QStringLiteral("TfrmTabelka");
    o.formName = QStringLiteral("frmTabelka");
    o.backgroundFolder = QStringLiteral("\\Background_selko");
    o.rightClick = ExerciseFrameOptions::RightClick::DictionaryLookup;
    o.helpPage = QStringLiteral("h_film.html");
    o.hasPrint = false;
    o.corrections = true;
    return o;
}

// Both measuring in StartRunModel and painting use this font, so tile widths fit the drawn text;
// changing only one would clip or pad words.
QFont TileFont()
{
    return PixelFont(QStringLiteral("Tahoma"), 12);
}

} // namespace

TfrmTabelka::TfrmTabelka(ExerciseServices& services, QWidget* parent)
    : TfrmCwiczenie(services, tabelkaOptions(), parent)
{
    m_ok = FormPicture(QStringLiteral("IMG_OK"));
    m_wrong = FormPicture(QStringLiteral("IMG_Zle"));
    m_info = FormPicture(QStringLiteral("IMG_Info"));
    Obszar->setGeometry(AreaRect);
    // The area starts at y 120 and the instruction at 130, so these two are raised above the area
    // or it would cover them.
    Polecenie->raise();
    btnMedia2->raise();
    StyleTableInstruction(Polecenie, QRect(InstructionLeft, 130, 640, 50));
    CardUnderInstruction();
    // Gets a pointer to the media name, not a copy, so the name read later by LoadModel is the one
    // the buttons use.
    SetUpTextRecordingButtons(QRect(40, 700, 170, 32), QPoint(InstructionLeft, 130), &m_content.media);
}

void TfrmTabelka::ResetModel()
{
    m_content = {};
    m_layout = {};
    m_picture = {};
    Polecenie->hide();
    Polecenie->setCaption(QString());
    // Puts the instruction back at its start so a shift made for an earlier exercise does not
    // carry over.
    Polecenie->move(InstructionLeft, Polecenie->y());
}

void TfrmTabelka::LoadModel(const ExerciseDocument& doc)
{
    const auto& s = ctx().settings;
    // May throw with m_content only partly filled; the steps below run only after a full read.
    ReadWordTable(doc, s.InstructionLanguage, s.TranslationLanguage, m_content);
    ResolveTextRecordingButtons(m_content.media);
    SetInstruction(m_content.instruction, m_content.translation);
    Polecenie->show();
}

void TfrmTabelka::ReleaseModel()
{
    // Only the content is cleared; layout and run keep their state.
    m_content = {};
}

void TfrmTabelka::StartRunModel()
{
    const QFontMetrics fm(TileFont());
    // Every tile, header and cell gets this one width: the widest header or word plus 52.
    const int w = WordTableTileWidth(m_content, [&fm](const QString& t) { return fm.horizontalAdvance(t); });
    m_layout = LayoutWordTable(w, int(m_content.words.size()), m_content.columnCount(), m_content.rowCount);
    m_run.Start(m_content, m_layout, random());
    // The picture under the table: named after the file up to its first dot.
    const QString base = QFileInfo(exercisePath()).fileName().section(u'.', 0, 0);
    m_picture = {};
    for (const char* ext : {".bmp", ".png"}) {
        const QString path = ResolveWinPath(ctx().inst.path(QStringLiteral("\\Gfx\\Table_gfx\\") + base + QLatin1String(ext)));
        if (QFileInfo(path).isFile() && m_picture.load(path))
            break;
    }
    Obszar->show();
}

QString TfrmTabelka::NoScoreNotice() const
{
    // With no words Check gives nullopt, which ComputeScore turns into 0; this notice tells the
    // learner why.
    return m_content.words.isEmpty() ? QStringLiteral("W tej tabelce nie ma słów do ułożenia, więc nie można obliczyć wyniku.")
                                     : QString();
}

int TfrmTabelka::ComputeScore()
{
    // Check freezes the verdicts and ends solving; the repaint shows the marks right away.
    const int score = m_run.Check().value_or(0);
    repaintArea();
    return score;
}

void TfrmTabelka::ShowCorrections()
{
    // Verdicts stay those of the check; only the tiles move into their columns.
    Panel_Wynik->hide();
    m_run.ShowCorrections();
}

void TfrmTabelka::paintCell(QPainter& p, const QRect& r, bool header, const QString& text) const
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (header) {
        g.setColorAt(0, QColor(96, 140, 196));
        g.setColorAt(1, QColor(52, 88, 150));
    } else {
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(226, 232, 240));
    }
    p.fillRect(r, g);
    p.setPen(QColor(188, 188, 188));
    p.setBrush(Qt::NoBrush);
    // The outline is shrunk by one pixel so it lies inside the rectangle; only headers pass text,
    // drawn bold and white.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (!text.isEmpty()) {
        QFont f = TileFont();
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
}

void TfrmTabelka::paintTile(QPainter& p, int tile)
{
    const BoardTile& t = m_run.board().tile(tile);
    // Tile rectangles are in window coordinates, so the area's offset is taken off.
    const QRect r = t.rect.translated(-Obszar->pos());
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 248, 214));
    g.setColorAt(1, QColor(244, 214, 140));
    p.fillRect(r, g);
    p.setPen(QColor(188, 188, 188));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QFont f = TileFont();
    p.setFont(f);
    p.setPen(QColor(40, 40, 40));
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, t.text);
    // The words of the tile, for the right-click lookup.
    const QFontMetrics fm(f);
    // Words are registered on every paint: each starts where the centred text starts and is as
    // wide as the word plus a space, so "orange juice" yields "orange " then "juice".
    int x = r.left() + (r.width() - fm.horizontalAdvance(t.text)) / 2;
    const int y = r.top() + (r.height() - fm.height()) / 2;
    for (const QString& word : t.text.split(u' ')) {
        const int w = fm.horizontalAdvance(word + u' ');
        words().Add(word, QRect(x, y, w, fm.height()));
        x += w;
    }
    switch (m_run.mark(tile)) {
    case WordTableRun::Mark::Ok: p.drawImage(r.topLeft(), m_ok); break;
    case WordTableRun::Mark::Wrong: p.drawImage(r.topLeft(), m_wrong); break;
    case WordTableRun::Mark::Info: p.drawImage(r.topLeft(), m_info); break;
    case WordTableRun::Mark::None: break;
    }
}

int TfrmTabelka::PaintArea(QPainter& p)
{
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPoint o = Obszar->pos();
    // The tray and the table stand on light panels over the background.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    // The tray's panel is drawn only when there are tiles to hold.
    if (!m_layout.homes.isEmpty())
        p.drawRoundedRect(m_layout.tray.translated(-o), 6, 6);
    p.drawRoundedRect(m_layout.table.translated(-o), 6, 6);
    for (int c = 0; c < m_layout.headers.size(); ++c)
        paintCell(p, m_layout.headers.at(c).translated(-o), true, m_content.headers.value(c));
    for (const QRect& cell : m_layout.cells)
        paintCell(p, cell.translated(-o), false, {});
    if (!m_picture.isNull())
        p.drawImage(WordTablePicturePos(m_layout, m_picture.size()) - o, m_picture);
    // Tiles come last, in the board's order, so they cover cells and picture.
    for (int tile : m_run.board().zOrder())
        paintTile(p, tile);
    return 0;
}

QPoint TfrmTabelka::windowPoint(QMouseEvent* e) const
{
    // The inverse of areaPoint: area coordinates plus the area's position.
    return e->position().toPoint() + Obszar->pos();
}

void TfrmTabelka::AreaMousePress(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Press returns -1 after the check or off every tile, and then nothing is repainted.
    if (m_run.Press(windowPoint(e)) >= 0)
        repaintArea();
}

void TfrmTabelka::AreaMouseMove(QMouseEvent* e)
{
    const QPoint at = windowPoint(e);
    if (m_run.board().dragged() >= 0) {
        // The area's geometry bounds the drag so a tile cannot leave the visible area.
        m_run.Drag(at, Obszar->geometry());
        repaintArea();
        return;
    }
    const int tile = m_run.board().tileAt(at);
    QString hint;
    // Hints appear only after the check and only two pixels inside a tile's edge; the hand cursor
    // marks tiles that can be dragged or that have a hint.
    if (tile >= 0 && m_run.state() != WordTableRun::State::Solving &&
        m_run.board().tile(tile).rect.adjusted(2, 2, -2, -2).contains(at))
        hint = m_run.Hint(tile, ctx().UiText(1), ctx().UiText(2));
    Obszar->setCursor(tile >= 0 && (m_run.state() == WordTableRun::State::Solving || !hint.isEmpty())
                          ? Qt::PointingHandCursor
                          : Qt::ArrowCursor);
    HintText() = hint;
    // The tooltip is set non-empty only when there is a hint; its text itself goes through
    // HintText().
    Obszar->setToolTip(hint.isEmpty() ? QString() : QStringLiteral(" "));
}

void TfrmTabelka::AreaMouseRelease(QMouseEvent* e)
{
    // A release with no tile being dragged is ignored.
    if (e->button() != Qt::LeftButton || m_run.board().dragged() < 0)
        return;
    m_run.Release(windowPoint(e));
    repaintArea();
}
