/*
 * Tests SaveFileAtomically, which replaces a file through a temporary file in the same folder. The
 * cases check that the whole content is replaced and no temporary stays behind. They also check
 * that only old temporaries of the same file with the exact name pattern are cleaned up, and that
 * failures keep the old content and report the path.
 */
#include "SafeSave.h"

#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

TEST(SafeSave, ReplacesTheWholeFileAndLeavesNoTemporaryBehind)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("usr.txt");
    testsupport::writeAll(path, "old contents that are longer");
    ASSERT_TRUE(SaveFileAtomically(path, "new").ok());
    EXPECT_EQ(testsupport::readAll(path), QByteArray("new"));
    // Only the target remains in the folder, so the temporary was renamed or removed.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"usr.txt"});
}

TEST(SafeSave, RemovesTheTemporariesOfKilledSavesOfTheSameFileOnly)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("1_stat.xml");
    struct Leftover {
        const char* name;
        bool old;
        bool removed;
    };
    // Going by these cases, a leftover is removed only when its name is the file's name, a dot and
    // six letters or digits, and it was modified an hour ago.
    const Leftover cases[] = {
        {"1_stat.xml.Ab12Cd", true, true},   // a killed save of this file
        {"1_stat.xml.Ef34Gh", false, false}, // may be another program's save under way
        {"1_stat.xml.Ab12Cde", true, false}, // not the temporary name pattern
        {"1_stat.xml.Ab-2Cd", true, false},
        {"2_stat.xml.Ab12Cd", true, false},  // another file's
    };
    for (const Leftover& c : cases) {
        testsupport::writeAll(tmp.filePath(c.name), "partial");
        if (c.old) {
            QFile f(tmp.filePath(c.name));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // Backdates the modification time by an hour to make the leftover old.
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
    }
    ASSERT_TRUE(SaveFileAtomically(path, "new").ok());
    for (const Leftover& c : cases)
        EXPECT_EQ(QFile::exists(tmp.filePath(c.name)), !c.removed) << c.name;
}

TEST(SafeSave, FailureKeepsTheOldFileAndNamesThePath)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("locked/usr.txt");
    testsupport::writeAll(path, "precious");
    // A folder that cannot be written to: the temporary file cannot be created.
    QFile::setPermissions(tmp.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Folder permissions do not stop root, so the test cannot prove anything then and is skipped.
    if (QFileInfo(tmp.filePath("locked")).isWritable() && ::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    const Status s = SaveFileAtomically(path, "new");
    // Write permission is restored before any ASSERT can end the test, so the temporary folder can
    // still be removed.
    QFile::setPermissions(tmp.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.failure().file, path);
    EXPECT_EQ(testsupport::readAll(path), QByteArray("precious"));
}

TEST(SafeSave, MissingFolderIsAFailureNotACrash)
{
    QTemporaryDir tmp;
    const Status s = SaveFileAtomically(tmp.filePath("no/such/dir/f.txt"), "x");
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.failure().caption, QStringLiteral("Błąd"));
}
