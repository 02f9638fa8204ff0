/*
 * Builds and runs the trainer's lesson-choice window, which lists the lessons in a grid with their
 * last score and date, shows a phrase-score popup for the lesson under the pointer, and opens a
 * lesson in a separate lesson window when its row is clicked. The loaders fill m_lessons, and
 * Rebuild derives the grid rows m_rows from it and keeps the scroll start m_first in range. The
 * grid draws its cells through cellText and reports hovers to hoverRow, which the friend
 * LessonGrid can reach. Clicks arrive through the rowClicked signal and go to OpenLesson, which
 * checks the lesson and hands it to the lesson window. That window's lessonFinished signal records
 * the result, rebuilds the rows and brings this window back. m_popupLesson holds the popup's
 * lesson as a 1-based number, with 0 meaning none, and every path that hides the popup resets it.
 */
#include "TfrmWyborLekcji.h"

#include "ApplySkin.h"
#include "FormPictures.h"
#include "LessonGrid.h"
#include "ShellContext.h"
#include "SkinWindow.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TALScrollBar.h"
#include "TLumBelka.h"
#include "TLumResButton.h"
#include "TfrmLekcja.h"
#include "TitleBarSetup.h"
#include "TrainerStatistics.h"
#include "WinPath.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// Top-left corner of the grid in window coordinates; the heading label and the scroll bar are
// placed relative to it.
constexpr QPoint GridAt(60, 190);

// Every bottom button shares y 722, the size 167 × 22, a 13-pixel font and white text, so callers
// pass only the object name and the left edge.
TLumResButton* bottomButton(QWidget* parent, const char* name, int left)
{
    auto* b = new TLumResButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(left, 722, 167, 22);
    b->setFont(PixelFont(QStringLiteral("Trebuchet MS"), 13));
    b->setFontColor(Qt::white);
    return b;
}

// Refusals from OpenLesson use this: a message with no icon and an empty last field.
Failure plainMessage(const QString& text)
{
    return Failure{text, QStringLiteral("Orvanta 6.0"), MessageIcon::None, {}};
}

} // namespace

// The children are created before applyTexts because it writes their captions, and ApplySkin runs
// only after every child exists.
TfrmWyborLekcji::TfrmWyborLekcji(ShellContext& ctx, TrainerHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_hooks(std::move(hooks))
{
    Belka = SetUpTrainerWindow(this, QStringLiteral("frmWyborLekcji"), m_hooks);

    lbLekcje = new TAALabel(this);
    lbLekcje->setObjectName(QStringLiteral("lbLekcje"));
    lbLekcje->move(GridAt.x(), 140);
    lbLekcje->setAutoSize(true);
    lbLekcje->setLabelFont(PixelFont(QStringLiteral("Trebuchet MS"), 24));
    lbLekcje->setFontColor(QColor(255, 255, 255));

    Menu = new LessonGrid(*this, this);
    // The height is one header row plus VisibleLessons lesson rows, so grid row 0 is always the
    // header.
    Menu->setGeometry(GridAt.x(), GridAt.y(), 576, LessonGrid::RowHeight * (VisibleLessons + 1));
    // A grid row maps to lesson index m_first + row − 1. For example, with m_first 5 and row 15
    // the index is 19, which is lesson 20. The header row and rows past the last lesson are
    // ignored.
    connect(Menu, &LessonGrid::rowClicked, this, [this](int row) {
        if (row >= 1 && m_first + row - 1 < int(m_rows.size()))
            OpenLesson(m_rows[size_t(m_first + row - 1)].number);
    });

    SB = new TALScrollBar(this);
    SB->setObjectName(QStringLiteral("SB"));
    SB->setKind(TScrollBarKind::sbVertical);
    // The bar starts one row below the grid's top, so it spans only the lesson rows and not the
    // header.
    SB->setGeometry(GridAt.x() + 534 + 2, GridAt.y() + LessonGrid::RowHeight, 21, LessonGrid::RowHeight * VisibleLessons);
    SB->setButtonWidth(21);
    SB->setScrollerWidth(30);
    SB->setMin(0);
    SB->setPictures(FormScrollBarPictures());
    // The bar stays hidden until Rebuild finds more lessons than fit.
    SB->hide();
    // scrollTo returns early when the position equals m_first, so the setPosition it issues back
    // does not loop.
    connect(SB, &TALScrollBar::changed, this, [this] { scrollTo(SB->Position()); });

    pbStatystyka = new PhrasePopup(this);
    pbStatystyka->hide();

    btnWroc = bottomButton(this, "btnWroc", 60);
    btnPomoc = bottomButton(this, "btnPomoc", 240);
    connect(btnWroc, &TLumResButton::clicked, this, [this] {
        hide();
        emit closed();
    });
    connect(btnPomoc, &TLumResButton::clicked, this, [this] {
        if (m_hooks.showHelp)
            m_hooks.showHelp(QStringLiteral("t_index.html"), this);
    });
    applyTexts();
    ApplySkin(this, ctx.skin);
}

TfrmWyborLekcji::~TfrmWyborLekcji() = default;

// A null window only clears the pointer and connects nothing. Phrase scores and finished lessons
// from the window flow into this object's statistics.
void TfrmWyborLekcji::setLessonWindow(TfrmLekcja* window)
{
    m_lessonWindow = window;
    if (!window)
        return;
    connect(window, &TfrmLekcja::phraseScored, this, &TfrmWyborLekcji::RecordPhraseScore);
    // Rebuild runs after recording so that the grid shows the new score and date before the window
    // is raised again.
    connect(window, &TfrmLekcja::lessonFinished, this, [this](int number, int score) {
        RecordResult(number, score);
        Rebuild();
        show();
        raise();
        activateWindow();
    });
}

// Each caption comes from UiText and falls back to the Polish literal when the text is empty. This
// also runs on every show.
void TfrmWyborLekcji::applyTexts()
{
    const auto text = [this](int id, const QString& fallback) {
        const QString t = m_ctx.UiText(id);
        return t.isEmpty() ? fallback : t;
    };
    btnWroc->setCaption(text(173, QStringLiteral("Wróć")));
    btnPomoc->setCaption(text(174, QStringLiteral("Pomoc")));
    lbLekcje->setCaption(text(178, QStringLiteral("Lekcje")));
}

// The loaded lessons replace m_lessons even when a problem is returned, so the readable entries
// still appear in the list.
std::optional<Failure> TfrmWyborLekcji::LoadLessons()
{
    LessonsLoad load = ::LoadLessons(m_ctx.inst.appDir);
    m_lessons = std::move(load.lessons);
    Rebuild();
    return load.problem;
}

// The user id is kept because RecordResult writes to this user's file. The loaded scores land in
// m_lessons, and Rebuild refreshes the rows from them.
std::optional<Failure> TfrmWyborLekcji::LoadStatistics(int userId)
{
    m_userId = userId;
    auto notice = ::LoadStatistics(m_lessons, m_ctx.inst.appDir, userId);
    Rebuild();
    return notice;
}

// lessonNumber is 1-based, and out-of-range numbers are ignored. The date comes from the
// replaceable `now` clock. With a user id of 0 or less, the result stays in memory and no file is
// written. A write failure is shown to the user, not returned.
void TfrmWyborLekcji::RecordResult(int lessonNumber, int score)
{
    if (lessonNumber < 1 || lessonNumber > int(m_lessons.size()))
        return;
    TLekcja& l = m_lessons[size_t(lessonNumber - 1)];
    l.score = score;
    l.date = now();
    if (m_userId <= 0)
        return;
    if (Status s = WriteStatistics(m_lessons, TrainerStatsPath(m_ctx.inst.appDir, m_userId)); !s.ok())
        m_ctx.messages.showFailure(s.failure());
}

// The lesson number is 1-based and the phrase index 0-based; either one out of range is silently
// dropped. Nothing is written here, so the phrase score reaches the file with the next
// RecordResult.
void TfrmWyborLekcji::RecordPhraseScore(int lessonNumber, int phrase, int score)
{
    if (lessonNumber < 1 || lessonNumber > int(m_lessons.size()))
        return;
    auto& phrases = m_lessons[size_t(lessonNumber - 1)].phrases;
    if (phrase >= 0 && phrase < int(phrases.size()))
        phrases[size_t(phrase)].score = score;
}

// The rows are rebuilt one per lesson in the same order, so an index into m_rows is also an index
// into m_lessons, which hoverRow relies on.
void TfrmWyborLekcji::Rebuild()
{
    m_rows.clear();
    for (size_t i = 0; i < m_lessons.size(); ++i) {
        const TLekcja& l = m_lessons[i];
        m_rows.push_back(TDaneWiersz{int(i + 1), l.title, l.score, l.date, l});
    }
    const int count = int(m_rows.size());
    const bool scrolls = count > VisibleLessons;
    Menu->setNarrow(scrolls);
    // The range lets the last lesson be shown: the first shown lesson goes up
    // to count − 15.
    SB->setMax(scrolls ? count - VisibleLessons : 0);
    SB->setVisible(scrolls);
    // With 20 lessons the start may go up to 5. If the list shrinks to 10, std::max gives 0 and
    // the view snaps to the top.
    m_first = std::clamp(m_first, 0, std::max(0, count - VisibleLessons));
    Menu->update();
    // m_popupLesson is 1-based, so a value above count names a lesson that no longer exists.
    if (m_popupLesson > count) {
        m_popupLesson = 0;
        pbStatystyka->hide();
    }
}

// A negative lessonRow means the header, with captions from UiText or the Polish fallbacks. Rows
// past the end give an empty string. The score is padded to four places, so 50 becomes "  50 %".
QString TfrmWyborLekcji::cellText(int lessonRow, int column) const
{
    if (lessonRow < 0) {
        static const int headers[] = {186, 177, 179, 176};
        const QString t = m_ctx.UiText(headers[column]);
        static const char* const fallback[] = {"Nr", "Tytuł", "Data", "Wynik"};
        return t.isEmpty() ? QString::fromUtf8(fallback[column]) : t;
    }
    if (lessonRow >= int(m_rows.size()))
        return {};
    const TDaneWiersz& r = m_rows[size_t(lessonRow)];
    switch (column) {
    case 0: return QString::number(r.number);
    case 1: return r.title;
    case 2: return GridDate(r.date);
    default: return QString::asprintf("%4d", r.score) + QStringLiteral(" %");
    }
}

// The request is clamped to 0..count − VisibleLessons. The popup is hidden because it was placed
// for a row that has now moved.
void TfrmWyborLekcji::scrollTo(int first)
{
    const int top = std::clamp(first, 0, std::max(0, int(m_rows.size()) - VisibleLessons));
    if (top == m_first)
        return;
    m_first = top;
    if (SB->Position() != top)
        SB->setPosition(top);
    pbStatystyka->hide();
    m_popupLesson = 0;
    Menu->update();
}

// gridRow 0 is the header, and rows past the visible count or past the last lesson hide the popup.
// pointerY / RowHeight + 1 gives the bottom edge of the hovered row, and subtracting h makes the
// popup end there. For pointerY = RowHeight + 5 the top is 2·RowHeight + Menu->y() − h, but never
// above 50, where the title bar ends.
void TfrmWyborLekcji::hoverRow(int gridRow, int pointerY)
{
    const int index = m_first + gridRow - 1;
    if (gridRow < 1 || gridRow > VisibleLessons || index >= int(m_rows.size())) {
        pbStatystyka->hide();
        m_popupLesson = 0;
        return;
    }
    const TLekcja& lesson = m_lessons[size_t(index)];
    const int h = PhrasePopup::heightFor(int(lesson.phrases.size()));
    const int top = ((pointerY / LessonGrid::RowHeight) + 1) * LessonGrid::RowHeight + Menu->y() - h;
    pbStatystyka->setGeometry(652, std::max(50, top), 280, h);
    const QString title = m_ctx.UiText(175);
    pbStatystyka->setLesson(&lesson, title.isEmpty() ? QStringLiteral("Wyniki fraz") : title);
    pbStatystyka->show();
    pbStatystyka->raise();
    // The lesson is stored 1-based so that 0 can mean no popup.
    m_popupLesson = index + 1;
}

// There are three refusals, checked in order: a number out of range, a file name that is not plain
// or a lesson file that is missing, and a lesson with no phrases. Each one shows a message and
// opens nothing. Without a lesson window, the popup is still hidden but nothing opens.
void TfrmWyborLekcji::OpenLesson(int number)
{
    if (number < 1 || number > int(m_lessons.size())) {
        m_ctx.messages.showFailure(plainMessage(QStringLiteral("Wybierz lekcję.")));
        return;
    }
    const TLekcja& lesson = m_lessons[size_t(number - 1)];
    if (!IsPlainFileName(lesson.fileName) || !WinFileExists(LessonFilePath(m_ctx.inst.appDir, lesson.fileName))) {
        m_ctx.messages.showFailure(plainMessage(MissingLessonMessage(lesson.fileName)));
        return;
    }
    if (lesson.phrases.empty()) {
        m_ctx.messages.showFailure(plainMessage(EmptyLessonMessage(lesson.fileName)));
        return;
    }
    pbStatystyka->hide();
    m_popupLesson = 0;
    if (m_lessonWindow)
        m_lessonWindow->OpenLesson(number, lesson);
}

void TfrmWyborLekcji::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The background image depends on whether the interface language is 0 or any other value, and
    // it is reloaded on every show.
    m_background.load(m_ctx.inst.path(m_ctx.inst.interfaceLanguage == 0 ? QStringLiteral("\\Gfx\\bg_tw_1.png")
                                                                         : QStringLiteral("\\Gfx\\bg_tw_2.png")));
    SetupTitleBar(m_ctx, Belka);
    applyTexts();
    // Every show starts at the top of the list with no popup, and Rebuild then re-clamps and
    // redraws.
    m_first = 0;
    SB->setPosition(0);
    pbStatystyka->hide();
    m_popupLesson = 0;
    Rebuild();
}

void TfrmWyborLekcji::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The solid fill covers the whole window, and the background image is drawn from y 50, below
    // the title bar.
    p.fillRect(rect(), QColor(18, 75, 92));
    if (!m_background.isNull())
        p.drawImage(0, 50, m_background);
}

void TfrmWyborLekcji::keyPressEvent(QKeyEvent* event)
{
    // F1 opens the same page as the help button, but only when the hook is set; otherwise the key
    // goes to the default handling.
    if (event->key() == Qt::Key_F1 && m_hooks.showHelp) {
        m_hooks.showHelp(QStringLiteral("t_index.html"), this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmWyborLekcji::mousePressEvent(QMouseEvent* event)
{
    // A click anywhere on the window itself dismisses the popup before the normal handling runs.
    pbStatystyka->hide();
    m_popupLesson = 0;
    QWidget::mousePressEvent(event);
}
