#pragma once

#include "Cli.h"

#include <optional>

// `orvanta-cli answers` for the word table (1), antonyms (7), grammar
// table (32) and sorting table (50): the inputs placed or typed as the
// window takes them, one line per unit (key, input, right/wrong) and the
// score line. nullopt when `kind` is none of them.
std::optional<int> CliTableAnswers(int kind, const QString& path, const QStringList& inputs, bool punctuation,
                                   const Installation& inst, CliIo& io);
