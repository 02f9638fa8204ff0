/*
 * Shows the antonyms exercise: tiles in a tray above rows of opposites, drawn on an area placed at
 * (0, 120) in the window. LoadModel fills m_content from the document and looks for a picture.
 * StartRunModel sizes the tiles from the widest tile word, deals them through AntonymRun, and lays
 * the rows out 20 pixels below the tray. Mouse events arrive in area coordinates and are shifted
 * by the area's position into the window coordinates that the run's board uses, and PaintArea
 * shifts them back to draw. Scoring and corrections go straight to the run.
 */
#include "TfrmAntonimy.h"

#include "FormPictures.h"
#include "MediaButtonUi.h"
#include "ShellContext.h"
#include "SmoothText.h"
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

constexpr int AreaLeft = 100; // the rows' and the tray's left edge
// From above the instruction, which stands on a light card painted here.
const QRect PaintRect(0, 120, 800, 768 - 120);

ExerciseFrameOptions antonimyOptions()
{
    ExerciseFrameOptions o;
    o.windowClass = QStringLiteral("TfrmAntonimy");
    o.formName = QStringLiteral("frmAntonimy");
    o.rightClick = ExerciseFrameOptions::RightClick::DictionaryLookup;
    o.helpPage = QStringLiteral("h_exer.html#a7");
    o.hasPrint = false;
    o.corrections = true;
    return o;
}

QFont TileFont()
{
    return PixelFont(QStringLiteral("Tahoma"), 13, true);
}

QFont RowFont()
{
    return PixelFont(QStringLiteral("Tahoma"), 15);
}

} // namespace

TfrmAntonimy::TfrmAntonimy(ExerciseServices& services, QWidget* parent)
    : TfrmCwiczenie(services, antonimyOptions(), parent)
{
    m_ok = FormPicture(QStringLiteral("IMG_OK"));
    m_wrong = FormPicture(QStringLiteral("IMG_Zle"));
    m_info = FormPicture(QStringLiteral("IMG_Info"));
    SetFixedBackground(QStringLiteral("\\Gfx\\bg_selko.bmp"));
    Obszar->setGeometry(PaintRect);
    Polecenie->raise();
    btnMedia2->raise();
    Polecenie->setGeometry(AreaLeft, 130, 640, 50);
    CardUnderInstruction();
    btnMedia->setGeometry(220, 700, 170, 32); // beside btnPodrecznik
    btnMedia->setRozmiar(TRozmiar::roz32);
    btnMedia->setShowCaption(true);
    // The button is prepared and plays from the same folder.
    connect(btnMedia, &TLumResButton::clicked, this, [this] { PlayMedia(QStringLiteral("\\Teksty"), m_content.media, true); });
}

void TfrmAntonimy::ResetModel()
{
    m_content = {};
    m_rows = {};
    m_picture = {};
    m_tileWidth = 0;
    Polecenie->hide();
    Polecenie->setCaption(QString());
}

void TfrmAntonimy::LoadModel(const ExerciseDocument& doc)
{
    const auto& s = ctx().settings;
    ReadAntonyms(doc, s.InstructionLanguage, s.TranslationLanguage, m_content);
    ResolveTextMedia(*btnMedia, m_content.media, mediaPictures(), ctx().inst);
    btnMedia2->hide();
    SetHandbookPage(m_content.html);
    SetInstruction(m_content.instruction, m_content.translation);
    Polecenie->show();
    const QString base = QFileInfo(exercisePath()).completeBaseName();
    // A picture named after the exercise file is tried as .bmp first, then as .png; the first one
    // that loads ends the search.
    for (const char* ext : {".bmp", ".png"}) {
        const QString path = ResolveWinPath(ctx().inst.path(QStringLiteral("\\Gfx\\Antonimy_gfx\\") + base + QLatin1String(ext)));
        if (QFileInfo(path).isFile() && m_picture.load(path))
            break;
    }
}

void TfrmAntonimy::ReleaseModel()
{
    m_content = {};
}

void TfrmAntonimy::StartRunModel()
{
    const QFontMetrics fm(TileFont());
    int w = 0;
    for (const AntonymPair& p : m_content.pairs)
        w = std::max(w, fm.horizontalAdvance(p.tile));
    // Every tile gets the width of the widest tile word in the bold tile font plus 30, so a widest
    // word of 70 gives 100.
    m_tileWidth = w + 30;
    const AntonymTray tray = LayoutAntonymTray(m_tileWidth, int(m_content.pairs.size()), AreaLeft);
    m_run.Start(m_content.pairs, m_tileWidth, tray, random());
    // Rows start 20 below the tray's last line; with no pairs the tray bottom is 0, so the tray
    // top is used instead.
    m_rowsOrigin = QPoint(AreaLeft, (m_content.pairs.isEmpty() ? AntonymTrayTop : tray.bottom) + 20);
    relayoutRows();
    Obszar->show();
}

void TfrmAntonimy::relayoutRows()
{
    QStringList rowWords;
    for (const AntonymPair& p : m_content.pairs)
        rowWords << p.rowWord;
    const QFontMetrics fm(RowFont());
    // The icon column is as wide as the Ok picture, or 24 when that picture is null, and
    // rowIconRect uses the same width.
    m_rows = LayoutAntonymRows(rowWords, m_tileWidth, m_ok.isNull() ? 24 : m_ok.width(), m_rowsOrigin.y(),
                               [&fm](const QString& word) { return fm.horizontalAdvance(word); });
    QList<QRect> slotRects;
    // The layout is relative to m_rowsOrigin, and shifting it gives the window-coordinate slots
    // that the run hit-tests against.
    for (const QRect& r : m_rows.slotRects)
        slotRects << r.translated(m_rowsOrigin);
    m_run.SetSlotRects(slotRects);
}

QRect TfrmAntonimy::rowIconRect(int row) const
{
    const QRect slot = m_run.board().slot(row).rect;
    // Slot x is the column start plus the icon width plus 4, so the slot's left minus 28 is the
    // column start when the icon is 24 wide; the rect begins 3 below the slot's top.
    return QRect(slot.left() - 28, slot.top() + 3, m_ok.isNull() ? 24 : m_ok.width(), slot.height() - 3);
}

QString TfrmAntonimy::NoScoreNotice() const
{
    return m_content.pairs.isEmpty() ? QStringLiteral("To ćwiczenie nie ma par słów, więc nie można obliczyć wyniku.")
                                     : QString();
}

int TfrmAntonimy::ComputeScore()
{
    const int score = m_run.Check().value_or(0);
    repaintArea();
    return score;
}

void TfrmAntonimy::ShowCorrections()
{
    Panel_Wynik->hide();
    m_run.ShowCorrections();
}

int TfrmAntonimy::PaintArea(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPoint o = Obszar->pos();
    // m_rows is relative to m_rowsOrigin, and the tiles are in window coordinates; both are
    // brought into area coordinates by subtracting the area's position.
    const QPoint rows = m_rowsOrigin - o;
    // The rows on a light card, so the words read over any background.
    if (!m_rows.slotRects.isEmpty()) {
        // The card reaches 12 pixels past the rightmost word or slot and extends 8 left of and 6
        // above the rows' origin.
        int right = 0;
        for (const AntonymRowWord& w : m_rows.words)
            right = std::max(right, w.rect.right());
        for (const QRect& s : m_rows.slotRects)
            right = std::max(right, s.right());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawRoundedRect(QRect(rows, QSize(right + 12, m_rows.height + 4)).adjusted(-8, -6, 0, 0), 8, 8);
    }
    for (int i = 0; i < m_rows.slotRects.size(); ++i) {
        const QRect slot = m_rows.slotRects.at(i).translated(rows);
        if (m_run.tileInRow(i) < 0) {
            p.setPen(QColor(150, 150, 150));
            p.setBrush(QColor(250, 250, 250));
            p.drawRoundedRect(QRectF(slot).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        }
        const QImage* icon = nullptr;
        switch (m_run.mark(i)) {
        case AntonymRun::Mark::Ok: icon = &m_ok; break;
        case AntonymRun::Mark::Wrong: icon = &m_wrong; break;
        case AntonymRun::Mark::Info: icon = &m_info; break;
        case AntonymRun::Mark::None: break;
        }
        if (icon)
            p.drawImage(m_rows.icons.at(i) + rows, *icon);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(m_rows.dashes.at(i).translated(rows));
    }
    p.setFont(RowFont());
    p.setPen(QColor(52, 52, 52));
    for (const AntonymRowWord& w : m_rows.words) {
        const QRect r = w.rect.translated(rows);
        p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, w.word);
        words().Add(w.word, r);
    }
    if (!m_picture.isNull())
        p.drawImage(QPoint((700 - m_picture.width()) / 2 + 80, m_rowsOrigin.y() + m_rows.height + 20) - o, m_picture);

    p.setFont(TileFont());
    // The tiles are drawn last, in the board's z-order, so they cover the rows and each later tile
    // covers earlier ones.
    for (int t : m_run.board().zOrder()) {
        const BoardTile& tile = m_run.board().tile(t);
        const QRect r = tile.rect.translated(-o);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(210, 236, 255));
        g.setColorAt(1, QColor(140, 190, 235));
        p.setPen(QColor(70, 110, 160));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        p.setPen(QColor(52, 52, 52));
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, tile.text);
    }
    return 0;
}

QPoint TfrmAntonimy::windowPoint(QMouseEvent* e) const
{
    return e->position().toPoint() + Obszar->pos();
}

void TfrmAntonimy::AreaMousePress(QMouseEvent* e)
{
    // Only the left button grabs, and the area is repainted only when a tile was taken.
    if (e->button() == Qt::LeftButton && m_run.Press(windowPoint(e)) >= 0)
        repaintArea();
}

void TfrmAntonimy::AreaMouseMove(QMouseEvent* e)
{
    const QPoint at = windowPoint(e);
    HintText().clear();
    if (m_run.board().dragged() >= 0) {
        m_run.Drag(at, Obszar->geometry());
        repaintArea();
        return;
    }
    QString hint;
    bool overWrongIcon = false;
    // Only Wrong or Info icons give a hint, and when several rows match the last one wins; in
    // Checked the cursor still changes, but Hint returns an empty string.
    for (int row = 0; row < m_run.rowCount(); ++row)
        if (rowIconRect(row).contains(at) && m_run.mark(row) != AntonymRun::Mark::None &&
            m_run.mark(row) != AntonymRun::Mark::Ok) {
            overWrongIcon = true;
            hint = m_run.Hint(row, ctx().UiText(1), ctx().UiText(2));
        }
    const bool overTile = m_run.state() == AntonymRun::State::Solving && m_run.board().tileAt(at) >= 0;
    Obszar->setCursor(overTile || overWrongIcon ? Qt::PointingHandCursor : Qt::ArrowCursor);
    HintText() = hint;
    // A single space turns the tooltip on whenever there is a hint, and the hint's own text is
    // kept in HintText().
    Obszar->setToolTip(hint.isEmpty() ? QString() : QStringLiteral(" "));
}

void TfrmAntonimy::AreaMouseRelease(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || m_run.board().dragged() < 0)
        return;
    m_run.Release(windowPoint(e));
    repaintArea();
}
