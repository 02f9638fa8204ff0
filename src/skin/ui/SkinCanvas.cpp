/*
 * Wraps a QPainter with an optional skin image library and the widget being painted. It draws
 * library pictures, caller-supplied images, texts and grey placeholders. While a SkinPaintLog is
 * active, each drawing is recorded with its kind, name and rectangle, with font and colour for
 * texts, and with the source name and control. A log makes itself the active one when constructed
 * and releases that role when destroyed, only if it still holds it. Its `textsHidden` flag stops
 * texts from being painted but not from being logged.
 */
#include "SkinCanvas.h"

#include "ISkinImages.h"
#include "SmoothText.h"

#include <QPainter>
#include <QWidget>

// Holds one log at a time: a newer log replaces an older one. Destroying the older one then leaves
// the newer active, while destroying the newer leaves none, even if the older is still alive.
static SkinPaintLog* g_activeLog = nullptr;

SkinPaintLog::SkinPaintLog()
{
    g_activeLog = this;
}

SkinPaintLog::~SkinPaintLog()
{
    if (g_activeLog == this)
        g_activeLog = nullptr;
}

SkinPaintLog* SkinPaintLog::active()
{
    return g_activeLog;
}

std::vector<SkinDrawn> SkinPaintLog::of(const QString& source) const
{
    std::vector<SkinDrawn> out;
    for (const SkinDrawn& d : items) {
        if (d.source == source)
            out.push_back(d);
    }
    return out;
}

// Names come in drawing order with duplicates kept. Texts and placeholders are left out.
QStringList SkinPaintLog::pictureNames() const
{
    QStringList out;
    for (const SkinDrawn& d : items) {
        if (d.kind == SkinDrawn::Picture || d.kind == SkinDrawn::Stretched || d.kind == SkinDrawn::OwnPicture)
            out.append(d.name);
    }
    return out;
}

// Returns the first match. The pointer points into `items` and stays valid only while `items` is
// not changed.
const SkinDrawn* SkinPaintLog::find(const QString& name) const
{
    for (const SkinDrawn& d : items) {
        if (d.name == name)
            return &d;
    }
    return nullptr;
}

SkinCanvas::SkinCanvas(QPainter& painter, const ISkinImages* library, const QWidget* source)
    : m_painter(painter), m_library(library), m_control(source)
{
    // Without a source widget, `m_source` stays empty and `m_control` is null.
    if (source)
        m_source = source->objectName().isEmpty() ? QString::fromLatin1(source->metaObject()->className())
                                                  : source->objectName();
}

QImage SkinCanvas::fetch(const QString& name)
{
    // Without a library every fetch yields a null image, which the drawing calls treat as nothing
    // to draw.
    return m_library ? m_library->image(name) : QImage();
}

QSize SkinCanvas::pictureAt(const QString& name, QPoint at)
{
    return drawFetched(name, fetch(name), at);
}

QSize SkinCanvas::drawFetched(const QString& name, const QImage& picture, QPoint at)
{
    // A missing picture draws and logs nothing and returns an empty size, so callers can test the
    // result.
    if (picture.isNull())
        return {};
    m_painter.drawImage(at, picture);
    log(SkinDrawn::Picture, name, QRect(at, picture.size()));
    return picture.size();
}

QSize SkinCanvas::pictureInto(const QString& name, const QRect& into)
{
    const QImage img = fetch(name);
    if (img.isNull())
        return {};
    // The natural size is returned even when the target is empty and nothing is drawn or logged.
    if (into.width() > 0 && into.height() > 0) {
        m_painter.drawImage(into, img);
        log(SkinDrawn::Stretched, name, into);
    }
    return img.size();
}

void SkinCanvas::ownPicture(const QImage& image, QPoint at, const QString& label)
{
    if (image.isNull())
        return;
    m_painter.drawImage(at, image);
    log(SkinDrawn::OwnPicture, label, QRect(at, image.size()));
}

void SkinCanvas::ownPictureInto(const QImage& image, const QRect& into, const QString& label)
{
    // Unlike pictureInto, an empty target draws nothing and logs nothing.
    if (image.isNull() || into.width() <= 0 || into.height() <= 0)
        return;
    m_painter.drawImage(into, image);
    log(SkinDrawn::OwnPicture, label, into);
}

void SkinCanvas::setFont(const QFont& font, const QColor& color)
{
    m_font = font;
    m_color = color;
}

void SkinCanvas::text(int x, int y, const QString& text)
{
    m_painter.setFont(m_font);
    m_painter.setPen(m_color);
    // The text is logged whether or not it is painted, which lets FaintTexts locate texts it has
    // hidden.
    if (textsShown())
        DrawSmoothText(m_painter, x, y, text);
    log(SkinDrawn::Text, text, QRect(x, y, TextWidth(m_font, text), TextHeight(m_font, text)));
}

void SkinCanvas::textRect(const QRect& rect, int x, int y, int format, const QString& text)
{
    m_painter.setFont(m_font);
    m_painter.setPen(m_color);
    if (textsShown())
        DrawSmoothTextRect(m_painter, rect, x, y, format, text);
    // The logged rectangle takes its position from `x` and `y` and only its size from `rect`.
    log(SkinDrawn::Text, text, QRect(x, y, rect.width(), rect.height()));
}

void SkinCanvas::wrappedText(const QRect& box, const QString& text)
{
    m_painter.setFont(m_font);
    m_painter.setPen(m_color);
    if (textsShown())
        m_painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    log(SkinDrawn::Text, text, box);
}

void SkinCanvas::placeholder(const QRect& r)
{
    // Saving and restoring keep this pen and brush from reaching later drawings on the same
    // painter.
    m_painter.save();
    m_painter.setPen(QColor(128, 128, 128));
    m_painter.setBrush(QColor(212, 208, 200));
    // Shrinking by one pixel keeps the one-pixel outline inside `r`, since the outline is drawn on
    // the rectangle's right and bottom edges.
    m_painter.drawRect(r.adjusted(0, 0, -1, -1));
    m_painter.restore();
    log(SkinDrawn::Placeholder, QString(), r);
}

bool SkinCanvas::placeholderWithoutLibrary(const QRect& r)
{
    // Returns true only when it has drawn the placeholder, telling the caller to skip its normal
    // painting.
    if (hasLibrary())
        return false;
    placeholder(r);
    return true;
}

bool SkinCanvas::textsShown() const
{
    const SkinPaintLog* l = SkinPaintLog::active();
    // With no active log, texts are always painted.
    return !l || !l->textsHidden;
}

void SkinCanvas::log(SkinDrawn::Kind kind, const QString& name, const QRect& rect)
{
    // With no active log, nothing is recorded, so drawing costs nothing extra outside the checks.
    if (SkinPaintLog* l = SkinPaintLog::active()) {
        SkinDrawn d;
        d.kind = kind;
        d.name = name;
        d.rect = rect;
        if (kind == SkinDrawn::Text) {
            d.font = m_font;
            d.color = m_color;
        }
        d.source = m_source;
        d.control = m_control;
        l->items.push_back(std::move(d));
    }
}
