#pragma once

#include "Cli.h"

#include <QStringList>

// What "orvanta-cli answers" hands each kind's part: the file, the inputs in
// file order, the learner's two settings. Each part prints one line per unit
// (key, input, "right" or "wrong", tab-separated), then the score line, and
// author mistakes as warnings on standard error.
struct AnswersRequest {
    Installation inst;
    QString fileArg; // as given, relative to Dane
    QString path;    // resolved
    QStringList inputs;
    bool letterCase = true;
    bool punctuation = false;
};

// The score line: "score<TAB>N<TAB>r right, w wrong", or, when nothing can be
// scored, "score<TAB>none<TAB>" and the notice.
void PrintAnswersScore(CliIo& io, const std::optional<int>& percent, int right, int wrong, const QString& notice);
void PrintAnswersWarnings(CliIo& io, const QStringList& warnings);

int CliAnswersGapText(const AnswersRequest& r, bool fullText, CliIo& io);  // kind 4
int CliAnswersTrueFalse(const AnswersRequest& r, CliIo& io);               // kind 31
int CliAnswersGrammarGap(const AnswersRequest& r, CliIo& io);              // kind 10
int CliAnswersChoiceText(const AnswersRequest& r, CliIo& io);              // kind 33
