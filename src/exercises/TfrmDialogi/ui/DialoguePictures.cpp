/*
 * Supplies the pictures the dialogue windows ask for by name. DialoguePicture first takes
 * FormPicture's image, and only if that is null does it paint one with QPainter. Each result, null
 * ones included, is kept in a function-static hash, so a name is resolved once per process. draw
 * maps each name to a painter helper: person for speakers, microphone, take for recording marks,
 * frame, and barPiece for slot and tile bar pieces. Each helper starts from a transparent canvas.
 */
#include "DialoguePictures.h"

#include "FormPictures.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace {

// Colours of speakers 1 to 5, indexed by speaker number minus 1.
const QColor SpeakerColours[] = {QColor(66, 133, 244), QColor(234, 67, 53), QColor(52, 168, 83),
                                 QColor(251, 188, 5), QColor(171, 71, 188)};

QImage blank(int w, int h)
{
    // Premultiplied ARGB filled with transparent, so pixels left unpainted stay see-through over
    // the scene.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// A head and shoulders on a rounded badge, with the speaker's letter.
QImage person(const QColor& c, const QString& letter)
{
    QImage img = blank(25, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(0.5, 0.5, 24, 19), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3.5, 3, 7, 7));
    // Chord angles are in sixteenths of a degree: 0 to 180*16 draws the upper half of the ellipse,
    // whose lower part the 20-pixel canvas cuts off, forming shoulders.
    p.drawChord(QRectF(1.5, 10.5, 11, 12), 0, 180 * 16);
    if (!letter.isEmpty()) {
        QFont f(QStringLiteral("Verdana"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        // The letter is centred in the badge's right 13 pixels, beside the figure.
        p.drawText(QRectF(12, 0, 13, 20), Qt::AlignCenter, letter);
    }
    return img;
}

QImage microphone(bool stop)
{
    QImage img = blank(15, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The stop variant fills red instead of white; the outline is the same.
    const QColor c = stop ? QColor(255, 92, 92) : QColor(255, 255, 255);
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(4, 1, 7, 13), 3.5, 3.5);
    p.setPen(QPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 180° and spans 180°, drawing the lower half as the microphone's holder;
    // the stem and base follow.
    p.drawArc(QRectF(2, 5, 11, 12), 180 * 16, 180 * 16);
    p.drawLine(QPointF(7.5, 17), QPointF(7.5, 21));
    p.drawLine(QPointF(4, 22), QPointF(11, 22));
    return img;
}

// A small figure with a play sign: the learner's own (or archived) take.
QImage take(bool archived)
{
    QImage img = blank(19, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The archived mark is amber and labelled "A", while the own take is green without a label.
    const QColor c = archived ? QColor(255, 200, 60) : QColor(120, 220, 120);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(3, 1, 7, 7));
    p.drawChord(QRectF(0.5, 8.5, 13, 14), 0, 180 * 16);
    QPainterPath play;
    // The play triangle is drawn to the right of the figure and filled white.
    play.moveTo(12, 9);
    play.lineTo(18.5, 13.5);
    play.lineTo(12, 18);
    play.closeSubpath();
    p.fillPath(play, Qt::white);
    if (archived) {
        p.setPen(QPen(QColor(90, 60, 0), 1));
        QFont f(QStringLiteral("Verdana"));
        f.setPixelSize(8);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 8, 13, 12), Qt::AlignCenter, QStringLiteral("A"));
    }
    return img;
}

QImage frame()
{
    QImage img = blank(40, 18);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 215, 64), 2));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(QRectF(1, 1, 38, 16), 4, 4);
    p.setPen(QPen(QColor(255, 215, 64), 1));
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 40, 18), Qt::AlignCenter, QStringLiteral("?"));
    return img;
}

// Three pieces of a rounded bar: left end, stretchable middle, right end.
QImage barPiece(int part, int height, const QColor& fill, const QColor& edge)
{
    // Paints one whole 30-pixel rounded bar and cuts a piece from it. Part 1 is the left 8 pixels,
    // part 2 a 2-pixel slice from the middle at x 14, and any other part the right 8 pixels. The
    // 5-pixel corner radius fits inside each 8-pixel end.
    QImage whole = blank(30, height);
    {
        QPainter p(&whole);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(edge, 1));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0.5, 0.5, 29, height - 1), 5, 5);
    }
    if (part == 1)
        return whole.copy(0, 0, 8, height);
    if (part == 2)
        return whole.copy(14, 0, 2, height);
    return whole.copy(22, 0, 8, height);
}

QImage draw(const QString& name)
{
    if (name.startsWith(QLatin1String("IMG_Osoba_"))) {
        // Skips the 10 characters of "IMG_Osoba_", leaving the speaker number or "X".
        const QString which = name.mid(10);
        if (which == u"X")
            return person(QColor(130, 130, 140), QString());
        // A suffix that is not a number reads as 0, fails the range check and returns a null
        // image.
        const int n = which.toInt();
        if (n >= 1 && n <= 5)
            return person(SpeakerColours[n - 1], QString(QChar(u'A' + n - 1)));
        return {};
    }
    if (name == u"IMG_Mic" || name == u"IMG_Mic_Stop")
        return microphone(name == u"IMG_Mic_Stop");
    if (name == u"IMG_Chlopek" || name == u"IMG_Chlopek_A")
        return take(name == u"IMG_Chlopek_A");
    if (name == u"IMG_Ramka")
        return frame();
    const QColor slotFill(255, 255, 255, 235), slotEdge(111, 182, 240);
    const QColor tileFill(48, 110, 200), tileEdge(20, 60, 130);
    // Names are compared exactly, so the mixed capitals ("IMG_Miejsce1" but "IMG_miejsce2") must
    // match the callers' spelling.
    if (name == u"IMG_Miejsce1")
        return barPiece(1, 21, slotFill, slotEdge);
    if (name == u"IMG_miejsce2")
        return barPiece(2, 21, slotFill, slotEdge);
    if (name == u"IMG_miejsce3")
        return barPiece(3, 21, slotFill, slotEdge);
    if (name == u"IMG_Kostka1")
        return barPiece(1, 21, tileFill, tileEdge);
    if (name == u"IMG_Kostka2")
        return barPiece(2, 21, tileFill, tileEdge);
    if (name == u"IMG_Kostka3")
        return barPiece(3, 21, tileFill, tileEdge);
    // Any other name gets a null image, which is cached like the rest.
    return {};
}

} // namespace

QImage DialoguePicture(const QString& name)
{
    // The cache lives for the whole process; each call returns the stored image itself.
    static QHash<QString, QImage> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        // An image the course windows hold under the name always wins over the drawn one.
        QImage img = FormPicture(name);
        if (img.isNull())
            img = draw(name);
        it = cache.insert(name, img);
    }
    return *it;
}

QImage SpeakerPicture(int speaker)
{
    // Only speakers 1 to 5 have pictures; other numbers return a null image without touching the
    // cache.
    if (speaker < 1 || speaker > 5)
        return {};
    return DialoguePicture(QStringLiteral("IMG_Osoba_%1").arg(speaker));
}
