/*
 * Provides the drawing helpers of the sentence windows: buttons styled alike, word tiles with a
 * vertical gradient and rounded border, a red insertion bar, and word-by-word wrapped text.
 * PaintWordTile and PaintInsertionMark save and restore the painter, so the caller's pen and brush
 * survive them. PaintWrappedText splits words the same way TileLine does and can register each
 * word's rectangle with a TPozycjeSlowek.
 */
#include "SentenceViews.h"

#include "SmoothText.h"
#include "TLumResButton.h"
#include "TPozycjeSlowek.h"
#include "TileLine.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

TLumResButton* MakeSentenceButton(QWidget* parent, const char* name, const QRect& geometry, const QString& caption)
{
    auto* b = new TLumResButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setCaption(caption);
    StyleSentenceButton(b, geometry);
    return b;
}

void StyleSentenceButton(TLumResButton* button, const QRect& geometry)
{
    button->setRozmiar(TRozmiar::roz32);
    button->setShowCaption(true);
    button->setFont(SkinFont(QStringLiteral("Trebuchet MS"), 10, true));
    button->setFontColor(Qt::white);
    // The height is fixed at 32 whatever height geometry carries, matching the roz32 size.
    button->setGeometry(QRect(geometry.topLeft(), QSize(geometry.width(), 32)));
}

void PaintWordTile(QPainter& p, const QRect& r, const QString& text, bool hovered, bool dragged)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const QColor top = hovered ? QColor(120, 170, 235) : QColor(70, 120, 200);
    const QColor bottom = hovered ? QColor(70, 125, 205) : QColor(35, 80, 160);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    QPainterPath path;
    // The half-pixel inset keeps the one-pixel antialiased border inside r.
    path.addRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.fillPath(path, g);
    p.setPen(QColor(20, 50, 110));
    p.drawPath(path);
    // A dragged tile keeps its colours, but its text turns grey.
    p.setPen(dragged ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text);
    p.restore();
}

void PaintInsertionMark(QPainter& p, int x, int top, int height)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 60, 60));
    // The bar is 4 pixels wide, centred on x, and reaches 6 pixels above and below the given
    // height.
    p.drawRect(x - 2, top - 6, 4, height + 12);
    p.restore();
}

int PaintWrappedText(QPainter& p, const QString& text, const QPoint& start, int wrapAt, int gap,
                     TPozycjeSlowek* words)
{
    const QFontMetrics fm(p.font());
    const int lineHeight = fm.height();
    int x = start.x();
    int y = start.y();
    for (const QString& word : SplitSentenceWords(text)) {
        const int w = fm.horizontalAdvance(word);
        // Uses the same wrap rule as LayoutTileLine, but with the font's line height and no
        // padding.
        if (x + w >= wrapAt && x != start.x()) {
            x = start.x();
            y += lineHeight;
        }
        const QRect r(x, y, w, lineHeight);
        p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, word);
        // A null words pointer skips registration.
        if (words)
            words->Add(word, r);
        x += w + gap;
    }
    // Returns the bottom of the last line; empty text returns start.y plus one line height.
    return y + lineHeight;
}
