#pragma once

#include "RevealGame.h"
#include "TfrmCwiczenie.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>

// A word strip of the reveal game: its face at rest or under the pointer,
// and once found a band of the hidden picture with the word and its
// definition. Named "def_" + the word's index.
class TOdkrywankaImage final : public QWidget {
    Q_OBJECT
public:
    TOdkrywankaImage(QWidget* parent, int word, int row);
    int word() const { return m_word; }
    int row() const { return m_row; }
    bool isFound() const { return m_found; }
    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture, bool found);

    std::function<void(TOdkrywankaImage*, QMouseEvent*)> onPress, onMove;
    std::function<void(TOdkrywankaImage*, bool)> onHover; // entered / left

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    int m_word;
    int m_row;
    bool m_found = false;
    QImage m_picture;
};

// The reveal game (kind 52). The result is recorded when the game is
// finished; btnSpr (shown then) starts a new game.
class TfrmOdkrywanka final : public TfrmCwiczenie {
    Q_OBJECT
public:
    explicit TfrmOdkrywanka(ExerciseServices& services, QWidget* parent = nullptr);

    const RevealGame& game() const { return m_game; }
    const RevealContent& content() const { return m_content; }
    const RevealLayout& layout() const { return m_layout; }
    // The strip of word k, or null.
    TOdkrywankaImage* strip(int word) const;

protected:
    void ResetModel() override;
    void LoadModel(const ExerciseDocument& doc) override;
    void ReleaseModel() override;
    void StartRunModel() override;
    int ComputeScore() override { return m_game.score(); }
    int PaintArea(QPainter&) override { return 0; }
    QString PrintBody() const override { return {}; }
    void showEvent(QShowEvent* e) override;

private:
    void clearStrips();
    void buildStrips();
    QImage face(const QString& word, bool hover) const;
    void choose(TOdkrywankaImage* strip);
    void reveal(TOdkrywankaImage* strip);
    void foundPress(TOdkrywankaImage* strip, QMouseEvent* e);
    void playCurrent();
    void playDefinition(int word);

    RevealContent m_content;
    RevealGame m_game;
    RevealLayout m_layout;
    QImage m_hidden;
    QList<TOdkrywankaImage*> m_strips;
};
