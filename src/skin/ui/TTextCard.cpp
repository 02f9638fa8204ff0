/*
 * A card widget that keeps itself just under a text control. follow() takes the geometry from
 * wanted(), shows the card only when the text is shown and its area is non-empty, and restacks it
 * below the text. The event filter on the text calls follow on moves, resizes, visibility and
 * z-order changes. On the text's paints it re-follows when stale and repaints when the tone
 * changed.
 */
#include "TTextCard.h"

#include "TAALabel.h"
#include "TLumZeszytStatystyki.h"
#include "TextContrast.h"

#include <QEvent>
#include <QPainter>

TTextCard::TTextCard(QWidget* text, std::function<QList<QColor>()> inks, QMargins margin,
                     std::function<QRect()> area)
    : QWidget(text->parentWidget()), m_text(text), m_inks(std::move(inks)), m_margin(margin), m_area(std::move(area))
{
    setObjectName(text->objectName() + QStringLiteral("Karta"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    text->installEventFilter(this);
    // Placed, shown or hidden, and stacked at once, before any event from the text.
    follow();
}

TTextCard::TTextCard(TAALabel* label)
    : TTextCard(label, [label] { return QList<QColor>{label->FontColor()}; }, {10, 6, 10, 6},
                [label] { return label->TextRect(); })
{
}

TTextCard::TTextCard(TLumZeszytStatystyki* statistics)
    : TTextCard(statistics, [] { return QList<QColor>{TLumZeszytStatystyki::Ink()}; }, {4, 2, 4, 4})
{
}

QColor TTextCard::tone() const { return CardToneFor(m_inks()); }

QRect TTextCard::wanted() const
{
    // Example: area (0, 0, 300 x 24) in a label at (40, 30) with margins 10, 6, 10, 6 becomes (30,
    // 24, 320 x 36) in the parent.
    const QRect inText = m_area ? m_area() : m_text->rect();
    return inText.isEmpty() ? QRect() : inText.translated(m_text->pos()).marginsAdded(m_margin);
}

void TTextCard::follow()
{
    const QRect at = wanted();
    setGeometry(at);
    setVisible(!m_text->isHidden() && !at.isEmpty());
    const QObjectList& siblings = parentWidget()->children();
    // Restacks only when the card is not already the child right before the text.
    if (siblings.indexOf(this) != siblings.indexOf(m_text) - 1)
        stackUnder(m_text);
}

bool TTextCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            follow();
            break;
        case QEvent::Paint: // the text or its colour may have changed
            // A caption or colour change sends no geometry event, only a repaint of the text, so
            // this is where such changes are caught.
            if (wanted() != geometry() || isHidden() != (m_text->isHidden() || wanted().isEmpty()))
                follow();
            // m_painted is the tone of the last paint; a new ink that gives the same tone causes
            // no repaint.
            if (tone() != m_painted)
                update();
            break;
        default:
            break;
        }
    }
    // Events are never consumed; the text still gets all of them.
    return QWidget::eventFilter(watched, event);
}

void TTextCard::paintEvent(QPaintEvent*)
{
    // A text hidden or moved while its window was hidden sent no event.
    const QRect at = wanted();
    if (at != geometry() || m_text->isHidden())
        QMetaObject::invokeMethod(this, &TTextCard::follow, Qt::QueuedConnection);
    if (m_text->isHidden() || at.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Kept so the event filter can tell when the inks give a different tone.
    m_painted = tone();
    p.setBrush(m_painted);
    p.drawRoundedRect(rect(), 10, 10);
}
