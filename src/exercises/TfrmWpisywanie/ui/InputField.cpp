/*
 * Paints the framed input field of the typing windows. coloursOf picks the frame and fill colours
 * for a style. DrawInputField draws a rounded box, adds the pencil glyph if asked, then writes the
 * text on one line, centred vertically. The painter is saved and restored around the drawing, so
 * the caller keeps its pen, brush, font and transform.
 */
#include "InputField.h"

#include <QPainter>
#include <QPainterPath>

namespace {

struct FieldColours {
    QColor frame, fill;
};

// Styles 1, 2 and 4 have their own colours; any other value, 3 included, gives a grey frame on
// white.
FieldColours coloursOf(int style)
{
    switch (style) {
    case 1: return {QColor(46, 150, 60), QColor(236, 250, 236)};
    case 2: return {QColor(40, 120, 215), QColor(232, 243, 255)};
    case 4: return {QColor(200, 40, 40), QColor(255, 238, 238)};
    default: return {QColor(150, 150, 150), QColor(255, 255, 255)};
    }
}

// The pencil is drawn in its own coordinates: the origin moves to at + (2, 14) and turns by -45
// degrees, so the body runs up to the right and the tip points down to the left.
void drawPencil(QPainter& p, const QPoint& at)
{
    // A small slanted pencil: body, tip and eraser.
    p.save();
    p.translate(at + QPoint(2, 14));
    p.rotate(-45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 180, 40));
    p.drawRect(QRectF(0, -2.5, 11, 5));
    p.setBrush(QColor(230, 120, 130));
    // The eraser joins the 11 pixel body at x 11, which makes the pencil 14 pixels long.
    p.drawRect(QRectF(11, -2.5, 3, 5));
    p.setBrush(QColor(90, 70, 50));
    QPainterPath tip;
    tip.moveTo(0, -2.5);
    tip.lineTo(-4, 0);
    tip.lineTo(0, 2.5);
    tip.closeSubpath();
    p.drawPath(tip);
    p.restore();
}

} // namespace

void DrawInputField(QPainter& p, const QRect& r, int style, bool pencil, const QString& text, const QFont& font,
                    const QColor& textColour)
{
    const FieldColours c = coloursOf(style);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The hovered style gets a 2 pixel frame; the others get 1.
    p.setPen(QPen(c.frame, style == 2 ? 2 : 1));
    p.setBrush(c.fill);
    // The half-pixel inset keeps the pen's stroke inside r and sharp on whole pixels.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    if (pencil)
        drawPencil(p, r.topLeft() + QPoint(3, 4));
    if (!text.isEmpty()) {
        p.setFont(font);
        p.setPen(textColour);
        // With the pencil the text starts 18 pixels in instead of 4, and keeps 2 pixels clear of
        // the right edge.
        const QRect textRect = r.adjusted(pencil ? 8 + 10 : 4, 0, -2, 0);
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    p.restore();
}
