#pragma once

#include <QColor>
#include <QList>
#include <QMargins>
#include <QWidget>

#include <functional>

class TAALabel;
class TLumZeszytStatystyki;

// A calm rounded card under a text a window writes straight onto its picture
// (an instruction, the statistics notebook), in the tone CardToneFor gives
// the text's colours: the text reads on it whatever picture lies behind. The
// card is a sibling of the text's control and follows it: its place (with a
// margin), its visibility and its stacking (always just under it). It takes
// no mouse input and draws no text.
class TTextCard final : public QWidget {
    Q_OBJECT
public:
    // `area`: where the text lies inside its control (the whole control when
    // not given; an empty one hides the card).
    TTextCard(QWidget* text, std::function<QList<QColor>()> inks, QMargins margin,
              std::function<QRect()> area = {});
    // A label's card lies under its caption's lines and follows the caption
    // and the colour as they change.
    explicit TTextCard(TAALabel* label);
    explicit TTextCard(TLumZeszytStatystyki* statistics);

    // The tone painted now.
    QColor tone() const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    QRect wanted() const;

    QWidget* m_text;
    std::function<QList<QColor>()> m_inks;
    QMargins m_margin;
    std::function<QRect()> m_area;
    QColor m_painted;
};
