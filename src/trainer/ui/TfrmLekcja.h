#pragma once

#include "AttemptScore.h"
#include "TrainerHooks.h"
#include "TrainerLessons.h"
#include "WaveRow.h"
#include "WordBands.h"

#include <QImage>
#include <QThreadPool>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>

struct ShellContext;
class ISpeechRecognizer;
class TAALabel;
class TDictionary;
class TLumBelka;
class TLumCheckBox;
class TLumProgress;
class TLumResButton;
class DrawingArea;

// The pronunciation trainer's working window: the phrases of one lesson one at
// a time, the model recording, the learner's attempts recognized and scored
// word by word, both recordings drawn as waveforms or spectrograms with the
// recognized words as bands, and the lesson's mean score handed back when it
// ends. Created once at start-up and reused for every lesson.
//
// An attempt runs on a worker thread (the window shows that it is busy and
// takes no clicks meanwhile); the recognizer is only ever used from that one
// thread while an attempt or a model alignment runs, and from the interface
// thread only while the worker is idle.
class TfrmLekcja : public QWidget {
    Q_OBJECT
public:
    TfrmLekcja(ShellContext& ctx, ISpeechRecognizer& recognizer, TrainerHooks hooks, QWidget* parent = nullptr);
    ~TfrmLekcja() override;

    // Opens lesson `number` with its phrases (scores set to 0) at the first
    // phrase, and shows the window.
    void OpenLesson(int number, const TLekcja& lesson);

    // The learner's actions, as the controls do them.
    void Recognize();            // btnRozpoznaj: starts an attempt
    void NextPhrase();           // btnNext
    void FinishLesson();         // btnWroc, or btnNext on the last phrase
    void SetSpectrogramView(bool on);
    void SetShowModel(bool on);
    void PlayModel();
    void PlayAttempt();
    // Plays the stretch of a band of row 1 (the attempt) or row 2 (the model).
    void PlayBand(int row, int band);

    // Waits until the worker has finished (tests, closing).
    void WaitIdle();

    bool busy() const { return m_busy; }
    int lessonNumber() const { return m_number; }
    int phraseIndex() const { return m_index; }
    const std::vector<TFraza>& phrases() const { return m_phrases; }
    bool attemptPresent() const { return m_attemptPresent; }
    bool modelPresent() const { return m_modelPresent; }
    bool spectrogramView() const { return m_spectrogram; }
    bool showModel() const { return m_showModel; }
    const WaveRow& row(int r) const { return m_rows[r - 1]; }
    // The bands drawn under row 1 (the attempt) or row 2 (the model).
    std::vector<WordBand> bands(int row) const;
    // Where the drawing area is, and its picture as last drawn.
    QRect drawingRect() const;
    const QImage& picture() const { return m_picture; }
    // The rectangle of row `r` in the drawing area (800 × 128).
    static QRect rowRect(int r);

    // The wave file of the attempts: usr_tmp.wav in the installation folder.
    QString attemptPath() const;
    QString modelPath() const;

    TLumBelka* Belka;
    TAALabel* lbFraza;
    TAALabel* lbStatus;
    TLumResButton* btnRozpoznaj;
    TLumResButton* btnNagranieUzytkownika;
    TLumResButton* btnNagranieWzorcowe;
    TAALabel* lbTypWykresu;
    TLumCheckBox* cbAmplituda;
    TLumCheckBox* cbSpektrogram;
    TLumCheckBox* cbWzorcowe;
    TLumResButton* btnNext;
    TLumResButton* btnWroc;
    TLumResButton* btnPomoc;
    TLumProgress* Panel_Wynik;
    QWidget* pbMain; // the drawing area

signals:
    // A phrase was scored (0 for a rejected attempt): phrase is 0-based.
    void phraseScored(int lessonNumber, int phrase, int score);
    // The lesson ended with its mean score; the window has hidden itself.
    void lessonFinished(int lessonNumber, int score);
    // An attempt has been shown (accepted or rejected).
    void attemptFinished();
    // The model's word bands of the current phrase are known.
    void modelBandsReady();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class DrawingArea;
    void showPhrase(int index);
    void finishAttempt(const AttemptOutcome& outcome, std::optional<WaveRow> recording);
    void alignModel();
    void setBusy(bool busy);
    void Redraw();
    void drawRow(QPainter& p, int r);
    void drawBands(QPainter& p, int r);
    void applyTexts();
    void clickedDrawing(const QPoint& at);
    bool playSync(const QByteArray& wav);
    QString text(int id, const char* fallback) const;

    ShellContext& m_ctx;
    ISpeechRecognizer& m_recognizer;
    TrainerHooks m_hooks;
    QThreadPool m_worker;
    bool m_busy = false;
    int m_generation = 0; // changes with every phrase shown: late results of another phrase are dropped

    int m_number = 0;
    std::vector<TFraza> m_phrases;
    int m_index = 0;
    std::unique_ptr<TDictionary> m_dictionary;
    WaveRow m_rows[2];
    bool m_modelPresent = false;
    bool m_attemptPresent = false;
    bool m_spectrogram = false;
    bool m_showModel = true;
    bool m_firstAttempt = true;
    QImage m_picture;
    QImage m_spectrogramPicture[2];
    std::vector<ScoredWord> m_attemptWords;
    std::map<int, std::vector<ScoredWord>> m_modelWords; // by phrase, for this lesson
    QString m_hint;
};
