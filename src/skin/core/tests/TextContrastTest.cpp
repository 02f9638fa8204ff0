#include "TextContrast.h"

#include <gtest/gtest.h>

namespace {

// The card blended over the picture the texts would fare worst on.
QColor overWorst(const QColor& card)
{
    const QColor under = RelativeLuminance(card) > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
    const double a = card.alphaF();
    return QColor(int(card.red() * a + under.red() * (1 - a)), int(card.green() * a + under.green() * (1 - a)),
                  int(card.blue() * a + under.blue() * (1 - a)));
}

// The inks the windows write on their pictures: each gets a card it reads on
// wherever the card lies, light for dark inks and dark for light ones.
TEST(TextContrast, EveryInkReadsOnItsCardOverAnyPicture)
{
    struct Case {
        const char* what;
        QList<QColor> inks;
        bool lightCard;
        bool seeThrough; // the picture may still show through
    };
    const Case cases[] = {
        {"statistics olive", {QColor(78, 85, 0)}, true, true},
        {"instruction grey", {QColor(52, 52, 52)}, true, true},
        {"table pink (on pure white only)", {QColor(227, 27, 107)}, true, false},
        {"sentence pink (on no light tone)", {QColor(227, 57, 107)}, false, true},
        {"white", {QColor(Qt::white)}, false, true},
    };
    for (const Case& c : cases) {
        const QColor card = CardToneFor(c.inks);
        EXPECT_EQ(RelativeLuminance(card) > 0.5, c.lightCard) << c.what;
        EXPECT_EQ(card.alpha() < 255, c.seeThrough) << c.what << ": alpha " << card.alpha();
        for (const QColor& ink : c.inks)
            EXPECT_GE(ContrastRatio(ink, overWorst(card)), 4.5) << c.what;
    }
}

TEST(TextContrast, InksNoCardCanServeGetTheBetterExtreme)
{
    // A dark and a light ink on one card: 4.5 : 1 for both is out of reach.
    const QColor card = CardToneFor({QColor(52, 52, 52), QColor(Qt::white)}, 4.5);
    EXPECT_EQ(card.alpha(), 255);
    EXPECT_TRUE(card == QColor(Qt::white) || card == QColor(Qt::black));
    EXPECT_EQ(CardToneFor({}).alpha(), 180) << "no text: the calmest paper";
}

} // namespace
