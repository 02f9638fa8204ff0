/*
 * Runs the choice-in-text exercise window on the TfrmCwiczenie frame. LoadModel parses the body's
 * text once into m_text, and StartRunModel resets m_run from it. Each choice, check or paint
 * rebuilds m_layout through relayout() before the area is drawn. A left click on a gap box sets
 * m_active and opens the ChoiceListBox under it, and a row click calls choose(), which stores the
 * option on that gap. btn_Spr's Tag switches its role between checking (0) and starting again (1),
 * and m_active returns to -1 whenever the list closes.
 */
#include "TfrmMCTekst.h"

#include "FormPictures.h"
#include "PictureBox.h"
#include "ShellContext.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TALScrollBar.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TMyHint.h"
#include "TfrmNawigacja.h"
#include "WinPath.h"
#include "WpisywanieBody.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

ExerciseFrameOptions mcOptions()
{
    // The frame options for this window: no right-click action and no print.
    ExerciseFrameOptions o;
    o.windowClass = QStringLiteral("TfrmMCTekst");
    o.formName = QStringLiteral("frmMCTekst");
    o.backgroundFolder = QStringLiteral("\\Background_cw");
    o.rightClick = ExerciseFrameOptions::RightClick::None;
    o.hasPrint = false;
    return o;
}

QFont textFont()
{
    return SkinFont(QStringLiteral("Verdana"), 10);
}

QFont listFont()
{
    return SkinFont(QStringLiteral("Verdana"), 8, true);
}

// Layout coordinates start at 0,0; gapRectOnArea and PaintArea add Inset and subtract the scroll
// offset to place them on Obszar.
constexpr int Inset = 8; // the text inside the white panel

} // namespace

// The option list of the active gap (Combo): rows of 20 pixels, the row under
// the pointer highlighted; a click chooses it.
class ChoiceListBox final : public QWidget {
public:
    explicit ChoiceListBox(QWidget* parent) : QWidget(parent)
    {
        // The object name lets the window be found by name.
        setObjectName(QStringLiteral("Combo"));
        // Mouse tracking lets the hover row follow the pointer without a pressed button.
        setMouseTracking(true);
        hide();
    }
    void open(const QStringList& options, const QPoint& at)
    {
        m_options = options;
        m_hover = -1;
        const QFontMetrics fm(listFont());
        const ChoiceListGeometry g =
            ChoiceListSize(options, [&fm](const QString& t) { return fm.horizontalAdvance(t); });
        // The 2 extra pixels of height hold the one-pixel border above and below the rows; row()
        // starts at 1 for the same reason.
        setGeometry(QRect(at, QSize(g.width, g.height + 2)));
        show();
        raise();
        update();
    }
    QRect row(int i) const { return QRect(1, 1 + i * 20, width() - 2, 20); }
    // Called with the clicked option, or with an empty string when the click misses every row.
    std::function<void(const QString&)> onChoose;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setFont(listFont());
        const QFontMetrics fm(listFont());
        for (int i = 0; i < m_options.size(); ++i) {
            if (i == m_hover)
                p.fillRect(row(i), QColor(213, 239, 252));
            // Each option is cut with an ellipsis to the list width minus 6.
            p.drawText(row(i), Qt::AlignCenter | Qt::TextSingleLine,
                       fm.elidedText(m_options.at(i), Qt::ElideRight, width() - 6));
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // Subtracts the top border before asking which 20-pixel row is under the pointer.
        const int h = ChoiceListRowAt(m_options, int(e->position().y()) - 1);
        setCursor(h >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (h != m_hover) {
            m_hover = h;
            update();
        }
    }
    void leaveEvent(QEvent*) override
    {
        m_hover = -1;
        update();
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const int h = ChoiceListRowAt(m_options, int(e->position().y()) - 1);
        if (onChoose)
            onChoose(h >= 0 ? m_options.at(h) : QString());
    }

private:
    QStringList m_options;
    int m_hover = -1;
};

TfrmMCTekst::TfrmMCTekst(ExerciseServices& services, QWidget* parent) : TfrmCwiczenie(services, mcOptions(), parent)
{
    Polecenie->setGeometry(60, 64, 600, 50);
    Polecenie->setFont(SkinFont(QStringLiteral("Georgia"), 15));
    Polecenie->setFontColor(QColor(227, 27, 107));
    CardUnderInstruction(); // the pink reads on no background of the folder
    Obszar->setGeometry(60, 124, 600, 560);
    ScrollBar->setGeometry(668, 124, ScrollBar->width(), 560);
    Panel_Wynik->move(702, 150);

    // The frame's check button records results; this window records none,
    // so it has its own.
    btnSpr->hide();
    // This button replaces the hidden frame button; the comment above says why.
    btn_Spr = new TLumResButton(this);
    btn_Spr->setObjectName(QStringLiteral("btn_Spr"));
    btn_Spr->setRozmiar(TRozmiar::roz32);
    btn_Spr->setGeometry(702, 260, 200, 32);
    btn_Spr->setFont(SkinFont(QStringLiteral("Trebuchet MS"), 10, true));
    btn_Spr->setFontColor(Qt::white);
    connect(btn_Spr, &TLumResButton::clicked, this, &TfrmMCTekst::pressCheck);
    btn_Close = new TLumResButton(this);
    btn_Close->setObjectName(QStringLiteral("btn_Close"));
    btn_Close->setRozmiar(TRozmiar::roz32);
    btn_Close->setGeometry(702, 660, 200, 32);
    btn_Close->setFont(SkinFont(QStringLiteral("Trebuchet MS"), 10, true));
    btn_Close->setFontColor(Qt::white);
    // Closing returns to the table of contents, as the back button does.
    connect(btn_Close, &TLumResButton::clicked, this, [this] {
        closeList();
        PressBackButton();
    });

    // The list is a child of the window, not of Obszar, so AreaMousePress maps the gap position
    // from Obszar into window coordinates.
    m_list = new ChoiceListBox(this);
    m_list->onChoose = [this](const QString& option) { choose(option); };
    // The list sits at fixed window coordinates, so a background click or a scroll closes it
    // instead of leaving it off its gap.
    connect(IMG_Tlo, &PictureBox::pressed, this, [this] { closeList(); });
    connect(ScrollBar, &TALScrollBar::changed, this, [this] { closeList(); });

    // The marks are scaled to 18 by 18, the mark size relayout() reserves.
    m_ok = FormPicture(QStringLiteral("IMG_OK")).scaled(18, 18, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_wrong = FormPicture(QStringLiteral("IMG_Zle")).scaled(18, 18, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

TfrmMCTekst::~TfrmMCTekst() = default;

QWidget* TfrmMCTekst::optionList() const
{
    return m_list;
}

QRect TfrmMCTekst::optionRow(int option) const
{
    return m_list->row(option);
}

QRect TfrmMCTekst::gapRectOnArea(int g) const
{
    // The result is null for an index out of range and for gaps the layout gives no rectangle,
    // such as right gaps after a check. For example, (104,0,80,20) with no scroll becomes
    // (112,8,80,20).
    if (g < 0 || g >= m_layout.gapRects.size() || m_layout.gapRects.at(g).isNull())
        return {};
    return m_layout.gapRects.at(g).translated(Inset, Inset - scrollOffset());
}

void TfrmMCTekst::ResetModel()
{
    closeList();
    Polecenie->hide();
    m_run.Reset();
    m_text = {};
    m_layout = {};
    m_pictures.clear();
    const int h = QFontMetrics(textFont()).height();
    // The scroll step is the text line height plus 8, the layout's line spacing, plus 2 more.
    setScrollStep(h + 8 + 2);
}

void TfrmMCTekst::LoadModel(const ExerciseDocument& doc)
{
    // The gap-typing body; only the instruction and the text are read.
    const TXMLWpisywanieType root(doc.cwiczenie().node());
    SetInstruction(InstructionInLanguage(root.body().polecenie(), ctx().settings.InstructionLanguage), QString());
    Polecenie->show();
    // Parsed once per file; each start resets the run from this copy.
    m_text = ParseChoiceText(root.body().tresc());
}

void TfrmMCTekst::ReleaseModel()
{
    closeList();
    m_run.Reset();
    m_layout = {};
}

void TfrmMCTekst::StartRunModel()
{
    m_run.Reset(m_text);
    // Tag 0 means the next press checks.
    btn_Spr->setTag(0);
    btn_Spr->setCaption(ctx().UiText(41));
    nav().SetButtonGlyph(btn_Spr, QStringLiteral("IMG_Sprawdz"), 1);
    btn_Close->setCaption(QStringLiteral("Zamknij"));
    btn_Spr->show();
    Panel_Wynik->hide();
    relayout();
    repaintArea();
}

void TfrmMCTekst::pressCheck()
{
    closeList();
    // Tag 1 means a check was done, so this press starts over.
    if (btn_Spr->Tag() == 1) {
        // Again: the same file from the start, every choice empty.
        StartRun(true);
        return;
    }
    const ChoiceTextRun::Score s = m_run.Check();
    // A text without gaps gives no percent; a notice is shown and the button keeps its checking
    // role.
    if (!s.percent) {
        ctx().messages.showMessageBox(NoChoicesNotice(), ctx().UiText(59), MsgBoxKind::Notice);
        return;
    }
    Panel_Wynik->setWynik(*s.percent);
    Panel_Wynik->raise();
    Panel_Wynik->show();
    // Tag 1 makes the next press start the run again.
    btn_Spr->setTag(1);
    btn_Spr->setCaption(ctx().UiText(3));
    nav().SetButtonGlyph(btn_Spr, QStringLiteral("IMG_JeszczeRaz"), 1);
    relayout();
    repaintArea();
}

// ---------------------------------------------------------------------------
// Layout and painting

const QImage& TfrmMCTekst::picture(const QString& path)
{
    // Images are cached by path, including ones that failed to load, so a file is read at most
    // once.
    auto it = m_pictures.find(path);
    if (it == m_pictures.end())
        it = m_pictures.insert(path, QImage(ResolveWinPath(ctx().inst.path(u'\\' + path))));
    return *it;
}

QSize TfrmMCTekst::pictureSize(const QString& path)
{
    const QImage& img = picture(path);
    return img.isNull() ? QSize() : img.size();
}

void TfrmMCTekst::relayout()
{
    ChoiceTextLayoutInput in;
    const QFont base = textFont();
    const QFontMetrics fm(base);
    // The layout works in inner coordinates, so the width excludes the insets on both sides.
    in.areaWidth = Obszar->width() - 2 * Inset;
    in.lineHeight = fm.height() + 8;
    in.boxHeight = fm.height() + 6;
    in.spaceWidth = fm.horizontalAdvance(u' ');
    in.mark = QSize(18, 18);
    // Each text piece is measured in the bold and italic it is drawn in, so widths match
    // PaintArea.
    in.textWidth = [base](const QString& t, bool bold, bool italic) {
        QFont f = base;
        f.setBold(bold);
        f.setItalic(italic);
        return QFontMetrics(f).horizontalAdvance(t);
    };
    in.pictureSize = [this](const QString& p) { return pictureSize(p); };
    m_layout = LayoutChoiceText(m_run, in);
}

int TfrmMCTekst::PaintArea(QPainter& p)
{
    // The layout is rebuilt before every paint so it follows the current area width and run state.
    relayout();
    // A white panel over a clean copy of the background (drawn afresh each
    // time, so it never grows whiter).
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(192, 192, 192));
    p.setBrush(QColor(255, 255, 255, 225));
    p.drawRoundedRect(QRectF(Obszar->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.restore();
    p.setRenderHint(QPainter::TextAntialiasing);
    const int dx = Inset, dy = Inset - scrollOffset();
    const QFont base = textFont();
    for (const ChoicePiece& piece : m_layout.pieces) {
        const QRect r = piece.rect.translated(dx, dy);
        switch (piece.kind) {
        case ChoicePiece::Text: {
            QFont f = base;
            f.setBold(piece.bold);
            f.setItalic(piece.italic);
            p.setFont(f);
            p.setPen(piece.chosen ? QColor(0, 0, 255) : Qt::black);
            p.drawText(r.adjusted(0, 0, 4, 4), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, piece.text);
            // Only pieces that are not chosen options are passed to words().
            if (!piece.chosen)
                words().Add(piece.text, r);
            break;
        }
        case ChoicePiece::Box:
            p.setPen(QColor(108, 108, 255));
            p.setBrush(QColor(194, 224, 248));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            break;
        case ChoicePiece::Mark:
            p.drawImage(r.topLeft(), piece.right ? m_ok : m_wrong);
            break;
        case ChoicePiece::Picture:
            p.drawImage(r.topLeft(), picture(piece.text));
            break;
        }
    }
    // The content height plus both insets, the height the area scrolls over.
    return m_layout.contentHeight + 2 * Inset;
}

// ---------------------------------------------------------------------------
// Choosing

void TfrmMCTekst::closeList()
{
    // m_list is checked because this may run before the list exists; m_active is cleared either
    // way.
    if (m_list)
        m_list->hide();
    m_active = -1;
}

void TfrmMCTekst::choose(const QString& option)
{
    // The active gap is saved first because closeList() resets m_active to -1.
    const int g = m_active;
    closeList();
    m_run.Choose(g, option);
    relayout();
    repaintArea();
}

void TfrmMCTekst::AreaMousePress(QMouseEvent* e)
{
    // Right clicks and any click after the check are ignored.
    if (e->button() == Qt::RightButton || m_run.state() != ChoiceTextRun::State::Choosing)
        return;
    // The list closes on every accepted click, so a click outside every gap just closes it.
    closeList();
    const QPoint at = e->position().toPoint();
    for (int g = 0; g < m_run.gapCount(); ++g) {
        const QRect r = gapRectOnArea(g);
        if (r.contains(at)) {
            m_active = g;
            // The list opens one pixel below the box's bottom-left corner, mapped from Obszar to
            // the window.
            m_list->open(m_run.options(g), Obszar->mapTo(this, r.bottomLeft() + QPoint(0, 1)));
            break;
        }
    }
    repaintArea();
}

void TfrmMCTekst::AreaMouseMove(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    int gap = -1;
    // The last gap containing the point wins.
    for (int g = 0; g < m_run.gapCount(); ++g)
        if (gapRectOnArea(g).contains(at))
            gap = g;
    Obszar->setCursor(gap >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const QString hint = ChoiceHint(m_run, gap, ctx().UiText(1), ctx().UiText(2));
    HintText() = hint;
    // The tool tip is only a one-blank placeholder when a hint exists; the hint text itself goes
    // to HintText().
    Obszar->setToolTip(hint.isEmpty() ? QString() : QStringLiteral(" "));
}

void TfrmMCTekst::closeEvent(QCloseEvent* e)
{
    // Hides any open list before the frame handles the close.
    closeList();
    TfrmCwiczenie::closeEvent(e);
}
