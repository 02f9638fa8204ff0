#include "SenonePipe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <vector>

namespace {

// Reads `file` to its end on a thread of its own; the bytes come back.
std::future<std::vector<unsigned char>> readAll(std::FILE* file)
{
    return std::async(std::launch::async, [file] {
        std::vector<unsigned char> got;
        unsigned char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            got.insert(got.end(), buffer, buffer + n);
        std::fclose(file);
        return got;
    });
}

} // namespace

TEST(SenonePipe, HandsOverMoreThanAPipeHoldsFromAWriterThatOpensItByName)
{
    QTemporaryDir tmp;
    const QByteArray path = QFile::encodeName(QDir(tmp.path()).filePath("000000003.sen"));
    SenonePipe pipe(path);
    ASSERT_TRUE(pipe.ready());
    auto got = readAll(pipe.takeReader());

    // The decoder's way: open by name, write frame after frame, close.
    std::vector<unsigned char> sent(3 << 20);
    for (size_t i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<unsigned char>(i * 7 + i / 251);
    std::FILE* writer = std::fopen(path.constData(), "wb");
    ASSERT_NE(writer, nullptr);
    for (size_t at = 0; at < sent.size(); at += 10278)
        std::fwrite(sent.data() + at, 1, std::min<size_t>(10278, sent.size() - at), writer);
    std::fclose(writer);
    pipe.writerDone();

    ASSERT_EQ(got.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(got.get(), sent);
}

TEST(SenonePipe, NeitherSideWaitsForEverWhenTheWriterNeverComes)
{
    QTemporaryDir tmp;
    const QString path = QDir(tmp.path()).filePath("000000000.sen");
    {
        SenonePipe pipe(QFile::encodeName(path));
        ASSERT_TRUE(pipe.ready());
        auto got = readAll(pipe.takeReader());
        pipe.writerDone(); // the decoder failed before it opened the file
        ASSERT_EQ(got.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_TRUE(got.get().empty());
    }
    {
        // The reader was never taken: going out of scope neither blocks nor leaves the pipe.
        SenonePipe pipe(QFile::encodeName(path));
        ASSERT_TRUE(pipe.ready());
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SenonePipe, AWriterAfterAnAbandonedOrImpossiblePipeMakesAnOrdinaryFile)
{
    QTemporaryDir tmp;
    EXPECT_FALSE(SenonePipe(QFile::encodeName(QDir(tmp.path()).filePath("no/such/folder/0.sen"))).ready());

    const QByteArray path = QFile::encodeName(QDir(tmp.path()).filePath("000000001.sen"));
    SenonePipe pipe(path);
    ASSERT_TRUE(pipe.ready());
    std::FILE* reader = pipe.takeReader();
    pipe.abandon(); // no thread to read it: the scores go to a file instead
    DrainAndClose(reader);
    std::FILE* writer = std::fopen(path.constData(), "wb"); // would block on a pipe nobody reads
    ASSERT_NE(writer, nullptr);
    std::fputs("scores", writer);
    std::fclose(writer);
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(path)).size(), 6);
    EXPECT_TRUE(QFileInfo(QString::fromLocal8Bit(path)).isFile());
}
