/*
 * Picks the factor the 1024 x 768 interface is scaled by: the override when usable, otherwise the
 * fitted scale.
 */
#include "InterfaceScale.h"

#include <algorithm>

namespace {
constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 768;
constexpr double kLowest = 0.25;
constexpr double kHighest = 8.0;
} // namespace

double FitScale(int screenWidth, int screenHeight)
{
    if (screenWidth <= 0 || screenHeight <= 0)
        return 1.0;
    return std::min(double(screenWidth) / kDesignWidth, double(screenHeight) / kDesignHeight);
}

double InterfaceScale(int screenWidth, int screenHeight, const QString& override)
{
    bool ok = false;
    const double forced = override.trimmed().toDouble(&ok);
    // An unparsable or out-of-range override falls through to the fitted scale clamped to 0.25 to
    // 8; 1920 x 1080 gives min(1.875, 1.406) = 1.406, and a zero or negative size gives 1.0.
    if (ok && forced >= kLowest && forced <= kHighest)
        return forced;
    return std::clamp(FitScale(screenWidth, screenHeight), kLowest, kHighest);
}
