#pragma once

#include "DialogueGaps.h"
#include "TfrmDialogi.h"

#include <QList>
#include <QRect>
#include <QWidget>

#include <functional>

// A tile of the gap filling: the word of one gap, dragged from the tray into
// a slot of the dialogue. The window keeps where it lies (GapFillingRun's
// board); the tile paints itself and hands its mouse to the window.
class TKostka final : public QWidget {
    Q_OBJECT
public:
    TKostka(QWidget* parent, const QString& name, const QString& caption);
    const QString& caption() const { return m_caption; }

    std::function<void(QMouseEvent*)> onPress, onMove, onRelease;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString m_caption;
};

// Dialogue gap filling (kind 18): words of the dialogue are replaced by
// slots, the missing words lie as tiles in a tray beside it and are dragged
// into the slots; the check marks each slot, btnPopraw shows the right words.
class TfrmDialogi_Dop final : public TfrmDialogi {
    Q_OBJECT
public:
    explicit TfrmDialogi_Dop(ExerciseServices& services, QWidget* parent = nullptr);

    const GapFillingRun& run() const { return m_run; }
    const QList<TKostka*>& tiles() const { return m_tiles; }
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
    QList<TKostka*> m_tiles;
    QList<QRect> m_markRects; // area coordinates; wrong gaps in the corrections
};
