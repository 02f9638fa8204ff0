/*
 * Builds the per-learner recording folders and file paths from the installation's appDir and the
 * user id, and moves or deletes a dialogue's temporary recordings. It also plays recordings
 * through the audio output, either at once or waiting with an event pump and a deadline.
 */
#include "LearnerRecordings.h"

#include "ContainedPath.h"
#include "IAudioOutput.h"
#include "Installation.h"
#include "SharedPlayer.h"
#include "WavPcm.h"
#include "WinPath.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

QString UserRecordingFolder(const Installation& inst, int userId, RecordingFolder folder)
{
    const QString kind = folder == RecordingFolder::Temporary ? QStringLiteral("Media_temp")
                                                              : QStringLiteral("Media_arch");
    // For user 7 and the temporary folder this joins appDir with "\Users\7_Media_temp".
    return WinJoin(inst.appDir, QStringLiteral("\\Users\\%1_%2").arg(userId).arg(kind));
}

QString UserRecordingPath(const Installation& inst, int userId, const QString& name, RecordingFolder folder)
{
    // "line1.wav" becomes the folder joined with "usr_line1.wav"; a name ResolveContained refuses
    // yields an empty string.
    const Expected<QString> path =
        ResolveContained(UserRecordingFolder(inst, userId, folder), QString(), QStringLiteral("usr_") + name, NameRule::BareName);
    return path ? *path : QString();
}

Status ArchiveDialogueRecordings(const Installation& inst, int userId, bool archive, const QStringList& names)
{
    QStringList kept;
    for (const QString& name : names) {
        const QString temp = UserRecordingPath(inst, userId, name, RecordingFolder::Temporary);
        // An empty path is no file, so refused names are skipped like missing recordings.
        if (!QFileInfo(temp).isFile())
            continue;
        if (archive) {
            const QString arch = UserRecordingPath(inst, userId, name, RecordingFolder::Archive);
            // rename() replaces the old archived recording in one step.
            if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(arch).constData()) != 0) {
                // A failed rename records the name and skips the removal below, so that file stays
                // in the temporary folder.
                kept << WinFileName(temp);
                continue;
            }
        }
        // Reached after a successful rename, or for every existing recording when archive is off.
        QFile::remove(temp);
    }
    if (kept.isEmpty())
        return {};
    // The failure carries the archive folder as its path, alongside the list of names that stayed.
    return Failure::error(QStringLiteral("Nie udało się zarchiwizować nagrań: %1. Zostały w folderze nagrań "
                                         "tymczasowych.")
                              .arg(kept.join(QStringLiteral(", "))),
                          UserRecordingFolder(inst, userId, RecordingFolder::Archive));
}

bool PlayRecording(IAudioOutput& audio, const QString& path)
{
    return audio.playFile(ResolveWinPath(path));
}

bool PlayRecordingSync(IAudioOutput& audio, const QString& path, const std::function<void()>& pump)
{
    const QString resolved = ResolveWinPath(path);
    QFile f(resolved);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray wav = f.readAll();
    // The whole file is read and parsed only to learn its length; an unreadable file, a non-PCM
    // file or a refused play gives false.
    const auto pcm = WavPcm::parse(wav);
    if (!pcm || !audio.playWav(wav))
        return false;
    // A 2000 ms recording is waited for at most 5000 ms.
    const qint64 deadline = pcm->durationMs() + 3000;
    QElapsedTimer waited;
    waited.start();
    // Without a pump this loop only spins until the output stops or the deadline passes.
    while (audio.isPlaying() && waited.elapsed() < deadline) {
        if (pump)
            pump();
    }
    // A sound still playing at the deadline is stopped, and the result is still true.
    if (audio.isPlaying())
        audio.stop();
    return true;
}

void StopAllSound(SharedPlayer& player, IAudioOutput& audio)
{
    player.ClosePlayer();
    audio.stop();
}
