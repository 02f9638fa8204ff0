/*
 * Finds text problems in a window by rendering it while a SkinPaintLog is alive, so that each
 * SkinCanvas text call records its string, rectangle, font, colour and control. `textsOf` keeps
 * only records from the window or its live descendants. ClippedCaptions compares each recorded
 * rectangle with the control's caption span and the window's bounds, and re-measures word-wrapped
 * labels. FaintTexts renders with texts hidden, so the picture holds only what lies behind them,
 * and measures contrast pixel by pixel over each text's box. Describe and PrintTo turn the results
 * into readable lines.
 */
#include "WindowTextChecks.h"

#include "SkinCanvas.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TLumCheckBox.h"
#include "TLumResButton.h"
#include "TLumZeszytStatystyki.h"
#include "TextContrast.h"

#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// Uses the same naming rule as SkinCanvas's source name, so reports and log records name a control
// alike.
QString nameOf(const QObject* o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// Renders the window with its children while `log` records; returns the picture.
QImage render(QWidget* window)
{
    // Polishing first applies the style before painting. Areas nothing paints stay black, since
    // the image is opaque RGB32 filled with black.
    window->ensurePolished();
    QImage img(window->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    window->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return img;
}

// The texts the window's own controls drew (a render may touch nothing else,
// but a control may have been freed since: only live descendants count).
std::vector<SkinDrawn> textsOf(QWidget* window, const SkinPaintLog& log)
{
    std::vector<SkinDrawn> out;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (const SkinDrawn& d : log.items) {
        // Records with blank text or no control cannot be placed or judged, so they are dropped.
        if (d.kind != SkinDrawn::Text || d.name.trimmed().isEmpty() || !d.control)
            continue;
        // Compares against pointers, so a control freed after the log was made cannot match and is
        // never dereferenced.
        if (d.control != window && !controls.contains(const_cast<QWidget*>(d.control)))
            continue;
        out.push_back(d);
    }
    return out;
}

TextProblem problem(QWidget* window, const SkinDrawn& d, const QString& detail)
{
    return {nameOf(window), nameOf(d.control), d.name, detail};
}

// Where a wrapped text's lines really go inside the rectangle it was given.
QRect inkBox(const SkinDrawn& d)
{
    // For a word-wrapped TAALabel the lines fill only part of the rectangle, so the box is
    // re-measured with the label's alignment and clipped back to the rectangle. Any other control
    // uses the logged rectangle as it is.
    const auto* label = qobject_cast<const TAALabel*>(d.control);
    if (!label || !label->WordWrap())
        return d.rect;
    const int align = label->Alignment() == TAlignment::taCenter ? Qt::AlignHCenter
                      : label->Alignment() == TAlignment::taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    return QFontMetrics(d.font).boundingRect(d.rect, align | Qt::AlignTop | Qt::TextWordWrap, d.name) & d.rect;
}

// The span a control's caption may take: the whole control, or for a button
// that draws a face, the face between its side pieces (they carry its border).
std::pair<int, int> captionSpan(const QWidget* control)
{
    // Only a button with a library and a size other than rozBelka or rozUndefined narrows its
    // span: with c of 8 and a width of 100, the caption must lie between x 8 and 92.
    if (const auto* b = qobject_cast<const TLumResButton*>(control); b && b->library()) {
        const TRozmiar r = b->Rozmiar();
        if (r != TRozmiar::rozBelka && r != TRozmiar::rozUndefined) {
            const int c = RozmiarMetrics(r).c;
            return {c, b->width() - c};
        }
    }
    return {0, control->width()};
}

} // namespace

QVector<TextProblem> ClippedCaptions(QWidget* window)
{
    // The log must be constructed before `render`, because SkinCanvas records only while a log is
    // active. It stops being active when it goes out of scope here.
    SkinPaintLog log;
    render(window);
    QVector<TextProblem> out;
    const QRect windowRect = window->rect();
    for (const SkinDrawn& d : textsOf(window, log)) {
        const QWidget* control = d.control;
        const QRect inControl = d.rect;
        const QRect inWindow(control->mapTo(window, inControl.topLeft()), inControl.size());
        const auto [from, to] = captionSpan(control);
        // Left plus width is the exclusive right edge: a text at x 10 that is 85 px wide ends at
        // 95, past a span ending at 92.
        if (inControl.left() < from || inControl.left() + inControl.width() > to) {
            out.append(problem(window, d, QStringLiteral("needs %1 px from x %2, its place is x %3 to %4")
                                              .arg(inControl.width()).arg(inControl.left()).arg(from).arg(to)));
        } else if (inWindow.left() < windowRect.left() || inWindow.right() > windowRect.right()) {
            out.append(problem(window, d, QStringLiteral("runs from x %1 to %2, past the window's edge")
                                              .arg(inWindow.left()).arg(inWindow.right() + 1)));
        }
        // This check is independent of the two above, so a wrapped label may be reported twice. It
        // measures over the control's whole size, not over the logged rectangle.
        if (const auto* label = qobject_cast<const TAALabel*>(control); label && label->WordWrap()) {
            const QRect needed = MeasureTextRect(d.font, QRect(0, 0, control->width(), control->height()),
                                                 DT_WORDBREAK, d.name);
            if (needed.width() > control->width() || needed.height() > control->height())
                out.append(problem(window, d, QStringLiteral("needs %1 x %2 px, the label is %3 x %4")
                                                  .arg(needed.width()).arg(needed.height())
                                                  .arg(control->width()).arg(control->height())));
        }
    }
    return out;
}

QVector<TextProblem> FaintTexts(QWidget* window, double minimum)
{
    SkinPaintLog log;
    // With texts hidden, SkinCanvas still logs each text but paints none, so `behind` shows only
    // the background under each text.
    log.textsHidden = true;
    const QImage behind = render(window);
    QVector<TextProblem> out;
    for (const SkinDrawn& d : textsOf(window, log)) {
        const QWidget* control = d.control;
        if (!qobject_cast<const TAALabel*>(control) && !qobject_cast<const TLumZeszytStatystyki*>(control)
            && !qobject_cast<const TLumCheckBox*>(control))
            continue;
        const QRect box = inkBox(d) & control->rect();
        // The box is clipped to the control, mapped into window coordinates and clipped to the
        // image. A control lying wholly outside is skipped at the next step, so `samples` is never
        // empty.
        const QRect area = QRect(control->mapTo(window, box.topLeft()), box.size()) & behind.rect();
        if (area.isEmpty())
            continue;
        struct Sample {
            double contrast;
            QRgb pixel;
        };
        std::vector<Sample> samples;
        samples.reserve(size_t(area.width()) * size_t(area.height()));
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb px = behind.pixel(x, y);
                samples.push_back({ContrastRatio(d.color, QColor(px)), px});
            }
        // With 400 pixels, `at` is 20, so up to 20 pixels (5 %) may fall short before the text is
        // reported. With fewer than 20 pixels, `at` is 0 and the single worst pixel decides.
        const size_t at = samples.size() / 20; // 95 % of the pixels reach this one's contrast
        // A partial sort is enough: only the element at `at` must hold its sorted value.
        std::nth_element(samples.begin(), samples.begin() + long(at), samples.end(),
                         [](const Sample& a, const Sample& b) { return a.contrast < b.contrast; });
        const Sample worst = samples[at];
        if (worst.contrast < minimum)
            out.append(problem(window, d, QStringLiteral("contrast %1:1 (text %2 on %3), needs %4:1")
                                              .arg(worst.contrast, 0, 'f', 2)
                                              .arg(d.color.name(), QColor(worst.pixel).name())
                                              .arg(minimum, 0, 'f', 1)));
    }
    return out;
}

QString Describe(const QVector<TextProblem>& problems)
{
    QString out;
    // Each problem ends with a newline, including the last one.
    for (const TextProblem& p : problems)
        out += QStringLiteral("%1 / %2 / \"%3\": %4\n").arg(p.window, p.component, p.text, p.detail);
    return out;
}

// GoogleTest calls this overload to print a TextProblem in failure messages. Trimming removes the
// trailing newline.
void PrintTo(const TextProblem& p, std::ostream* os)
{
    *os << Describe({p}).trimmed().toStdString();
}
