/*
 * Walks a run's tokens with a pen (x, y and the current bold and italic style) and turns them into
 * drawable pieces, word rectangles and one hit rectangle per gap. It uses only the widths and
 * picture sizes the caller supplies. Tags move the pen or switch the style; gaps become boxes,
 * chosen words or, after the check, a mark followed by a word. ChoiceGapAt and ChoiceHint then
 * work from the finished layout, and ChoiceListSize and ChoiceListRowAt size the option list and
 * hit-test its 20-pixel rows.
 */
#include "ChoiceTextLayout.h"

#include <algorithm>

namespace {

// Holds the caller's input and the layout being built by reference, and carries the position and
// style from one token to the next.
struct Pen {
    const ChoiceTextLayoutInput& in;
    ChoiceTextLayout& out;
    int x = 0, y = 0;
    bool bold = false, italic = false;

    // Italic text gets 4 extra pixels between words.
    int space() const { return in.spaceWidth + (italic ? 4 : 0); }
    void newLine()
    {
        x = 0;
        y += in.lineHeight;
    }
    // Wraps when `w` pixels no longer fit on the line; true when it wrapped.
    bool wrapFor(int w)
    {
        // The x > 0 test keeps a word wider than the whole area on the current line, so it never
        // wraps onto an empty line.
        if (x > 0 && x + w > in.areaWidth) {
            newLine();
            return true;
        }
        return false;
    }
    // Draws `text` word by word; returns the rectangle of the phrase on its
    // first line (it grows while no wrap happened).
    QRect words(const QString& text, bool chosen, int gap)
    {
        QRect phrase;
        bool wrapped = false;
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
            const int w = in.textWidth(word, bold, italic);
            // Once a wrap has happened, wrapped stays true, so the phrase stops growing and covers
            // only its first line.
            wrapped = wrapFor(w) || wrapped;
            // A word's rectangle starts 3 pixels below the line top and is lineHeight - 4 high;
            // the phrase rectangle starts at the line top itself.
            const QRect r(x, y + 3, w, in.lineHeight - 4);
            out.pieces.append({ChoicePiece::Text, r, word, bold, italic, chosen, false, gap});
            out.words.append({word, r});
            if (phrase.isNull())
                phrase = QRect(x, y, w, in.lineHeight - 4);
            else if (!wrapped)
                phrase.setRight(x + w - 1);
            x += w + space();
        }
        return phrase;
    }
};

} // namespace

ChoiceTextLayout LayoutChoiceText(const ChoiceTextRun& run, const ChoiceTextLayoutInput& in)
{
    ChoiceTextLayout out;
    // One null rectangle per gap. A gap whose rectangle stays null cannot be hit by a click or get
    // a hint.
    out.gapRects = QList<QRect>(run.gapCount());
    Pen pen{in, out};
    bool pictureNext = false;
    const bool checked = run.state() == ChoiceTextRun::State::Checked;
    for (const ChoiceToken& t : run.text().tokens) {
        switch (t.kind) {
        case ChoiceToken::Word:
            if (pictureNext) {
                pictureNext = false;
                const QSize size = in.pictureSize ? in.pictureSize(t.text) : QSize();
                // A picture that cannot be loaded is skipped, and its path word is still used up.
                if (size.isValid() && !size.isEmpty()) {
                    out.pieces.append({ChoicePiece::Picture, QRect(QPoint(pen.x, pen.y), size), t.text});
                    const int h = size.height();
                    pen.x = 0;
                    // Moves the pen below the picture to the next line boundary. With lineHeight
                    // 22: a 30-pixel picture gives 30 + 22 - 8 = 44, and a 44-pixel one gives 44 +
                    // 22 - 0 = 66.
                    pen.y += h + in.lineHeight - h % in.lineHeight;
                }
                continue;
            }
            pen.words(t.text, false, -1);
            continue;
        case ChoiceToken::Tag:
            switch (t.tag) {
            case ctBR:
                pen.newLine();
                break;
            case ctImg:
                pen.newLine();
                pictureNext = true;
                break;
            case ctItalic:
            case ctItalicEnd:
                pen.italic = t.tag == ctItalic;
                break;
            case ctBold:
            case ctBoldEnd:
                pen.bold = t.tag == ctBold;
                break;
            case ctAK:
                // The 30-pixel indent wraps first when it no longer fits on the line.
                pen.wrapFor(30);
                pen.x += 30;
                break;
            default:
                break;
            }
            continue;
        case ChoiceToken::Gap:
            // Only gaps fall through to the code after the switch.
            break;
        }
        const int g = t.gap;
        // Makes room for an 80-pixel gap, wrapping if needed.
        pen.wrapFor(80);
        const QString& choice = run.choice(g);
        if (!checked) {
            if (choice.isEmpty()) {
                const QRect box(pen.x, pen.y, 80, in.boxHeight);
                out.pieces.append({ChoicePiece::Box, box, QString(), false, false, false, false, g});
                out.gapRects[g] = box;
                pen.x += 80 + pen.space();
            } else {
                // For a chosen gap the hit area is the chosen phrase's rectangle on its first
                // line.
                out.gapRects[g] = pen.words(choice, true, g);
            }
            continue;
        }
        const bool right = run.gapRight(g);
        const QRect mark(QPoint(pen.x, pen.y + 2), in.mark);
        out.pieces.append({ChoicePiece::Mark, mark, QString(), false, false, false, right, g});
        // Right gaps keep a null rectangle, so they take no click and show no hint.
        if (!right)
            out.gapRects[g] = mark;
        pen.x += in.mark.width() + pen.space();
        // A right gap shows the learner's choice; a wrong one shows the first option, which is the
        // right one.
        pen.words(right ? choice : run.options(g).first(), true, g);
    }
    out.lastLineTop = pen.y;
    // The content height includes the whole last line.
    out.contentHeight = pen.y + in.lineHeight;
    return out;
}

int ChoiceGapAt(const ChoiceTextLayout& layout, const QPoint& point)
{
    for (int g = 0; g < layout.gapRects.size(); ++g)
        if (!layout.gapRects.at(g).isNull() && layout.gapRects.at(g).contains(point))
            return g;
    return -1;
}

QString ChoiceHint(const ChoiceTextRun& run, int gap, const QString& youChose, const QString& nothingChosen)
{
    if (run.state() != ChoiceTextRun::State::Checked || gap < 0 || gap >= run.gapCount() || run.gapRight(gap))
        return {};
    const QString& c = run.choice(gap);
    if (c.isEmpty())
        return QStringLiteral("<B>") + nothingChosen + QStringLiteral("</B>");
    return youChose + QStringLiteral(" <B>") + c + QStringLiteral("</B>");
}

ChoiceListGeometry ChoiceListSize(const QStringList& options, const std::function<int(const QString&)>& textWidth)
{
    ChoiceListGeometry g;
    int widest = 0;
    for (const QString& o : options)
        widest = std::max(widest, textWidth(o));
    // The list is at least 80 pixels wide: a widest option of 100 pixels gives 120.
    g.width = std::max(80, widest + 20);
    g.height = int(options.size()) * 20;
    return g;
}

int ChoiceListRowAt(const QStringList& options, int y)
{
    if (y < 0)
        return -1;
    // Rows are 20 pixels high: y = 45 gives row 2, which is -1 when there are only two options.
    const int row = y / 20;
    return row < options.size() ? row : -1;
}
