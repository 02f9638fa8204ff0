// Kills a process that keeps recording results, saving settings and the
// profile list, archiving recordings and writing the trainer statistics, with
// SIGKILL at random moments, and
// checks after every kill that each learner file parses and holds either the
// state before or the state after the write that was interrupted.
//
// ORVANTA_CRASH_KILLS sets the number of kills (50 by default; the long
// campaign runs 1000 or more), ORVANTA_CRASH_SEED the random source's seed.

#include "CrashState.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

using namespace crashsafety;

namespace {

int envInt(const char* name, int fallback)
{
    const QByteArray v = qgetenv(name);
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? n : fallback;
}

struct Round {
    std::map<Op, int> reported; // the last generation the driver reported per file
    bool ready = false;
};

// Starts the driver, lets it write for `delay`, kills it, and returns what it
// reported before it died.
Round runAndKill(const QString& appDir, int first, std::chrono::microseconds delay)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const QByteArray dir = QFile::encodeName(appDir);
    const QByteArray gen = QByteArray::number(first);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execl(CRASH_DRIVER, CRASH_DRIVER, dir.constData(), gen.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    // Wait for the driver to be ready, then let it write for the delay.
    QByteArray text;
    char buf[4096];
    while (!text.contains("ready\n")) {
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        text.append(buf, n);
    }
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, n);
    close(out[0]);

    Round r;
    for (const QByteArray& line : text.split('\n')) {
        if (line == "ready") {
            r.ready = true;
            continue;
        }
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 2)
            if (const auto op = opFromName(QString::fromLatin1(f[0])))
                r.reported[*op] = f[1].toInt();
    }
    return r;
}

} // namespace

TEST(CrashSafety, EveryLearnerFileSurvivesKillsAsTheOldOrTheNewState)
{
    const int kills = envInt("ORVANTA_CRASH_KILLS", 50);
    std::mt19937 random(quint32(envInt("ORVANTA_CRASH_SEED", 19)));
    std::uniform_int_distribution<int> delayUs(0, 80000);

    QTemporaryDir tmp;
    const QString appDir = tmp.path() + QStringLiteral("/inst");
    ASSERT_TRUE(setUp(appDir));
    const Installation inst = installationAt(appDir);

    std::map<Op, int> gen; // the generation each file holds
    for (Op op : kOps)
        gen[op] = 0;
    int writesSeen = 0, interruptedAfter = 0, interruptedBefore = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int k = 0; k < kills; ++k) {
        int first = 0;
        for (const auto& [op, g] : gen)
            first = std::max(first, g);
        ++first;
        const Round round = runAndKill(appDir, first, std::chrono::microseconds(delayUs(random)));
        ASSERT_TRUE(round.ready) << "the driver did not start";
        for (Op op : kOps) {
            SCOPED_TRACE(std::string(opName(op)) + " after kill " + std::to_string(k));
            const auto it = round.reported.find(op);
            const int before = it == round.reported.end() ? gen[op] : it->second;
            const int after = it == round.reported.end() ? first : it->second + 1;
            if (it != round.reported.end())
                writesSeen += it->second - first + 1;
            const std::optional<int> held = read(inst, op);
            ASSERT_TRUE(held.has_value()) << "the file does not parse or holds no state of any generation";
            if (*held == key(op, after)) {
                gen[op] = after;
                ++interruptedAfter;
            } else {
                ASSERT_EQ(*held, key(op, before)) << "neither generation " << before << " nor " << after;
                gen[op] = before;
                ++interruptedBefore;
            }
        }
    }
    // A save killed between naming its new contents and the rename leaves a
    // temporary beside the file; the next save of that file removes it once it
    // is old enough not to be another save under way. Aged here, so one more
    // write of every file must leave none.
    const QStringList expected = {QStringLiteral("usr.txt"), QStringLiteral("1_config.xml"),
        QStringLiteral("1_stat.xml"), QStringLiteral("1_t_stat.xml"), QStringLiteral("usr_dial_01_1.wav")};
    const auto leftOvers = [&] {
        QStringList left;
        QDirIterator it(appDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            if (!expected.contains(QFileInfo(it.next()).fileName()))
                left << it.filePath();
        return left;
    };
    const QStringList leftByKills = leftOvers();
    for (const QString& file : leftByKills) {
        QFile f(file);
        if (f.open(QIODevice::ReadWrite))
            f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    for (Op op : kOps)
        ASSERT_TRUE(write(inst, op, gen[op])) << opName(op);
    EXPECT_EQ(leftOvers(), QStringList()) << "temporaries of killed saves left behind";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("kills", kills);
    RecordProperty("writes", writesSeen);
    std::printf("crash safety: %d kills survived in %.1f s, %d whole writes reported, files found in the new state "
                "%d times and in the old %d times, %lld temporaries of killed saves removed by the next save\n",
                kills, seconds, writesSeen, interruptedAfter, interruptedBefore, (long long)leftByKills.size());
}
