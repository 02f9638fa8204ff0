/*
 * Builds the operations of the crash driver and test. For each Op, write stores generation g of
 * one learner file through the program's stores, and read parses that file back into the
 * generation key it holds. Every content is computed from g alone (userFor, recordingFor,
 * lessonsFor, key), so read can rebuild what a generation looks like and reject any mix of two.
 * setUp must run before the first write: it makes the Users folder and the profile, then writes
 * generation 0 of every other file. opName and opFromName turn an Op into the name the driver
 * prints and back.
 */
#include "CrashState.h"

#include "LearnerRecordings.h"
#include "ResultsStore.h"
#include "SafeSave.h"
#include "TDrzewo.h"
#include "TUstawienia.h"
#include "TrainerStatistics.h"
#include "UserConfig.h"
#include "UserFiles.h"
#include "UserLine.h"
#include "UserList.h"
#include "UserProfiles.h"
#include "WavPcm.h"

#include <QDir>
#include <QFile>

namespace crashsafety {

namespace {

const QString kExercise = QStringLiteral("pc_01.xml");
const QString kRecording = QStringLiteral("dial_01_1.wav");

// A one-exercise course tree whose node the results are stored for.
struct Tree {
    TDrzewo tree;
    TElement* node = nullptr;
    // The node is the root's only child; write and read store and look up the results for it
    // alone.
    Tree()
    {
        node = tree.AddChild(nullptr);
        node->FileName = kExercise;
        node->Kind = 2;
        node->NodeType = TElement::Exercise;
    }
};

// The login "u<g>" carries the generation, so generation 37 gives "u37"; read takes it back from
// the text after the 'u'. Id, gender and figure never change, so read can check them as well.
TUser userFor(int g)
{
    TUser u;
    u.Id = kUserId;
    u.Login = QStringLiteral("u%1").arg(g);
    u.Gender = QStringLiteral("K");
    u.Figure = 12;
    return u;
}

// Each of the 1024 four-byte samples holds the bytes of g, so read takes g from the first sample
// and then rebuilds the whole file to compare.
QByteArray recordingFor(int g)
{
    WavPcm w;
    w.sampleRate = 8000;
    w.channels = 1;
    w.format = WavPcm::Format::Int32;
    // A few kilobytes, so a torn write is likely to show.
    w.samples = QByteArray(4096, '\0');
    for (int i = 0; i < 1024; ++i)
        std::memcpy(w.samples.data() + i * 4, &g, 4);
    return w.toWav();
}

// Two lessons of three phrases; generation g is in every score and, as
// seconds after a fixed moment, in the first lesson's date, so a file mixing
// two generations is told apart from both.
std::vector<TLekcja> lessonsFor(int g)
{
    std::vector<TLekcja> lessons(2);
    for (size_t l = 0; l < lessons.size(); ++l) {
        lessons[l].phrases.resize(3);
        // Scores wrap at 101, so they stay in 0..100; for g = 205, lesson 1 scores (205 + 1) % 101
        // = 4 and its third phrase (205 + 1 + 2) % 101 = 6.
        lessons[l].score = (g + int(l)) % 101;
        for (size_t p = 0; p < lessons[l].phrases.size(); ++p)
            lessons[l].phrases[p].score = (g + int(l) + int(p)) % 101;
    }
    // The date is g seconds after midnight on the first of May 2024; read recovers g from this
    // offset.
    lessons[0].date = QDateTime(QDate(2024, 5, 1), QTime(0, 0)).addSecs(g);
    return lessons;
}

// False on a different lesson count, or on any lesson whose score, date, phrase count or phrase
// score differs.
bool sameStatistics(const std::vector<TLekcja>& a, const std::vector<TLekcja>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t l = 0; l < a.size(); ++l) {
        if (a[l].score != b[l].score || a[l].date != b[l].date || a[l].phrases.size() != b[l].phrases.size())
            return false;
        for (size_t p = 0; p < a[l].phrases.size(); ++p)
            if (a[l].phrases[p].score != b[l].phrases[p].score)
                return false;
    }
    return true;
}

} // namespace

const char* opName(Op op)
{
    switch (op) {
    case Op::Results: return "results";
    case Op::Settings: return "settings";
    case Op::Profile: return "profile";
    case Op::Recording: return "recording";
    case Op::TrainerStats: return "trainer-statistics";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

std::optional<Op> opFromName(const QString& name)
{
    // An unknown name gives nullopt, so runAndKill passes over a line it cannot read.
    for (Op op : kOps)
        if (name == QLatin1String(opName(op)))
            return op;
    return std::nullopt;
}

int key(Op op, int g)
{
    // For g = 137: results store 137 % 100 = 37, settings 137 % 90 + 5 = 52, and every other file
    // holds 137 itself.
    switch (op) {
    case Op::Results: return g % 100;      // the stored progress, 0..99
    case Op::Settings: return g % 90 + 5;  // the review threshold, 5..94
    default: return g;
    }
}

Installation installationAt(const QString& appDir)
{
    Installation inst;
    inst.appDir = appDir;
    inst.cdDir = appDir + u'/';
    inst.programMode = 1;
    return inst;
}

bool setUp(const QString& appDir)
{
    const Installation inst = installationAt(appDir);
    // The Users folder has to exist before CreateProfile writes the profile list.
    if (!QDir().mkpath(appDir + QStringLiteral("/Users")))
        return false;
    UserList list;
    if (!CreateProfile(inst, list, userFor(0)).ok())
        return false;
    // The profile is skipped because CreateProfile has already written generation 0 of it
    // (userFor(0)).
    for (Op op : kOps)
        if (op != Op::Profile && !write(inst, op, 0))
            return false;
    return true;
}

bool write(const Installation& inst, Op op, int g)
{
    switch (op) {
    case Op::Results: {
        // Kept across calls in one process; each call only sets Progress and writes, and the
        // clock's date matches the one read uses.
        static Tree t;
        static FixedClock clock(QDate(2024, 5, 1));
        ResultsStore store(inst, kUserId, clock);
        t.node->Progress = key(op, g);
        return store.WriteNode(*t.node).ok();
    }
    case Op::Settings: {
        TUstawienia s;
        s.User.Id = kUserId;
        s.ReviewThreshold = key(op, g);
        return WriteUserConfig(inst, s).ok();
    }
    case Op::Profile: {
        // Reads the current list and replaces entry 0, so the list keeps exactly one profile,
        // which read requires.
        auto list = LoadUserList(inst);
        return list.ok() && ReplaceProfile(inst, *list, 0, userFor(g)).ok();
    }
    case Op::Recording: {
        // The recorder saves the take in the temporary folder; leaving the
        // dialogue with archiving on moves it into the archive.
        const QString temp = UserRecordingPath(inst, kUserId, kRecording, RecordingFolder::Temporary);
        QDir().mkpath(UserRecordingFolder(inst, kUserId, RecordingFolder::Temporary));
        QDir().mkpath(UserRecordingFolder(inst, kUserId, RecordingFolder::Archive));
        // The take is first saved to the temporary folder and then archived; if the save fails,
        // the && skips archiving and write returns false.
        return SaveFileAtomically(temp, recordingFor(g)).ok()
               && ArchiveDialogueRecordings(inst, kUserId, true, {kRecording}).ok();
    }
    case Op::TrainerStats:
        // Finishing a lesson writes the whole statistics file again.
        return WriteStatistics(lessonsFor(g), TrainerStatsPath(inst.appDir, kUserId)).ok();
    }
    return false;
}

std::optional<int> read(const Installation& inst, Op op)
{
    switch (op) {
    case Op::Results: {
        // A fresh tree on every read, so the progress comes from the file and not from write's
        // static node.
        Tree t;
        FixedClock clock(QDate(2024, 5, 1));
        ResultsStore store(inst, kUserId, clock);
        const ResultsReadOutcome r = store.ReadAllResults({t.tree.root(), t.node});
        // A message or a node without a result counts as a file that does not parse.
        if (r.message || !t.node->HasResult)
            return std::nullopt;
        return t.node->Progress;
    }
    case Op::Settings: {
        TUstawienia s;
        s.User.Id = kUserId;
        // -1 matches no settings key (5..94), so a read that leaves the field alone never passes
        // for a generation.
        s.ReviewThreshold = -1;
        const UserConfigRead r = ReadUserConfig(inst, s);
        if (r.notice)
            return std::nullopt;
        return s.ReviewThreshold;
    }
    case Op::Profile: {
        const auto list = LoadUserList(inst);
        if (!list.ok() || list->count() != 1)
            return std::nullopt;
        const TUser u = list->user(0);
        bool ok = false;
        // mid(1) drops the leading 'u'; a login such as "ux" fails toInt and is rejected.
        const int g = u.Login.mid(1).toInt(&ok);
        if (!ok || u.Id != kUserId || u.Gender != QLatin1String("K") || !u.Login.startsWith(u'u'))
            return std::nullopt;
        return g;
    }
    case Op::Recording: {
        QFile f(UserRecordingPath(inst, kUserId, kRecording, RecordingFolder::Archive));
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray bytes = f.readAll();
        const auto w = WavPcm::parse(bytes);
        // The size check also ensures the four bytes copied below exist.
        if (!w || w->samples.size() != 4096)
            return std::nullopt;
        int g = 0;
        std::memcpy(&g, w->samples.constData(), 4);
        // Comparing every byte with the rebuilt file rejects a torn tail or samples from two
        // generations.
        return bytes == recordingFor(g) ? std::optional<int>(g) : std::nullopt;
    }
    case Op::TrainerStats: {
        QFile f(TrainerStatsPath(inst.appDir, kUserId));
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        std::vector<TLekcja> lessons = lessonsFor(0);
        // Starts from cleared values, so everything compared afterwards comes from the file.
        ResetStatistics(lessons);
        if (!ApplyStatistics(f.readAll(), lessons) || !lessons[0].date.isValid())
            return std::nullopt;
        // For a date 205 seconds after the fixed moment, g is 205; the full comparison then checks
        // every score against generation 205.
        const int g = int(QDateTime(QDate(2024, 5, 1), QTime(0, 0)).secsTo(lessons[0].date));
        return sameStatistics(lessons, lessonsFor(g)) ? std::optional<int>(g) : std::nullopt;
    }
    }
    return std::nullopt;
}

} // namespace crashsafety
