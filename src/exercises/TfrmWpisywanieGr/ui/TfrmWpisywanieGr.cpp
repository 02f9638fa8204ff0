/*
 * Runs a grammar gap exercise window on top of TfrmCwiczenie. The base calls the model hooks to
 * reset, load, start and release, and calls CheckItem for each press of btnSpr; the presses
 * alternate between checking the current sentence and moving to the next one. A single QLineEdit
 * floats either over the sentence field or over the active gap, and what it holds reaches the
 * GrammarGapRun through commitEdit. layoutGapSentence keeps m_wordRects and m_resultRects in step
 * with what is painted, and gapRect, the mouse handlers and editGap all read those rectangles, so
 * the layout must be refreshed whenever the active gap or the run state changes.
 */
#include "TfrmWpisywanieGr.h"

#include "FormPictures.h"
#include "InputField.h"
#include "MediaButtonUi.h"
#include "RecordPlayButtons.h"
#include "ShellContext.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TLumZeszytStatystyki.h"
#include "TMyHint.h"
#include "TfrmMediaR.h"
#include "TfrmNawigacja.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {

ExerciseFrameOptions grOptions()
{
    ExerciseFrameOptions o;
    o.windowClass = QStringLiteral("TfrmWpisywanieGr");
    o.formName = QStringLiteral("frmWpisywanieGr");
    o.backgroundFolder = QStringLiteral("\\Background_cw");
    o.rightClick = ExerciseFrameOptions::RightClick::GrammarNotice;
    o.hasStatistics = true;
    o.hasPrint = false;
    o.helpPage = QStringLiteral("h_exer.html#a1");
    // One sentence per press; the result once every sentence was right; the
    // window is left after it (Enter, or the back button).
    o.checkMode = CheckMode::ItemByItem;
    o.againButton = false;
    return o;
}

QFont sentenceFont()
{
    return SkinFont(QStringLiteral("Verdana"), 14);
}

constexpr int TextLeft = 48;

} // namespace

TfrmWpisywanieGr::TfrmWpisywanieGr(ExerciseServices& services, QWidget* parent)
    : TfrmCwiczenie(services, grOptions(), parent)
{
    SetOverlayPicture(QStringLiteral("IMG_Zeszyt"), QStringLiteral("\\Gfx\\bg_zeszyt.png"), QPoint(0, 103));
    Statystyki->move(0, 144);
    CardUnderStatistics(); // the notebook's margin line runs through it
    Polecenie->setGeometry(280, 128, 449, 102);
    Obszar->setGeometry(232, 323, 497, 160);
    // The area for the given words is painted by paintGiven and records its words with their
    // rectangles, and a right click there is handled as a dictionary lookup.
    ObszarPomocnicze = AddPaintArea(QStringLiteral("ObszarPomocnicze"), QRect(280, 236, 449, 81),
                                    ExerciseFrameOptions::RightClick::DictionaryLookup);
    ObszarPomocnicze->onPaint = [this](QPainter& p) { paintGiven(p); };
    btnSpr->setGeometry(520, 495, 209, 50);
    btnMedia->setGeometry(808, 104, 200, 50);
    btnMedia->setRozmiar(TRozmiar::roz50);
    btnMedia->setShowCaption(true);
    btnPodrecznik->setGeometry(808, 160, 200, 50);
    Panel_Wynik->move(757, 64);

    // The recording buttons come from RecordPlayButtons, and the form keeps its own pointers to
    // them so that CheckItem can hide the playback button.
    m_record = std::make_unique<RecordPlayButtons>(this, ctx(), player(), nav(), QStringLiteral("slowkaRec.wav"));
    m_record->setGeometry(QRect(808, 216, 200, 50), QRect(916, 272, 92, 22));
    btnRec = m_record->btnRec;
    btnPlayRecorded = m_record->btnPlayRecorded;

    btnTlumaczenie = new TLumResButton(this);
    btnTlumaczenie->setObjectName(QStringLiteral("btnTlumaczenie"));
    btnTlumaczenie->setRozmiar(TRozmiar::roz22);
    btnTlumaczenie->setGeometry(280, 523, 153, 22);
    btnTlumaczenie->setFont(SkinFont(QStringLiteral("Trebuchet MS"), 9, true));
    btnTlumaczenie->setFontColor(Qt::white);
    btnTlumaczenie->setCaption(ctx().UiText(150));
    btnTlumaczenie->hide();
    lblTlumaczenie = new QLabel(this);
    lblTlumaczenie->setObjectName(QStringLiteral("lblTlumaczenie"));
    lblTlumaczenie->setGeometry(222, 551, 507, 145);
    lblTlumaczenie->setWordWrap(true);
    lblTlumaczenie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTlumaczenie->setFont(SkinFont(QStringLiteral("Tahoma"), 11));
    lblTlumaczenie->setStyleSheet(QStringLiteral("QLabel { background: rgba(255,255,255,235); border: 1px solid #8aa;"
                                                 " border-radius: 8px; padding: 8px 42px; color: #222; }"));
    lblTlumaczenie->hide();
    connect(btnTlumaczenie, &TLumResButton::clicked, this, [this] {
        btnTlumaczenie->hide();
        // In the Empty state there is no current sentence to read, so the label gets an empty
        // text.
        lblTlumaczenie->setText(m_run.state() == GrammarGapRun::State::Empty ? QString() : m_run.currentSentence().translation);
        lblTlumaczenie->show();
        lblTlumaczenie->raise();
    });
    connect(btnMedia, &TLumResButton::clicked, this, [this] {
        // m_current is -1 before any sentence is drawn, so the button does nothing then.
        if (m_run.current() >= 0 && !m_run.currentSentence().recording.isEmpty())
            PlayMedia(QStringLiteral("\\Zdania"), m_run.currentSentence().recording, false);
    });

    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    QFont editFont(QStringLiteral("Tahoma"));
    editFont.setPixelSize(19);
    Edit->setFont(editFont);
    Edit->setFrame(false);
    // The edit box is transparent so that the input field painted beneath it shows through; it
    // stays hidden until a sentence or gap is opened.
    Edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: rgb(20, 40, 120); }"));
    Edit->hide();

    m_ok = FormPicture(QStringLiteral("IMG_OK"));
    m_wrong = FormPicture(QStringLiteral("IMG_Zle"));
}

TfrmWpisywanieGr::~TfrmWpisywanieGr() = default;

QRect TfrmWpisywanieGr::gapRect(int g) const
{
    const int i = m_run.gapWord(g);
    // m_wordRects is empty before the first layout and after ResetModel, so an out-of-range word
    // gives an empty rectangle rather than a read past the end.
    return i >= 0 && i < m_wordRects.size() ? m_wordRects.at(i) : QRect();
}

// ---------------------------------------------------------------------------
// Model and run

void TfrmWpisywanieGr::ResetModel()
{
    Edit->hide();
    Edit->clear();
    // This is only a starting geometry; showSentence and editGap place the box again for each
    // question.
    Edit->setGeometry(Obszar->x() + TextLeft + 4, Obszar->y() + 3, Obszar->width() - 80 - TextLeft, 27);
    btnTlumaczenie->hide();
    lblTlumaczenie->hide();
    btnMedia->hide();
    m_content = {};
    m_active = m_hovered = -1;
    m_wordRects.clear();
    m_resultRects.clear();
}

void TfrmWpisywanieGr::LoadModel(const ExerciseDocument& doc)
{
    const TUstawienia& s = ctx().settings;
    // The content is read in the learner's instruction and translation languages, and m_content
    // keeps the sentences so that every start begins from the same list.
    m_content = ReadGrammarGapContent(doc, s.InstructionLanguage, s.TranslationLanguage);
    SetInstruction(m_content.instruction, m_content.translation);
    SetHandbookPage(m_content.html);
    Polecenie->show();
}

void TfrmWpisywanieGr::ReleaseModel()
{
    // A default run is Empty, so painting and the click handlers do nothing until the next start.
    m_run = GrammarGapRun();
    m_active = -1;
}

void TfrmWpisywanieGr::StartRunModel()
{
    // Start takes its own copy of the sentences and draws the first one at random.
    m_run.Start(m_content.sentences, m_content.sentenceVariant, random());
    m_record->discard();
    showCounts();
    btnSpr->setVisible(true);
    btnSpr->setCaption(ctx().UiText(41));
    showSentence();
}

QString TfrmWpisywanieGr::NoScoreNotice() const
{
    // A notice is given only when the exercise has no sentences; any other state returns an empty
    // text.
    return m_run.state() == GrammarGapRun::State::Empty ? NoSentencesToAskNotice() : QString();
}

void TfrmWpisywanieGr::showCounts()
{
    SetStatistics(m_run.right(), m_run.wrong(), m_run.overall());
    SetResultLine(m_run.right(), m_run.count());
}

// A new sentence is asked: the instruction with its hint, the translation
// offered when there is one, the edit box on the first gap or the sentence.
void TfrmWpisywanieGr::showSentence()
{
    btnMedia->hide();
    lblTlumaczenie->hide();
    m_active = m_hovered = -1;
    Edit->hide();
    Edit->clear();
    // Checked or Finished never reaches this point with a new sentence: Next left the run with
    // nothing to ask, so the area is only repainted.
    if (m_run.state() != GrammarGapRun::State::Asking) {
        btnTlumaczenie->hide();
        repaintArea();
        return;
    }
    const TZdanie& z = m_run.currentSentence();
    btnTlumaczenie->setVisible(!z.translation.isEmpty());
    // The sentence's hint is appended to the instruction only when it has one.
    SetInstruction(z.hint.isEmpty() ? m_content.instruction : m_content.instruction + u' ' + z.hint,
                   m_content.translation);
    Obszar->show();
    ObszarPomocnicze->setVisible(m_run.sentenceVariant());
    repaintArea();
    ObszarPomocnicze->update();
    if (m_run.sentenceVariant()) {
        // The box sits 4 px inside the 430-px field that PaintArea draws at TextLeft.
        Edit->setGeometry(Obszar->x() + TextLeft + 4, Obszar->y() + 3, 430 - 8, 27);
        Edit->show();
        Edit->raise();
        Edit->setFocus();
    } else if (m_run.gapCount() > 0) {
        editGap(0);
    } else {
        setFocus(); // nothing to type: the check counts the sentence right
    }
}

void TfrmWpisywanieGr::editGap(int g)
{
    m_active = g;
    const int i = m_run.gapWord(g);
    // The gap's text is kept for the edit box and then cleared in the run, so until commitEdit
    // writes it back it lives only in Edit.
    const QString input = i >= 0 ? m_run.words().at(i).input : QString();
    m_run.SetGapInput(g, QString());
    // The layout is refreshed before gapRect is read because the active gap now takes the fixed
    // empty-field width, which can move it and every word after it.
    layoutGapSentence(nullptr); // the active gap as an empty field
    repaintArea();
    const QRect r = gapRect(g);
    // The box is placed 14 px inside the field's left edge, which layoutGapSentence puts at the
    // rectangle's left.
    Edit->setGeometry(Obszar->x() + r.left() + 14, Obszar->y() + r.top() + 3, 88, 24);
    Edit->setText(input);
    Edit->show();
    Edit->raise();
    Edit->setFocus();
    Edit->selectAll();
}

void TfrmWpisywanieGr::commitEdit()
{
    // The sentence variant reads Edit directly in CheckItem, and with no active gap there is
    // nothing to write back.
    if (m_run.sentenceVariant() || m_active < 0)
        return;
    m_run.SetGapInput(m_active, Edit->text());
    m_active = -1;
    Edit->hide();
    repaintArea();
}

ItemCheck TfrmWpisywanieGr::CheckItem()
{
    // After a check the same button means Next, and that press is reported as not answered.
    if (m_run.state() == GrammarGapRun::State::Checked) {
        // Next: the following sentence.
        btnTlumaczenie->hide();
        btnPlayRecorded->hide();
        m_record->discard();
        btnSpr->setCaption(ctx().UiText(41));
        player().StopPlayback();
        m_run.Next(random());
        showSentence();
        return {.answered = false};
    }
    if (m_run.state() != GrammarGapRun::State::Asking)
        return {.answered = false};
    // The active gap is written back first, so the check sees its text; the typed text is used
    // only in the sentence variant.
    commitEdit();
    const QString typed = Edit->text();
    Edit->hide();
    const TUstawienia& s = ctx().settings;
    m_run.Check(typed, GrammarGapRun::Rules(m_run.sentenceVariant(), s.LetterCase, s.PunctuationRules,
                                            &nav().course().shortcuts));
    const TZdanie& z = m_run.currentSentence();
    // The translation button stays hidden when the learner has already opened the translation.
    btnTlumaczenie->setVisible(!z.translation.isEmpty() && lblTlumaczenie->isHidden());
    ResolveSentenceMedia(*btnMedia, z.recording, mediaPictures(), ctx().inst);
    btnMedia->setCaption(ctx().UiText(42));
    // The recording plays by itself only when its file is present in the media folder.
    if (!z.recording.isEmpty() && QFileInfo::exists(ctx().inst.mediaPath(QStringLiteral("\\Zdania\\") + z.recording))) {
        player().StopPlayback();
        PlayMedia(QStringLiteral("\\Zdania"), z.recording, false);
    }
    repaintArea();
    btnSpr->setCaption(ctx().UiText(8));
    showCounts();
    const bool finished = m_run.state() == GrammarGapRun::State::Finished;
    // finished is true only once every sentence has been answered right, and the overall so far is
    // reported on every check.
    return {finished, m_run.overall(), m_run.overall()};
}

// ---------------------------------------------------------------------------
// Painting

int TfrmWpisywanieGr::paintWords(QPainter& p, const QString& text, QPoint at, int width, TPozycjeSlowek* into)
{
    const QFontMetrics fm(p.font());
    const int h = fm.height();
    int x = at.x(), y = at.y();
    // Runs of blanks are skipped, and a "<BR>" word, in any case, starts a new line without being
    // drawn.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (word.compare(u"<BR>", Qt::CaseInsensitive) == 0) {
            x = at.x();
            y += h;
            continue;
        }
        const int w = fm.horizontalAdvance(word);
        // A word moves to the next line only if it is not the first on its line, so a word wider
        // than the area is still drawn on a line of its own.
        if (x > at.x() && x + w >= width) {
            x = at.x();
            y += h;
        }
        p.drawText(QRect(x, y, w + 2, h), Qt::AlignLeft | Qt::AlignTop, word);
        if (into)
            into->Add(word, QRect(x, y + 5, w, h));
        x += w + 4;
    }
    // The result is the bottom of the last line, which is the height used.
    return y + h;
}

void TfrmWpisywanieGr::paintGiven(QPainter& p)
{
    if (m_run.state() == GrammarGapRun::State::Empty || !m_run.sentenceVariant())
        return;
    p.setFont(sentenceFont());
    p.setPen(Qt::black);
    paintWords(p, m_run.currentSentence().given, QPoint(0, 0), ObszarPomocnicze->width(), &ObszarPomocnicze->words());
}

int TfrmWpisywanieGr::PaintArea(QPainter& p)
{
    // m_current is checked as well as the state, because currentSentence() needs a drawn sentence.
    if (m_run.state() == GrammarGapRun::State::Empty || m_run.current() < 0)
        return 0;
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = sentenceFont();
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetrics fm(font);
    const bool checked = m_run.state() != GrammarGapRun::State::Asking;
    const bool right = m_run.lastRight();
    const int width = Obszar->width();

    if (m_run.sentenceVariant()) {
        if (!checked) {
            // Before a check only the empty input field is drawn under the edit box; it gets style
            // 2 while the mouse is over the box and 3 otherwise.
            DrawInputField(p, QRect(TextLeft, 0, 430, 33), Edit->underMouse() ? 2 : 3, false);
            return 33;
        }
        const QString& sentence = m_run.currentSentence().sentence;
        // A right answer shows the text that matched, which may be one of the alternatives rather
        // than the sentence.
        if (right) {
            p.drawImage(12, 6, m_ok);
            return paintWords(p, m_run.matchedText(), QPoint(TextLeft, 8), width, &words());
        }
        // A wrong answer that has text shows it in red on top, with the expected sentence under it
        // at y 56. An empty answer shows only the expected sentence.
        if (!m_run.typed().isEmpty()) {
            p.drawImage(12, 6, m_wrong);
            p.setPen(QColor(200, 30, 30));
            paintWords(p, m_run.typed(), QPoint(TextLeft, 8), width, &words());
            p.setPen(Qt::black);
            p.drawImage(12, 54, m_ok);
            return paintWords(p, sentence, QPoint(TextLeft, 56), width, &words());
        }
        p.drawImage(12, 6, m_ok);
        return paintWords(p, sentence, QPoint(TextLeft, 8), width, &words());
    }

    return layoutGapSentence(&p);
}

// The gap variant's sentence, laid out (and painted when `p` is given):
// keeps each word's rectangle, for the clicks, the edit box and the hints.
int TfrmWpisywanieGr::layoutGapSentence(QPainter* p)
{
    m_wordRects.clear();
    m_resultRects.clear();
    if (m_run.state() == GrammarGapRun::State::Empty || m_run.current() < 0)
        return 0;
    const QFont font = sentenceFont();
    const QFontMetrics fm(font);
    const bool checked = m_run.state() != GrammarGapRun::State::Asking;
    const bool right = m_run.lastRight();
    const int width = Obszar->width();
    if (checked && p)
        p->drawImage(12, 6, right ? m_ok : m_wrong);
    const int h = fm.height();
    int x = TextLeft, y = 8;
    const int infoWidth = FormPicture(QStringLiteral("IMG_Info")).width();
    const QList<TSlowo>& ws = m_run.words();
    for (int i = 0; i < ws.size(); ++i) {
        const TSlowo& w = ws.at(i);
        const int g = m_run.gapOfWord(i);
        QString text = w.isGap ? (checked && !right ? w.answer : w.input) : w.text;
        // A gap is drawn as an empty field while asking when it has no input or is the active one,
        // since the edit box covers that field.
        const bool emptyGap = w.isGap && !checked && (w.input.isEmpty() || g == m_active);
        if (emptyGap)
            text.clear();
        // An empty field has a fixed width of 106 px. A checked gap also needs room for the info
        // picture, which can push it onto the next line.
        const int tw = emptyGap ? 106 : fm.horizontalAdvance(text);
        const int need = w.isGap && checked ? tw + infoWidth + 4 : tw;
        // Wrapping keeps 16 px clear of the right edge, and the first word on a line never wraps.
        if (x > TextLeft && x + need >= width - 16) {
            x = TextLeft;
            y += h + 10;
        }
        QRect result;
        if (w.isGap && emptyGap) {
            if (p)
                DrawInputField(*p, QRect(x, y - 2, tw + 8, 29), g == m_hovered ? 2 : 3, true);
            x += 8;
        } else if (w.isGap && checked) {
            if (p)
                DrawInputField(*p, QRect(x, y - 2, tw + 8, 29), w.right ? 1 : 4, false, text, font, Qt::black);
            // Only checked gaps get a result rectangle; AreaMouseMove shows the learner's input as
            // a hint over it.
            result = QRect(x, y, tw + 8, 27);
            x += 8;
        } else if (!w.isGap && w.text.compare(u"<BR>", Qt::CaseInsensitive) == 0) {
            x = TextLeft;
            y += h + 10;
            // A <BR> still adds empty rectangles so that both lists keep the same indices as the
            // words.
            m_wordRects.append(QRect());
            m_resultRects.append(QRect());
            continue;
        } else {
            if (p) {
                p->drawText(QRect(x, y, tw + 2, h), Qt::AlignLeft | Qt::AlignTop, text);
                // Plain words are recorded with their rectangles only during a real paint, not
                // when the layout runs without a painter.
                if (!w.isGap)
                    words().Add(text, QRect(x, y + 5, tw, h));
            }
        }
        // A gap drawn as a field gets its rectangle moved 8 px left, so the rectangle starts at
        // the field's left edge rather than at the text.
        m_wordRects.append(QRect(x - (w.isGap && (emptyGap || checked) ? 8 : 0), y - 2, tw + (w.isGap ? 8 : 0), 29));
        m_resultRects.append(result);
        x += tw + 4;
    }
    // The height is capped at 135. Example: with a font height of 20, a one-line sentence returns
    // 8 + 20 + 10 = 38.
    return std::min(y + h + 10, 135);
}

// ---------------------------------------------------------------------------
// Keys and mouse

bool TfrmWpisywanieGr::KindKey(int key, const QString&)
{
    // Tab is always consumed while a gap is being edited, even when there is no other gap to move
    // to.
    if (key == Qt::Key_Tab && !m_run.sentenceVariant() && m_active >= 0) {
        const int next = m_run.NextGap(m_active);
        if (next >= 0) {
            commitEdit();
            editGap(next);
        }
        return true; // never moves the focus between controls
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Once btnSpr is hidden, Enter goes to the back button instead.
        if (btnSpr->isVisible())
            PressCheckButton();
        else
            PressBackButton();
        return true;
    }
    return false;
}

void TfrmWpisywanieGr::AreaMousePress(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton || m_run.sentenceVariant() || m_run.state() != GrammarGapRun::State::Asking)
        return;
    // The open gap is written back before another one is opened, and a click outside every gap
    // just closes the edit box.
    commitEdit();
    const QPoint at = e->position().toPoint();
    for (int g = 0; g < m_run.gapCount(); ++g)
        if (gapRect(g).contains(at)) {
            editGap(g);
            return;
        }
}

void TfrmWpisywanieGr::AreaMouseMove(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    // While asking, the area is repainted only when the hovered gap changes, because hovering
    // changes the style of that gap's field.
    if (m_run.state() == GrammarGapRun::State::Asking) {
        int hovered = -1;
        for (int g = 0; g < m_run.gapCount(); ++g)
            if (gapRect(g).contains(at))
                hovered = g;
        Obszar->setCursor(hovered >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (hovered != m_hovered) {
            m_hovered = hovered;
            repaintArea();
        }
        return;
    }
    // After the check: the hint over a gap's result field.
    QString hint;
    // After a check the hint comes from the learner's input for the gap under the mouse; an empty
    // input gets a separate interface text.
    for (int i = 0; i < m_resultRects.size() && i < m_run.words().size(); ++i)
        if (m_resultRects.at(i).contains(at)) {
            const QString& input = m_run.words().at(i).input;
            hint = input.isEmpty() ? QStringLiteral("<B>") + ctx().UiText(2) + QStringLiteral("</B>")
                                   : ctx().UiText(1) + QStringLiteral(" <B>") + input + QStringLiteral("</B>");
        }
    Obszar->setCursor(hint.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    HintText() = hint;
    // The hint itself goes to HintText(). The tooltip only needs to be non-empty, because Qt shows
    // no tooltip for an empty text.
    Obszar->setToolTip(hint.isEmpty() ? QString() : QStringLiteral(" "));
}

void TfrmWpisywanieGr::closeEvent(QCloseEvent* e)
{
    // Recording is stopped before the base closes the window.
    m_record->stop();
    TfrmCwiczenie::closeEvent(e);
}
