#pragma once

#include <QString>
#include <QtGlobal>

// The slider arithmetic and the time label of the media window frmMedia: a
// 227-pixel track, a 6-pixel slider resting 3 pixels left of the track at
// position 0, a bar growing from the track's left edge to the slider.
namespace MediaTrack {
constexpr int Left = 118;
constexpr int Length = 227;
constexpr int SliderWidth = 6;
constexpr int Travel = Length - SliderWidth; // 221
constexpr int Rest = Left - 3;               // the slider's left at position 0
} // namespace MediaTrack

// The slider's left for position p of n (milliseconds or frames): the rest
// place + round(221 × p ÷ n). A length of 0 (not known yet) keeps the slider
// at rest; positions past the end count as the end.
int MediaSliderLeft(qint64 position, qint64 length);
// The bar: from the track's left edge to the slider's left + 3.
inline int MediaBarWidth(int sliderLeft) { return sliderLeft - MediaTrack::Left + 3; }
// A dragged slider stays within the rest place … track left + 221.
int ClampMediaSlider(int left);
// Where a slider at `sliderLeft` points in something `length` long (ms or
// frames): round(length × (left − track left) ÷ 221), never below 0.
qint64 MediaSeekTarget(int sliderLeft, qint64 length);

// "mm:ss" of a position in milliseconds.
QString MediaTimeLabel(qint64 ms);
// "mm:ss" of a movie's frame at its frame rate (25 frames: 00:01 at 25
// frames a second; 1500 frames: 01:00).
QString FlashTimeLabel(int frame, double frameRate);
