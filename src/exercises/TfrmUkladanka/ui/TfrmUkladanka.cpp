/*
 * A sentence-ordering exercise window built on TfrmCwiczenie. It turns loaded content into an
 * UkladankaRun and draws the run's current sentence as word tiles in Obszar. Mouse drags are
 * handed to the run as reorderings (MoveInLine), moves into the bin (ToBin) or returns from the
 * bin (FromBin). The base frame drives the run through the overridden hooks: LoadModel fills the
 * run, StartRunModel starts it, CheckItem either checks the current sentence or moves to the next
 * one, and ResetModel and ReleaseModel clear it. Tile and bin rectangles are recomputed from font
 * metrics on each paint or mouse event, and pushed into m_drag before it is used.
 */
#include "TfrmUkladanka.h"

#include "ApplySkin.h"
#include "FormPictures.h"
#include "MediaButtonUi.h"
#include "PictureBox.h"
#include "RecordPlayButtons.h"
#include "SentenceBinding.h"
#include "SentenceViews.h"
#include "ShellContext.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TLumZeszytStatystyki.h"
#include "TALScrollBar.h"
#include "TfrmMediaR.h"
#include "TfrmNawigacja.h"
#include "ExerciseText.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Fixed window coordinates for the tile line's area and the auxiliary-words area above it. PanelAt
// is the point that the bin area, its label and the translation label are all offset from.
const QRect LineArea(232, 295, 496, 122);
const QRect AuxiliaryArea(280, 208, 448, 81);
const QPoint PanelAt(280, 500);

// With item-by-item checking, each press of btnSpr reaches CheckItem, which alternates between
// checking a sentence and going on to the next.
ExerciseFrameOptions ukladankaOptions()
{
    ExerciseFrameOptions o;
    o.windowClass = QStringLiteral("TfrmUkladanka");
    o.formName = QStringLiteral("frmUkladanka");
    o.backgroundFolder = QStringLiteral("\\Background_cw");
    o.rightClick = ExerciseFrameOptions::RightClick::GrammarNotice;
    o.hasStatistics = true;
    o.hasPrint = false;
    o.helpPage = QStringLiteral("h_exer.html#a4");
    o.checkMode = CheckMode::ItemByItem;
    o.againButton = false; // btnJeszczeRaz takes over after the last sentence
    return o;
}

// Both lineRects and PaintArea measure with this font, so hit tests line up with the tiles as
// drawn.
QFont lineFont()
{
    return SkinFont(QStringLiteral("Trebuchet MS"), 12);
}

} // namespace

TfrmUkladanka::TfrmUkladanka(ExerciseServices& services, QWidget* parent)
    : TfrmCwiczenie(services, ukladankaOptions(), parent)
{
    SetOverlayPicture(QStringLiteral("IMG_Zeszyt"), QStringLiteral("\\Gfx\\bg_zeszyt.png"), QPoint(0, 107));
    Polecenie->setGeometry(280, 130, 461, 50);
    Polecenie->setWordWrap(true);
    Obszar->setGeometry(LineArea);
    Obszar->setMouseTracking(true);
    ScrollBar->hide();
    StyleSentenceButton(btnSpr, QRect(520, 433, 185, 32));
    StyleSentenceButton(btnMedia, QRect(808, 103, 200, 32));
    StyleSentenceButton(btnPodrecznik, QRect(808, 160, 200, 32));
    if (Statystyki)
        Statystyki->move(0, 144);
    CardUnderStatistics(); // the notebook's margin line runs through it
    // The sample plays only outside Solving, so a sentence cannot be heard before it has been
    // checked.
    connect(btnMedia, &TLumResButton::clicked, this, [this] {
        if (m_run.current() && m_run.state() != UkladankaRun::State::Solving)
            PlayMedia(QStringLiteral("\\Zdania"), m_run.current()->sampel, false);
    });

    // Starts hidden. CheckItem shows it only once the run is Finished, and its click starts a new
    // run through StartRun(true).
    btnJeszczeRaz = MakeSentenceButton(this, "btnJeszczeRaz", QRect(808, 216, 200, 32), ctx().UiText(3));
    nav().SetButtonGlyph(btnJeszczeRaz, QStringLiteral("IMG_JeszczeRaz"), 1);
    btnJeszczeRaz->hide();
    connect(btnJeszczeRaz, &TLumResButton::clicked, this, [this] { StartRun(true); });

    // Captions are interface-text ids; the tests map 101, 102 and 152 to the record, recording and
    // play captions.
    recording = new RecordPlayButtons(this, ctx(), player(), nav(), QStringLiteral("slowkaRec.wav"),
                                      RecordPlayButtons::Captions{101, 102, 152});
    recording->setGeometry(QRect(808, 272, 200, 32), QRect(916, 310, 92, 22));

    // Holds the current sentence's auxiliary words. paintAuxiliary collects their word boxes,
    // which the dictionary right-click uses.
    ObszarPomocnicze = AddPaintArea(QStringLiteral("ObszarPomocnicze"), AuxiliaryArea,
                                    ExerciseFrameOptions::RightClick::DictionaryLookup);
    ObszarPomocnicze->onPaint = [this](QPainter& p) { paintAuxiliary(p); };

    lblKosz = new TAALabel(this);
    lblKosz->setObjectName(QStringLiteral("lblKosz"));
    lblKosz->setLabelFont(SkinFont(QStringLiteral("Verdana"), 8, true));
    lblKosz->setFontColor(QColor(0x57, 0x57, 0x57));
    lblKosz->setTransparent(true);
    lblKosz->setGeometry(PanelAt.x() + 23, PanelAt.y() + 7, 200, 18);

    // The bin shares its rectangle with lblTlumaczenie. showPanel shows the bin only while Solving
    // and the translation only outside it, so the two never show together.
    ObszarKosz = AddPaintArea(QStringLiteral("ObszarKosz"), QRect(PanelAt + QPoint(10, 31), QSize(398, 84)),
                              ExerciseFrameOptions::RightClick::GrammarNotice);
    ObszarKosz->setMouseTracking(true);
    ObszarKosz->onPaint = [this](QPainter& p) { paintBin(p); };
    ObszarKosz->onMousePress = [this](QMouseEvent* e) { binPress(e); };
    // A bin word is pressed but not carried with the pointer, so a move only needs a repaint while
    // one is held (paintBin greys it out).
    ObszarKosz->onMouseMove = [this](QMouseEvent* e) {
        if (m_binDrag >= 0)
            ObszarKosz->update();
    };
    ObszarKosz->onMouseRelease = [this](QMouseEvent* e) { binRelease(e); };

    lblTlumaczenie = new TAALabel(this);
    lblTlumaczenie->setObjectName(QStringLiteral("lblTlumaczenie"));
    lblTlumaczenie->setLabelFont(SkinFont(QStringLiteral("Verdana"), 12));
    lblTlumaczenie->setFontColor(QColor(0x33, 0x33, 0x33));
    lblTlumaczenie->setWordWrap(true);
    lblTlumaczenie->setColor(QColor(250, 246, 232));
    lblTlumaczenie->setTransparent(false);
    lblTlumaczenie->setGeometry(QRect(PanelAt + QPoint(10, 31), QSize(398, 84)));

    // Runs after every child widget above has been created.
    ApplySkin(this, ctx().skin);
}

TfrmUkladanka::~TfrmUkladanka() = default;

// Recomputed from the current line, so it returns an empty QRect outside Solving or for an index
// out of range.
QRect TfrmUkladanka::tileRect(int i) const
{
    const QList<QRect> rects = lineRects();
    return i >= 0 && i < rects.size() ? rects.at(i) : QRect();
}

// Empty outside Solving, so no tile can be hit or drawn after a check. Tiles start at (48, 8),
// wrap at the area width minus 16 and lines are 44 pixels apart; for the 496-pixel LineArea that
// gives a wrap at 480. Each tile's width is its word's advance in lineFont.
QList<QRect> TfrmUkladanka::lineRects() const
{
    if (m_run.state() != UkladankaRun::State::Solving)
        return {};
    const QFontMetrics fm(lineFont());
    LineLayout l;
    l.start = QPoint(48, 8);
    l.wrapAt = Obszar->width() - 16;
    l.lineStep = 32 + 12;
    const TileLine& line = m_run.line();
    return LayoutTileLine(line.size(), [&](int i) { return fm.horizontalAdvance(line.at(i)); }, l);
}

// Like tileRect but over binRects, which does not look at the run's state.
QRect TfrmUkladanka::binWordRect(int i) const
{
    const QList<QRect> rects = binRects();
    return i >= 0 && i < rects.size() ? rects.at(i) : QRect();
}

// ---------------------------------------------------------------------------
// Model

void TfrmUkladanka::ResetModel()
{
    // Clears the run and both drag states, hides the media and again buttons, and stops and throws
    // away any recording.
    m_run = {};
    m_drag = {};
    m_binDrag = -1;
    btnMedia->hide();
    btnJeszczeRaz->hide();
    recording->stop();
    recording->discard();
}

void TfrmUkladanka::LoadModel(const ExerciseDocument& doc)
{
    // The instruction, translation and handbook page are read from c before c is moved into the
    // run.
    UkladankaContent c = ReadUkladanka(doc, ctx().settings.InstructionLanguage, ctx().settings.TranslationLanguage);
    SetInstruction(c.instruction, c.translation);
    SetHandbookPage(c.html);
    m_run.Load(std::move(c));
}

void TfrmUkladanka::ReleaseModel()
{
    m_run = {};
}

// btnSpr is shown before the run starts and hidden again if the run turns out Empty, so a file
// without sentences shows only the notice. The result line starts at 0 out of the tally's total.
void TfrmUkladanka::StartRunModel()
{
    btnJeszczeRaz->hide();
    btnSpr->show();
    m_run.Start(random());
    SetResultLine(0, m_run.tally().total);
    showSentence();
    if (m_run.state() == UkladankaRun::State::Empty)
        btnSpr->hide();
}

void TfrmUkladanka::showSentence()
{
    // The drag, bin and hover indices point into the previous sentence's line, so they are reset
    // before the new sentence is drawn.
    m_drag = {};
    m_binDrag = -1;
    m_hover = -1;
    btnMedia->hide();
    btnSpr->setCaption(ctx().UiText(41));
    showPanel();
    repaintAll();
}

void TfrmUkladanka::showPanel()
{
    // While solving the panel holds the bin (bin exercises only); after a
    // check, the translation (when the sentence has one).
    const ukladanka::TZdanie* s = m_run.current();
    const bool solving = m_run.state() == UkladankaRun::State::Solving;
    const bool bin = solving && m_run.content().usesBin;
    const bool translation = !solving && s && !s->tlumaczenie.isEmpty();
    ObszarKosz->setVisible(bin);
    lblTlumaczenie->setVisible(translation);
    lblTlumaczenie->setCaption(translation ? s->tlumaczenie : QString());
    lblKosz->setVisible(bin || translation);
    // The label is visible only for the bin or the translation, so 151 names the bin and 150 the
    // translation.
    lblKosz->setCaption(ctx().UiText(bin ? 151 : 150));
}

int TfrmUkladanka::ComputeScore()
{
    return m_run.tally().score();
}

// In Checked state this is "Next" and counts nothing. Otherwise it checks the line, updates
// statistics and the result line, switches the caption to UiText 8 and fills the panel. It then
// returns whether the run is Finished, together with the score and the overall value.
ItemCheck TfrmUkladanka::CheckItem()
{
    if (m_run.state() == UkladankaRun::State::Checked) {
        // "Next": the following sentence; nothing is checked.
        player().StopPlayback();
        recording->discard();
        m_run.Next(random());
        showSentence();
        return ItemCheck{.answered = false};
    }
    // An empty optional means the run judged nothing: nothing is updated and the frame gets
    // answered = false.
    const std::optional<bool> right = m_run.Check();
    if (!right)
        return ItemCheck{.answered = false};
    const SentenceTally& t = m_run.tally();
    SetStatistics(t.correct, t.wrong, t.overall());
    SetResultLine(t.correct, t.total);
    btnSpr->setCaption(ctx().UiText(8));
    showPanel();
    // The button's visibility after this call decides autoplay: when it is visible, it is clicked
    // at once so the sentence is heard.
    ResolveSentenceMedia(*btnMedia, m_run.current()->sampel, mediaPictures(), ctx().inst);
    if (btnMedia->isVisible())
        btnMedia->ClickIfEnabled();
    repaintAll();
    if (m_run.state() == UkladankaRun::State::Finished)
        btnJeszczeRaz->show();
    return ItemCheck{m_run.state() == UkladankaRun::State::Finished, t.score(), t.overall()};
}

// ---------------------------------------------------------------------------
// Painting

int TfrmUkladanka::PaintArea(QPainter& p)
{
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(lineFont());
    const QFontMetrics fm(p.font());
    const ukladanka::TZdanie* s = m_run.current();
    if (m_run.state() == UkladankaRun::State::Empty) {
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(0, 0), Obszar->size()), Qt::AlignCenter | Qt::TextWordWrap, NoSentencesNotice());
        return 0;
    }
    if (m_run.state() == UkladankaRun::State::Solving) {
        const TileLine& line = m_run.line();
        // The rects are handed to m_drag so that presses and insertion points match what is drawn.
        // The hover highlight is suppressed while a tile is being dragged.
        m_drag.setRects(lineRects());
        for (int i = 0; i < line.size(); ++i)
            PaintWordTile(p, m_drag.rects().at(i), line.at(i), i == m_hover && !m_drag.dragging(),
                          i == m_drag.dragged());
        // insertAt can equal the line size, meaning after the last tile. With 3 tiles and insertAt
        // 3, the mark goes one pixel right of tile 2's right edge; otherwise it goes at the left
        // of tile insertAt.
        if (m_drag.dragging() && m_drag.insertAt() >= 0) {
            const int at = m_drag.insertAt();
            const QRect& r = at < line.size() ? m_drag.rects().at(at) : m_drag.rects().last();
            PaintInsertionMark(p, at < line.size() ? r.left() : r.right() + 1, r.top(), r.height());
        }
        // A negative insertAt means no drop place under the pointer. The word then follows the
        // pointer, 15 pixels right and one ascent plus 15 below it.
        if (m_drag.dragging() && m_drag.insertAt() < 0) {
            p.setPen(QColor(60, 60, 60));
            p.drawText(m_drag.pointer() + QPoint(15, 15 + fm.ascent()), line.at(m_drag.dragged()));
        }
        return 0;
    }
    // Checked: the right sentence, and for a wrong answer the learner's order.
    m_drag.setRects({});
    static const QImage ok = FormPicture(QStringLiteral("IMG_OK"));
    static const QImage wrong = FormPicture(QStringLiteral("IMG_Zle"));
    p.setPen(Qt::black);
    p.drawImage(QPoint(12, 8), ok);
    // y becomes where the right sentence ends. The learner's wrong order goes at least 6 pixels
    // below that, and never above 44.
    int y = PaintWrappedText(p, s->tresc, QPoint(48, 8), Obszar->width() - 16, 4);
    if (!m_run.answerOk()) {
        y = std::max(y + 6, 44);
        p.drawImage(QPoint(12, y), wrong);
        p.setPen(QColor(170, 30, 30));
        PaintWrappedText(p, m_run.line().words().join(u' '), QPoint(48, y), Obszar->width() - 16, 4);
    }
    return 0;
}

void TfrmUkladanka::paintAuxiliary(QPainter& p)
{
    // Word boxes are cleared on every paint, so no stale dictionary targets remain when nothing is
    // drawn.
    ObszarPomocnicze->words().Clear();
    if (!m_run.content().showsAuxiliary || !m_run.current())
        return;
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(SkinFont(QStringLiteral("Verdana"), 14));
    p.setPen(QColor(0x33, 0x33, 0x33));
    PaintWrappedText(p, m_run.current()->pomocnicze, QPoint(0, 5), ObszarPomocnicze->width() - 16, 4,
                     &ObszarPomocnicze->words());
}

QFont TfrmUkladanka::binFont()
{
    return SkinFont(QStringLiteral("Tahoma"), 10, true);
}

// A flow layout of the bin words starting at (8, 8) with 10-pixel gaps. A word wraps when it would
// reach the width minus 16, unless it is first on its row. For example, with width 398 the limit
// is 382, so a 90-pixel word at x = 300 moves to x = 8, one font height plus 10 lower.
QList<QRect> TfrmUkladanka::binRects() const
{
    const QFontMetrics fm(binFont());
    QList<QRect> rects;
    int x = 8, y = 8;
    for (const QString& w : m_run.bin()) {
        const int width = fm.horizontalAdvance(w);
        if (x + width >= ObszarKosz->width() - 16 && x != 8) {
            x = 8;
            y += fm.height() + 10;
        }
        rects.append(QRect(x, y, width, fm.height()));
        x += width + 10;
    }
    return rects;
}

void TfrmUkladanka::paintBin(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(190, 180, 160));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(QRectF(ObszarKosz->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setFont(binFont());
    const QList<QRect> rects = binRects();
    for (int i = 0; i < rects.size(); ++i) {
        p.setPen(i == m_binDrag ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x57, 0x57, 0x57));
        p.drawText(rects.at(i), Qt::AlignLeft | Qt::TextSingleLine, m_run.bin().at(i));
    }
}

void TfrmUkladanka::repaintAll()
{
    repaintArea();
    ObszarPomocnicze->update();
    ObszarKosz->update();
}

// ---------------------------------------------------------------------------
// Dragging

void TfrmUkladanka::AreaMousePress(QMouseEvent* e)
{
    // Only a left press while Solving can start a drag, which is why tiles stay fixed after a
    // check.
    if (e->button() != Qt::LeftButton || m_run.state() != UkladankaRun::State::Solving)
        return;
    m_drag.setRects(lineRects());
    if (m_drag.press(e->position().toPoint()))
        Obszar->update();
}

// While dragging, a move updates the drop point. Otherwise it tracks the hovered tile, or -1
// outside Solving, and sets the cursor to match.
void TfrmUkladanka::AreaMouseMove(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    m_drag.setRects(lineRects());
    if (m_drag.dragging()) {
        m_drag.move(p);
    } else {
        m_hover = m_run.state() == UkladankaRun::State::Solving ? m_drag.tileAt(p) : -1;
        Obszar->setCursor(m_hover >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    Obszar->update();
}

void TfrmUkladanka::AreaMouseRelease(QMouseEvent* e)
{
    if (!m_drag.dragging())
        return;
    m_drag.move(e->position().toPoint()); // the drop lands where the button is released
    // The bin's geometry is in window coordinates, so the release point is mapped from Obszar into
    // the window first. Both branches call release, so the drag always ends here.
    const QPoint inWindow = Obszar->mapTo(this, e->position().toPoint());
    if (ObszarKosz->isVisible() && ObszarKosz->geometry().contains(inWindow)) {
        m_run.ToBin(m_drag.release().from);
    } else {
        const LineDrag::Drop d = m_drag.release();
        m_run.MoveInLine(d.from, d.insertAt);
    }
    repaintAll();
}

void TfrmUkladanka::binPress(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || m_run.state() != UkladankaRun::State::Solving)
        return;
    // A press outside every word leaves -1, so the release that follows changes nothing.
    m_binDrag = -1;
    const QList<QRect> rects = binRects();
    for (int i = 0; i < rects.size(); ++i)
        if (rects.at(i).contains(e->position().toPoint()))
            m_binDrag = i;
    ObszarKosz->update();
}

void TfrmUkladanka::binRelease(QMouseEvent* e)
{
    // Cleared before anything else, so a release that misses the line still ends the bin drag.
    const int word = m_binDrag;
    m_binDrag = -1;
    if (word >= 0) {
        // The release arrives in ObszarKosz coordinates and is mapped through the window into
        // Obszar's. Fresh rects let tileAt find the tile under that point, or -1 when there is
        // none.
        const QPoint onLine = Obszar->mapFrom(this, ObszarKosz->mapTo(this, e->position().toPoint()));
        m_drag.setRects(lineRects());
        if (Obszar->rect().contains(onLine))
            m_run.FromBin(word, m_drag.tileAt(onLine)); // before the tile under it, else at the end
    }
    repaintAll();
}

// ---------------------------------------------------------------------------

bool TfrmUkladanka::KindKey(int key, const QString&)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter checks and moves on while sentences remain; after the last
        // check it does nothing.
        if (btnSpr->isVisible() && m_run.state() != UkladankaRun::State::Finished)
            PressCheckButton();
        return true;
    }
    // Tab is reported as handled without doing anything; any other key is left to the frame.
    return key == Qt::Key_Tab;
}

// Printing is off in the options, so there is no body.
QString TfrmUkladanka::PrintBody() const
{
    return {};
}

void TfrmUkladanka::closeEvent(QCloseEvent* e)
{
    // Any recording in progress is stopped before the frame closes the window.
    recording->stop();
    TfrmCwiczenie::closeEvent(e);
}
