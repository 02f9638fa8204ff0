/*
 * Paints the trainer's named pictures in code and caches each one by name. TrainerPicture looks in
 * a function-local static hash and, on a miss, calls draw, which maps the name to one of the
 * painters below. An unknown name gives a null image, and that null image is cached as well. Every
 * painter starts from a transparent premultiplied ARGB canvas. The three popup parts are meant to
 * stack as top, any number of middles, then bottom, forming one rounded box.
 */
#include "TrainerPictures.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage drawingArea(int h)
{
    QImage img = canvas(940, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(250, 251, 253));
    g.setColorAt(1, QColor(232, 237, 243));
    p.setPen(QColor(200, 208, 218));
    p.setBrush(g);
    // The half-pixel offsets put the one-pixel border on pixel centres so it is drawn crisply.
    p.drawRoundedRect(QRectF(0.5, 0.5, 939, h - 1), 10, 10);
    return img;
}

QImage waveFrame(bool active)
{
    QImage img = canvas(804, 132);
    QPainter p(&img);
    p.setPen(QPen(active ? QColor(95, 140, 185) : QColor(190, 196, 204), 2));
    p.setBrush(active ? QColor(38, 52, 66) : QColor(244, 245, 247));
    p.drawRect(QRectF(1, 1, 802, 130));
    return img;
}

QImage popupPart(int h, bool top, bool bottom)
{
    QImage img = canvas(280, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The rounded rectangle runs 12 pixels past each open edge and is clipped to the canvas, so
    // only the closed edges show corners. A middle part with h 18 spans −12 to 30 and shows just
    // its two side lines. The bottom part with h 14 spans −12 to 13 and shows its rounded lower
    // corners.
    const QRectF r(0.5, top ? 0.5 : -12.0, 279, h + (top ? 0.0 : 12.0) + (bottom ? -1.0 : 12.0));
    path.addRoundedRect(r, 12, 12);
    p.setClipRect(0, 0, 280, h);
    p.setPen(QPen(QColor(150, 170, 195), 1));
    p.setBrush(QColor(255, 255, 255, 245));
    p.drawPath(path);
    if (top) {
        p.setPen(QColor(215, 225, 238));
        p.drawLine(QPointF(14, h - 6.5), QPointF(266, h - 6.5));
    }
    return img;
}

QImage header(int part)
{
    // Part 2 is 8 pixels wide and the others 6. Part 1 gets a left border and part 3 a right
    // border, so the three pieces form a bar's left, middle and right.
    QImage img = canvas(part == 2 ? 8 : 6, 24);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0, QColor(96, 150, 190));
    g.setColorAt(1, QColor(44, 95, 140));
    p.fillRect(img.rect(), g);
    p.setPen(QColor(30, 70, 110));
    if (part == 1)
        p.drawLine(0, 0, 0, 23);
    if (part == 3)
        p.drawLine(img.width() - 1, 0, img.width() - 1, 23);
    return img;
}

QImage draw(const QString& name)
{
    if (name == u"imgBackgroundBig")
        return drawingArea(522);
    if (name == u"imgBackgroundSmall")
        return drawingArea(307);
    if (name == u"imgWaveActive" || name == u"imgWaveInactive")
        return waveFrame(name == u"imgWaveActive");
    if (name == u"imgStatGora")
        return popupPart(40, true, false);
    if (name == u"imgStatSrodek")
        return popupPart(18, false, false);
    if (name == u"imgStatDol")
        return popupPart(14, false, true);
    // The last character of the name, 1 to 3, selects the header part.
    if (name == u"naglUp1" || name == u"naglUp2" || name == u"naglUp3")
        return header(name.right(1).toInt());
    return {};
}

} // namespace

QImage TrainerPicture(const QString& name)
{
    // A name is drawn only once, and later calls return the stored image.
    static QHash<QString, QImage> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, draw(name));
    return *it;
}
