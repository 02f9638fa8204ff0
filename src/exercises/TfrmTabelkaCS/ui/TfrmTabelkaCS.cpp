/*
 * The sorting-table window. It loads the content with ReadSortingTable and measures the words in
 * the block font to lay out the column. Mouse presses, moves and releases are converted from
 * Obszar's coordinates to window coordinates and forwarded to SortingRun. Scoring and corrections
 * are left to the run. Painting draws a translucent card behind the column, then each tile in the
 * board's z order with a gradient, its text and the mark the run chooses.
 */
#include "TfrmTabelkaCS.h"

#include "FormPictures.h"
#include "MediaButtonUi.h"
#include "ShellContext.h"
#include "SmoothText.h"
#include "TableInstruction.h"
#include "TAALabel.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TMyHint.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int InstructionLeft = 100;
// From above the instruction, which stands on a light card painted here.
const QRect AreaRect(0, 120, 800, 768 - 120);
// The column is centred in this rectangle. With 3 blocks the column is 136 high, so its top is 208
// + 344/2 = 380.
const QRect PlacesRect(100, 208, 677, 480); // the column of places is centred in it

ExerciseFrameOptions tabelkaCSOptions()
{
    ExerciseFrameOptions o;
    o.windowClass = QStringLiteral("TfrmTabelkaCS");
    o.formName = QStringLiteral("frmTabelkaCS");
    o.backgroundFolder = QStringLiteral("\\Background_selko");
    o.helpPage = QStringLiteral("h_film.html");
    o.hasPrint = false;
    // Printing is off here, which matches the empty PrintBody.
    o.corrections = true;
    return o;
}

QFont BlockFont()
{
    // The same bold face is used both to measure the words and to draw them.
    return PixelFont(QStringLiteral("Verdana"), 13, true);
}

} // namespace

TfrmTabelkaCS::TfrmTabelkaCS(ExerciseServices& services, QWidget* parent)
    : TfrmCwiczenie(services, tabelkaCSOptions(), parent)
{
    m_ok = FormPicture(QStringLiteral("IMG_OK"));
    m_wrong = FormPicture(QStringLiteral("IMG_Zle"));
    m_info = FormPicture(QStringLiteral("IMG_Info"));
    Obszar->setGeometry(AreaRect);
    // Obszar starts at y 120 and covers the instruction and media button, so both are raised above
    // it.
    Polecenie->raise();
    btnMedia2->raise();
    StyleTableInstruction(Polecenie, QRect(InstructionLeft, 130, 640, 50));
    CardUnderInstruction();
    // The buttons keep a pointer to the media name, which lives in the window's own m_content.
    SetUpTextRecordingButtons(QRect(40, 700, 170, 32), QPoint(InstructionLeft, 130), &m_content.media);
}

void TfrmTabelkaCS::ResetModel()
{
    m_content = {};
    m_layout = {};
    Polecenie->hide();
    Polecenie->setCaption(QString());
    // Only x is reset, and the instruction keeps its current y.
    Polecenie->move(InstructionLeft, Polecenie->y());
}

void TfrmTabelkaCS::LoadModel(const ExerciseDocument& doc)
{
    const auto& s = ctx().settings;
    // Reading may stop partway, and the words read before that stay in m_content.
    ReadSortingTable(doc, s.InstructionLanguage, s.TranslationLanguage, m_content);
    ResolveTextRecordingButtons(m_content.media);
    SetInstruction(m_content.instruction, m_content.translation);
    Polecenie->show();
}

void TfrmTabelkaCS::ReleaseModel()
{
    m_content = {};
}

void TfrmTabelkaCS::StartRunModel()
{
    // Measured in the bold face the blocks are drawn with, so no text is cut.
    const QFontMetrics fm(BlockFont());
    int widest = 0;
    for (const SortingWord& w : m_content.words)
        widest = std::max(widest, fm.horizontalAdvance(w.text));
    // The tile width follows the widest measured text, so no block text is cut.
    m_layout = LayoutSortingTable(widest, int(m_content.words.size()), PlacesRect);
    m_run.Start(m_content, m_layout, random());
    Obszar->show();
}

QString TfrmTabelkaCS::NoScoreNotice() const
{
    return m_content.words.isEmpty() ? QStringLiteral("Nie ma żadnych słów ?!") : QString();
}

int TfrmTabelkaCS::ComputeScore()
{
    // When the run gives no score (no blocks, or already checked), 0 is returned. The repaint
    // shows the new marks.
    const int score = m_run.Check().value_or(0);
    repaintArea();
    return score;
}

void TfrmTabelkaCS::ShowCorrections()
{
    m_run.ShowCorrections();
}

int TfrmTabelkaCS::PaintArea(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPoint o = Obszar->pos();
    if (m_run.blockCount() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 130));
        // The card reaches 32 pixels left of the column so it also covers the 24-pixel mark
        // squares beside the tiles.
        p.drawRoundedRect(m_layout.blockArea.adjusted(-32, -8, 8, 0).translated(-o), 8, 8);
    }
    p.setFont(BlockFont());
    // Tiles are painted in the board's z order, so later tiles cover earlier ones where they
    // overlap.
    for (int b : m_run.board().zOrder()) {
        const QRect r = m_run.board().tile(b).rect.translated(-o);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(255, 236, 170));
        g.setColorAt(1, QColor(232, 182, 84));
        p.setPen(QColor(150, 104, 30));
        p.setBrush(g);
        // The half-pixel inset keeps the one-pixel outline inside r.
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        p.setPen(QColor(122, 78, 0));
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, m_run.board().tile(b).text);
        const QImage* mark = nullptr;
        switch (m_run.mark(b)) {
        case SortingRun::Mark::Ok: mark = &m_ok; break;
        case SortingRun::Mark::Wrong: mark = &m_wrong; break;
        case SortingRun::Mark::Info: mark = &m_info; break;
        case SortingRun::Mark::None: break;
        }
        if (mark)
            p.drawImage(m_run.markRect(b).topLeft() - o, *mark);
    }
    return 0;
}

QPoint TfrmTabelkaCS::windowPoint(QMouseEvent* e) const
{
    return e->position().toPoint() + Obszar->pos();
}

void TfrmTabelkaCS::AreaMousePress(QMouseEvent* e)
{
    // A drag starts only when the left button lands on a tile while sorting.
    if (e->button() == Qt::LeftButton && m_run.Press(windowPoint(e)) >= 0) {
        Obszar->setCursor(Qt::SplitVCursor);
        repaintArea();
    }
}

void TfrmTabelkaCS::AreaMouseMove(QMouseEvent* e)
{
    const QPoint at = windowPoint(e);
    if (m_run.board().dragged() >= 0) {
        // While dragging, the tile is kept within Obszar's rectangle in window coordinates.
        m_run.Drag(at, Obszar->geometry());
        repaintArea();
        return;
    }
    // The hint label is interface text 1. The cursor points over a draggable block or over an info
    // mark that has a hint.
    const QString hint = m_run.HintAt(at, ctx().UiText(1));
    const bool overBlock = m_run.state() == SortingRun::State::Sorting && m_run.board().tileAt(at) >= 0;
    Obszar->setCursor(overBlock || !hint.isEmpty() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    HintText() = hint;
    // The hint itself goes through HintText(). The one-space tooltip is set only while there is a
    // hint and is cleared otherwise.
    Obszar->setToolTip(hint.isEmpty() ? QString() : QStringLiteral(" "));
}

void TfrmTabelkaCS::AreaMouseRelease(QMouseEvent* e)
{
    // A release ends only a drag begun with the left button.
    if (e->button() != Qt::LeftButton || m_run.board().dragged() < 0)
        return;
    m_run.Release(windowPoint(e));
    Obszar->setCursor(Qt::PointingHandCursor);
    repaintArea();
}
