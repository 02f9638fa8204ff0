#pragma once

// Exercise bodies: the fuzz input opened as an exercise file and read the way
// a window loads its model, then played through the kind's run.

#include "ExerciseEnvelope.h"
#include "ExerciseMessages.h"
#include "FuzzSupport.h"

#include <functional>
#include <random>

namespace fuzz {

// Parses the input as an exercise file (what OpenExerciseFile accepts: well
// formed, root `cwiczenie`) and runs `read` inside the guarded load block the
// windows use, where a binding error becomes the load message. True when the
// file opened and `read` finished.
inline bool loadExercise(const uint8_t* data, size_t size, const std::function<void(const ExerciseDocument&)>& read)
{
    const auto doc = ExerciseDocument::parse(bytes(data, size));
    if (!doc || !doc->isExercise())
        return false;
    return GuardedExerciseLoad(QStringLiteral("C:\\fuzz.xml"), [&] { read(*doc); }).ok();
}

// The windows' random source, seeded the same for every input so a crash replays.
inline std::mt19937& random()
{
    static std::mt19937 r;
    r.seed(1);
    return r;
}

// A stand-in for a font's text width: 7 pixels a character.
inline int textWidth(const QString& text)
{
    return int(text.size()) * 7;
}

} // namespace fuzz
