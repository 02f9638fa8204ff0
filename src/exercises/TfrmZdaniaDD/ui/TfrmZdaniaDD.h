#pragma once

#include "TfrmCwiczenie.h"
#include "ZdaniaDDRun.h"

#include <QImage>

// Sentence drag-and-drop: a grid of answer tiles above sentences with one gap
// each; the learner drags the tiles into the gaps and checks once; below 100
// the correct answers move every tile into a right gap and mark where the
// learner's answer differed. One window, reused for every such exercise.
//
// Obszar holds both the grid (at its top, fixed) and the sentences below it
// (scrolled); the tile board works in Obszar's coordinates.
class TfrmZdaniaDD final : public TfrmCwiczenie {
    Q_OBJECT
public:
    explicit TfrmZdaniaDD(ExerciseServices& services, QWidget* parent = nullptr);
    ~TfrmZdaniaDD() override;

    const ZdaniaDDRun& run() const { return m_run; }
    // Where tile k is drawn now and gap k lies (Obszar's coordinates).
    QRect tileRect(int tile) const;
    QRect gapRect(int gap) const;
    // The part of Obszar that shows the sentences.
    QRect sentenceRegion() const;
    int tileWidth() const { return m_tileWidth; }

protected:
    void ResetModel() override;
    void LoadModel(const ExerciseDocument& doc) override;
    void ReleaseModel() override;
    void StartRunModel() override;
    int ComputeScore() override;
    QString NoScoreNotice() const override;
    void ShowCorrections() override;
    int PaintArea(QPainter& p) override;
    QString PrintBody() const override;
    void FitScrollBar(int contentHeight) override;
    void AreaMousePress(QMouseEvent* e) override;
    void AreaMouseMove(QMouseEvent* e) override;
    void AreaMouseRelease(QMouseEvent* e) override;

private:
    void layoutText();
    void placeTiles();
    void paintTile(QPainter& p, int tile);

    ZdaniaDDRun m_run;
    DDTextLayout m_text;
    int m_tileWidth = 0;
    int m_sentenceTop = 0;
    QImage m_picture; // Gfx\DD_gfx\<file>.bmp or .png under the text
};
