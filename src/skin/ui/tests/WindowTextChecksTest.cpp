/*
 * Tests the window text checks on a small test window. ContrastRatio is checked against fixed
 * luminance figures. ClippedCaptions must name each caption that does not fit where it is drawn.
 * FaintTexts must measure each label's colour against the pixels painted behind it. The helpers
 * build TLumResButton and TAALabel children with fixed Tahoma pixel fonts. Each check's
 * TextProblem list is compared by component and text in the order given, and Describe's text is
 * printed when a comparison fails.
 */
#include "RecordingSkin.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TLumResButton.h"
#include "TLumZeszytStatystyki.h"
#include "WidgetTestApp.h"
#include "WindowTextChecks.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

// A window painted in one colour, with a band of another colour from y 100 down.
class PlainWindow : public QWidget {
public:
    PlainWindow(QColor top, QColor band) : m_top(top), m_band(band)
    {
        // The checks report this object name as the window of every problem, which the tests
        // compare against.
        setObjectName(QStringLiteral("frmPlain"));
        // The 400-pixel width puts btnEdge, at x 360 and 60 wide, past the right edge: 360 + 60 =
        // 420.
        resize(400, 300);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_top);
        // Rows 0 to 99 keep the top colour; rows 100 to 299 take the band colour.
        p.fillRect(0, 100, width(), height() - 100, m_band);
    }

private:
    QColor m_top, m_band;
};

// Parents a captioned button at the given geometry, all in the same 13-pixel font, so caption
// widths can be compared with button widths.
TLumResButton* button(QWidget* parent, const char* name, QRect at, const QString& caption)
{
    auto* b = new TLumResButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(at);
    b->setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    b->setCaption(caption);
    return b;
}

// The label sizes itself to its caption, so only its position is given and its own width never
// clips the text.
TAALabel* label(QWidget* parent, const char* name, QPoint at, QColor colour, const QString& caption)
{
    auto* l = new TAALabel(parent);
    l->setObjectName(QLatin1String(name));
    l->move(at);
    l->setAutoSize(true);
    l->setLabelFont(PixelFont(QStringLiteral("Tahoma"), 15, true));
    l->setFontColor(colour);
    l->setCaption(caption);
    return l;
}

TEST(WindowTextChecks, ContrastRatioFollowsTheRelativeLuminance)
{
    // Black on white is the top of the scale, a colour against itself the bottom, and the order of
    // the two colours does not matter.
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(90, 30, 200), QColor(90, 30, 200)), 1.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, QColor(170, 170, 170)), ContrastRatio(QColor(170, 170, 170), Qt::white));
    EXPECT_NEAR(ContrastRatio(QColor(170, 170, 170), Qt::white), 2.32, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01); // the lightest grey that passes on white
}

TEST(WindowTextChecks, CaptionsWiderThanTheirPlaceAreNamed)
{
    PlainWindow w(Qt::white, Qt::white);
    button(&w, "btnFits", QRect(10, 10, 120, 22), QStringLiteral("OK"));
    // "Spis treści" needs more than 40 pixels in this font, so the caption overflows its button.
    button(&w, "btnNarrow", QRect(10, 40, 40, 22), QStringLiteral("Spis treści"));
    button(&w, "btnEdge", QRect(360, 70, 60, 22), QStringLiteral("Dalej")); // fits the button, not the window
    // Too narrow for its caption, but hidden, so it must not be reported.
    auto* hidden = button(&w, "btnHidden", QRect(10, 100, 20, 22), QStringLiteral("Never shown"));
    hidden->hide();
    auto* noCaption = button(&w, "btnGlyphOnly", QRect(10, 130, 20, 22), QStringLiteral("Long caption"));
    // The caption is not drawn, so its length cannot clip.
    noCaption->setShowCaption(false);
    // On a face the caption keeps off the side pieces (4 pixels for this size class).
    RecordingSkin skin;
    const QString faceCaption = QStringLiteral("Zapisz");
    const int tw = TextWidth(PixelFont(QStringLiteral("Tahoma"), 13), faceCaption);
    auto* bare = button(&w, "btnBare", QRect(200, 10, tw + 4, 22), faceCaption);
    auto* faced = button(&w, "btnFaced", QRect(200, 40, tw + 4, 22), faceCaption);
    // Setting the skin is the only difference from btnBare, so only btnFaced is expected to be
    // reported.
    faced->setLibrary(&skin);
    // The 4-pixel side pieces belong to the 22-pixel size class, which a 22-pixel height must
    // select.
    ASSERT_EQ(bare->Rozmiar(), TRozmiar::roz22);
    auto* wrapped = new TAALabel(&w);
    wrapped->setObjectName(QStringLiteral("Polecenie"));
    wrapped->setGeometry(10, 160, 200, 20);
    wrapped->setWordWrap(true);
    wrapped->setLabelFont(PixelFont(QStringLiteral("Tahoma"), 15, true));
    // At 20 pixels high the label has room for one line, so the wrapped second line is clipped and
    // reported with the full caption.
    wrapped->setCaption(QStringLiteral("An instruction long enough to need a second line in two hundred pixels"));

    const QVector<TextProblem> found = ClippedCaptions(&w);
    QStringList named;
    for (const TextProblem& p : found) {
        EXPECT_EQ(p.window, QStringLiteral("frmPlain"));
        EXPECT_FALSE(p.detail.isEmpty());
        named << p.component + QStringLiteral(": ") + p.text;
    }
    // Hidden, glyph-only, fitting and bare buttons are absent, and the four named problems must
    // come in this order.
    EXPECT_EQ(named, (QStringList{QStringLiteral("btnNarrow: Spis treści"), QStringLiteral("btnEdge: Dalej"),
                                  QStringLiteral("btnFaced: Zapisz"), QStringLiteral("Polecenie: ") + wrapped->Caption()}))
        << Describe(found).toStdString();
}

TEST(WindowTextChecks, FaintTextsAreMeasuredAgainstThePictureBehindThem)
{
    // Light grey reads on the dark top and not on the light band; dark grey the other way round.
    PlainWindow w(QColor(40, 40, 40), QColor(225, 225, 225));
    // Light grey on the dark top reads; the same grey at y 150 sits on the light band and does
    // not.
    label(&w, "lblOnDark", QPoint(10, 20), QColor(170, 170, 170), QStringLiteral("Wykonano"));
    label(&w, "lblOnLight", QPoint(10, 150), QColor(170, 170, 170), QStringLiteral("Ostatnio"));
    // Dark grey on the light band reads, so this label is not reported.
    label(&w, "Polecenie", QPoint(10, 200), QColor(52, 52, 52), QStringLiteral("Wybierz odpowiedź"));
    label(&w, "lblDarkOnDark", QPoint(200, 20), QColor(52, 52, 52), QStringLiteral("Statystyka"));
    // Half of the text over each part: the worse part decides.
    label(&w, "lblAcross", QPoint(200, 92), QColor(170, 170, 170), QStringLiteral("Spis treści"));

    const QVector<TextProblem> found = FaintTexts(&w);
    QStringList named;
    for (const TextProblem& p : found)
        named << p.component;
    EXPECT_EQ(named, (QStringList{QStringLiteral("lblOnLight"), QStringLiteral("lblDarkOnDark"),
                                  QStringLiteral("lblAcross")}))
        << Describe(found).toStdString();
    // The texts themselves were drawn again afterwards: the check leaves painting as it was.
    const QImage after = w.grab().toImage();
    bool inked = false;
    for (int x = 10; x < 60 && !inked; ++x)
        inked = after.pixelColor(x, 28) != QColor(40, 40, 40);
    EXPECT_TRUE(inked);
}

} // namespace
