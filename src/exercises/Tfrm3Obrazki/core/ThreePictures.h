#pragma once

#include "ExerciseEnvelope.h"
#include "Failure.h"

#include <QList>
#include <QString>

#include <array>
#include <random>

// Three pictures (kind 8): each round plays a sentence and shows three
// pictures; the learner clicks the one the sentence describes. Every group
// of the file is played once, in random order.

// One round as the window holds it. File names are plain names (one naming
// another folder is emptied: its picture shows empty, its recording is not
// played).
struct TGrupaObrazkow {
    QString right, wrong1, wrong2; // pictures, ".png"
    QString recording;             // ".mp3"
    QString sentence;
    QString translation;           // the first in the translation language; empty when none
};

struct ThreePicturesContent {
    QString instruction; // the last <polecenie> in the instruction language
    QString translation; // the last in the translation language
    QList<TGrupaObrazkow> groups;
};

// Reads the body (<polecenie id>, <grupa sampel bmp1 bmp2 bmp3> with
// <zdanie> and <tlumaczenie id>). Throws XmlBindingError; call it inside the
// guarded load block.
ThreePicturesContent ReadThreePictures(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage);
Expected<ThreePicturesContent> LoadThreePicturesFile(const QString& path, int instructionLanguage,
                                                     int translationLanguage);

// What the window shows when the file has no group to play.
QString NoPictureGroupsNotice();

// The rounds of one opening.
class ThreePicturesRun final {
public:
    enum class Judge { Ignored, Right, Wrong };

    void Start(int groupCount);
    // Marks the current group played and draws one of those not yet played,
    // placing its three pictures in random frames. False when none is left.
    bool NextRound(std::mt19937& random);

    int groupCount() const { return m_count; }
    int current() const { return m_current; }
    // The picture in frame f (0..2): 0 the right one, 1 and 2 the wrong ones.
    int pictureIn(int frame) const { return m_placement[frame]; }
    // The frame (1..3) holding the right picture.
    int rightFrame() const;

    // A click on frame 1..3: judged once per round.
    Judge JudgeFrame(int frame);
    bool answered() const { return m_answered; }
    int right() const { return m_right; }
    int wrong() const { return m_wrong; }
    // right / groups x 100, halves to even: grows round by round.
    int score() const;
    bool finished() const { return m_count > 0 && m_right + m_wrong >= m_count; }
    // The next button is offered after an answer while groups remain.
    bool nextOffered() const { return m_answered && !finished(); }

private:
    QList<bool> m_used;
    int m_count = 0;
    int m_current = -1;
    std::array<int, 3> m_placement{0, 1, 2};
    bool m_answered = false;
    int m_right = 0;
    int m_wrong = 0;
};
