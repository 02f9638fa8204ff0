// Word-reveal files: the words and definitions, the layout and a game played out.
#include "FuzzExercise.h"
#include "RevealGame.h"

// Reads a word-reveal file, lays it out for its word count and plays a game, choosing the next
// word on clicks 0, 3, 6 and so on, and the current word otherwise.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RevealContent c;
    if (!fuzz::loadExercise(data, size, [&](const ExerciseDocument& doc) { c = ReadReveal(doc, 1, 2); }))
        return 0;
    const int words = int(c.elements.size());
    (void)RevealLayoutFor(words);
    RevealGame game;
    game.Start(words, fuzz::random());
    // Capped at 2 * words + 2 clicks in case the game never reports finished.
    for (int click = 0; !game.finished() && click < 2 * words + 2; ++click) {
        (void)c.elements.value(game.current());
        (void)game.Choose(click % 3 ? game.current() : (game.current() + 1) % std::max(1, words), fuzz::random());
    }
    (void)game.score();
    return 0;
}
