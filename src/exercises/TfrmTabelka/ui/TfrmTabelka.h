#pragma once

#include "TfrmCwiczenie.h"
#include "WordTable.h"

#include <QImage>

// The word table window (kind 1): a tray of word tiles over a table with
// headed columns; the learner drags each word into a cell of its column.
// Everything but the pixels is WordTableRun's.
class TfrmTabelka final : public TfrmCwiczenie {
    Q_OBJECT
public:
    explicit TfrmTabelka(ExerciseServices& services, QWidget* parent = nullptr);

    const WordTableRun& run() const { return m_run; }
    const WordTableContent& content() const { return m_content; }
    const WordTableLayout& layout() const { return m_layout; }
    // The window point of a rectangle of the run (for tests).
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
    QString PrintBody() const override { return {}; }
    void AreaMousePress(QMouseEvent* e) override;
    void AreaMouseMove(QMouseEvent* e) override;
    void AreaMouseRelease(QMouseEvent* e) override;

private:
    void paintCell(QPainter& p, const QRect& r, bool header, const QString& text) const;
    void paintTile(QPainter& p, int tile);
    QPoint windowPoint(QMouseEvent* e) const;

    WordTableContent m_content;
    WordTableLayout m_layout;
    WordTableRun m_run;
    QImage m_picture; // under the table, from Gfx\Table_gfx
    QImage m_ok, m_wrong, m_info;
};
