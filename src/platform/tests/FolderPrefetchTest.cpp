#include "FolderPrefetch.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

// Regular files with the suffix in any case are hinted, links as what they
// point at; folders, pipes, dangling links and other names are left alone,
// and a pipe under the suffix does not hold the thread up.
TEST(FolderPrefetch, HintsTheRegularFilesWithTheSuffixOnly)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    testsupport::writeAll(d + "/a.xml", "<cwiczenie/>");
    testsupport::writeAll(d + "/B.XML", "<cwiczenie/>");
    testsupport::writeAll(d + "/notes.txt", "x");
    testsupport::writeAll(d + "/xml", "x");
    QDir(d).mkdir("folder.xml");
    testsupport::writeAll(d + "/folder.xml/inner.xml", "<cwiczenie/>");
    ASSERT_EQ(::mkfifo(QFile::encodeName(d + "/pipe.xml").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(d + "/a.xml", d + "/link.xml"));
    ASSERT_TRUE(QFile::link(d + "/gone.xml", d + "/dangling.xml"));

    FolderPrefetch prefetch(d, ".xml");
    EXPECT_EQ(prefetch.wait(), 3); // a.xml, B.XML, link.xml
    EXPECT_EQ(testsupport::readAll(d + "/a.xml"), QByteArray("<cwiczenie/>"));
}

TEST(FolderPrefetch, AFolderThatCannotBeReadGivesNoHints)
{
    QTemporaryDir dir;
    FolderPrefetch missing(dir.path() + "/nothing", ".xml");
    EXPECT_EQ(missing.wait(), 0);
    testsupport::writeAll(dir.path() + "/file.xml", "x");
    FolderPrefetch notAFolder(dir.path() + "/file.xml", ".xml");
    EXPECT_EQ(notAFolder.wait(), 0);
}

// Files just written are in the cache: after CachedEnough of them the
// thread takes the folder to be there already and stops.
TEST(FolderPrefetch, AFolderInTheCacheAlreadyIsLeftAfterAFewFiles)
{
    QTemporaryDir dir;
    for (int i = 0; i < 3 * FolderPrefetch::CachedEnough; ++i)
        testsupport::writeAll(dir.path() + QStringLiteral("/f%1.xml").arg(i), "<cwiczenie/>");
    FolderPrefetch prefetch(dir.path(), ".xml");
    EXPECT_EQ(prefetch.wait(), FolderPrefetch::CachedEnough);
}
