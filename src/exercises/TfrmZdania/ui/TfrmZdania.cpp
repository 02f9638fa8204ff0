/*
 * Window for the three sentence exercises, where the mode decides the layout and which controls
 * exist. Translation gets known and not-known buttons; the other modes get a translation button
 * and card, and dictation also gets an edit box. All answering goes through m_run: CheckItem
 * checks or moves on, answerKnown takes translation's verdict, and answered() pushes the tally to
 * statistics and returns the ItemCheck for the base. PaintArea draws from the run's state. The
 * mouse handlers feed m_drag the rectangles from lineRects, so hit testing and painting share one
 * layout.
 */
#include "TfrmZdania.h"

#include "ApplySkin.h"
#include "FormPictures.h"
#include "SentenceBinding.h"
#include "SentenceViews.h"
#include "ShellContext.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TLumZeszytStatystyki.h"
#include "TfrmMediaR.h"
#include "TALScrollBar.h"
#include "TfrmNawigacja.h"
#include "WinPath.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

ExerciseFrameOptions zdaniaOptions(SentenceMode mode)
{
    ExerciseFrameOptions o;
    o.windowClass = SentenceWindowClass(mode);
    // formName is "frm" followed by the window class from its fifth character on.
    o.formName = QStringLiteral("frm") + o.windowClass.mid(4);
    o.backgroundFolder = QStringLiteral("\\Background_zda");
    o.hasStatistics = true;
    o.hasPrint = false;
    o.noticeOption = 7;
    o.noticeText = 90;
    o.helpPage = QStringLiteral("h_sent.html");
    o.checkMode = CheckMode::ItemByItem;
    o.againButton = false; // these windows end with their result
    return o;
}

QFont areaFont(SentenceMode mode)
{
    // Arranging uses the smaller size; lineRects measures with this same font, so the hit-test
    // rectangles match the drawn words.
    return SkinFont(QStringLiteral("Verdana"), mode == SentenceMode::Arrange ? 11 : 12, true);
}

} // namespace

TfrmZdania::TfrmZdania(ExerciseServices& services, SentenceMode mode, QWidget* parent)
    : TfrmCwiczenie(services, zdaniaOptions(mode), parent)
{
    // The run takes the mode now, with empty content, so m_run.mode() is known to every later
    // call; LoadModel and ResetModel keep this mode.
    m_run.Load({}, mode);
    Polecenie->setGeometry(282, 130, 447, 50);
    Polecenie->setWordWrap(true);
    btnMedia2->setGeometry(214, 132, 45, 45);
    StyleSentenceButton(btnMedia, QRect(808, 203, 200, 32));
    btnMedia->setCaption(ctx().UiText(42));
    nav().SetButtonGlyph(btnMedia, QStringLiteral("IMG_Glosnik"), 1);
    if (Statystyki)
        Statystyki->move(0, 130);
    CardUnderStatistics();
    btnMedia->show();
    btnMedia2->show();
    for (TLumResButton* b : {btnMedia, btnMedia2})
        connect(b, &TLumResButton::clicked, this, [this] { playSentence(); });
    const bool translation = mode == SentenceMode::Translation;
    // The translation area is taller because PaintArea draws the translation a second row below
    // the text, at y 50.
    Obszar->setGeometry(282, 204, 447, translation ? 122 : mode == SentenceMode::Dictation ? 92 : 92);
    Obszar->setMouseTracking(true);
    ScrollBar->hide();
    StyleSentenceButton(btnSpr, QRect(362, translation ? 332 : 302, 274, 32));

    // Only this mode's controls are created; the other pointers stay null, and later code tests
    // btnTlumaczenie or btn_Umiem to tell the modes apart.
    if (translation) {
        btn_Umiem = MakeSentenceButton(this, "btn_Umiem", QRect(282, 388, 221, 32), ctx().UiText(49));
        btn_Umiem->setTag(1);
        btn_NieUmiem = MakeSentenceButton(this, "btn_NieUmiem", QRect(508, 388, 221, 32), ctx().UiText(50));
        btn_NieUmiem->setTag(0);
        for (TLumResButton* b : {btn_Umiem, btn_NieUmiem}) {
            b->hide();
            // The button's tag carries the verdict, 1 meaning known.
            connect(b, &TLumResButton::clicked, this, [this, b] { answerKnown(b->Tag() == 1); });
        }
    } else {
        btnTlumaczenie = MakeSentenceButton(this, "btnTlumaczenie", QRect(282, 530, 153, 32), ctx().UiText(82));
        btnTlumaczenie->hide();
        lblTlumaczenie = new TAALabel(this);
        lblTlumaczenie->setObjectName(QStringLiteral("lblTlumaczenie"));
        lblTlumaczenie->setGeometry(282, 571, 450, 68);
        lblTlumaczenie->setLabelFont(SkinFont(QStringLiteral("Georgia"), 11));
        lblTlumaczenie->setFontColor(QColor(0x49, 0x49, 0x49));
        lblTlumaczenie->setColor(QColor(250, 246, 232));
        lblTlumaczenie->setTransparent(false);
        lblTlumaczenie->setWordWrap(true);
        lblTlumaczenie->hide();
        // Showing the card hides the button, and KindKey's Space needs the button visible, so the
        // translation opens once per sentence.
        connect(btnTlumaczenie, &TLumResButton::clicked, this, [this] {
            lblTlumaczenie->show();
            btnTlumaczenie->hide();
        });
    }
    if (mode == SentenceMode::Dictation) {
        Edit = new QLineEdit(this);
        Edit->setObjectName(QStringLiteral("Edit"));
        Edit->setGeometry(296, 234, 417, 29);
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(17);
        Edit->setFont(f);
        Edit->hide();
    }
    ApplySkin(this, ctx().skin);
}

TfrmZdania::~TfrmZdania() = default;

QRect TfrmZdania::wordRect(int i) const
{
    const QList<QRect> rects = lineRects();
    // Out-of-range indices, and any time lineRects is empty (anything but arranging while
    // answering), give a null rectangle.
    return i >= 0 && i < rects.size() ? rects.at(i) : QRect();
}

// ---------------------------------------------------------------------------
// Model

void TfrmZdania::ResetModel()
{
    // The content is emptied but the mode is kept, and the drag state is cleared so no stale press
    // survives.
    m_run.Load({}, m_run.mode());
    m_drag = {};
    Obszar->hide();
    if (Edit)
        Edit->hide();
}

void TfrmZdania::LoadModel(const ExerciseDocument& doc)
{
    // The content is read for this window's mode in the learner's instruction and translation
    // languages.
    ZdaniaContent c = ReadZdania(doc, m_run.mode(), ctx().settings.InstructionLanguage,
                                 ctx().settings.TranslationLanguage);
    SetInstruction(c.instruction, c.translation);
    Polecenie->show();
    m_run.Load(std::move(c), m_run.mode());
}

void TfrmZdania::ReleaseModel()
{
    m_run.Load({}, m_run.mode());
}

void TfrmZdania::StartRunModel()
{
    // Start sizes the tally, so the result line begins at 0 of the sentence count.
    m_run.Start(random());
    SetResultLine(0, m_run.tally().total);
    if (m_run.state() == ZdaniaRun::State::Empty) {
        // Nothing to answer: the area says so, nothing else acts.
        btnSpr->hide();
        Obszar->show();
        return;
    }
    prepareSentence();
}

void TfrmZdania::prepareSentence()
{
    // Drag and hover refer to the previous sentence's tiles, so both are reset.
    m_drag = {};
    m_hover = -1;
    btnSpr->show();
    // The check button gets text 41, its check caption, again after showing the next caption.
    btnSpr->setCaption(ctx().UiText(41));
    switch (m_run.mode()) {
    case SentenceMode::Arrange:
        Obszar->show();
        break;
    case SentenceMode::Dictation:
        Obszar->hide();
        Edit->clear();
        Edit->show();
        Edit->setFocus();
        break;
    case SentenceMode::Translation:
        Obszar->hide();
        btn_Umiem->hide();
        btn_NieUmiem->hide();
        break;
    }
    // Only arranging and dictation have the translation card; its text is set now but shown only
    // on request after the check.
    if (btnTlumaczenie) {
        btnTlumaczenie->hide();
        lblTlumaczenie->hide();
        lblTlumaczenie->setCaption(m_run.current()->tlumaczenie);
    }
    repaintArea();
    // The recording starts by itself when it is there; a missing one is
    // reported only when the learner asks for it with a listen button.
    const QString recording = ctx().inst.cdDir + QStringLiteral("Media\\Zdania\\") + m_run.current()->sampel;
    if (QFileInfo(ResolveWinPath(recording)).isFile())
        playSentence();
}

void TfrmZdania::playSentence()
{
    // Nothing plays without a drawn sentence or a recording name.
    if (const ZdaniaSentence* s = m_run.current(); s && !s->sampel.isEmpty())
        PlayMedia(QStringLiteral("\\Zdania"), s->sampel, false);
}

int TfrmZdania::ComputeScore()
{
    return m_run.tally().score();
}

ItemCheck TfrmZdania::answered()
{
    const SentenceTally& t = m_run.tally();
    // Statistics take the running overall after every answer, not only at the end.
    SetStatistics(t.correct, t.wrong, t.overall());
    SetResultLine(t.done(), t.total);
    const bool finished = m_run.state() == ZdaniaRun::State::Finished;
    // btn_Umiem exists only in translation mode; at the end both verdict buttons are hidden.
    if (finished && btn_Umiem) {
        btn_Umiem->hide();
        btn_NieUmiem->hide();
    }
    return ItemCheck{finished, t.score(), t.overall()};
}

ItemCheck TfrmZdania::CheckItem()
{
    // Shown, Finished and Empty fall through to the next test and return unanswered.
    if (m_run.state() == ZdaniaRun::State::Checked) {
        // "Next": the following sentence; nothing is checked.
        m_run.Next(random());
        prepareSentence();
        return ItemCheck{.answered = false};
    }
    // Here the state is Shown, Finished or Empty, and the check button does nothing.
    if (m_run.state() != ZdaniaRun::State::Answering)
        return ItemCheck{.answered = false};
    // Playback stops before the answer is judged or the text shown.
    player().StopPlayback();
    switch (m_run.mode()) {
    case SentenceMode::Translation:
        // The text and its translation; the learner says whether he knew it.
        m_run.ShowText();
        btnSpr->hide();
        btn_Umiem->show();
        btn_NieUmiem->show();
        Obszar->show();
        repaintArea();
        // Showing the text is not an answer, so nothing is counted yet; the verdict arrives
        // through answerKnown.
        return ItemCheck{.answered = false};
    case SentenceMode::Dictation:
        m_run.CheckDictation(Edit->text(), ctx().settings.LetterCase, ctx().settings.PunctuationRules);
        Edit->hide();
        break;
    case SentenceMode::Arrange:
        m_run.CheckArrangement();
        break;
    }
    // Text 8 becomes the caption; the next press finds the run Checked and takes the first branch.
    btnSpr->setCaption(ctx().UiText(8));
    // Translation mode returned above, so btnTlumaczenie exists here; it stays hidden when
    // TranslationLanguage is 255.
    btnTlumaczenie->setVisible(ctx().settings.TranslationLanguage != 255);
    Obszar->show();
    repaintArea();
    return answered();
}

void TfrmZdania::answerKnown(bool knew)
{
    // Knew returns nullopt outside Shown, so a stray key 1 or 2 or a late click does nothing.
    if (!m_run.Knew(knew, random()))
        return;
    const ItemCheck step = answered();
    // The base applies the step; the next sentence is prepared only while the run goes on, since
    // Knew has already drawn it.
    ApplyItemCheck(step);
    if (!step.finished)
        prepareSentence();
}

// ---------------------------------------------------------------------------
// Painting

void TfrmZdania::paintWords(QPainter& p, const QStringList& words, QPoint start, int gap)
{
    // Words flow left to right with gap pixels between them. A word that would reach the area's
    // right edge starts a new row, unless it is the first on its row, so an over-long word still
    // draws rather than leaving an empty row.
    const QFontMetrics fm(p.font());
    int x = start.x(), y = start.y();
    for (const QString& w : words) {
        const int width = fm.horizontalAdvance(w);
        if (x + width >= Obszar->width() && x != start.x()) {
            x = start.x();
            y += fm.height();
        }
        p.drawText(QRect(x, y, width + 2, fm.height()), Qt::AlignLeft | Qt::TextSingleLine, w);
        x += width + gap;
    }
}

int TfrmZdania::PaintArea(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A light card under the text: the backgrounds are busy patterns.
    QPainterPath card;
    // The half-pixel inset keeps the antialiased edge inside the area.
    card.addRoundedRect(QRectF(Obszar->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.fillPath(card, QColor(255, 255, 255, 215));
    p.setFont(areaFont(m_run.mode()));
    const QFontMetrics fm(p.font());
    const QRect inner = Obszar->rect().adjusted(8, 6, -8, -6);
    // From here drawing is relative to the inner rectangle; lineRects are in Obszar's coordinates
    // and are shifted back before drawing.
    p.translate(inner.topLeft());
    const ZdaniaSentence* s = m_run.current();
    if (m_run.state() == ZdaniaRun::State::Empty || !s) {
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(), inner.size()), Qt::AlignCenter | Qt::TextWordWrap, NoSentencesNotice());
        return 0;
    }
    // The pictures are static, so they load once for every window.
    static const QImage ok = FormPicture(QStringLiteral("IMG_OK"));
    static const QImage wrong = FormPicture(QStringLiteral("IMG_Zle"));
    p.setPen(Qt::black);
    if (m_run.mode() == SentenceMode::Translation) {
        paintWords(p, SplitSentenceWords(s->tresc), QPoint(0, 0), 4);
        p.setPen(QColor(0x40, 0x40, 0x90));
        paintWords(p, SplitSentenceWords(s->tlumaczenie), QPoint(0, 50), 4);
        return 0;
    }
    if (m_run.state() == ZdaniaRun::State::Answering) {
        // Arranging: the words as the learner has them; the dragged one silver,
        // the hovered one underlined, the insertion point marked.
        const TileLine& line = m_run.line();
        const QList<QRect> rects = lineRects();
        // The drag helper gets the same rectangles that are drawn, so a press hits what is on
        // screen.
        m_drag.setRects(rects);
        for (int i = 0; i < line.size(); ++i) {
            const QRect r = rects.at(i).translated(-inner.topLeft());
            p.setPen(i == m_drag.dragged() ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::black));
            p.drawText(r, Qt::AlignLeft | Qt::TextSingleLine, line.at(i));
            if (i == m_hover && !m_drag.dragging())
                p.fillRect(r.left() - 4, r.bottom() + 1, std::max(20, r.width() + 8), 2, QColor(227, 57, 107));
        }
        if (m_drag.dragging() && m_drag.insertAt() >= 0 && !rects.isEmpty()) {
            const int at = m_drag.insertAt();
            // A drop past the last word is marked to the right of the last tile; otherwise the
            // mark goes left of the tile at that index.
            const QRect r = (at < line.size() ? rects.at(at) : rects.last()).translated(-inner.topLeft());
            PaintInsertionMark(p, at < line.size() ? r.left() - 4 : r.right() + 4, r.top(), r.height());
        }
        return 0;
    }
    // Checked (or finished): the sentence, and for a wrong answer what the learner gave.
    m_drag.setRects({});
    p.drawImage(QPoint(0, 4), ok);
    paintWords(p, SplitSentenceWords(s->tresc), QPoint(ok.width() + 8, 4), 4);
    // Arranging shows the learner's final order; dictation shows the typed text split into words.
    const QStringList given = m_run.mode() == SentenceMode::Arrange ? m_run.line().words()
                                                                     : SplitSentenceWords(m_run.typed());
    // Only a wrong answer gets the second row, and an empty answer shows nothing there.
    if (!m_run.lastRight() && !given.isEmpty()) {
        p.drawImage(QPoint(0, 46), wrong);
        p.setPen(QColor(170, 30, 30));
        paintWords(p, given, QPoint(ok.width() + 8, 46), 4);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Arranging by mouse

QList<QRect> TfrmZdania::lineRects() const
{
    // Only arranging while answering has tiles; an empty list disables hit testing and wordRect.
    if (m_run.mode() != SentenceMode::Arrange || m_run.state() != ZdaniaRun::State::Answering)
        return {};
    const QFontMetrics fm(areaFont(m_run.mode()));
    const QRect inner = Obszar->rect().adjusted(8, 6, -8, -6);
    LineLayout l;
    l.start = QPoint(0, 4);
    // Rows wrap 16 pixels short of the inner width and sit 16 pixels apart beyond the font height.
    l.wrapAt = inner.width() - 16;
    l.tileHeight = fm.height();
    l.lineStep = fm.height() + 16;
    l.padding = 0;
    l.gap = 8;
    const TileLine& line = m_run.line();
    QList<QRect> rects = LayoutTileLine(line.size(), [&](int i) { return fm.horizontalAdvance(line.at(i)); }, l);
    for (QRect& r : rects)
        r.translate(inner.topLeft());
    return rects;
}

void TfrmZdania::AreaMousePress(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || m_run.mode() != SentenceMode::Arrange
        || m_run.state() != ZdaniaRun::State::Answering)
        return;
    // Rectangles are refreshed on each press, since the line may have changed after the last
    // paint.
    m_drag.setRects(lineRects());
    if (m_drag.press(e->position().toPoint()))
        Obszar->update();
}

void TfrmZdania::AreaMouseMove(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    m_drag.setRects(lineRects());
    if (m_drag.dragging()) {
        m_drag.move(p);
    } else {
        // Words hover only while answering, and the cursor becomes a hand over a word.
        m_hover = m_run.state() == ZdaniaRun::State::Answering ? m_drag.tileAt(p) : -1;
        Obszar->setCursor(m_hover >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    Obszar->update();
}

void TfrmZdania::AreaMouseRelease(QMouseEvent* e)
{
    if (!m_drag.dragging())
        return;
    m_drag.move(e->position().toPoint()); // the drop lands where the button is released
    const LineDrag::Drop d = m_drag.release();
    // MoveInLine refuses unless arranging and answering, so a drop after a check changes nothing.
    m_run.MoveInLine(d.from, d.insertAt);
    Obszar->update();
}

// ---------------------------------------------------------------------------

bool TfrmZdania::KindKey(int key, const QString& text)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter) {
        // Enter checks or moves on while btnSpr is there; after the last
        // answer it does nothing.
        if (btnSpr->isVisible() && m_run.state() != ZdaniaRun::State::Finished) {
            if (m_run.mode() == SentenceMode::Dictation)
                player().ClosePlayer();
            PressCheckButton();
        }
        // Enter is always consumed, even when it does nothing.
        return true;
    }
    // Ctrl+W works like the listen button.
    if ((key == Qt::Key_W) && (QApplication::keyboardModifiers() & Qt::ControlModifier)) {
        btnMedia->ClickIfEnabled();
        return true;
    }
    // Keys 1 and 2 give the verdict only while the text is shown.
    if (m_run.mode() == SentenceMode::Translation && m_run.state() == ZdaniaRun::State::Shown) {
        if (text == u"1") {
            answerKnown(true);
            return true;
        }
        if (text == u"2") {
            answerKnown(false);
            return true;
        }
    }
    // Space opens the translation, except while the dictation box has focus.
    if (key == Qt::Key_Space && btnTlumaczenie && btnTlumaczenie->isVisible() && !(Edit && Edit->hasFocus())) {
        btnTlumaczenie->ClickIfEnabled();
        return true;
    }
    return false;
}

QString TfrmZdania::PrintBody() const
{
    // These windows have no printed form (hasPrint is false).
    return {};
}
