/*
 * A label that paints its caption through a library-less SkinCanvas, optionally over a fill. The
 * caption is aligned left, right or centre, on one line or word-wrapped. Setters that affect size
 * call adjustToCaption before update, while colour and alignment setters only repaint. While the
 * mouse is over it, its hint text is written to the shared hint text and cleared on leaving.
 */
#include "TAALabel.h"

#include "SkinCanvas.h"
#include "SmoothText.h"
#include "TMyHint.h"

#include <QFontMetrics>
#include <QPainter>

TAALabel::TAALabel(QWidget* parent) : QWidget(parent)
{
    resize(100, 18);
    setFocusPolicy(Qt::NoFocus);
}

void TAALabel::setHintW(const QString& v)
{
    m_hintW = v;
    // the hint window is shown only for a control that carries some hint
    setToolTip(v.isEmpty() ? QString() : QStringLiteral(" "));
}

void TAALabel::setExtraWidth(int v) { m_extraWidth = v; adjustToCaption(); update(); }
void TAALabel::setAutoSize(bool v) { m_autoSize = v; adjustToCaption(); update(); }
void TAALabel::setUseAntiAlias(bool v) { m_useAntiAlias = v; update(); }
void TAALabel::setWordWrap(bool v) { m_wordWrap = v; adjustToCaption(); update(); }
void TAALabel::setTransparent(bool v) { m_transparent = v; update(); }
void TAALabel::setAlignment(TAlignment v) { m_alignment = v; update(); }
void TAALabel::setCaption(const QString& v) { m_caption = v; adjustToCaption(); update(); }
void TAALabel::setFontColor(const QColor& c) { m_fontColor = c; update(); }
void TAALabel::setColor(const QColor& c) { m_color = c; update(); }

void TAALabel::setLabelFont(const QFont& f)
{
    setFont(f);
    adjustToCaption();
    update();
}

QRect TAALabel::wrappedRect() const
{
    // Maps the alignment onto the DT_ flags used by MeasureTextRect and textRect.
    const int format = int(m_alignment == TAlignment::taCenter ? DT_CENTER
                           : m_alignment == TAlignment::taRightJustify ? DT_RIGHT : DT_LEFT);
    // Measured with three spaces appended; paintEvent draws into this same rectangle, and
    // adjustToCaption takes its height, so the painted box and the auto-size height agree.
    return MeasureTextRect(font(), rect(), format | DT_WORDBREAK, m_caption + QStringLiteral("   "));
}

QRect TAALabel::TextRect() const
{
    if (m_caption.isEmpty())
        return {};
    const int align = m_alignment == TAlignment::taCenter ? Qt::AlignHCenter
                      : m_alignment == TAlignment::taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    const int wrap = m_wordWrap ? int(Qt::TextWordWrap) : 0;
    // Clipped to the label, so a caption longer than the label reports only the part inside it.
    return QFontMetrics(font()).boundingRect(rect(), align | Qt::AlignTop | wrap, m_caption) & rect();
}

// The auto-size rules, applied when a property changes rather than while painting.
void TAALabel::adjustToCaption()
{
    // With auto-size off, caption and font changes keep the label's size.
    if (!m_autoSize)
        return;
    // Example: a 60 px wide caption with extra width 4 makes the label 64 wide; a wrapped label
    // keeps its width and takes the wrapped height.
    if (!m_wordWrap)
        resize(TextWidth(font(), m_caption) + m_extraWidth, TextHeight(font(), m_caption));
    else
        resize(width(), wrappedRect().height());
}

void TAALabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    SkinCanvas c(p, nullptr, this);
    // Transparent by default, so the parent's picture shows behind the text.
    if (!m_transparent)
        p.fillRect(rect(), m_color);

    const int tw = TextWidth(font(), m_caption);
    int x = 0, format = DT_LEFT;
    if (m_alignment == TAlignment::taRightJustify) {
        // Example: width 100 and caption 60 give x = 40; centred gives 50 - 30 = 20. A caption
        // wider than the label gives a negative x.
        x = width() - tw;
        format = DT_RIGHT;
    } else if (m_alignment == TAlignment::taCenter) {
        x = width() / 2 - tw / 2;
        format = DT_CENTER;
    }
    QFont f = font();
    // Only this local copy loses anti-aliasing; the widget's font is unchanged.
    if (!m_useAntiAlias)
        f.setStyleStrategy(QFont::NoAntialias);
    c.setFont(f, m_fontColor);
    if (!m_wordWrap)
        c.text(x, 0, m_caption);
    else
        c.textRect(wrappedRect(), 0, 0, format | DT_WORDBREAK, m_caption);
    emit painted();
}

void TAALabel::enterEvent(QEnterEvent*)
{
    // Labels without a hint leave the shared hint text alone, so passing over them keeps another
    // control's hint.
    if (!m_hintW.isEmpty())
        HintText() = m_hintW;
}

void TAALabel::leaveEvent(QEvent*)
{
    if (!m_hintW.isEmpty())
        HintText().clear();
}
