/*
 * Builds the table of the tool's subcommands, each handled by a function defined in its own file.
 * Each entry holds the command name, its usage text, the options written without a value (such as
 * --no-password or --verbose), the options followed by a value (such as --app-dir DIR), and the
 * handler, which takes the parsed arguments and the I/O object and returns an int. Longer usage
 * texts continue on indented lines after "\n" so that their descriptions line up with those of
 * one-line entries.
 */
#include "Cli.h"

// Command groups, one file each. Registered here explicitly.
int CliMode(const CliArgs&, CliIo&);
int CliProfiles(const CliArgs&, CliIo&);
int CliTree(const CliArgs&, CliIo&);
int CliRecord(const CliArgs&, CliIo&);
int CliNormalize(const CliArgs&, CliIo&);
int CliCheck(const CliArgs&, CliIo&);
int CliDictionary(const CliArgs&, CliIo&);
int CliTrainerTask(const CliArgs&, CliIo&);
int CliTrainerSlownik(const CliArgs&, CliIo&);
int CliTrainerRecognize(const CliArgs&, CliIo&);
int CliTrainerScore(const CliArgs&, CliIo&);
int CliTrainerBatch(const CliArgs&, CliIo&);
int CliTrainerWave(const CliArgs&, CliIo&);
int CliTrainerSpectrogram(const CliArgs&, CliIo&);
int CliTrainerLessons(const CliArgs&, CliIo&);
int CliTrainerStats(const CliArgs&, CliIo&);
int CliAnswers(const CliArgs&, CliIo&);
int CliWaveColumns(const CliArgs&, CliIo&);
int CliSwfInfo(const CliArgs&, CliIo&);
int CliDialogue(const CliArgs&, CliIo&);

// Returns the one shared table; callers must not hold the entries past program exit, and adding a
// command means adding its handler's declaration above and one entry here.
const std::vector<CliCommand>& AllCliCommands()
{
    // A function-local static is built once, on the first call, and C++ makes that first
    // initialisation thread-safe. Later calls reuse the same vector, so the reference returned
    // below stays valid for the rest of the program.
    static const std::vector<CliCommand> commands = {
        {"mode", "mode [--app-dir DIR]                 program mode: 1, 2, 3 or ask", "", "app-dir", CliMode},
        {"tree",
         "tree [--app-dir DIR] [--user ID] [--mode N] [--lang N]\n"
         "                                       the course as a flat list, one node per line (tab-separated)",
         "", "app-dir user mode lang", CliTree},
        {"record",
         "record [--app-dir DIR] --user ID --file NAME --kind K --score S [--today YYYY-MM-DD] [--mode N] [--lang N]\n"
         "                                       records a result as a check does and writes the results file",
         "", "app-dir user file kind score today mode lang", CliRecord},
        {"normalize", "normalize [--app-dir DIR] TEXT       TEXT with the shortcut table applied", "", "app-dir", CliNormalize},
        {"check", "check [--app-dir DIR] [--mode N] [--lang N]\n"
                   "                                       lists every problem of an installation", "", "app-dir mode lang", CliCheck},
        {"profiles",
         "profiles list [--app-dir DIR]        Id, Login, Gender, HasPassword, Figure (tab-separated)\n"
         "  profiles create --login L --gender K|M --figure F [--password P] [--app-dir DIR]\n"
         "                                       F: 10..15 or 20..25; prints the new Id\n"
         "  profiles change --id N [--login L] [--gender K|M] [--figure F] [--password P | --no-password]\n"
         "  profiles remove --id N [--app-dir DIR]",
         "no-password", "app-dir login gender figure password id", CliProfiles},
        {"dictionary",
         "dictionary [--app-dir DIR] [--file PATH] [--translations] [--whole-words] [--prefix] TEXT | --form WORD",
         "translations whole-words prefix", "app-dir file form", CliDictionary},
        {"trainer-task", "trainer-task WORD/WORD/...           write tmp.dct and tmp.lat here from slownik.dct, tmp0.dct",
         "", "", CliTrainerTask},
        {"trainer-slownik",
         "trainer-slownik [--cmudict F] [--lessons F,F] [--words W/W] [--out DIR]  build slownik.dct and tmp0.dct",
         "", "cmudict lessons words out", CliTrainerSlownik},
        {"trainer-recognize",
         "trainer-recognize --words W/W/... [--wav FILE] [--dir DIR] [--save FILE] [--lead-in MS]"
         " [ENGINE OPTIONS] [--verbose]  recognize a recording (or the microphone) against the phrase;"
         " engine options: --lattice-weight X --minimum-good-share X --noise-floor DB --silence-probability X"
         " --gop-centre X --gop-width X --phone-weight X --variant-dictionary FILE (\"\" for none)",
         "verbose", "words wav dir save lead-in lattice-weight minimum-good-share noise-floor silence-probability gop-centre gop-width phone-weight variant-dictionary",
         CliTrainerRecognize},
        {"trainer-batch",
         "trainer-batch --list FILE [--dir DIR] [ENGINE OPTIONS]"
         "  recognize the recordings of a list (WAVE<TAB>W/W/...) with one engine (options as trainer-recognize)",
         "", "list dir lattice-weight minimum-good-share noise-floor silence-probability gop-centre gop-width phone-weight variant-dictionary", CliTrainerBatch},
        {"trainer-score", "trainer-score < LINES                 score trainer-recognize result lines: accepted SCORE or rejected 0",
         "", "", CliTrainerScore},
        {"trainer-wave", "trainer-wave FILE                     the scaled row's waveform columns: max, min",
         "", "", CliTrainerWave},
        {"trainer-spectrogram", "trainer-spectrogram FILE              palette index of each spectrogram pixel, row by row",
         "", "", CliTrainerSpectrogram},
        {"trainer-lessons", "trainer-lessons [--app-dir DIR]       lessons: number, title, file, phrases",
         "", "app-dir", CliTrainerLessons},
        {"trainer-stats",
         "trainer-stats [--app-dir DIR] --user ID [--record LESSON=SCORE:P1,P2,...]"
         "  a learner's lesson scores, dates and phrase scores; record a finished lesson",
         "", "app-dir user record", CliTrainerStats},
        {"answers",
         "answers [--app-dir DIR] --file NAME (--inputs \"A|B|C\" | --inputs-file PATH) [--kind N] [--mode N]\n"
         "        [--letter-case 0|1] [--punctuation 0|1]\n"
         "                                       checks answers as the exercise's window does (gap typing, full text,\n"
         "                                       grammar gap typing, true/false, choice in text, a dialogue's gap filling,\n"
         "                                       the sentence kinds; a sentence file's mode with --kind 21|22|24;\n"
         "                                       a word table's cells \"row,column\" (empty: the tray), a sorting\n"
         "                                       table's words at places 1..n, the antonyms' tile in each row, a\n"
         "                                       grammar table's active cells in reading order):\n"
         "                                       key, input, right/wrong",
         "", "app-dir file inputs inputs-file kind mode letter-case punctuation", CliAnswers},
        {"wave-columns",
         "wave-columns FILE [--width 600]      the analyzer's column extremes and averaged curve of a wave file",
         "", "width", CliWaveColumns},
        {"swf-info", "swf-info FILE                        the header of a Flash movie: name<TAB>value lines", "", "",
         CliSwfInfo},
        {"dialogue",
         "dialogue [--app-dir DIR] --file NAME --mode-kind 14|18 --seed N\n"
         "                                       the seeded choice: hidden lines (index, text) or gaps (item, word)",
         "", "app-dir file mode-kind seed", CliDialogue},
    };
    // Returns a reference to the static table rather than a copy, so every caller sees the same
    // entries.
    return commands;
}
