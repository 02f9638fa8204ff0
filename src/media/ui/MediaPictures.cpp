/*
 * Draws the player's skin pictures at run time with QPainter in a fixed blue-and-white palette.
 * Every picture starts from a transparent image made by blank(). The two backgrounds share
 * panel(), the play, pause and stop faces share roundGlyph(), and the title buttons share
 * titleGlyph(), each helper taking a callback for the symbol. ProgressBar() assembles a bar from
 * the strip and the three bar pieces.
 */
#include "MediaPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

const QColor kDeep(16, 64, 128);
const QColor kBlue(40, 110, 190);
const QColor kCyan(90, 200, 235);
const QColor kPale(232, 240, 250);

QImage blank(int w, int h)
{
    // Premultiplied ARGB filled with transparency leaves every pixel that is not painted
    // see-through.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// A rounded panel: a blue bar across the top, a pale body, a thin frame.
QImage panel(int w, int h)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(0, 0, 0, h);
    body.setColorAt(0, Qt::white);
    body.setColorAt(1, kPale);
    QPainterPath outline;
    // The 0.5 offset puts the 1-pixel frame on pixel centres, so antialiasing draws it sharp, and
    // the width of w - 1 keeps it inside the image.
    outline.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
    p.fillPath(outline, body);
    QLinearGradient bar(0, 0, 0, 20);
    bar.setColorAt(0, kBlue);
    bar.setColorAt(1, kDeep);
    // Clipping the 20-pixel bar to the outline keeps the top corners rounded; restore() then
    // removes the clip before the frame is drawn.
    p.save();
    p.setClipPath(outline);
    p.fillRect(QRect(0, 0, w, 20), bar);
    p.restore();
    // The frame is drawn last so that it lies over both the body and the bar.
    p.setPen(QPen(kDeep, 1));
    p.drawPath(outline);
    return img;
}

// A round glossy face with a white symbol drawn by `symbol`.
QImage roundGlyph(int size, const std::function<void(QPainter&, const QRectF&)>& symbol)
{
    QImage img = blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1-pixel inset keeps the ellipse's pen inside the image.
    const QRectF r(1, 1, size - 2, size - 2);
    QLinearGradient g(0, 0, 0, size);
    g.setColorAt(0, kCyan);
    g.setColorAt(1, kDeep);
    p.setBrush(g);
    p.setPen(QPen(kDeep, 1));
    p.drawEllipse(r);
    // With the pen off and a white brush, the callback's shapes come out as filled white symbols
    // with no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    symbol(p, r);
    return img;
}

} // namespace

namespace MediaPictures {

QImage VideoBackground() { return panel(360, 363); }
QImage SoundBackground() { return panel(360, 74); }

QImage Slider()
{
    QImage img = blank(6, 12);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 6, 12), kDeep);
    // The cyan fill is inset by one pixel, leaving a 1-pixel deep-blue border.
    p.fillRect(QRect(1, 1, 4, 10), kCyan);
    return img;
}

QImage Track()
{
    QImage img = blank(227, 6);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(200, 210, 225));
    p.setPen(QColor(150, 165, 190));
    // A 226 × 5 outline drawn with a 1-pixel pen covers the last column and row, framing all 227 ×
    // 6 pixels.
    p.drawRect(0, 0, 226, 5);
    return img;
}

QImage BarLeft()
{
    QImage img = blank(2, 6);
    img.fill(kDeep);
    return img;
}

QImage BarMiddle()
{
    QImage img = blank(4, 6);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 6);
    g.setColorAt(0, kCyan);
    g.setColorAt(1, kBlue);
    p.fillRect(img.rect(), g);
    return img;
}

// The right cap is the same 2 × 6 deep-blue block as the left cap.
QImage BarRight() { return BarLeft(); }

QImage Mark(int k)
{
    QImage img = blank(30, 14);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kBlue);
    p.setPen(QPen(kDeep, 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 29, 13), 3, 3);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    // The number k is centred in the whole 30 × 14 image.
    p.drawText(img.rect(), Qt::AlignCenter, QString::number(k));
    return img;
}

QImage PlayGlyph()
{
    return roundGlyph(38, [](QPainter& p, const QRectF& r) {
        const QPointF c = r.center();
        // The triangle points right, spanning from 5 pixels left to 9 pixels right of the centre
        // and 16 pixels high.
        const QPointF tri[] = {{c.x() - 5, c.y() - 8}, {c.x() - 5, c.y() + 8}, {c.x() + 9, c.y()}};
        p.drawPolygon(tri, 3);
    });
}

QImage PauseGlyph()
{
    return roundGlyph(28, [](QPainter& p, const QRectF& r) {
        const QPointF c = r.center();
        // The two bars are each 3.5 wide with a 3.5 gap, placed symmetrically about the centre
        // (from -5 to -1.5 and from 1.5 to 5).
        p.drawRect(QRectF(c.x() - 5, c.y() - 6, 3.5, 12));
        p.drawRect(QRectF(c.x() + 1.5, c.y() - 6, 3.5, 12));
    });
}

QImage StopGlyph()
{
    return roundGlyph(28, [](QPainter& p, const QRectF& r) {
        const QPointF c = r.center();
        // An 11-pixel square centred on the face.
        p.drawRect(QRectF(c.x() - 5.5, c.y() - 5.5, 11, 11));
    });
}

QColor DeepBlue()
{
    return kDeep;
}

namespace {
QImage titleGlyph(const QColor& colour, const std::function<void(QPainter&)>& symbol)
{
    // The pen is 2 pixels wide and there is no brush, so every title symbol is an outline in the
    // given colour.
    QImage img = blank(34, 18);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    symbol(p);
    return img;
}
} // namespace

QImage CloseGlyph(const QColor& colour)
{
    return titleGlyph(colour, [](QPainter& p) {
        // Two diagonals of the 8 × 8 box from (13, 5) to (21, 13) form the cross.
        p.drawLine(QPointF(13, 5), QPointF(21, 13));
        p.drawLine(QPointF(21, 5), QPointF(13, 13));
    });
}

QImage MaximiseGlyph(const QColor& colour)
{
    return titleGlyph(colour, [](QPainter& p) { p.drawRect(QRectF(12, 4, 10, 9)); });
}

QImage RestoreGlyph(const QColor& colour)
{
    return titleGlyph(colour, [](QPainter& p) {
        // A small front window; the two lines draw the top and right edges of a second window
        // behind it.
        p.drawRect(QRectF(12, 7, 8, 6));
        p.drawLine(QPointF(15, 4), QPointF(23, 4));
        p.drawLine(QPointF(23, 4), QPointF(23, 10));
    });
}

QImage WaitPicture()
{
    QImage img = blank(148, 60);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // An alpha of 220 lets whatever is under the wait panel show through faintly.
    p.setBrush(QColor(16, 64, 128, 220));
    p.setPen(QPen(kCyan, 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 147, 59), 8, 8);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 1 ? kCyan : Qt::white);
        // The dots sit at x 54, 74 and 94, so the cyan middle dot is at the centre of the
        // 148-pixel width.
        p.drawEllipse(QPointF(54 + 20 * i, 30), 6, 6);
    }
    return img;
}

QImage ProgressBar(const QImage& strip, int width, const QImage& p1, const QImage& p2, const QImage& p3)
{
    // A zero or negative width gives a null image.
    if (width <= 0)
        return {};
    const int h = 6;
    QImage bar(width, h, QImage::Format_ARGB32_Premultiplied);
    bar.fill(Qt::transparent);
    QPainter p(&bar);
    // The strip is scaled into the whole bar first, and the caps and middle are painted over it.
    p.drawImage(bar.rect(), strip);
    // min() keeps the left cap inside a bar narrower than 2 pixels; a 1-pixel bar gets only a
    // 1-pixel slice of it.
    p.drawImage(QRect(0, 0, std::min(2, width), h), p1);
    // The middle is drawn only when there is room between the two 2-pixel caps; at widths 3 and 4
    // only the caps are drawn, and at width 3 they overlap by one pixel.
    if (width > 4)
        p.drawImage(QRect(2, 0, width - 4, h), p2);
    if (width >= 2)
        p.drawImage(QRect(width - 2, 0, 2, h), p3);
    return bar;
}

} // namespace MediaPictures
