/*
 * Holds two dialogue windows that share paintLines, which lays each line out as a speaker picture
 * followed by words wrapped back to the text start, or by a frame. The comprehension window starts
 * a ComprehensionRun that hides some lines, plays its current line, and keeps one frame rectangle
 * per line. A left click on a frame is judged by ClickLine: a right answer plays the next line and
 * repaints, a wrong one sounds an error. The score panel updates after each frame click, and a
 * finished run shows the result. The reading window paints every line's words with one anonymous
 * picture and has no frames.
 */
#include "TfrmDialogi_Rozum.h"

#include "DialoguePictures.h"
#include "ShellContext.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TfrmMediaR.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Lays the lines out: the speaker picture (`speakerPicture` of each line),
// then the words wrapping back to where the text began; a line for which
// `frame` says so shows only the frame picture instead of its words.
// Returns the content height; `frames` gets each line's frame rectangle.
int paintLines(QPainter& p, const QFont& font, int width, int scroll, TPozycjeSlowek& words,
               const QList<TKwestia>& lines, const std::function<QImage(const TKwestia&)>& speakerPicture,
               const std::function<bool(int)>& frame, bool punctuationSticks, QList<QRect>* frames)
{
    p.setFont(font);
    p.setPen(Qt::white);
    const QFontMetrics fm(font);
    // The blank width is taken from the font passed in, so spacing follows the area's font.
    const int s = fm.horizontalAdvance(u' ');
    const int row = TfrmDialogi::RowHeight;
    if (frames)
        frames->clear();
    int y = 0;
    for (int i = 0; i < lines.size(); ++i) {
        int x = 8;
        if (const QImage picture = speakerPicture(lines[i]); !picture.isNull())
            p.drawImage(x, y - scroll + 2, picture);
        x += 25 + 2 * s;
        // With a 4-pixel blank, text starts at 8 + 25 + 8 = 41; wrapped rows return there.
        const int textStart = x;
        QRect frameRect;
        // A framed line shows only the frame picture, with none of its words drawn or registered,
        // and takes one row.
        if (frame(i)) {
            const QImage ramka = DialoguePicture(QStringLiteral("IMG_Ramka"));
            frameRect = QRect(QPoint(x, y - scroll), ramka.size());
            p.drawImage(frameRect.topLeft(), ramka);
        } else {
            for (const QString& word : lines[i].text.split(u' ', Qt::SkipEmptyParts)) {
                const int w = fm.horizontalAdvance(word);
                // Wrapping only past the text start keeps a word wider than the area from moving
                // down endlessly.
                if (x + w > width && x > textStart) {
                    y += row;
                    x = textStart;
                }
                // Only comma and full stop are pulled back, and only when the caller asks for it.
                if (punctuationSticks && (word == u"," || word == u"."))
                    x -= s;
                const int top = y - scroll;
                // Only rows inside the paint device are drawn and registered, but y advances for
                // all of them.
                if (top + row > 0 && top < p.device()->height()) {
                    p.drawText(x, top + 2 + fm.ascent(), word);
                    words.Add(word, QRect(x, top, w, row));
                }
                x += w + s;
            }
        }
        if (frames)
            *frames << frameRect;
        y += row;
    }
    return y;
}

} // namespace

TfrmDialogi_Rozum::TfrmDialogi_Rozum(ExerciseServices& services, QWidget* parent)
    : TfrmDialogi(services, QStringLiteral("TfrmDialogi_Rozum"), QStringLiteral("frmDialogi_Rozum"),
                  DialogueInstruction::Comprehension, false, parent)
{
    btnMedia->setGeometry(760, 180, 200, 32);
    btnMedia->setShowCaption(true);
    btnMedia->setCaption(ctx().UiText(42));
    btnMedia->show();
    btnSpr->setGeometry(760, 230, 200, 32);
    Panel_Wynik->move(760, 290);
    connect(btnMedia, &TLumResButton::clicked, this, [this] { playCurrent(); });
    Obszar->setMouseTracking(true);
}

void TfrmDialogi_Rozum::ResetModel()
{
    m_run = {};
    m_frames.clear();
    // The area stays hidden until a run has chosen the hidden lines.
    Obszar->hide();
}

void TfrmDialogi_Rozum::StartRunModel()
{
    hideCheckButton();
    m_run.Start(m_content.lines, m_content.hidingMode(), random());
    Obszar->show();
    repaintArea();
    // The current hidden line plays at once, so the learner can answer right away.
    playCurrent();
}

void TfrmDialogi_Rozum::playCurrent()
{
    // Nothing plays when the run has no current file.
    if (!m_run.current().isEmpty())
        player().PlayFile(dialogiFolder() + u'\\' + m_run.current(), false);
}

int TfrmDialogi_Rozum::PaintArea(QPainter& p)
{
    return paintLines(
        p, textFont(), Obszar->width(), scrollOffset(), words(), m_content.lines,
        [](const TKwestia& k) { return SpeakerPicture(k.speaker); }, [this](int i) { return !m_run.visible(i); },
        true, &m_frames);
}

void TfrmDialogi_Rozum::AreaMousePress(QMouseEvent* e)
{
    // Clicks are ignored once every hidden line was found, until a new start.
    if (e->button() != Qt::LeftButton || m_run.finished())
        return;
    const QPoint at = e->position().toPoint();
    // The first frame under the pointer is judged, then the handler returns.
    for (int i = 0; i < m_frames.size(); ++i) {
        if (!m_frames[i].contains(at))
            continue;
        switch (m_run.ClickLine(i)) {
        case ComprehensionRun::Click::Right:
            playCurrent();
            repaintArea();
            break;
        case ComprehensionRun::Click::Wrong:
            // The error sound plays only if the services provide a sound player.
            if (services().playSound)
                services().playSound(QStringLiteral("WAV_ZLE"));
            break;
        case ComprehensionRun::Click::Ignored:
            break;
        }
        // The panel is updated after every click on a frame, including ignored ones.
        Panel_Wynik->setWynik(m_run.score());
        if (m_run.finished()) {
            ShowResult(m_run.score()); // shown, sounded, pending and recorded
            btnSpr->show();            // again: a new choice on the same file
        }
        return;
    }
}

void TfrmDialogi_Rozum::AreaMouseMove(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    bool overFrame = false;
    // The hand cursor shows over any frame.
    for (const QRect& r : m_frames)
        overFrame = overFrame || r.contains(at);
    Obszar->setCursor(overFrame ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

TfrmDialogi_Ukl::TfrmDialogi_Ukl(ExerciseServices& services, QWidget* parent)
    : TfrmDialogi(services, QStringLiteral("TfrmDialogi_Ukl"), QStringLiteral("frmDialogi_Ukl"),
                  DialogueInstruction::Presentation, false, parent)
{
}

void TfrmDialogi_Ukl::StartRunModel()
{
    hideCheckButton();
    repaintArea();
}

int TfrmDialogi_Ukl::PaintArea(QPainter& p)
{
    // Every line gets the same anonymous picture, no frames, all words and no pulled-back
    // punctuation.
    return paintLines(
        p, textFont(), Obszar->width(), scrollOffset(), words(), m_content.lines,
        [](const TKwestia&) { return DialoguePicture(QStringLiteral("IMG_Osoba_X")); }, [](int) { return false; },
        false, nullptr);
}
