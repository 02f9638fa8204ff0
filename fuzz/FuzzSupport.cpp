/*
 * Builds a temporary installation once per process, on the first call, and writes each fuzz input
 * into it at a Windows-style path, so a target's reader finds the input where it looks.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

Installation& installation()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/orvanta-fuzz-XXXXXX"));
    static Installation inst = [] {
        Installation i;
        i.appDir = dir.path();
        for (const char* sub : {"Config", "Dane/Paczki", "Users", "Lekcje", "Media"})
            QDir().mkpath(dir.path() + u'/' + QLatin1String(sub));
        i.cdDir = dir.path() + u'/';
        i.programMode = 1;
        i.interfaceLanguage = 1;
        return i;
    }();
    return inst;
}

QString put(const QString& winTail, const QByteArray& bytes)
{
    QString tail = winTail;
    // "\Config\cfg.ini" becomes appDir + "/Config/cfg.ini".
    tail.replace(u'\\', u'/');
    const QString path = installation().appDir + tail;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return path;
}

} // namespace fuzz
