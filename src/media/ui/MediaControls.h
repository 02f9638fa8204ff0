#pragma once

#include <QImage>

class PictureBox;
class QWidget;
class TLumResButton;

// The controls both media windows are built from.

// A skinned button that is only its glyph, sized to it.
TLumResButton* MediaGlyphButton(QWidget* parent, const char* name, const QImage& glyph);
// A stretched picture sized to `image` that reports presses and moves (the
// slider, the track, the bar, the backgrounds, the mark buttons).
PictureBox* MediaPictureBox(QWidget* parent, const char* name, const QImage& image);
