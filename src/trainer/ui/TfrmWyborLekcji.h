#pragma once

#include "TrainerHooks.h"
#include "TrainerLessons.h"

#include <QDateTime>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

struct ShellContext;
class TAALabel;
class TALScrollBar;
class TLumBelka;
class TLumResButton;
class TfrmLekcja;
class LessonGrid;
class PhrasePopup;

// One row of the lesson grid.
struct TDaneWiersz {
    int number = 0;
    QString title;
    int score = 0;
    QDateTime date;
    TLekcja lesson;
};

// The pronunciation trainer's entry screen: the lessons in a grid with each
// lesson's last score and date, a popup with the phrase scores of the lesson
// under the pointer, and the lesson window opened by a click on a row. It owns
// the lessons (read once at start-up) and the logged-in learner's statistics
// (read at login, written back after every finished lesson).
class TfrmWyborLekcji : public QWidget {
    Q_OBJECT
public:
    TfrmWyborLekcji(ShellContext& ctx, TrainerHooks hooks, QWidget* parent = nullptr);
    ~TfrmWyborLekcji() override;

    // The lesson window lessons open in, and that reports finished lessons.
    void setLessonWindow(TfrmLekcja* window);

    // Start-up: reads Lekcje.txt and every lesson file. What could not be read
    // is returned (to be reported once); the other lessons stay.
    std::optional<Failure> LoadLessons();
    // Login: every score and date to 0, then the learner's file (created on
    // the first login). Returns the notice to show, if any.
    std::optional<Failure> LoadStatistics(int userId);
    // A finished lesson: its score and today's date, then the statistics file
    // is written at once. Shows a failure to write.
    void RecordResult(int lessonNumber, int score);
    // A scored phrase of a lesson (the statistics keep the last score).
    void RecordPhraseScore(int lessonNumber, int phrase, int score);
    // Recomputes the rows from the lessons and refills the grid.
    void Rebuild();
    // Opens lesson `number` (1-based) as a click on its row does.
    void OpenLesson(int number);

    const std::vector<TLekcja>& lessons() const { return m_lessons; }
    const std::vector<TDaneWiersz>& rows() const { return m_rows; }
    // The first lesson shown (the scroll position) and how many fit.
    int firstShown() const { return m_first; }
    static constexpr int VisibleLessons = 15;
    // The lesson whose popup is shown (0: none).
    int popupLesson() const { return m_popupLesson; }
    // The grid's cell text as drawn ("-" for a date never set).
    QString cellText(int lessonRow, int column) const;

    // Replaces the clock of RecordResult (tests).
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    TLumBelka* Belka;
    TAALabel* lbLekcje;
    LessonGrid* Menu;
    TALScrollBar* SB;
    PhrasePopup* pbStatystyka;
    TLumResButton* btnWroc;
    TLumResButton* btnPomoc;

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class LessonGrid;
    void hoverRow(int gridRow, int pointerY);
    void scrollTo(int first);
    void applyTexts();

    ShellContext& m_ctx;
    TrainerHooks m_hooks;
    TfrmLekcja* m_lessonWindow = nullptr;
    std::vector<TLekcja> m_lessons;
    std::vector<TDaneWiersz> m_rows;
    int m_userId = 0;
    int m_first = 0;
    int m_popupLesson = 0;
    QImage m_background;
};
