#include "SmoothText.h"
#include "TAALabel.h"
#include "TLumZeszytStatystyki.h"
#include "TTextCard.h"
#include "WidgetTestApp.h"
#include "WindowTextChecks.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

// A busy picture: vertical stripes of black, white, mid grey and a strong
// pink, so that every text colour fails somewhere on it.
class StripedWindow : public QWidget {
public:
    StripedWindow()
    {
        setObjectName(QStringLiteral("frmStriped"));
        resize(480, 300);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor stripes[] = {Qt::black, Qt::white, QColor(128, 128, 128), QColor(227, 27, 107)};
        for (int x = 0; x < width(); x += 6)
            p.fillRect(x, 0, 6, height(), stripes[(x / 6) % 4]);
    }
};

TAALabel* instruction(QWidget* parent, QColor colour)
{
    auto* l = new TAALabel(parent);
    l->setObjectName(QStringLiteral("Polecenie"));
    l->setGeometry(40, 30, 400, 50);
    l->setWordWrap(true);
    l->setLabelFont(PixelFont(QStringLiteral("Georgia"), 20));
    l->setFontColor(colour);
    l->setCaption(QStringLiteral("Drag the words into the gaps."));
    return l;
}

// The inks the windows write on their pictures fail on the stripes and read
// on their card.
TEST(TextCard, EveryInkReadsOnItsCardOverABusyPicture)
{
    for (const QColor ink : {QColor(52, 52, 52), QColor(227, 27, 107), QColor(227, 57, 107), QColor(Qt::white)}) {
        StripedWindow w;
        TAALabel* label = instruction(&w, ink);
        auto* statistics = new TLumZeszytStatystyki(&w);
        statistics->setObjectName(QStringLiteral("Statystyki"));
        statistics->move(300, 90);
        statistics->setTextZdanie(QStringLiteral("Postęp: 0 / 7"));
        EXPECT_FALSE(FaintTexts(&w).isEmpty()) << ink.name().toStdString() << ": the stripes alone";
        new TTextCard(label);
        new TTextCard(statistics);
        EXPECT_TRUE(FaintTexts(&w).isEmpty()) << ink.name().toStdString() << ":\n"
                                               << Describe(FaintTexts(&w)).toStdString();
    }
}

// The card lies just under its text's lines and follows the text: moved,
// re-captioned, recoloured, hidden and shown again, raised.
TEST(TextCard, FollowsItsText)
{
    StripedWindow w;
    TAALabel* label = instruction(&w, QColor(52, 52, 52));
    w.show();
    auto* card = new TTextCard(label);
    auto* other = new QWidget(&w);
    const auto under = [&] { return w.children().indexOf(card) == w.children().indexOf(label) - 1; };
    EXPECT_TRUE(under());
    const QRect lines = label->TextRect().translated(label->pos());
    EXPECT_TRUE(card->geometry().contains(lines));
    EXPECT_LT(card->width(), label->width()) << "as wide as the caption, not the label";
    const QColor paper = card->tone();
    EXPECT_GT(RelativeLuminance(paper), 0.5);

    label->move(60, 120);
    EXPECT_TRUE(card->geometry().contains(label->TextRect().translated(label->pos())));
    label->hide();
    EXPECT_TRUE(card->isHidden());
    label->show();
    EXPECT_FALSE(card->isHidden());
    label->setFontColor(Qt::white);
    EXPECT_LT(RelativeLuminance(card->tone()), 0.5) << "a light text takes a dark card";
    label->setCaption(QString());
    w.grab(); // the label paints: the card finds its caption gone
    EXPECT_TRUE(card->isHidden());
    label->setCaption(QStringLiteral("Listen and choose the right picture. And then listen again."));
    w.grab();
    EXPECT_FALSE(card->isHidden());
    EXPECT_TRUE(card->geometry().contains(label->TextRect().translated(label->pos())));
    other->raise();
    label->raise();
    EXPECT_TRUE(under());
    EXPECT_TRUE(card->testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace
