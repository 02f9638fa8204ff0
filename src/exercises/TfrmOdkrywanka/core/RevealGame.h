#pragma once

#include "ExerciseEnvelope.h"

#include <QList>
#include <QString>

#include <random>

// The reveal game (kind 52): the words of the exercise are strips in random
// rows; one definition at a time is played and the learner clicks the word
// it defines. A found word becomes a band of the hidden picture.

struct TDefinicja {
    QString word;
    QString translation;
    QString wordRecording;       // ".mp3" (not played by the window)
    QString definition;
    QString definitionRecording; // ".mp3"; empty when not a plain file name
};

struct RevealContent {
    QString instruction; // the last <polecenie> in the instruction language
    QString translation; // the last in the translation language
    QList<TDefinicja> elements;
};

// Reads <polecenie id> and <element> with <slowo sampel>, <tlumaczenie> and
// <definicja sampel>. Throws XmlBindingError inside the guarded load block.
RevealContent ReadReveal(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage);

// What the window shows when the file has no word.
QString NoRevealWordsNotice();

// The places of a layout, chosen by the number of words: 8 words use
// layout 8, any other number layout 7.
struct RevealLayout {
    int layout = 7;
    QString background; // "\\Gfx\\bg_odkrywanka_7.bmp"
    int mediaTop = 112;
    int againTop = 675;
    int stripTop(int row) const { return (layout == 8 ? 159 : 194) + 70 * row; }
    int foundTop(int row) const { return (layout == 8 ? 140 : 175) + 70 * row; }
};
RevealLayout RevealLayoutFor(int words);

class RevealGame final {
public:
    enum class Choice { Ignored, Right, Wrong };

    // A new game over `words` words: random rows, nothing found, a first
    // definition drawn.
    void Start(int words, std::mt19937& random);

    int words() const { return int(m_found.size()); }
    // The word shown in row r, and the row of word k.
    int wordAtRow(int row) const { return m_rows.value(row, -1); }
    int rowOf(int word) const { return int(m_rows.indexOf(word)); }
    bool found(int word) const { return m_found.value(word); }
    // The word whose definition was played last; -1 without words.
    int current() const { return m_current; }

    // A click on word k's strip: right when it is the current one (it is
    // found); then the next definition is drawn among those not found (after
    // a wrong click possibly the same). Found words and a finished game
    // ignore clicks.
    Choice Choose(int word, std::mt19937& random);

    int right() const { return m_right; }
    int wrong() const { return m_wrong; }
    bool finished() const { return m_finished; }
    // right / (right + wrong) x 100, halves to even; 0 before any click.
    int score() const;

private:
    void pickNext(std::mt19937& random);

    QList<int> m_rows;
    QList<bool> m_found;
    int m_current = -1;
    int m_right = 0;
    int m_wrong = 0;
    bool m_finished = false;
};
