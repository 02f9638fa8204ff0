#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// Saves a picture of `window` as <dir>/<name>.png when ORVANTA_SHOTS_DIR
// names a folder: the window tests double as the screenshots of the sentence
// windows (scripts/sentence-screenshots.sh). Does nothing otherwise.
inline void SnapshotWindow(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("ORVANTA_SHOTS_DIR");
    if (dir.isEmpty() || !window)
        return;
    QDir().mkpath(dir);
    window->repaint();
    window->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}
