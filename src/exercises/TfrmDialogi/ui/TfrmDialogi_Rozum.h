#pragma once

#include "DialogueComprehension.h"
#include "TfrmDialogi.h"

#include <QList>
#include <QRect>

// Dialogue comprehension (kind 14): some lines are hidden behind frames; the
// learner hears a hidden line and clicks the frame where it belongs. The
// result is recorded once every hidden line was found; btnSpr (shown then)
// starts again with a new choice.
class TfrmDialogi_Rozum final : public TfrmDialogi {
    Q_OBJECT
public:
    explicit TfrmDialogi_Rozum(ExerciseServices& services, QWidget* parent = nullptr);

    const ComprehensionRun& run() const { return m_run; }
    // The frames of the hidden lines as last painted (area coordinates; empty
    // for visible lines).
    const QList<QRect>& frameRects() const { return m_frames; }

protected:
    void ResetModel() override;
    void StartRunModel() override;
    int ComputeScore() override { return m_run.score(); }
    int PaintArea(QPainter& p) override;
    void AreaMousePress(QMouseEvent* e) override;
    void AreaMouseMove(QMouseEvent* e) override;

private:
    void playCurrent();

    ComprehensionRun m_run;
    QList<QRect> m_frames;
};

// The dialogue reading view (kind 26): the dialogue with an anonymous speaker
// on every line, to read; nothing to click.
class TfrmDialogi_Ukl final : public TfrmDialogi {
    Q_OBJECT
public:
    explicit TfrmDialogi_Ukl(ExerciseServices& services, QWidget* parent = nullptr);

protected:
    void ResetModel() override {}
    void StartRunModel() override;
    int ComputeScore() override { return 0; }
    int PaintArea(QPainter& p) override;
};
