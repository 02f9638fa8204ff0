#pragma once

#include "Failure.h"

#include <QString>

// Every file name that comes from course data or from a learner (exercise
// files, package elements, media, pictures, help and handbook links, lesson
// and model files, recording names) is resolved here, inside the folder it
// belongs to: the installation folder or the media root. A name that would
// leave that folder is refused with a message naming it:
//  - an absolute path ("/etc/passwd", "\Windows\x", "C:\x", "//host/x");
//  - a ".." component anywhere;
//  - a separator ("/" or "\") where a bare file name is expected;
//  - a name whose resolved file, or any folder on its way, is a link that
//    points outside the root;
//  - an empty name, or one holding a NUL or other control character.
enum class NameRule {
    BareName,     // one file name: "obrazek.png", "usr_01.wav"
    RelativePath, // a path below the folder: "Paczki\pc_a.xml", "Teksty\a.mp3"
};

// Resolves `folderTail` (the program's own, e.g. "\Gfx\Test_gfx", may be
// empty) and then `name` (from outside) below `root` (a Linux folder), the
// Windows way (either separator, letter case matched as WinPath does).
// The resolved file need not exist; the caller's existence checks still apply.
Expected<QString> ResolveContained(const QString& root, const QString& folderTail, const QString& name,
                                   NameRule rule);

// The problem with `name` alone, before any file is looked at; empty when none.
QString ContainedNameProblem(const QString& name, NameRule rule);

// The message for a refused name: "Niedozwolona nazwa pliku: <name> (<why>)".
Failure RefusedNameFailure(const QString& name, const QString& why);
