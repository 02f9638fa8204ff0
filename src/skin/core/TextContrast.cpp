#include "TextContrast.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int CalmestAlpha = 180; // about 70 %: the picture still shows through
constexpr int AlphaStep = 5;   // (255 - 180) / 5 steps end at opaque

double worstContrast(const QList<QColor>& inks, const QColor& behind)
{
    double worst = 21.0;
    for (const QColor& ink : inks)
        worst = std::min(worst, ContrastRatio(ink, behind));
    return worst;
}

// `tone` at `alpha` over `under`, each channel rounded towards `under` (the
// worse side for the texts on the card).
QColor blended(const QColor& tone, int alpha, const QColor& under)
{
    auto channel = [&](int t, int u) {
        const double v = (t * alpha + u * (255 - alpha)) / 255.0;
        return int(u < t ? std::floor(v) : std::ceil(v));
    };
    return QColor(channel(tone.red(), under.red()), channel(tone.green(), under.green()),
                  channel(tone.blue(), under.blue()));
}

} // namespace

double RelativeLuminance(const QColor& c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor CardToneFor(const QList<QColor>& inks, double minimum)
{
    struct Tone {
        QColor colour;
        QColor worstUnder;
    };
    const Tone paper{QColor(251, 250, 245), Qt::black}, white{QColor(255, 255, 255), Qt::black};
    const Tone slate{QColor(28, 36, 48), Qt::white}, nearBlack{QColor(8, 10, 14), Qt::white};
    // Light cards first for inks that can stand on white at all.
    const bool light = worstContrast(inks, Qt::white) >= minimum;
    const Tone order[] = {light ? paper : slate, light ? white : nearBlack, light ? slate : paper,
                          light ? nearBlack : white};
    for (const Tone& t : order)
        for (int alpha = CalmestAlpha; alpha <= 255; alpha += AlphaStep)
            if (worstContrast(inks, blended(t.colour, alpha, t.worstUnder)) >= minimum) {
                QColor out = t.colour;
                out.setAlpha(alpha);
                return out;
            }
    // No card can do it (inks both light and dark): the one that does best.
    return worstContrast(inks, Qt::white) >= worstContrast(inks, Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
}
