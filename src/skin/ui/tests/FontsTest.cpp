/*
 * Checks the skin fonts: each Windows family, regular and bold, resolves to its expected
 * substitute and covers the Polish letters, and point sizes map to the expected pixel heights.
 */
#include "SkinFonts.h"
#include "SmoothText.h"
#include "TestSupport.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRawFont>

namespace {

TEST(SkinFonts, WindowsFamiliesResolveToTheirSubstitutesWithPolishLetters)
{
    // InstallSkinFonts ran when the test application started.
    const std::pair<const char*, const char*> families[] = {
        {"Tahoma", "Tahoma"},
        {"Trebuchet MS", "Carlito"},
        {"Verdana", "DejaVu Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Georgia", "DejaVu Serif"},
        {"Courier New", "Liberation Mono"},
        {"Arial", "Liberation Sans"},
    };
    const QString polish = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    // Tahoma is expected as itself, which needs the clone registered when the test application
    // started.
    for (const auto& [family, expected] : families) {
        for (bool bold : {false, true}) {
            SCOPED_TRACE(testing::Message() << family << (bold ? " bold" : ""));
            const QFont f = SkinFont(QString::fromLatin1(family), 9, bold);
            // QFontInfo reports the family actually matched, after substitution.
            EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(expected));
            const QRawFont raw = QRawFont::fromFont(f);
            // supportsCharacter checks the resolved font itself, not any fallback font.
            for (const QChar c : polish)
                EXPECT_TRUE(raw.supportsCharacter(c)) << QString(c).toStdString();
        }
    }
}

TEST(SkinFonts, PointSizesBecomeWindowsPixelHeights)
{
    // Each pair is (points, pixels); every expected height equals points × 96 / 72 rounded, e.g.
    // 14 → 18.67 → 19.
    const std::pair<int, int> sizes[] = {{7, 9}, {8, 11}, {9, 12}, {12, 16}, {14, 19}, {18, 24}};
    for (const auto& [points, pixels] : sizes)
        EXPECT_EQ(SkinFont("Tahoma", points).pixelSize(), pixels) << points;
}

} // namespace
