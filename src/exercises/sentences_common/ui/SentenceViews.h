#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;
class TLumResButton;
class TPozycjeSlowek;

// Painting what the sentence windows share: word tiles, the insertion mark of
// a drag and plain text wrapped at a right edge.

// A captioned button of the sentence windows, styled as the frame's own
// (32 pixels high, white bold caption); `geometry` gives its place and width.
TLumResButton* MakeSentenceButton(QWidget* parent, const char* name, const QRect& geometry, const QString& caption);
// Restyles a frame button the same way (btnSpr, btnMedia with its caption...).
void StyleSentenceButton(TLumResButton* button, const QRect& geometry);

// A word tile: a rounded block with the word in it (white text; silver while
// it is dragged; a lighter block while hovered).
void PaintWordTile(QPainter& p, const QRect& r, const QString& text, bool hovered, bool dragged);

// The insertion mark of a drag, standing at `x` across the line at `top`.
void PaintInsertionMark(QPainter& p, int x, int top, int height);

// `text` split into words at spaces, drawn from `start` in the painter's font,
// `gap` pixels apart, continuing at start.x() one line lower when a word would
// reach `wrapAt`; each word is added to `words` when given. Returns the y
// below the last line.
int PaintWrappedText(QPainter& p, const QString& text, const QPoint& start, int wrapAt, int gap,
                     TPozycjeSlowek* words = nullptr);
