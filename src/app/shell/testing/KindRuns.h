#pragma once

#include <QList>
#include <QString>

#include <functional>

class TfrmCwiczenie;

// How a learner answers one exercise window of the program and checks; the
// score the check must show and store. A window that gets an opener in
// RegisterExerciseWindows adds its row to kindRuns() below.
struct KindRun {
    const char* window; // the window class
    const char* file;   // an exercise of the sample's mode-1 course that it opens
    int kind;
    std::function<int(TfrmCwiczenie*)> answerAndCheck;
    // What is stored: the score shown, at the check; the overall so far,
    // when the learner leaves before the end; -1 ("seen": the
    // presentations); or nothing (kinds that record no result).
    enum class Stores { Score, Leaving, Seen, Nothing } stores = Stores::Score;
    // A mode of a container (a dialogue, a sentence file): the container's
    // kind (102, 103), whose row opens its first mode; the n-th sibling
    // button of the navigation bar opens this one. 0: its own row.
    int container = 0;
    int sibling = 0;
    const char* course = "selko"; // the sample installation it is in
};

// One row per exercise window the program opens, in the order they are run.
const QList<KindRun>& kindRuns();

// Empty stand-ins for the recordings an exercise file names (its "sampel"
// attributes) under the media root's `folder`, so that what the windows
// play exists.
void writeRecordingsOf(const QString& exercise, const QString& folder);
