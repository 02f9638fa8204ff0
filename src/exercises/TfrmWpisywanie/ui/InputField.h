#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// The framed input field of the grammar-course typing windows, in four
// styles: 1 right (green), 2 hovered (blue), 3 empty (grey), 4 wrong (red);
// with the pencil the text starts further right. Drawn, not taken from
// pictures, so it scales to any width.
void DrawInputField(QPainter& p, const QRect& r, int style, bool pencil, const QString& text = {},
                    const QFont& font = {}, const QColor& textColour = Qt::black);
