/*
 * Resolves installation and media paths from Windows-style tails, names the program modes, and
 * runs the start-up checks of screen size and media root. ReadMediaRoot fills cdDir from the
 * config file; CheckMediaRoot then appends a backslash and looks for the Media folder. mediaPath
 * and ContainedMediaPath append "Media" straight after the root, so they rely on that trailing
 * backslash.
 */
#include "Installation.h"
#include "InstallationFiles.h"

#include "IniFile.h"
#include "WinPath.h"

QString Installation::path(const QString& winTail) const
{
    return ResolveWinPath(appDir + winTail);
}

// A relative media root is relative to AppDir (the program's working folder).
static QString anchoredMediaRoot(const Installation& inst)
{
    const QString root = inst.cdDir;
    // Absolute when it starts with a slash or backslash or has a colon second, as in "D:\"; a
    // relative "cd\" becomes appDir + "\cd\".
    const bool absolute = root.startsWith(u'/') || root.startsWith(u'\\')
                          || (root.size() >= 2 && root.at(1) == u':');
    // An empty appDir leaves even a relative root as it is.
    if (absolute || inst.appDir.isEmpty())
        return root;
    return inst.appDir + u'\\' + root;
}

QString Installation::mediaPath(const QString& winTail) const
{
    // For cdDir "D:\" and tail "\a.wav" this resolves "D:\Media\a.wav".
    return ResolveWinPath(anchoredMediaRoot(*this) + QStringLiteral("Media") + winTail);
}

Expected<QString> ContainedInstallationPath(const Installation& inst, const QString& folderTail, const QString& name,
                                            NameRule rule)
{
    return ResolveContained(inst.appDir, folderTail, name, rule);
}

Expected<QString> ContainedMediaPath(const Installation& inst, const QString& folderTail, const QString& name,
                                     NameRule rule)
{
    return ResolveContained(anchoredMediaRoot(inst) + QStringLiteral("Media"), folderTail, name, rule);
}

QString ModeTitle(int programMode)
{
    static const char* const titles[] = {"Orvanta 6.0 Selko ze słuchu i konwersacje", "Orvanta 6.0 Varda",
                                         "Orvanta 6.0 Tolvar"};
    // Modes outside 1 to 3 give an empty title.
    if (programMode < 1 || programMode > 3)
        return {};
    return QString::fromUtf8(titles[programMode - 1]);
}

QString ModeWord(int programMode)
{
    static const char* const words[] = {"Selko", "Varda", "Tolvar"};
    if (programMode < 1 || programMode > 3)
        return {};
    return QString::fromUtf8(words[programMode - 1]);
}

QString HelpDirForMode(int programMode)
{
    if (programMode == 2)
        return QStringLiteral("\\Pomoc - Varda");
    if (programMode == 1)
        return QStringLiteral("\\Pomoc - Selko");
    // Every mode other than 1 and 2, including 0 and 3, gets the third help folder.
    return QStringLiteral("\\Pomoc - Brenn");
}

Status CheckScreenSize(int width, int height)
{
    // The limits sit below 1024 x 768, so a screen of 1010 x 765 still passes.
    if (width < 1000 || height < 760)
        return Failure{QStringLiteral("Program należy uruchamiać w rozdzielczości 1024 x 768 punktów lub większej."),
                       QStringLiteral("Ostrzeżenie"), MessageIcon::Warning, {}};
    return {};
}

Status ReadMediaRoot(Installation& inst)
{
    const QString cfg = inst.path(QStringLiteral("\\Config\\cfg.ini"));
    inst.cdDir = ReadIniString(cfg, QStringLiteral("DEFAULT"), QStringLiteral("CD"), QString());
    // An empty or missing CD key is reported with the config file's path.
    if (inst.cdDir.isEmpty())
        return Failure::error(QStringLiteral("Błąd pliku konfiguracyjnego!"), cfg);
    return {};
}

Status CheckMediaRoot(Installation& inst)
{
    // The trailing backslash is added before the check and stays in cdDir even when the check
    // fails.
    if (!inst.cdDir.endsWith(u'\\'))
        inst.cdDir += u'\\';
    if (!WinDirExists(anchoredMediaRoot(inst) + QStringLiteral("Media")))
        return Failure::error(QStringLiteral("Brak płyty CD-ROM programu ") + ModeTitle(inst.programMode)
                                  + QStringLiteral(". ") + QStringLiteral("Proszę umieścić płytę w napędzie CD-ROM ")
                                  + QStringLiteral("i uruchomić program ponownie."),
                              inst.cdDir + QStringLiteral("Media"));
    return {};
}
