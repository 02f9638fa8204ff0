/*
 * Runs the typing exercise window: a gap text is painted in the area Obszar, and the single line
 * edit Edit1 is moved over whichever gap is open. LoadModel reads the content and sets up media
 * and the instruction. StartRunModel resets m_run from that content, lays it out and opens the
 * first empty gap. relayout rebuilds m_layout from m_run and copies item rectangles back into the
 * run, where hit tests, hover and hints read them. Clicks, scrolling, the check and the phrase
 * dialog all commit the open gap first; ComputeScore checks the run and ShowCorrections reveals
 * the answers.
 */
#include "TfrmWpisywanie.h"

#include "InstallationFiles.h"
#include "ApplySkin.h"
#include "FormPictures.h"
#include "InputField.h"
#include "ShortcutTable.h"
#include "MediaButtonUi.h"
#include "PictureBox.h"
#include "ShellContext.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TALScrollBar.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TMyHint.h"
#include "TfrmMiniSlownik.h"
#include "TfrmNawigacja.h"
#include "WinPath.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Width of the edit box over a gap; also the fallback field width when the IMG_Pole picture is
// missing.
constexpr int EditWidth = 93;
// Narrower, because in framed fields the box sits right of the pencil.
constexpr int FullTextEditWidth = 73;
constexpr int InstructionLeft = 100;
// AreaStart.right() is 40 + 920 - 1 = 959, so the instruction spans from InstructionLeft to x 959,
// 859 pixels wide.
const QRect AreaStart(40, 120, 920, 540);

ExerciseFrameOptions wpisywanieOptions()
{
    ExerciseFrameOptions o;
    o.windowClass = QStringLiteral("TfrmWpisywanie");
    o.formName = QStringLiteral("frmWpisywanie");
    o.backgroundFolder = QStringLiteral("\\Background_selko");
    o.rightClick = ExerciseFrameOptions::RightClick::DictionaryLookup;
    o.helpPage = QStringLiteral("h_film.html");
    // Set so btnPopraw can show the answers after a check below 100.
    o.corrections = true; // btnPopraw shows the answers after a check below 100
    return o;
}

} // namespace

TfrmWpisywanie::TfrmWpisywanie(ExerciseServices& services, QWidget* parent)
    : TfrmWpisywanie(services, wpisywanieOptions(), GapTextWindowStyle{}, parent)
{
}

TfrmWpisywanie::TfrmWpisywanie(ExerciseServices& services, ExerciseFrameOptions options, GapTextWindowStyle style,
                               QWidget* parent)
    : TfrmCwiczenie(services, std::move(options), parent), m_style(style)
{
    // These pictures may be null; relayout then uses default sizes, and painting falls back to a
    // white field.
    m_field = FormPicture(QStringLiteral("IMG_Pole"));
    m_ok = FormPicture(QStringLiteral("IMG_OK"));
    m_wrong = FormPicture(QStringLiteral("IMG_Zle"));
    m_info = FormPicture(QStringLiteral("IMG_Info"));

    // The listen button with its caption sits in the bottom row; the icon
    // button where the instruction starts, which then moves right past it.
    btnMedia2->move(InstructionLeft, Polecenie->y() - 5);
    btnMedia->setGeometry(40, 700, 170, 32);
    btnMedia->setRozmiar(TRozmiar::roz32);
    btnMedia->setShowCaption(true);
    for (TLumResButton* b : {btnMedia, btnMedia2})
        connect(b, &TLumResButton::clicked, this, [this] { PlayMedia(QStringLiteral("\\Teksty"), m_content.media, true); });

    btnZwroty = new TLumResButton(this);
    btnZwroty->setObjectName(QStringLiteral("btnZwroty"));
    btnZwroty->setRozmiar(TRozmiar::roz32);
    btnZwroty->setGeometry(380, 700, 170, 32);
    btnZwroty->setFont(SkinFont(QStringLiteral("Trebuchet MS"), 10, true));
    btnZwroty->setFontColor(Qt::white);
    btnZwroty->setCaption(ctx().UiText(113));
    nav().SetButtonGlyph(btnZwroty, QStringLiteral("IMG_Slownik"), 1);
    btnZwroty->hide();
    connect(btnZwroty, &TLumResButton::clicked, this, [this] { ShowPhrases(m_content.phrases); });

    Polecenie->setAutoSize(true);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    QFont editFont(QStringLiteral("Verdana"));
    editFont.setPixelSize(13);
    Edit1->setFont(editFont);
    Edit1->setFrame(false);
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: rgb(7, 107, 255);"
                                        " border: 1px solid rgb(111, 182, 240); }"));
    Edit1->hide();

    // A press on the background commits the open gap without opening another.
    connect(IMG_Tlo, &PictureBox::pressed, this, [this] { commitOnly(); });
    connect(ScrollBar, &TALScrollBar::changed, this, [this] {
        // A scroll done by openGap itself must not commit the gap being opened.
        if (!m_scrollingToGap)
            commitOnly();
    });

    // Applied after the buttons made above exist, so they get the skin too.
    ApplySkin(this, ctx().skin); // the buttons made here
    // ShowPhrases runs its dialog through m_modalRunner; here it simply calls exec().
    m_modalRunner = [](QDialog& d) { d.exec(); };
}

TfrmWpisywanie::~TfrmWpisywanie() = default;

// ---------------------------------------------------------------------------
// Model

void TfrmWpisywanie::ResetModel()
{
    m_run.Reset();
    m_layout = {};
    m_content = {};
    hideEditBox();
    btnZwroty->hide();
    btnPopraw->hide();
    Obszar->hide();
    Polecenie->hide();
    Polecenie->setCaption(QString());
    Polecenie->move(InstructionLeft, Polecenie->y());
    Polecenie->resize(AreaStart.right() - InstructionLeft, Polecenie->height());
    // Scrolling moves by one text line.
    setScrollStep(GapTextLineHeight(GapTextFont()));
    nav().ResultPending() = false;
}

void TfrmWpisywanie::LoadModel(const ExerciseDocument& doc)
{
    const Installation& inst = ctx().inst;
    m_content = ReadGapTextContent(doc, ctx().settings.InstructionLanguage, ctx().settings.TranslationLanguage,
                                   GapTextMarkupOf(options().windowClass));
    const TNawigacjaDrzewa& state = nav().NavState();
    m_title = GapTextTitle(inst.programMode, state.currentNode(), state.containerNode());

    ResolveTextMedia(*btnMedia, m_content.media, mediaPictures(), inst);
    // In the full-text style the second media button's place goes to the handbook page.
    if (m_style.fullText)
        SetHandbookPage(m_content.html); // one listen button; the handbook instead of the second
    else
        ResolveTextMedia(*btnMedia2, m_content.media, mediaPictures(), inst);
    btnMedia2->setCaption(QString());
    // When the icon button is shown, the instruction starts 10 pixels right of it and narrows to
    // keep its right edge at 959.
    if (!m_style.fullText && !btnMedia2->isHidden()) {
        const int left = InstructionLeft + btnMedia2->width() + 10;
        Polecenie->move(left, Polecenie->y());
        Polecenie->resize(AreaStart.right() - left, Polecenie->height());
    }
    SetInstruction(m_content.instruction, m_content.translation);
    Polecenie->show();
    btnZwroty->setVisible(!m_content.phrases.isEmpty());
}

void TfrmWpisywanie::ReleaseModel()
{
    hideEditBox();
    m_run.Reset();
    m_layout = {};
}

void TfrmWpisywanie::StartRunModel()
{
    // Every run starts from the loaded content, so earlier input is dropped.
    m_run.Reset(m_content.text);
    adjustToInstruction();
    Obszar->show();
    // The layout is built before StartEditing, so the gap rectangles exist when the first gap
    // opens.
    relayout();
    const int first = m_run.StartEditing();
    if (first >= 0)
        openGap(first);
}

// The area moves below an instruction taller than one line, once per window.
void TfrmWpisywanie::adjustToInstruction()
{
    // m_instructionFitted makes the move happen once per window, so later runs keep the geometry.
    if (m_instructionFitted || m_style.fullText)
        return;
    m_instructionFitted = true;
    // An instruction 27 pixels tall or less is one line and leaves the area where it is.
    if (Polecenie->height() <= 27)
        return;
    const int top = Polecenie->geometry().bottom() + 1 + 20;
    const int moved = top - Obszar->y();
    if (moved <= 0)
        return;
    // The top moves down and the bottom up by 20. For example, an instruction ending at 150 gives
    // top 171; with the area at 120 it moves by 51, and a height of 540 becomes 469.
    Obszar->setGeometry(Obszar->x(), top, Obszar->width(), Obszar->height() - moved - 20);
    ScrollBar->setGeometry(ScrollBar->x(), top, ScrollBar->width(), ScrollBar->height() - moved - 20);
}

// ---------------------------------------------------------------------------
// Check, answers, printing

void TfrmWpisywanie::BeforeCheckButton()
{
    // The open gap's text must reach the run before it is checked.
    commitOnly();
}

QString TfrmWpisywanie::NoScoreNotice() const
{
    // Only a text without gaps gets the notice.
    return m_run.gapCount() == 0 ? NoGapsNotice() : QString();
}

int TfrmWpisywanie::ComputeScore()
{
    hideEditBox();
    TypedAnswerRules rules = TypedAnswerRules::Learner(ctx().settings.LetterCase, ctx().settings.PunctuationRules);
    if (m_style.fullText)
        rules.shortcuts = &nav().course().shortcuts; // short forms stand for their long ones
    const GapTextRun::Score s = m_run.Check(rules);
    // The layout starts again at the top.
    ScrollBar->setPosition(0);
    // A run with no gaps has no percent and scores 0.
    const int score = s.percent.value_or(0);
    relayout();
    repaintArea();
    return score;
}

void TfrmWpisywanie::ShowCorrections()
{
    m_run.ShowAnswers();
    relayout();
}

QString TfrmWpisywanie::PrintBody() const
{
    return m_run.PrintBody();
}

QString TfrmWpisywanie::ExerciseTitle() const
{
    return m_title;
}

void TfrmWpisywanie::ShowPhrases(const QString& text)
{
    commitOnly();
    TfrmMiniSlownik dialog(ctx(), text, GapTextFont(), this);
    m_modalRunner(dialog);
}

// ---------------------------------------------------------------------------
// Layout and painting

void TfrmWpisywanie::relayout()
{
    GapTextLayoutInput in;
    in.areaWidth = Obszar->width();
    // Without the IMG_Pole picture, gaps take the edit box's size, 93 by 21.
    in.field = m_field.isNull() ? QSize(EditWidth, 21) : m_field.size();
    if (!m_ok.isNull())
        in.okIcon = m_ok.size();
    if (!m_wrong.isNull())
        in.wrongIcon = m_wrong.size();
    if (!m_info.isNull())
        in.infoIcon = m_info.size();
    // Sizes come from the cached images, so each picture file is read once.
    in.pictureSize = [this](const QString& name) { return pictureSize(name); };
    if (m_style.fullText) {
        in.fields = GapTextLayoutInput::Fields::Framed;
        // The hovered gap is passed so its framed field is drawn in the hovered style.
        in.hoveredGap = m_hovered;
        in.top = 6;
    }
    m_layout = LayoutGapText(m_run, in);
    // Copies each item's rectangle into the run, bounded by both list sizes, because gap rects,
    // hover and hints read them from the items.
    QList<TWyrazTekstu>& items = m_run.items();
    for (int i = 0; i < items.size() && i < m_layout.itemRects.size(); ++i)
        items[i].Rect = m_layout.itemRects.at(i);
}

const QImage& TfrmWpisywanie::picture(const QString& name)
{
    // Each name is loaded once, and a failed load is cached as a null image, so it is not tried
    // again.
    auto it = m_pictures.find(name);
    if (it == m_pictures.end()) {
        const Expected<QString> path = ContainedInstallationPath(ctx().inst, QStringLiteral("\\Gfx\\Wpis_gfx"), name, NameRule::BareName);
        // A name that cannot be resolved is logged, and the image stays null.
        if (!path)
            qWarning("%s", qPrintable(path.failure().text));
        QImage img(path ? *path : QString());
        // Only images without an alpha channel are keyed; images that already have one are drawn
        // as they are.
        if (!img.isNull() && !img.hasAlphaChannel()) {
            // A bitmap is drawn transparent: its bottom-left colour is the see-through one.
            img = img.convertToFormat(QImage::Format_ARGB32);
            const QRgb key = img.pixel(0, img.height() - 1);
            for (int y = 0; y < img.height(); ++y) {
                // The cast is valid because ARGB32 stores one QRgb per pixel.
                auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
                for (int x = 0; x < img.width(); ++x)
                    if (line[x] == key)
                        line[x] = qRgba(0, 0, 0, 0);
            }
        }
        it = m_pictures.insert(name, img);
    }
    return *it;
}

QSize TfrmWpisywanie::pictureSize(const QString& name)
{
    const QImage& img = picture(name);
    return img.isNull() ? QSize() : img.size();
}

int TfrmWpisywanie::PaintArea(QPainter& p)
{
    // The layout is rebuilt on every paint, so it follows the current width, state and hovered
    // gap.
    relayout();
    p.setRenderHint(QPainter::TextAntialiasing);
    // Pieces are in content coordinates; moving them up by the scroll offset puts them on the
    // area.
    const int dy = scrollOffset();
    const QFont base = GapTextFont();
    for (const GapTextPiece& piece : m_layout.pieces) {
        const QRect r = piece.rect.translated(0, -dy);
        switch (piece.kind) {
        case GapTextPiece::Text: {
            QFont f = base;
            f.setBold(piece.bold);
            f.setItalic(piece.italic);
            p.setFont(f);
            p.setPen(piece.colour);
            p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, piece.name);
            break;
        }
        case GapTextPiece::Picture:
            p.drawImage(r.topLeft(), picture(piece.name));
            break;
        case GapTextPiece::Field:
            // A positive style is drawn as a vector field with the typed text in bold; style 0
            // uses the IMG_Pole picture, or white when that is missing.
            if (piece.style > 0) {
                QFont f = base;
                f.setBold(true);
                DrawInputField(p, r, piece.style, piece.pencil, piece.name, f, piece.colour);
            } else if (m_field.isNull())
                p.fillRect(r, Qt::white);
            else
                p.drawImage(r.topLeft(), m_field);
            break;
        case GapTextPiece::Icon:
            // Icons are chosen by name; any other name draws the info icon.
            p.drawImage(r.topLeft(), piece.name == u"IMG_OK" ? m_ok : piece.name == u"IMG_Zle" ? m_wrong : m_info);
            break;
        }
    }
    // Words are registered with their on-screen rectangles, so right-click lookup finds the word
    // under the pointer.
    for (const auto& [word, rect] : m_layout.words)
        words().Add(word, rect.translated(0, -dy));
    return m_layout.contentHeight;
}

void TfrmWpisywanie::FitScrollBar(int contentHeight)
{
    // The line height in the layout sets the size of each scroll step.
    const int maximum = GapTextScrollMaximum(contentHeight, Obszar->height(), m_layout.lineHeight);
    ScrollBar->setMax(maximum);
    ScrollBar->setVisible(maximum > 0);
}

// ---------------------------------------------------------------------------
// Editing

QRect TfrmWpisywanie::gapRectOnArea(int g) const
{
    // Returns a null rectangle for an index out of range or a gap with no rectangle, as after the
    // check.
    if (g < 0 || g >= m_run.gapCount())
        return {};
    const QRect r = m_run.gap(g).Rect;
    return r.isNull() ? QRect() : r.translated(0, -scrollOffset());
}

// First gap whose on-screen rectangle holds the point, or -1.
int TfrmWpisywanie::gapAt(const QPoint& areaPoint) const
{
    for (int g = 0; g < m_run.gapCount(); ++g)
        if (gapRectOnArea(g).contains(areaPoint))
            return g;
    return -1;
}

void TfrmWpisywanie::openGap(int g)
{
    // OpenGap empties the gap and returns its text, so the layout is rebuilt to show the empty
    // field before its rectangle is read.
    const QString text = m_run.OpenGap(g);
    relayout();
    QRect r = gapRectOnArea(g);
    if (r.isNull())
        return;
    // Scroll until the box is inside the area.
    m_scrollingToGap = true;
    // Scrolls one step at a time until the box fits. The flag stops the scroll bar's changed
    // handler from committing this gap.
    while (r.bottom() >= Obszar->height() && ScrollBar->Position() < ScrollBar->Max()) {
        ScrollBar->setPosition(ScrollBar->Position() + 1);
        r = gapRectOnArea(g);
    }
    while (r.top() < 0 && ScrollBar->Position() > 0) {
        ScrollBar->setPosition(ScrollBar->Position() - 1);
        r = gapRectOnArea(g);
    }
    m_scrollingToGap = false;
    if (m_style.fullText) // inside the framed field, right of its pencil
        Edit1->setGeometry(Obszar->x() + r.left() + 22, Obszar->y() + r.top() + 3, FullTextEditWidth, r.height() - 6);
    else
        Edit1->setGeometry(Obszar->x() + r.left(), Obszar->y() + r.top(), EditWidth, r.height());
    Edit1->setText(text);
    // The old text is selected, so typing replaces it.
    Edit1->selectAll();
    Edit1->show();
    Edit1->raise();
    Edit1->setFocus();
    repaintArea();
}

void TfrmWpisywanie::hideEditBox()
{
    // Returns when Edit1 has not been created yet.
    if (!Edit1)
        return;
    Edit1->resize(0, Edit1->height());
    Edit1->hide();
    Edit1->clear();
}

void TfrmWpisywanie::commitOnly()
{
    // With no gap open there is nothing to store.
    if (m_run.activeGap() < 0)
        return;
    m_run.CommitOnly(Edit1->text());
    hideEditBox();
    relayout();
    repaintArea();
}

void TfrmWpisywanie::commitAndAdvance()
{
    // Returns the next empty gap, or -1 when every gap is filled.
    const int next = m_run.CommitAndAdvance(Edit1->text());
    hideEditBox();
    relayout();
    if (next >= 0)
        openGap(next);
    else
        setFocus();
    repaintArea();
}

bool TfrmWpisywanie::KindKey(int key, const QString&)
{
    // Keys are taken only while a gap is being edited; returning false leaves the key to the
    // caller.
    if (!Edit1->isVisible() || m_run.activeGap() < 0)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
        commitAndAdvance();
        return true;
    }
    return false;
}

void TfrmWpisywanie::AreaMousePress(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // The gap under the pointer is found before the commit, because committing rebuilds the layout
    // and can move the rectangles. Only the Input state opens gaps.
    const int g = m_run.state() == GapTextRun::State::Input ? gapAt(e->position().toPoint()) : -1;
    commitOnly();
    if (g >= 0)
        openGap(g);
}

void TfrmWpisywanie::AreaMouseMove(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    int item = -1;
    for (int i = 0; i < m_run.items().size(); ++i) {
        const TWyrazTekstu& w = m_run.items().at(i);
        // Only gaps with a rectangle count, which after the check means solution gaps that carry a
        // hint.
        if (w.IsGap && !w.Rect.isNull() && w.Rect.translated(0, -scrollOffset()).contains(at)) {
            item = i;
            break;
        }
    }
    Obszar->setCursor(item >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (m_style.fullText) {
        // In the full-text style a repaint happens only when the hovered gap changes.
        const int hovered = item >= 0 ? m_run.gapOfItem(item) : -1;
        if (hovered != m_hovered) {
            m_hovered = hovered;
            repaintArea();
        }
    }
    // UiText(1) and UiText(2) are the labels for typed text and for an empty gap.
    const QString hint = item >= 0 ? m_run.HintForItem(item, ctx().UiText(1), ctx().UiText(2)) : QString();
    HintText() = hint;
    // The hint text goes to HintText; a one-space tooltip is set only so that a hint is shown at
    // all.
    Obszar->setToolTip(hint.isEmpty() ? QString() : QStringLiteral(" "));
}
