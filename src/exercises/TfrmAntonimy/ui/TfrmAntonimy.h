#pragma once

#include "Antonyms.h"
#include "TfrmCwiczenie.h"

#include <QImage>

// The antonyms window (kind 7): word tiles in a tray above rows of words,
// each row with a slot for the tile of its opposite. Everything but the
// pixels is AntonymRun's.
class TfrmAntonimy final : public TfrmCwiczenie {
    Q_OBJECT
public:
    explicit TfrmAntonimy(ExerciseServices& services, QWidget* parent = nullptr);

    const AntonymRun& run() const { return m_run; }
    const AntonymContent& content() const { return m_content; }
    QPoint areaPoint(const QPoint& windowPoint) const { return windowPoint - Obszar->pos(); }
    // Where the rows are drawn (the top-left of row 0's icon), in the window.
    QPoint rowsOrigin() const { return m_rowsOrigin; }
    // The result-icon area of a row, in the window (its hint's place).
    QRect rowIconRect(int row) const;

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
    QString PrintBody() const override { return {}; }
    void AreaMousePress(QMouseEvent* e) override;
    void AreaMouseMove(QMouseEvent* e) override;
    void AreaMouseRelease(QMouseEvent* e) override;

private:
    void relayoutRows();
    QPoint windowPoint(QMouseEvent* e) const;

    AntonymContent m_content;
    AntonymRun m_run;
    AntonymRowsLayout m_rows;
    QPoint m_rowsOrigin;
    int m_tileWidth = 0;
    QImage m_picture;
    QImage m_ok, m_wrong, m_info;
};
