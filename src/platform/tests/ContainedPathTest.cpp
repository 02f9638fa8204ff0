/*
 * Tests ResolveContained, which turns a folder tail and a file name under an installation folder
 * into a path that must stay inside it. Tree builds a temporary installation with real files, plus
 * links that leave it, stay in it or point at nothing, and a separate folder standing for the
 * outside. One table checks that accepted names resolve to the path with the case found on disk.
 * Another checks that every way out is refused with a message that starts with a fixed prefix and
 * the name and contains a reason word.
 */
#include "ContainedPath.h"

#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Both temporary folders are removed when a Tree goes out of scope, so each test builds its own.
struct Tree {
    QTemporaryDir tmp;
    QTemporaryDir outside;
    QString app;
    Tree()
    {
        app = tmp.path() + "/inst";
        testsupport::writeAll(app + "/Dane/Paczki/pc_01.xml", "x");
        testsupport::writeAll(app + "/Gfx/Test_gfx/obrazek.png", "x");
        testsupport::writeAll(outside.path() + "/secret.txt", "x");
        testsupport::writeAll(app + "/Gfx/inner.png", "x");
        // links: one leaving the installation, one staying inside it
        QFile::link(outside.path() + "/secret.txt", app + "/Gfx/Test_gfx/out.png");
        // A link to the whole outside folder, so a relative name can try to walk through it to
        // existing or new files.
        QFile::link(outside.path(), app + "/Gfx/Test_gfx/outdir");
        QFile::link(app + "/Gfx/inner.png", app + "/Gfx/Test_gfx/in.png");
        // The target never exists, so the link is judged by where it would lead rather than by a
        // file found there.
        QFile::link(outside.path() + "/nothing", app + "/Gfx/Test_gfx/dangling.png");
    }
};

} // namespace

TEST(ContainedPath, ResolvesNamesInsideTheFolder)
{
    Tree t;
    // tail is written with backslashes, and expected is the slash path with the case that is on
    // disk, e.g. "OBRAZEK.PNG" expects ".../obrazek.png".
    struct Case {
        QString tail, name;
        NameRule rule;
        QString expected;
    } const cases[] = {
        {"\\Gfx\\Test_gfx", "obrazek.png", NameRule::BareName, t.app + "/Gfx/Test_gfx/obrazek.png"},
        {"\\Gfx\\Test_gfx", "OBRAZEK.PNG", NameRule::BareName, t.app + "/Gfx/Test_gfx/obrazek.png"},
        {"\\Dane", "Paczki\\pc_01.xml", NameRule::RelativePath, t.app + "/Dane/Paczki/pc_01.xml"},
        {"\\Dane", "paczki/PC_01.xml", NameRule::RelativePath, t.app + "/Dane/Paczki/pc_01.xml"},
        {"", "Dane\\.\\Paczki\\pc_01.xml", NameRule::RelativePath, t.app + "/Dane/Paczki/pc_01.xml"},
        // a file not there yet (a recording about to be made) resolves too
        {"\\Gfx\\Test_gfx", "nowy.wav", NameRule::BareName, t.app + "/Gfx/Test_gfx/nowy.wav"},
        // a link that stays inside is followed
        {"\\Gfx\\Test_gfx", "in.png", NameRule::BareName, t.app + "/Gfx/Test_gfx/in.png"},
        // a folder not made yet
        {"\\Users\\7_Media_temp", "usr_a.wav", NameRule::BareName, t.app + "/Users/7_Media_temp/usr_a.wav"},
        // dots inside a name are not a parent reference
        {"\\Gfx", "..obrazek..png", NameRule::BareName, t.app + "/Gfx/..obrazek..png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Runs against the real files of Tree, so case matching and link following act on what the
        // constructor made.
        const auto r = ResolveContained(t.app, c.tail, c.name, c.rule);
        // ASSERT leaves the test at the first refused case, so *r is only read from a success.
        ASSERT_TRUE(r.ok()) << r.failure().text.toStdString();
        EXPECT_EQ(*r, c.expected);
    }
}

TEST(ContainedPath, RefusesEveryWayOut)
{
    Tree t;
    // why holds a word expected somewhere in the failure text, kept as UTF-8 bytes and converted
    // with fromUtf8 before comparing.
    struct Case {
        QString tail, name;
        NameRule rule;
        const char* why;
    } const cases[] = {
        {"\\Dane", "..\\..\\secret.txt", NameRule::RelativePath, "nadrzędnego"},
        {"\\Dane", "Paczki/../../x", NameRule::RelativePath, "nadrzędnego"},
        {"\\Gfx\\Test_gfx", "..", NameRule::BareName, "nadrzędnego"},
        {"\\Dane", "/etc/passwd", NameRule::RelativePath, "bezwzględna"},
        {"\\Dane", "\\Windows\\win.ini", NameRule::RelativePath, "bezwzględna"},
        {"\\Dane", "C:\\boot.ini", NameRule::RelativePath, "bezwzględna"},
        {"\\Dane", "c:x.xml", NameRule::RelativePath, "bezwzględna"},
        {"\\Dane", "\\\\host\\share\\x", NameRule::RelativePath, "bezwzględna"},
        {"\\Gfx\\Test_gfx", "sub\\obrazek.png", NameRule::BareName, "separator"},
        {"\\Gfx\\Test_gfx", "sub/obrazek.png", NameRule::BareName, "separator"},
        {"\\Gfx\\Test_gfx", "", NameRule::BareName, "pusta"},
        {"\\Gfx\\Test_gfx", "a\nb.png", NameRule::BareName, "sterujący"},
        {"\\Gfx\\Test_gfx", "out.png", NameRule::BareName, "poza folder"},
        {"\\Gfx\\Test_gfx", "outdir\\secret.txt", NameRule::RelativePath, "poza folder"},
        {"\\Gfx\\Test_gfx", "outdir\\new.wav", NameRule::RelativePath, "poza folder"},
        {"\\Gfx\\Test_gfx", "dangling.png", NameRule::BareName, "poza folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const auto r = ResolveContained(t.app, c.tail, c.name, c.rule);
        // On an unexpected success the resolved path is printed, which shows where the name would
        // have led.
        ASSERT_FALSE(r.ok()) << r->toStdString();
        // The text must begin with the fixed prefix followed by the name exactly as given, before
        // any reason.
        EXPECT_TRUE(r.failure().text.startsWith("Niedozwolona nazwa pliku: " + c.name)) << r.failure().text.toStdString();
        EXPECT_TRUE(r.failure().text.contains(QString::fromUtf8(c.why))) << r.failure().text.toStdString();
    }
}
