#pragma once

// The learner files the crash-safety driver writes, and what each holds in
// generation g: every file's content is a function of g alone, so a reader
// can tell a whole old state, a whole new one, and anything else apart.

#include "Installation.h"

#include <QString>

#include <optional>

namespace crashsafety {

enum class Op { Results, Settings, Profile, Recording, TrainerStats };
inline constexpr Op kOps[] = {Op::Results, Op::Settings, Op::Profile, Op::Recording, Op::TrainerStats};
inline constexpr int kUserId = 1;

const char* opName(Op op);
std::optional<Op> opFromName(const QString& name);

// Lays out the installation with generation 0 of every file.
bool setUp(const QString& appDir);
Installation installationAt(const QString& appDir);

// Writes generation `g` of one file through the program's own code.
bool write(const Installation& inst, Op op, int g);

// The generation key the file holds now: nullopt when the file is missing,
// does not parse, or holds something no generation writes.
std::optional<int> read(const Installation& inst, Op op);

// What generation g looks like in the file (results and settings keep g in
// a bounded number, so several generations share a key).
int key(Op op, int g);

} // namespace crashsafety
