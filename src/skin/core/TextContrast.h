#pragma once

#include <QColor>
#include <QList>

// How well a text stands out from what lies behind it, as the web
// accessibility guidelines measure it, and the tone of a card that makes any
// text stand out whatever picture lies under the card.

// The relative luminance of a colour (0 black to 1 white).
double RelativeLuminance(const QColor& c);

// The contrast ratio of two colours (1 to 21).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour (with its opacity) of a card laid under texts drawn in `inks`,
// so that each ink reaches `minimum` against the card blended over the worst
// picture there could be under it (black under a light card, white under a
// dark one): a light paper tone, or pure white, for dark inks; a dark slate,
// or near black, for light ones; the least opaque that holds, so that the
// picture still shows through where it can. No ink gives a paper card at
// the calmest opacity.
QColor CardToneFor(const QList<QColor>& inks, double minimum = 4.5);
