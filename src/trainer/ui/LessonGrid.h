#pragma once

#include <QWidget>

class TfrmWyborLekcji;
struct TLekcja;

// The lesson grid `Menu`: a header row and up to 15 lesson rows of 24 pixels,
// drawn by the window's rules (row pictures, centred number and date, score
// bars). It reports the row under the pointer and clicks.
class LessonGrid final : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowHeight = 24;
    LessonGrid(TfrmWyborLekcji& window, QWidget* parent);

    // Column widths: 40, title, 134, score; the title and score columns narrow
    // when the scroll bar is needed.
    void setNarrow(bool narrow);
    int columnLeft(int column) const;
    int columnWidth(int column) const;
    // The row under the pointer (0 header, 1 … 15 lessons, −1 none).
    int hoverRow() const { return m_hover; }

signals:
    void rowClicked(int gridRow);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TfrmWyborLekcji& m_window;
    bool m_narrow = false;
    int m_hover = -1;
};

// The popup `pbStatystyka`: the phrases of one lesson with their scores.
class PhrasePopup final : public QWidget {
    Q_OBJECT
public:
    explicit PhrasePopup(QWidget* parent);
    // Shows `lesson` (not owned; null hides nothing by itself).
    void setLesson(const TLekcja* lesson, const QString& title);
    // 18 × k + 98 with k = (phrases − 3) ÷ 2, at least 2, and never less than
    // the rows need.
    static int heightFor(int phrases);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TLekcja* m_lesson = nullptr;
    QString m_title;
};
