/*
 * Declares the sorting-table window, a TfrmCwiczenie whose overrides load the content, lay out and
 * start a SortingRun, score and correct through it, and paint it on Obszar. run(), layout() and
 * areaPoint() expose state read-only and convert window points to Obszar points for tests that
 * drive the mouse.
 */
#pragma once

#include "SortingTable.h"
#include "TfrmCwiczenie.h"

#include <QImage>

// The sorting table window (kind 50): a column of blocks put in order by
// dropping one onto another. Everything but the pixels is SortingRun's.
class TfrmTabelkaCS final : public TfrmCwiczenie {
    Q_OBJECT
public:
    explicit TfrmTabelkaCS(ExerciseServices& services, QWidget* parent = nullptr);

    const SortingRun& run() const { return m_run; }
    const SortingLayout& layout() const { return m_layout; }
    QPoint areaPoint(const QPoint& windowPoint) const { return windowPoint - Obszar->pos(); }

protected:
    void ResetModel() override;
    void LoadModel(const ExerciseDocument& doc) override;
    void ReleaseModel() override;
    void StartRunModel() override;
    QString NoScoreNotice() const override;
    int ComputeScore() override;
    void ShowCorrections() override;
    int PaintArea(QPainter& p) override;
    void FitScrollBar(int) override {}
    // Printing is turned off in the window's options, so there is nothing to print.
    QString PrintBody() const override { return {}; }
    void AreaMousePress(QMouseEvent* e) override;
    void AreaMouseMove(QMouseEvent* e) override;
    void AreaMouseRelease(QMouseEvent* e) override;

private:
    QPoint windowPoint(QMouseEvent* e) const;

    SortingContent m_content;
    SortingLayout m_layout;
    SortingRun m_run;
    QImage m_ok, m_wrong, m_info;
};
