#include "AnsiText.h"
#include "IniFile.h"
#include "RegularFile.h"
#include "TestSupport.h"
#include "XmlFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

void makePipe(const QString& path)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

} // namespace

// What stands at the path decides: regular files (through links too) are
// read whole; folders, pipes and devices are refused at once, never waited on.
TEST(ReadRegularFile, ReadsRegularFilesAndRefusesEverythingElse)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    testsupport::writeAll(d + "/text.xml", "<cwiczenie/>");
    testsupport::writeAll(d + "/empty.xml", "");
    ASSERT_TRUE(QFile::link(d + "/text.xml", d + "/link.xml"));
    QDir(d).mkdir("folder.xml");
    makePipe(d + "/pipe.xml");
    ASSERT_TRUE(QFile::link(d + "/pipe.xml", d + "/pipe-link.xml"));

    struct Case {
        const char* name;
        QString path;
        const char* content; // null: refused
        const char* reason;
    } cases[] = {
        {"file", d + "/text.xml", "<cwiczenie/>", nullptr},
        {"empty file", d + "/empty.xml", "", nullptr},
        {"link to a file", d + "/link.xml", "<cwiczenie/>", nullptr},
        {"missing", d + "/none.xml", nullptr, nullptr},
        {"folder", d + "/folder.xml", nullptr, "not a file"},
        {"pipe", d + "/pipe.xml", nullptr, "not a file"},
        {"link to a pipe", d + "/pipe-link.xml", nullptr, "not a file"},
        {"device", "/dev/zero", nullptr, "not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Expected<QByteArray> read = ReadRegularFile(c.path);
        if (c.content) {
            ASSERT_TRUE(read.ok()) << read.failure().text.toStdString();
            EXPECT_EQ(*read, QByteArray(c.content));
            continue;
        }
        ASSERT_FALSE(read.ok());
        EXPECT_TRUE(read.failure().text.startsWith("cannot read " + c.path + ": ")) << read.failure().text.toStdString();
        if (c.reason) {
            EXPECT_TRUE(read.failure().text.endsWith(QLatin1String(c.reason)));
        }
        EXPECT_EQ(read.failure().file, c.path);
    }
}

TEST(ReadRegularFile, SizeLimitAndFilesThatTellNoSize)
{
    QTemporaryDir dir;
    testsupport::writeAll(dir.path() + "/ten", "0123456789");
    EXPECT_TRUE(ReadRegularFile(dir.path() + "/ten", 10).ok());
    EXPECT_FALSE(ReadRegularFile(dir.path() + "/ten", 9).ok());
    // /proc files report a size of 0 and still have content.
    const Expected<QByteArray> status = ReadRegularFile("/proc/self/status");
    ASSERT_TRUE(status.ok());
    EXPECT_TRUE(status->startsWith("Name:"));
}

// The readers of XML, INI and ANSI text files take a pipe for an unreadable
// file instead of waiting on it.
TEST(ReadRegularFile, TheFileReadersRefuseAPipe)
{
    QTemporaryDir dir;
    const QString pipe = dir.path() + "/cfg.ini";
    makePipe(pipe);
    EXPECT_FALSE(LoadXmlFile(pipe).ok());
    EXPECT_EQ(ReadIniString(pipe, "DEFAULT", "CD", "none"), "none");
    EXPECT_FALSE(readAnsiLines(pipe).has_value());
}
