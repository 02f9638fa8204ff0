/*
 * Qt form for the grammar-table exercise. LoadModel reads the content, and StartRunModel shuffles
 * and measures a GrammarTableRun and centres the drawing area under the instruction. One floating
 * QLineEdit covers whichever active cell is being edited. commit hands its text to the run, and
 * Enter and Tab move it through NextDown and NextReading. Mouse presses open cells while solving
 * and act on the row icons: the row's recording plays, press-and-hold records through HoldToRecord
 * into a per-row temporary file, or the learner's own recording plays. Painting reads marks, texts
 * and icon visibility from the run.
 */
#include "TfrmTabelkaGr.h"

#include "FormPictures.h"
#include "HoldToRecord.h"
#include "LearnerRecordings.h"
#include "ShellContext.h"
#include "SmoothText.h"
#include "TableInstruction.h"
#include "TAALabel.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TMyHint.h"
#include "TfrmMediaR.h"
#include "TfrmNawigacja.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {

ExerciseFrameOptions tabelkaGrOptions()
{
    ExerciseFrameOptions o;
    o.windowClass = QStringLiteral("TfrmTabelkaGr");
    o.formName = QStringLiteral("frmTabelkaGr");
    o.backgroundFolder = QStringLiteral("\\Background_cw");
    o.helpPage = QStringLiteral("h_exer.html#a8");
    o.hasPrint = false;
    o.corrections = true;
    return o;
}

QFont CellFont()
{
    // The same font is used to measure columns in StartRunModel and to draw cells, so measured
    // widths match drawn text.
    return PixelFont(QStringLiteral("Verdana"), 13, true);
}

// The learner's own recording: a small figure.
QImage FigurePicture()
{
    QImage img(19, 20, QImage::Format_ARGB32_Premultiplied);
    // Transparent background, so only the head and body shapes show over the table.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 70, 140), 1.2));
    p.setBrush(QColor(90, 150, 230));
    p.drawEllipse(QRectF(6, 1, 7, 7));
    p.drawRoundedRect(QRectF(3, 9, 13, 10), 4, 4);
    return img;
}

// A white glyph of the navigation window in a dark ink, to stand out on the
// white page.
QImage Inked(QImage glyph)
{
    // A missing picture is passed on unchanged.
    if (glyph.isNull())
        return glyph;
    glyph = glyph.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&glyph);
    // SourceIn keeps the glyph's alpha and replaces only its colour, so the shape stays and takes
    // the ink.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(glyph.rect(), QColor(40, 70, 140));
    return glyph;
}

} // namespace

TfrmTabelkaGr::TfrmTabelkaGr(ExerciseServices& services, QWidget* parent)
    : TfrmCwiczenie(services, tabelkaGrOptions(), parent)
{
    m_ok = FormPicture(QStringLiteral("IMG_OK"));
    m_wrong = FormPicture(QStringLiteral("IMG_Zle"));
    m_info = FormPicture(QStringLiteral("IMG_Info"));
    m_mic = Inked(FormPicture(QStringLiteral("IMG_Mikrofon1")));
    m_micStop = FormPicture(QStringLiteral("IMG_Mikrofon2"));
    // Scaled to fit within 18x18 with its proportions kept.
    m_note = Inked(FormPicture(QStringLiteral("IMG_Glosnik")).scaled(18, 18, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_figure = FigurePicture();
    // The run's icon geometry uses these sizes; a missing microphone picture falls back to 15x24.
    m_iconSizes = {m_note.size(), m_mic.isNull() ? QSize(15, 24) : m_mic.size(), m_figure.size()};

    SetOverlayPicture(QStringLiteral("IMG_Zeszyt"), QStringLiteral("\\Gfx\\bg_selko.bmp"), QPoint(0, 50));
    StyleTableInstruction(Polecenie, QRect(128, 130, 641, 79));
    CardUnderInstruction();
    Obszar->raise();

    edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("edit"));
    edit->setFont(PixelFont(QStringLiteral("Verdana"), 12, true));
    edit->setFrame(false);
    edit->setFixedHeight(22);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: rgb(0, 0, 255);"
                                       " border: 1px solid rgb(111, 182, 240); }"));
    edit->hide();

    // started sets the row's recording flag, which switches it to the stop picture. stopped clears
    // that flag and sets hasRecording, which makes the figure icon appear. Both check the row
    // index, which is -1 after ReleaseModel.
    HoldToRecord::Hooks hooks;
    hooks.started = [this] {
        if (m_recordRow >= 0 && m_recordRow < m_run.rowCount())
            m_run.row(m_recordRow).recording = true;
        repaintArea();
    };
    hooks.stopped = [this] {
        if (m_recordRow >= 0 && m_recordRow < m_run.rowCount()) {
            m_run.row(m_recordRow).recording = false;
            m_run.row(m_recordRow).hasRecording = true;
        }
        repaintArea();
    };
    // The path supplier builds the row's temporary file path and creates its folder before
    // recording.
    m_hold = std::make_unique<HoldToRecord>(player().clock(), player().recorder(), ctx().messages, ctx().inst,
                                            [this] {
                                                // A learner whose temporary folder is gone still gets the recording.
                                                const QString path = recordingPath(m_recordRow);
                                                QDir().mkpath(QFileInfo(path).path());
                                                return path;
                                            },
                                            hooks);
}

TfrmTabelkaGr::~TfrmTabelkaGr()
{
    // Stops any press-and-hold still running before the form goes away.
    m_hold->Finish();
}

QString TfrmTabelkaGr::recordingPath(int row) const
{
    // The file is named by the shuffled row index, so recordings follow the rows as shown in this
    // run.
    return UserRecordingPath(ctx().inst, ctx().settings.User.Id, QString::number(row), RecordingFolder::Temporary);
}

void TfrmTabelkaGr::ResetModel()
{
    m_content = {};
    hideEdit();
    m_current = {};
}

void TfrmTabelkaGr::LoadModel(const ExerciseDocument& doc)
{
    const auto& s = ctx().settings;
    // The read can throw part way; what was read up to then stays in m_content.
    ReadGrammarTable(doc, s.InstructionLanguage, s.TranslationLanguage, m_content);
    SetInstruction(m_content.instruction, m_content.translation);
    SetHandbookPage(m_content.html);
}

void TfrmTabelkaGr::ReleaseModel()
{
    // An open recording is stopped and saved; the rows' recordings are forgotten.
    m_hold->Finish();
    // -1 makes the recording hooks ignore any late callback.
    m_recordRow = -1;
    hideEdit();
    m_current = {};
}

void TfrmTabelkaGr::StartRunModel()
{
    m_run.Start(m_content, random());
    const QFontMetrics fm(CellFont()); // measured as drawn, so no text touches its borders
    // The mark width is the OK picture's width, or 16 when it is missing; paintTable shifts active
    // text by the same amount after the check.
    m_run.Measure([&fm](const QString& t) { return fm.horizontalAdvance(t); }, m_ok.isNull() ? 16 : m_ok.width());
    QSize size = m_run.areaSize();
    if (m_run.rowCount() > 0)
        size.setWidth(std::max(size.width(), iconRect(0, GrammarTableRun::Icon::OwnRecording).right() + 2));
    const QRect instr = Polecenie->geometry();
    const int left = instr.left() + instr.width() / 2 - size.width() / 2 - 5;
    // Centres the area vertically in the space from the instruction's bottom to 100 px above 768.
    // With the instruction at (128,130,641,79) that space is 768-209-100 = 459 px, centred at
    // 209+229.
    const int top = instr.top() + instr.height() + (768 - instr.top() - instr.height() - 100) / 2 - size.height() / 2;
    // Never placed above the line just below the instruction.
    Obszar->setGeometry(QRect(QPoint(left, std::max(top, instr.bottom() + 1)), size));
    Obszar->show();
    btnSpr->show();
}

QString TfrmTabelkaGr::NoScoreNotice() const
{
    // An empty notice as soon as any cell is active; otherwise a fixed notice that nothing can be
    // scored.
    for (int c = 0; c < m_run.columnCount(); ++c)
        for (int r = 0; r < m_run.rowCount(); ++r)
            if (m_run.cell({c, r}).Active)
                return {};
    return QStringLiteral("W tej tabeli nie ma pól do uzupełnienia, więc nie można obliczyć wyniku.");
}

void TfrmTabelkaGr::BeforeCheckButton()
{
    // Saves the open editor's text so it counts in the check.
    commit();
}

int TfrmTabelkaGr::ComputeScore()
{
    hideEdit();
    m_current = {};
    const TypedAnswerRules rules =
        GrammarTableRules(ctx().settings.PunctuationRules, &nav().course().shortcuts);
    // A table without active cells scores 0 and its run stays in Solving.
    const int score = m_run.Check(rules).value_or(0);
    repaintArea();
    return score;
}

void TfrmTabelkaGr::ShowCorrections()
{
    m_run.ShowCorrections();
}

// ---------------------------------------------------------------------------
// Editing

void TfrmTabelkaGr::hideEdit()
{
    // edit is null until the constructor creates it, so earlier calls do nothing.
    if (!edit)
        return;
    edit->hide();
    edit->clear();
}

void TfrmTabelkaGr::commit()
{
    // Only an open editor on a valid cell has text to save.
    if (!m_current.valid() || !edit->isVisible())
        return;
    m_run.SetAnswer(m_current, edit->text());
    hideEdit();
    repaintArea();
}

void TfrmTabelkaGr::openCell(const CellPos& p)
{
    // m_current is set even for a fixed or invalid cell; the editor is then hidden instead of
    // shown.
    m_current = p;
    if (!p.valid() || !m_run.cell(p).Active || m_run.state() != GrammarTableRun::State::Solving) {
        hideEdit();
        return;
    }
    const QRect r = m_run.cellRect(p);
    // Area coordinates are turned into form coordinates. The 22 px editor sits (32-22)/2 = 5 px
    // down in the row and 2 px in from the left, 8 px narrower than the column.
    edit->setGeometry(Obszar->x() + r.left() + 2, Obszar->y() + r.top() + (r.height() - edit->height()) / 2,
                      m_run.column(p.column).Width - 8, edit->height());
    edit->setText(m_run.cell(p).Answer);
    edit->raise();
    edit->show();
    edit->setFocus();
}

bool TfrmTabelkaGr::KindKey(int key, const QString&)
{
    // Keys are left to others unless a cell is being edited.
    if (!edit->isVisible() || !m_current.valid())
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const CellPos from = m_current;
        commit();
        // After commit the editor is hidden; openCell shows it again on the next active cell, or
        // leaves it hidden if the position is invalid.
        openCell(m_run.NextDown(from));
        return true;
    }
    if (key == Qt::Key_Tab) {
        const CellPos from = m_current;
        commit();
        openCell(m_run.NextReading(from));
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Mouse

void TfrmTabelkaGr::AreaMousePress(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    // While solving, a press saves the open cell and opens the one under the pointer. A press
    // beside the cells gives a row with no column, which is invalid, so the editor closes.
    if (m_run.state() == GrammarTableRun::State::Solving) {
        commit();
        const CellPos p = m_run.CellAt(at);
        openCell(p.valid() ? p : CellPos{});
    }
    const GrammarTableRun::IconHit hit = m_run.IconAt(at, m_iconSizes);
    switch (hit.icon) {
    case GrammarTableRun::Icon::Microphone:
        player().ClosePlayer();
        m_recordRow = hit.row;
        // Only the row being recorded will carry the recording flag.
        for (int r = 0; r < m_run.rowCount(); ++r)
            m_run.row(r).recording = false;
        m_hold->Press();
        break;
    case GrammarTableRun::Icon::OwnRecording:
        player().ClosePlayer();
        PlayRecording(ctx().audio, recordingPath(hit.row));
        break;
    case GrammarTableRun::Icon::RowRecording:
        player().ClosePlayer();
        // Row recordings are looked up in the Zdania media folder.
        PlayMedia(QStringLiteral("\\Zdania"), m_run.row(hit.row).media, false);
        break;
    case GrammarTableRun::Icon::None:
        break;
    }
    repaintArea();
}

void TfrmTabelkaGr::AreaMouseRelease(QMouseEvent*)
{
    // Any release ends a press-and-hold: a recording never runs on unheld.
    if (m_hold->armed() || m_hold->recording())
        m_hold->Release();
}

void TfrmTabelkaGr::AreaMouseMove(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    const bool overIcon = m_run.IconAt(at, m_iconSizes).icon != GrammarTableRun::Icon::None;
    const QString hint = m_run.HintAt(at, m_ok.isNull() ? QSize(16, 16) : m_ok.size(), ctx().UiText(1), ctx().UiText(2));
    Obszar->setCursor(overIcon || !hint.isEmpty() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    HintText() = hint;
    // The hint text goes to HintText(); the tooltip is a single space whenever there is a hint and
    // is cleared otherwise.
    Obszar->setToolTip(hint.isEmpty() ? QString() : QStringLiteral(" "));
}

// ---------------------------------------------------------------------------
// Painting

void TfrmTabelkaGr::paintTable(QPainter& p)
{
    const int rows = m_run.rowCount();
    const int top = m_run.headerRow() ? 32 : 0;
    // Without columns there is no right edge to measure, so nothing is drawn.
    if (m_run.columnCount() == 0)
        return;
    const int right = m_run.column(m_run.columnCount() - 1).Left + m_run.column(m_run.columnCount() - 1).Width;
    const QRect whole(0, 0, right, top + 32 * rows);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(whole, 8, 8);
    if (m_run.headerRow()) {
        QLinearGradient g(0, 0, 0, 32);
        g.setColorAt(0, QColor(80, 130, 200));
        g.setColorAt(1, QColor(40, 84, 150));
        p.setBrush(g);
        // The gradient is drawn 8 px taller than the header, with all corners rounded. Those extra
        // 8 px are then painted white, so only the top corners stay round.
        p.drawRoundedRect(QRect(0, 0, right, 32 + 8), 8, 8);
        p.fillRect(QRect(0, 32, right, 8), Qt::white);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(188, 188, 188));
    // The half-pixel inset keeps the one-pixel border on whole pixels.
    p.drawRoundedRect(QRectF(whole).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    for (int r = 1; r <= rows; ++r)
        if (top + 32 * r < whole.bottom())
            p.drawLine(1, top + 32 * r, right - 2, top + 32 * r);
    if (m_run.headerRow() && rows > 0)
        p.drawLine(1, top, right - 2, top);
    // Column lines are drawn at each column's Left, which is the border pixel it shares with the
    // column before.
    for (int c = 1; c < m_run.columnCount(); ++c)
        p.drawLine(m_run.column(c).Left, 1, m_run.column(c).Left, whole.bottom() - 1);

    if (m_run.headerRow()) {
        p.setFont(PixelFont(QStringLiteral("Verdana"), 12, true));
        p.setPen(Qt::white);
        for (int c = 0; c < m_run.columnCount(); ++c) {
            const QRect r(m_run.column(c).Left, 0, m_run.column(c).Width, 32);
            p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, m_run.column(c).Header);
        }
    }
    const QFont font = CellFont();
    const QFontMetrics fm(font);
    p.setFont(font);
    for (int c = 0; c < m_run.columnCount(); ++c)
        for (int r = 0; r < rows; ++r) {
            const CellPos pos{c, r};
            QRect cell = m_run.cellRect(pos);
            const TKomorka& k = m_run.cell(pos);
            const GrammarTableRun::Mark mark = m_run.mark(pos);
            // After the check, an active cell's text starts right of its mark so the two do not
            // overlap.
            if (k.Active && m_run.state() != GrammarTableRun::State::Solving)
                cell.setLeft(cell.left() + (m_ok.isNull() ? 16 : m_ok.width()));
            switch (mark) {
            case GrammarTableRun::Mark::Ok: p.drawImage(m_run.cellRect(pos).topLeft() + QPoint(2, 1), m_ok); break;
            case GrammarTableRun::Mark::Wrong: p.drawImage(m_run.cellRect(pos).topLeft() + QPoint(2, 1), m_wrong); break;
            case GrammarTableRun::Mark::Info: p.drawImage(m_run.cellRect(pos).topLeft() + QPoint(2, 3), m_info); break;
            case GrammarTableRun::Mark::None: break;
            }
            // The cell under the open editor gets no text, which would show behind it.
            if (m_current == pos && edit->isVisible())
                continue;
            p.setPen(k.Active ? QColor(0, 0, 255) : Qt::black);
            // Text wider than the cell, less 4 px, is cut with an ellipsis.
            p.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine,
                       fm.elidedText(m_run.shownText(pos), Qt::ElideRight, cell.width() - 4));
        }
}

int TfrmTabelkaGr::PaintArea(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintTable(p);
    using Icon = GrammarTableRun::Icon;
    for (int r = 0; r < m_run.rowCount(); ++r) {
        if (m_run.iconShown(r, Icon::RowRecording))
            p.drawImage(iconRect(r, Icon::RowRecording).topLeft(), m_note);
        if (m_run.iconShown(r, Icon::Microphone))
            p.drawImage(iconRect(r, Icon::Microphone).topLeft(), m_run.row(r).recording ? m_micStop : m_mic);
        if (m_run.iconShown(r, Icon::OwnRecording))
            p.drawImage(iconRect(r, Icon::OwnRecording).topLeft(), m_figure);
    }
    return 0;
}
