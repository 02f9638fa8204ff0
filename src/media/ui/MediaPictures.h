#pragma once

#include <QColor>
#include <QImage>

// The pictures the player window keeps with itself (its backgrounds, the
// slider, the track, the bar's three pieces, the mark buttons and the button
// glyphs), drawn here in the sample skin's blue and white.
namespace MediaPictures {
QImage VideoBackground();  // IMG_Tlo, 360 × 363
QImage SoundBackground();  // IMG_Tlo2, 360 × 74
QImage Slider();           // Suwak, 6 × 12
QImage Track();            // Pasek_Tlo, 227 × 6
QImage BarLeft();          // P1
QImage BarMiddle();        // P2
QImage BarRight();         // P3
QImage Mark(int k);        // osoba_k, 30 × 14, with the number k
QImage PlayGlyph();        // 38 × 38
QImage PauseGlyph();       // 28 × 28
QImage StopGlyph();        // 28 × 28
// The title buttons' glyphs, 34 × 18, drawn in `colour` (white on the blue
// bar; the sound layout of the media window shows no bar and takes blue).
QImage CloseGlyph(const QColor& colour = Qt::white);
QImage MaximiseGlyph(const QColor& colour = Qt::white);
QImage RestoreGlyph(const QColor& colour = Qt::white);
QColor DeepBlue();
QImage WaitPicture();      // IMG_Wait of the media window, 148 × 60

// The progress bar `width` pixels wide: the background's strip under the track
// (`strip`, scaled into the bar), then the left cap P1 in (0, 0, 2, 6), the
// middle P2 stretched between and the right cap P3 in the last 2 pixels.
// Null for a width of 0.
QImage ProgressBar(const QImage& strip, int width, const QImage& p1, const QImage& p2, const QImage& p3);
} // namespace MediaPictures
