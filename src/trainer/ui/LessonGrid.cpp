/*
 * Draws the lesson table as a header row plus the visible lesson rows, taking texts and scores
 * from the owning TfrmWyborLekcji window, highlights the row under the pointer, passes that row to
 * the window, and emits clicks as grid rows. Grid row 0 is the header, and grid row r > 0 stands
 * for window row firstShown() + r − 1. PhrasePopup paints one lesson's phrases, with their numbers
 * and scores, over a top, stretched middle and bottom frame, and works out its own height from the
 * phrase count.
 */
#include "LessonGrid.h"

#include "FormPictures.h"
#include "SmoothText.h"
#include "TfrmWyborLekcji.h"
#include "TrainerPictures.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

LessonGrid::LessonGrid(TfrmWyborLekcji& window, QWidget* parent) : QWidget(parent), m_window(window)
{
    setObjectName(QStringLiteral("Menu"));
    // Mouse tracking delivers move events with no button held, which the hover highlight needs.
    setMouseTracking(true);
}

void LessonGrid::setNarrow(bool narrow)
{
    m_narrow = narrow;
    update();
}

int LessonGrid::columnWidth(int column) const
{
    // Example: narrow, the columns start at 0, 40, 290 and 424 and end at 534; wide, they start at
    // 0, 40, 320 and 454 and end at 576.
    switch (column) {
    case 0: return 40;
    case 1: return m_narrow ? 250 : 280;
    case 2: return 134;
    default: return m_narrow ? 110 : 122;
    }
}

int LessonGrid::columnLeft(int column) const
{
    // Sums the widths of the earlier columns, so column 0 starts at 0.
    int x = 0;
    for (int c = 0; c < column; ++c)
        x += columnWidth(c);
    return x;
}

void LessonGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage rowUp = FormPicture(QStringLiteral("Wiersz_L1_UP"));
    const QImage rowHover = FormPicture(QStringLiteral("Wiersz_L1_Hover"));
    // The lesson rows left from firstShown(), capped at VisibleLessons; the loop runs rows + 1
    // times because grid row 0 is the header. Example: 20 lessons shown from 10 leave 10 rows,
    // unless VisibleLessons is smaller.
    const int rows = std::min(int(m_window.rows().size()) - m_window.firstShown(), TfrmWyborLekcji::VisibleLessons);
    for (int r = 0; r <= rows; ++r) {
        const int y = r * RowHeight;
        for (int c = 0; c < 4; ++c) {
            const QRect cell(columnLeft(c), y, columnWidth(c), RowHeight);
            // The hover picture is used only for lesson rows, never for the header.
            p.drawImage(cell, r == m_hover && r > 0 ? rowHover : rowUp);
            // The header asks for row −1. Lesson rows map grid row r to window row firstShown() +
            // r − 1.
            const QString text = m_window.cellText(r == 0 ? -1 : m_window.firstShown() + r - 1, c);
            if (r == 0) {
                // The header's middle piece is stretched with a 6-pixel inset on each side, and
                // then the left and right caps are drawn over the cell's edges.
                p.drawImage(QRect(cell.left() + 6, y, cell.width() - 12, RowHeight), TrainerPicture("naglUp2"));
                p.drawImage(cell.left(), y, TrainerPicture("naglUp1"));
                p.drawImage(cell.right() - 5, y, TrainerPicture("naglUp3"));
                p.setFont(PixelFont(QStringLiteral("Tahoma"), 13, true));
                p.setPen(Qt::white);
                p.drawText(cell.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop, text);
                continue;
            }
            p.setFont(PixelFont(QStringLiteral("Tahoma"), 13));
            p.setPen(c == 1 ? QColor(Qt::black) : QColor(120, 120, 120));
            if (c == 3) {
                // The score is read straight from the window's rows, at the same index cellText
                // got.
                const int score = m_window.rows()[size_t(m_window.firstShown() + r - 1)].score;
                const QImage back = FormPicture(QStringLiteral("img_prtlo"));
                const QImage bar = FormPicture(QStringLiteral("img_pr"));
                // The bar sits 5 pixels in from the cell's left edge and 8 pixels below the row's
                // top.
                const QPoint at(cell.left() + 5, y - 1 + 9);
                p.drawImage(at, back);
                // Half the score, rounded: a score of 75 gives 37.5, which rounds to a 38-pixel
                // bar. Using the same width in the source and target rectangles crops the bar
                // picture instead of scaling it.
                const int w = int(std::lround(score / 2.0));
                p.drawImage(QRect(at, QSize(std::min(w, bar.width()), 10)), bar, QRect(0, 0, std::min(w, bar.width()), 10));
                p.drawText(cell.adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, text);
            } else if (c == 0 || c == 2) {
                p.drawText(cell, Qt::AlignCenter, text);
            } else {
                p.drawText(cell.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
            }
        }
    }
}

void LessonGrid::mouseMoveEvent(QMouseEvent* event)
{
    const int y = int(event->position().y());
    // Integer division gives the row: y = 30 falls in grid row 1, and y = 0 … 23 is the header.
    const int row = y / RowHeight;
    // The widget repaints and the window hears about it only when the pointer enters a different
    // row.
    if (row == m_hover)
        return;
    m_hover = row;
    update();
    m_window.hoverRow(row, y);
}

void LessonGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit rowClicked(int(event->position().y()) / RowHeight);
}

void LessonGrid::leaveEvent(QEvent*)
{
    // −1 means no row; the widget repaints only when a highlight was showing.
    if (m_hover != -1) {
        m_hover = -1;
        update();
    }
}

// ---------------------------------------------------------------------------

namespace {

// The text cut to `width` pixels with "..." when it is longer.
QString shortened(const QFontMetrics& fm, const QString& text, int width)
{
    // Text that already fits comes back unchanged.
    if (fm.horizontalAdvance(text) <= width)
        return text;
    QString t = text;
    // Chops one character at a time until the text plus "..." fits. If not even "..." fits, the
    // loop empties the text and returns "..." alone.
    while (!t.isEmpty() && fm.horizontalAdvance(t + QStringLiteral("...")) > width)
        t.chop(1);
    return t + QStringLiteral("...");
}

} // namespace

PhrasePopup::PhrasePopup(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pbStatystyka"));
    // The popup takes no mouse events, so clicks and moves reach the widgets under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int PhrasePopup::heightFor(int phrases)
{
    // The division truncates, so 3 phrases or fewer give k = 2 and a height of 134. With 9
    // phrases, k = 3 and the formula gives 152, but the result is raised to top + 162 + bottom if
    // the phrase rows need more.
    const int k = std::max(2, (phrases - 3) / 2);
    const int rowsNeed = TrainerPicture("imgStatGora").height() + 18 * phrases + TrainerPicture("imgStatDol").height();
    return std::max(18 * k + 98, rowsNeed);
}

void PhrasePopup::setLesson(const TLekcja* lesson, const QString& title)
{
    // The lesson is only pointed to; the caller keeps it alive while the popup can paint.
    m_lesson = lesson;
    m_title = title;
    update();
}

void PhrasePopup::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage top = TrainerPicture("imgStatGora");
    const QImage middle = TrainerPicture("imgStatSrodek");
    const QImage bottom = TrainerPicture("imgStatDol");
    p.drawImage(0, 0, top);
    // The middle picture is stretched to fill the space between the top and bottom pictures.
    p.drawImage(QRect(0, top.height(), width(), height() - top.height() - bottom.height()), middle);
    p.drawImage(0, height() - bottom.height(), bottom);
    p.setFont(PixelFont(QStringLiteral("Trebuchet MS"), 18));
    p.setPen(QColor(120, 120, 120));
    // Adding the ascent turns the baseline point into a text top at y = 15.
    p.drawText(QPoint(42, 15 + p.fontMetrics().ascent()), m_title);
    // With no lesson, only the frame and the title are painted.
    if (!m_lesson)
        return;
    const QFont font = PixelFont(QStringLiteral("Tahoma"), 13);
    p.setFont(font);
    const QFontMetrics fm(font);
    int y = top.height();
    // Each phrase gets an 18-pixel row starting below the top picture.
    for (size_t j = 0; j < m_lesson->phrases.size(); ++j, y += 18) {
        const TFraza& f = m_lesson->phrases[j];
        const QRect row(0, y, width(), 18);
        p.setPen(QColor(120, 120, 120));
        // The 1-based phrase number, right-aligned in the first 40 pixels.
        p.drawText(QRect(0, y, 40, 18), Qt::AlignRight | Qt::AlignVCenter, QString::number(j + 1));
        p.setPen(QColor(55, 100, 150));
        // The phrase text is cut with "..." to the 167 pixels between the number and the score.
        p.drawText(QRect(48, y, 167, 18), Qt::AlignLeft | Qt::AlignVCenter, shortened(fm, f.text, 167));
        p.setPen(QColor(120, 120, 120));
        // The score with "%" is right-aligned to x = 260.
        p.drawText(QRect(0, y, 260, 18), Qt::AlignRight | Qt::AlignVCenter, QString::number(f.score) + u'%');
        (void)row;
    }
}
