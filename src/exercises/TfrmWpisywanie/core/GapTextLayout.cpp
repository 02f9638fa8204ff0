/*
 * Places parsed gap-text items on a page as text, picture, field and icon pieces, plus word boxes.
 * A Pen tracks the position, the bold and italic style, and the margins beside pictures.
 * LayoutGapText serves the exercise: the run's state decides whether a gap is drawn as a field,
 * typed text, or a checked answer with an icon. LayoutPhraseList lays out the mini-dictionary with
 * simpler rules. Both return item rectangles indexed like the items, left empty where nothing can
 * be hit, together with the content height.
 */
#include "GapTextLayout.h"

#include "FieldOf.h"
#include "GapText.h"

#include <QFontMetrics>

// The int holds blue in its high byte and red in its low byte, so 0x0000FF gives pure red.
QColor FormColour(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QFont GapTextFont()
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(15);
    return f;
}

int GapTextLineHeight(const QFont& font)
{
    // The height of a text is the font's full height, whatever its letters.
    return QFontMetrics(font).height() + 8;
}

int GapTextScrollMaximum(int contentHeight, int areaHeight, int lineHeight)
{
    if (contentHeight <= areaHeight - 10 || lineHeight <= 0)
        return 0;
    const int over = contentHeight - areaHeight;
    return over <= 0 ? 1 : (over + lineHeight - 1) / lineHeight;
}

namespace {

// The pen that walks the page: position, margins beside pictures, style.
class Pen {
public:
    // Spacing starts at one space width; italic tags widen and narrow it.
    Pen(const QFont& font, int areaWidth) : m_base(font), m_width(areaWidth)
    {
        lineHeight = GapTextLineHeight(font);
        spaceWidth = QFontMetrics(font).horizontalAdvance(u' ');
        spacing = spaceWidth;
    }

    QFont font(bool forceBold = false) const
    {
        QFont f = m_base;
        f.setBold(bold || forceBold);
        f.setItalic(italic);
        return f;
    }
    int textWidth(const QString& text, bool forceBold = false) const
    {
        return QFontMetrics(font(forceBold)).horizontalAdvance(text);
    }
    int textHeight() const { return QFontMetrics(m_base).height(); }
    int rightEdge() const { return m_width - rightReduction; }

    // Margins are dropped only once y reaches the bottom of the pictures, so text keeps flowing
    // beside them until it passes below.
    void newLine()
    {
        y += lineHeight;
        if (y >= pictureBottom) {
            leftMargin = 0;
            rightReduction = 0;
        }
        x = leftMargin;
        lineHasContent = false;
    }
    // Takes `w` pixels of the line, wrapping first when they would pass the
    // right edge; returns the left of the space taken.
    int take(int w)
    {
        // The first item on a line never wraps, so an item wider than the line stays there rather
        // than wrapping without end.
        if (lineHasContent && x + w > rightEdge())
            newLine();
        const int left = x;
        x += w + spacing;
        lineHasContent = true;
        return left;
    }
    // Covers the last line and any picture that reaches lower.
    int contentHeight() const { return std::max(y + lineHeight, pictureBottom); }

    int x = 0, y = 0;
    int leftMargin = 0, rightReduction = 0;
    int pictureBottom = 0;
    int lineHeight = 0, spaceWidth = 0, spacing = 0;
    bool bold = false, italic = false;
    bool lineHasContent = false;

private:
    QFont m_base;
    int m_width;
};

// "<I>", "</I>", "<B>", "</B>": the pen's style (italics also widen the
// spacing by 4). False for any other item.
bool applyStyleTag(Pen& pen, int marker)
{
    switch (marker) {
    case mkItalic:
    case mkItalicEnd:
        pen.italic = marker == mkItalic;
        pen.spacing += marker == mkItalic ? 4 : -4;
        return true;
    case mkBold:
    case mkBoldEnd:
        pen.bold = marker == mkBold;
        return true;
    default:
        return false;
    }
}

} // namespace

GapTextLayout LayoutGapText(const GapTextRun& run, const GapTextLayoutInput& in)
{
    GapTextLayout out;
    Pen pen(in.font, in.areaWidth);
    pen.y = in.top;
    out.lineHeight = pen.lineHeight;
    const int textHeight = pen.textHeight();
    const bool framed = in.fields == GapTextLayoutInput::Fields::Framed;
    const QList<TWyrazTekstu>& items = run.items();
    out.itemRects.resize(items.size());

    // Image-block state: the kind of the open block and where its pictures stack.
    bool inBlock = false;
    bool blockRight = false;
    bool blockCentred = false;
    int blockTop = 0;       // where the block's first picture went (-1: none yet)
    int nextPictureTop = 0; // below the block's last picture

    const auto addText = [&](int item, const QString& text, int left, bool bold, const QColor& colour) {
        QFont f = pen.font(bold);
        const QRect r(left, pen.y, QFontMetrics(f).horizontalAdvance(text), textHeight);
        out.pieces.append({GapTextPiece::Text, r, text, bold || pen.bold, pen.italic, colour, item});
        out.words.append({text, r});
        return r;
    };

    for (int i = 0; i < items.size(); ++i) {
        const TWyrazTekstu& w = items.at(i);
        if (applyStyleTag(pen, w.Marker))
            continue;
        switch (w.Marker) {
        case mkBR:
            pen.newLine();
            continue;
        case mkImgLeft:
        case mkImgRight:
        case mkImgCentre:
            // Opening a block resets only x; its pictures set the margins that the text flows
            // around.
            pen.x = 0;
            inBlock = true;
            blockRight = w.Marker == mkImgRight;
            blockCentred = w.Marker == mkImgCentre;
            blockTop = -1;
            continue;
        case mkImgEnd:
            // Centred pictures have already moved pen.y below themselves, so ending that block
            // only resets x.
            if (inBlock && blockCentred) {
                pen.x = pen.leftMargin;
                inBlock = blockCentred = false;
                continue;
            }
            // After a left or right block, text resumes below its pictures. The margins stay until
            // newLine passes pictureBottom.
            if (inBlock && blockTop >= 0) {
                pen.y = nextPictureTop; // the text goes on below the block's pictures
                pen.lineHasContent = false;
            }
            pen.x = pen.leftMargin;
            inBlock = false;
            continue;
        case mkAK: {
            // At pen.x = 40, "<AK=120>" steps 80 and lands at 120. The step wraps first only if
            // the line already holds something.
            const int step = AkStep(w.Text, pen.x);
            if (pen.lineHasContent && pen.x + step > pen.rightEdge())
                pen.newLine();
            pen.x += step;
            continue;
        }
        default:
            break;
        }

        // Inside a block, plain items name pictures. One with no size, or an empty size, takes no
        // space.
        if (inBlock && !w.IsGap) {
            const QSize size = in.pictureSize ? in.pictureSize(w.Text) : QSize();
            if (!size.isValid() || size.isEmpty())
                continue;
            if (blockCentred) {
                // Each picture on a line of its own, centred; the margins stay.
                if (pen.lineHasContent)
                    pen.newLine();
                const QRect r(QPoint(pen.x + (in.areaWidth - size.width()) / 2, pen.y), size);
                out.pieces.append({GapTextPiece::Picture, r, w.Text, false, false, QColor(), i});
                pen.y = r.bottom() + 1;
                pen.x = pen.leftMargin;
                pen.lineHasContent = false;
                continue;
            }
            if (blockTop < 0) {
                if (pen.lineHasContent)
                    pen.newLine();
                blockTop = pen.y;
                nextPictureTop = pen.y;
            }
            // Pictures in a block stack downward from nextPictureTop, and each widens the margin
            // on its side by its width plus 10.
            const int left = blockRight ? in.areaWidth - size.width() : pen.x;
            const QRect r(QPoint(left, nextPictureTop), size);
            out.pieces.append({GapTextPiece::Picture, r, w.Text, false, false, QColor(), i});
            if (blockRight)
                pen.rightReduction = std::max(pen.rightReduction, size.width() + 10);
            else
                pen.leftMargin = std::max(pen.leftMargin, size.width() + 10);
            nextPictureTop = r.bottom() + 1;
            pen.pictureBottom = std::max(pen.pictureBottom, nextPictureTop);
            continue;
        }

        if (!w.IsGap) {
            const int width = pen.textWidth(w.Text);
            // A lone comma or period steps back one space width so it sits against the word before
            // it. In regular text, spacing equals the space width, so it starts right at that
            // word's end.
            const bool pulledBack = (w.Text == u"," || w.Text == u".") && pen.lineHasContent;
            if (pulledBack) {
                const int left = pen.x - pen.spaceWidth;
                pen.x = left + width + pen.spacing;
                out.itemRects[i] = addText(i, w.Text, left, false, FormColour(GapTextColours::Text));
            } else {
                const int left = pen.take(width);
                out.itemRects[i] = addText(i, w.Text, left, false, FormColour(GapTextColours::Text));
            }
            continue;
        }

        // A gap.
        const int g = run.gapOfItem(i);
        const bool right = run.gapRight(g);
        // Framed fields are used outside Solution. In Input only empty gaps get one, and typed
        // gaps fall through to the bold text below; in Checked every gap gets one.
        if (framed && run.state() != GapTextRun::State::Solution && (run.state() == GapTextRun::State::Checked || w.Input.isEmpty())) {
            // A framed input field: empty (hovered or not) before the check,
            // right or wrong holding the input after it.
            GapTextPiece field;
            field.kind = GapTextPiece::Field;
            field.item = i;
            // An unchecked field is 101 pixels wide and the pen moves 105. A checked field fits
            // its text plus 10, and the pen moves the text width plus 14.
            int width = 101, advance = 105;
            if (run.state() == GapTextRun::State::Checked) {
                field.name = w.Input.isEmpty() ? QStringLiteral("_______") : w.Input;
                field.style = right ? 1 : 4;
                field.colour = FormColour(right ? GapTextColours::Right : GapTextColours::Wrong);
                const int textWidth = pen.textWidth(field.name);
                width = textWidth + 10;
                advance = textWidth + 14;
            } else {
                field.style = g == in.hoveredGap ? 2 : 3;
                field.pencil = true;
            }
            const int left = pen.take(width);
            // Overrides the spacing added by take, so framed fields are always followed by their
            // fixed advance.
            pen.x = left + advance;
            field.rect = QRect(left, pen.y - 3, width, 24);
            out.pieces.append(field);
            // Only in Input can a field be clicked, so only then is its rectangle kept.
            if (run.state() == GapTextRun::State::Input)
                out.itemRects[i] = field.rect;
            continue;
        }
        switch (run.state()) {
        case GapTextRun::State::Input:
            // Without frames, an empty gap is drawn as an IMG_Pole image of in.field's size; typed
            // input shows in bold in the typed colour.
            if (w.Input.isEmpty()) {
                const int left = pen.take(in.field.width());
                const QRect r(QPoint(left, pen.y), in.field);
                out.pieces.append({GapTextPiece::Field, r, QStringLiteral("IMG_Pole"), false, false, QColor(), i});
                out.itemRects[i] = r;
            } else {
                const int left = pen.take(pen.textWidth(w.Input, true));
                out.itemRects[i] = addText(i, w.Input, left, true, FormColour(GapTextColours::Typed));
            }
            break;
        case GapTextRun::State::Checked:
        case GapTextRun::State::Solution: {
            const bool solution = run.state() == GapTextRun::State::Solution;
            QString icon;
            QSize iconSize;
            // A checked gap gets the OK or wrong icon. In the solution only wrong gaps get the
            // info icon, and right ones get none.
            if (!solution) {
                icon = right ? QStringLiteral("IMG_OK") : QStringLiteral("IMG_Zle");
                iconSize = right ? in.okIcon : in.wrongIcon;
            } else if (!right) {
                icon = QStringLiteral("IMG_Info");
                iconSize = in.infoIcon;
            }
            QString text = w.Input.isEmpty() ? QStringLiteral("______") : w.Input;
            // The solution shows field 1 of the answer split at "/".
            if (solution && !right)
                text = FieldOf(1, w.Answer, u'/');
            const QColor colour = FormColour(right || solution ? GapTextColours::Right : GapTextColours::Wrong);
            const int iconWidth = icon.isEmpty() ? 0 : iconSize.width() + pen.spacing;
            const int left = pen.take(iconWidth + pen.textWidth(text, true));
            QRect whole;
            if (!icon.isEmpty()) {
                const QRect ir(QPoint(left, pen.y), iconSize);
                out.pieces.append({GapTextPiece::Icon, ir, icon, false, false, QColor(), i});
                whole = ir;
            }
            // The union covers the icon and the text, so a wrong solution gap's hint area includes
            // both.
            whole |= addText(i, text, left + iconWidth, true, colour);
            // Only the wrong gaps of the solution keep a place, for the hint.
            if (solution && !right)
                out.itemRects[i] = whole;
            break;
        }
        }
    }
    out.contentHeight = pen.contentHeight();
    return out;
}

// BR and the image openers only start a new line, AK steps a fixed 20 pixels, and items are split
// into words at spaces. Wrapped lines are indented 20 pixels unless the pen is bold.
GapTextLayout LayoutPhraseList(const GapTextItems& phrases, const QFont& font, int areaWidth)
{
    GapTextLayout out;
    Pen pen(font, areaWidth);
    out.lineHeight = pen.lineHeight;
    const int textHeight = pen.textHeight();
    out.itemRects.resize(phrases.items.size());
    for (int i = 0; i < phrases.items.size(); ++i) {
        const TWyrazTekstu& w = phrases.items.at(i);
        if (applyStyleTag(pen, w.Marker))
            continue;
        switch (w.Marker) {
        case mkBR:
        case mkImgLeft:
        case mkImgRight:
            pen.y += pen.lineHeight;
            pen.x = 0;
            continue;
        case mkImgEnd:
            pen.x = 0;
            continue;
        case mkAK:
            pen.x += 20;
            continue;
        default:
            break;
        }
        for (const QString& word : w.Text.split(u' ', Qt::SkipEmptyParts)) {
            const int width = pen.textWidth(word);
            // A word at x = 0 never wraps, even if it is wider than the area.
            if (pen.x > 0 && pen.x + width > areaWidth) {
                pen.y += pen.lineHeight;
                pen.x = pen.bold ? 0 : 20;
            }
            const QRect r(pen.x, pen.y, width, textHeight);
            out.pieces.append({GapTextPiece::Text, r, word, pen.bold, pen.italic, FormColour(GapTextColours::Text), i});
            out.words.append({word, r});
            pen.x += width + pen.spacing;
        }
    }
    // Includes the full height of the last line.
    out.contentHeight = pen.y + pen.lineHeight;
    return out;
}
