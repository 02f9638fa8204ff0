/*
 * Places everything on a true/false sheet using text widths supplied by the caller, and maps a
 * click back to an item and a column. Two mark columns of equal width c sit left of the sentences;
 * each item is a row of two marks followed by its words, which wrap within sheetWidth.
 * TrueFalseMarkAt reads the answerRects built here, so both must be given the same mark size.
 */
#include "TrueFalseLayout.h"

#include <algorithm>

TrueFalseLayout LayoutTrueFalse(const TrueFalseRun& run, const QString& trueHeading, const QString& falseHeading,
                                const TrueFalseLayoutInput& in)
{
    TrueFalseLayout out;
    int y = 0;
    // With a top picture, the sheet starts 20 pixels below it.
    if (in.topPicture.isValid() && !in.topPicture.isEmpty()) {
        out.topPictureY = 0;
        y = in.topPicture.height() + 20;
    }
    const int y0 = y;
    // Example: headings 40 and 50 pixels wide give c = 68, with the true heading at x 68 / 2 + 12
    // - 20 = 26 and the false one a column further right.
    const int c = std::max(in.textWidth(trueHeading, true), in.textWidth(falseHeading, true)) + 18;
    out.column = c;
    out.headings[0] = {trueHeading, QPoint(c / 2 + 12 - in.textWidth(trueHeading, true) / 2, y0)};
    out.headings[1] = {falseHeading, QPoint(c + c / 2 + 12 - in.textWidth(falseHeading, true) / 2, y0)};

    y = y0 + in.lineHeight + 12;
    // Each mark is centred under its heading the same way; the second mark sits one column to the
    // right.
    const int x1 = c / 2 + 12 - in.mark.width() / 2;
    const int x2 = x1 + c;
    const int textLeft = 2 * c + 10;
    const bool solution = run.state() == TrueFalseRun::State::Solution;
    const bool checked = run.state() == TrueFalseRun::State::Checked;
    for (int i = 0; i < run.count(); ++i) {
        const TTrueFalseItem& item = run.items().at(i);
        // In the solution state the right answer is marked, otherwise the learner's; an unanswered
        // 255 selects neither mark.
        const int shown = solution ? item.right : item.answer;
        if (checked)
            out.icons.append({QPoint(x1 - in.okIcon.width() - 2, y), run.itemRight(i)});
        out.marks.append({QPoint(x1, y), shown == 1});
        out.marks.append({QPoint(x2, y), shown == 0});
        out.answerRects.append(QRect(QPoint(x1, y), QPoint(x2 + in.mark.width() - 1, y + in.mark.height() - 1)));

        int x = textLeft;
        for (const QString& word : item.sentence.split(u' ', Qt::SkipEmptyParts)) {
            const int w = in.textWidth(word, false);
            // A word wraps only when it is not first on its line, so a single over-wide word runs
            // past sheetWidth.
            if (x > textLeft && x + w > in.sheetWidth) {
                y += in.mark.height() + 4;
                x = textLeft;
            }
            out.words.append({word, QRect(x, y + 5, w, in.lineHeight)});
            x += w + 4;
        }
        y += in.mark.height() + 4;
    }
    // The vertical rule spans from the headings to the bottom of the last row.
    out.verticalRule = QRect(QPoint(c + 10, y0), QPoint(c + 10 + 2, y - 1));
    out.horizontalRule = QRect(QPoint(18, y0 + in.lineHeight + 4), QPoint(2 * c - 1, y0 + in.lineHeight + 5));
    out.bottomPictureY = y + 20;
    return out;
}

TrueFalseHit TrueFalseMarkAt(const TrueFalseLayout& layout, const QPoint& point, const QSize& mark)
{
    for (int i = 0; i < layout.answerRects.size(); ++i) {
        const QRect& r = layout.answerRects.at(i);
        if (QRect(r.topLeft(), mark).contains(point))
            return {i, true};
        // The false mark is the mark-sized square at the right end of the item's answer rectangle.
        if (QRect(QPoint(r.right() + 1 - mark.width(), r.top()), mark).contains(point))
            return {i, false};
    }
    return {};
}
