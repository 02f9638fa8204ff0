/*
 * The true/false window on the shared exercise frame. Loading reads the content, picks the listen
 * button's folder and loads optional top and bottom pictures named after the exercise file.
 * Starting a run shuffles the sentences into a TrueFalseRun. Each start, check, solution and paint
 * rebuilds the layout from the run with the real Verdana metrics. Painting draws a translucent
 * card, then headings, marks, icons, words and rules offset by Pad. Presses and moves subtract Pad
 * before asking the layout which mark is hit, and markRect adds it back, so all three agree on
 * coordinates.
 */
#include "TfrmTFGr.h"

#include "FormPictures.h"
#include "MediaButtonUi.h"
#include "ShellContext.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TfrmNawigacja.h"
#include "WinPath.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The same size is given to the layout, to hit testing and to markRect, so drawn marks and
// clickable marks coincide.
const QSize Mark(23, 23);
const QPoint Pad(12, 10); // the sheet's content inside its white card

// Right clicks are routed to the frame's grammar notice, the form has no print, and it offers
// corrections.
ExerciseFrameOptions tfOptions()
{
    ExerciseFrameOptions o;
    o.windowClass = QStringLiteral("TfrmTFGr");
    o.formName = QStringLiteral("frmTFGr");
    o.backgroundFolder = QStringLiteral("\\Background_selko");
    o.rightClick = ExerciseFrameOptions::RightClick::GrammarNotice;
    o.hasPrint = false;
    o.helpPage = QStringLiteral("h_exer.html#a5");
    o.corrections = true;
    return o;
}

// Every sheet text uses Verdana 9; the bold metrics also set the layout's line height.
QFont sheetFont(bool bold)
{
    return SkinFont(QStringLiteral("Verdana"), 9, bold);
}

// Stan_0 / Stan_1: an empty or a filled round mark.
void drawMark(QPainter& p, const QPoint& at, bool selected)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The 2.5 inset keeps the 1.5-pixel outline inside the 23-pixel square; the filled dot is a
    // further 4 pixels in.
    const QRectF r(QRectF(at, Mark).adjusted(2.5, 2.5, -2.5, -2.5));
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 110, 200));
        p.drawEllipse(r.adjusted(4, 4, -4, -4));
    }
    p.restore();
}

} // namespace

TfrmTFGr::TfrmTFGr(ExerciseServices& services, QWidget* parent) : TfrmCwiczenie(services, tfOptions(), parent)
{
    Obszar->setGeometry(100, 231, 660, 479);
    Polecenie->setGeometry(100, 130, 533, 95);
    for (auto [button, top] : {std::pair{btnMedia, 103}, {btnPodrecznik, 160}, {btnPopraw, 216}, {btnSpr, 272}})
        button->setGeometry(808, top, 200, 50);
    btnMedia->setRozmiar(TRozmiar::roz50);
    btnMedia->setShowCaption(true);
    btnMedia->setCaption(ctx().UiText(42));
    Panel_Wynik->move(744, 64);
    m_ok = FormPicture(QStringLiteral("IMG_OK"));
    m_wrong = FormPicture(QStringLiteral("IMG_Zle"));
    // The button plays only when a folder was found, and it plays the same file that the folder
    // test found.
    connect(btnMedia, &TLumResButton::clicked, this, [this] {
        if (!m_mediaFolder.isEmpty())
            PlayMedia(m_mediaFolder, m_content.media, true);
    });
}

// The layout's rects are in sheet coordinates; adding Pad gives area coordinates. The true mark
// sits at the rect's left edge and the false mark flush with its right edge. An item out of range
// gives an empty rect.
QRect TfrmTFGr::markRect(int item, bool value) const
{
    if (item < 0 || item >= m_layout.answerRects.size())
        return {};
    const QRect r = m_layout.answerRects.at(item).translated(Pad);
    return value ? QRect(r.topLeft(), Mark) : QRect(QPoint(r.right() + 1 - Mark.width(), r.top()), Mark);
}

void TfrmTFGr::ResetModel()
{
    Polecenie->hide();
    btnPopraw->hide();
    m_run.Clear();
    m_layout = {};
    m_content = {};
    m_mediaFolder.clear();
    btnMedia->hide();
}

// The picture is looked up under Gfx\Tf_gfx as the exercise file's base name plus the suffix, with
// .png; a missing file gives a null image, which relayout and PaintArea treat as no picture.
QImage TfrmTFGr::sheetPicture(const QString& suffix) const
{
    const QString base = QFileInfo(exercisePath()).completeBaseName();
    return QImage(ResolveWinPath(ctx().inst.path(QStringLiteral("\\Gfx\\Tf_gfx\\") + base + suffix + QStringLiteral(".png"))));
}

void TfrmTFGr::LoadModel(const ExerciseDocument& doc)
{
    const TUstawienia& s = ctx().settings;
    // The two languages come from the user's settings.
    m_content = ReadTrueFalseContent(doc, s.InstructionLanguage, s.TranslationLanguage);
    const Installation& inst = ctx().inst;
    // The button is shown for, and plays, one and the same file.
    m_mediaFolder = TrueFalseMediaFolder(m_content.media, [&inst](const QString& tail) {
        return QFileInfo::exists(inst.mediaPath(tail));
    });
    // The button's pictures are resolved the text way or the sentence way, to match the folder
    // that was chosen.
    if (m_mediaFolder == u"\\Teksty")
        ResolveTextMedia(*btnMedia, m_content.media, mediaPictures(), inst);
    else if (m_mediaFolder == u"\\Zdania")
        ResolveSentenceMedia(*btnMedia, m_content.media, mediaPictures(), inst);
    btnMedia->setVisible(!m_mediaFolder.isEmpty());
    btnMedia->setCaption(ctx().UiText(42));
    SetHandbookPage(m_content.html);
    SetInstruction(m_content.instruction, m_content.translation);
    Polecenie->show();
    // The _T and _B pictures are optional; their sizes feed the layout and the card's height.
    m_top = sheetPicture(QStringLiteral("_T"));
    m_bottom = sheetPicture(QStringLiteral("_B"));
}

void TfrmTFGr::ReleaseModel()
{
    m_run.Clear();
    m_layout = {};
}

void TfrmTFGr::StartRunModel()
{
    // The frame's generator decides the order. Hiding the corrections button makes a new run start
    // without it.
    m_run.Start(m_content.sentences, random());
    btnPopraw->hide();
    relayout();
    repaintArea();
}

QString TfrmTFGr::NoScoreNotice() const
{
    // Only a sheet with no items gives a notice; any other sheet is scored.
    return m_run.count() == 0 ? NoSentencesNotice() : QString();
}

int TfrmTFGr::ComputeScore()
{
    // Check freezes the answers; the relayout that follows adds the result icons. value_or(0)
    // covers the empty sheet, whose check has no percent.
    const TrueFalseRun::Score s = m_run.Check();
    relayout();
    repaintArea();
    return s.percent.value_or(0);
}

void TfrmTFGr::ShowCorrections()
{
    m_run.ShowSolution();
    relayout();
    repaintArea();
}

void TfrmTFGr::relayout()
{
    TrueFalseLayoutInput in;
    // The sheet is the area minus Pad on both sides.
    in.sheetWidth = Obszar->width() - 2 * Pad.x();
    in.mark = Mark;
    if (!m_ok.isNull())
        in.okIcon = m_ok.size();
    in.topPicture = m_top.isNull() ? QSize() : m_top.size();
    const QFontMetrics bold(sheetFont(true)), normal(sheetFont(false));
    in.lineHeight = bold.height();
    // The lambda holds references to the local metrics; it is used only inside LayoutTrueFalse,
    // before they go out of scope.
    in.textWidth = [&](const QString& t, bool b) { return (b ? bold : normal).horizontalAdvance(t); };
    m_layout = LayoutTrueFalse(m_run, m_content.trueHeading, m_content.falseHeading, in);
}

int TfrmTFGr::PaintArea(QPainter& p)
{
    // The layout is rebuilt on every paint, so it follows the area's current width.
    relayout();
    p.setRenderHint(QPainter::TextAntialiasing);
    // A light sheet behind the sentences keeps them readable on any background.
    const int bottom = m_layout.bottomPictureY + (m_bottom.isNull() ? 0 : m_bottom.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 215));
    // For example, a 40-high top picture starts the card at y 50.
    const int cardTop = m_top.isNull() ? 0 : m_top.height() + 10;
    p.drawRoundedRect(QRect(0, cardTop, Obszar->width(), bottom - cardTop + 2 * Pad.y()), 10, 10);
    p.restore();
    // From here on, drawing is in sheet coordinates.
    p.translate(Pad);

    // A negative y means the layout placed no top picture; the picture is centred across the sheet
    // width.
    if (m_layout.topPictureY >= 0)
        p.drawImage((Obszar->width() - 2 * Pad.x() - m_top.width()) / 2, m_layout.topPictureY, m_top);
    p.setPen(Qt::black);
    p.setFont(sheetFont(true));
    const QFontMetrics bold(sheetFont(true));
    for (const TrueFalseLayout::Heading& h : m_layout.headings)
        p.drawText(QRect(h.at, QSize(bold.horizontalAdvance(h.text) + 2, bold.height())), Qt::AlignLeft | Qt::AlignTop, h.text);
    for (const TrueFalseLayout::Mark& m : m_layout.marks)
        drawMark(p, m.at, m.selected);
    for (const TrueFalseLayout::Icon& icon : m_layout.icons)
        p.drawImage(icon.at, icon.right ? m_ok : m_wrong);
    p.setFont(sheetFont(false));
    for (const TrueFalseLayout::Word& w : m_layout.words) {
        p.drawText(w.rect.adjusted(0, 0, 2, 4), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, w.text);
        // The painter's translation does not apply to the word registry, so the rects are moved by
        // Pad into area coordinates.
        words().Add(w.text, w.rect.translated(Pad));
    }
    p.fillRect(m_layout.verticalRule, QColor(120, 120, 120));
    p.fillRect(m_layout.horizontalRule, QColor(120, 120, 120));
    if (!m_bottom.isNull())
        p.drawImage((Obszar->width() - 2 * Pad.x() - m_bottom.width()) / 2, m_layout.bottomPictureY, m_bottom);
    return 0; // the sheet does not scroll
}

void TfrmTFGr::AreaMousePress(QMouseEvent* e)
{
    // Right presses are left to the frame, which shows the grammar notice set in tfOptions.
    if (e->button() == Qt::RightButton)
        return;
    const TrueFalseHit hit = TrueFalseMarkAt(m_layout, e->position().toPoint() - Pad, Mark);
    // Answer refuses changes after the check, so the area repaints only when a mark was really
    // taken.
    if (hit.item >= 0 && m_run.Answer(hit.item, hit.value))
        repaintArea();
}

void TfrmTFGr::AreaMouseMove(QMouseEvent* e)
{
    const bool over = TrueFalseMarkAt(m_layout, e->position().toPoint() - Pad, Mark).item >= 0;
    // The hand cursor appears only over a true or false mark.
    Obszar->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
}
