#pragma once

#include "DialogueGaps.h"
#include "TfrmDialogi.h"

#include <QList>
#include <QRect>

// Dialogue gap filling (kind 18): words of the dialogue are replaced by
// slots, the missing words lie as tiles in a tray beside it and are dragged
// into the slots; the check marks each slot, btnPopraw shows the right words.
// A tile (TKostka) is a paint box of the window named "AF" + its gap's token
// index, painting the tile pieces and its word and handing the mouse here.
class TfrmDialogi_Dop final : public TfrmDialogi {
    Q_OBJECT
public:
    explicit TfrmDialogi_Dop(ExerciseServices& services, QWidget* parent = nullptr);

    const GapFillingRun& run() const { return m_run; }
    const QList<ExercisePaintBox*>& tiles() const { return m_tiles; }
    // Gap `gap`'s slot in window coordinates, as last painted.
    QRect slotRect(int gap) const { return m_run.board().slot(gap).rect; }

protected:
    void ResetModel() override;
    void ReleaseModel() override;
    void StartRunModel() override;
    int ComputeScore() override;
    QString NoScoreNotice() const override;
    void ShowCorrections() override;
    int PaintArea(QPainter& p) override;
    void AreaMousePress(QMouseEvent* e) override;
    void AreaMouseMove(QMouseEvent* e) override;
    void AreaMouseRelease(QMouseEvent* e) override;

private:
    void clearTiles();
    void syncTiles();
    void tilePress(int tile, QMouseEvent* e);
    void dragTo(const QPoint& windowPoint);
    void drop();

    GapFillingRun m_run;
    QList<ExercisePaintBox*> m_tiles;
    QList<QRect> m_markRects; // area coordinates; wrong gaps in the corrections
};
