/*
 * Registers the Tahoma clone files from a folder and maps Windows font families to installed
 * substitutes. It then sets the application's default font to the skin family at 8 points. A file
 * that fails to load is skipped without error, so the returned list holds only the families that
 * did load, each once.
 */
#include "SkinFonts.h"

#include "SmoothText.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

QStringList InstallSkinFonts(const QString& tahomaFolder)
{
    QStringList registered;
    // A file that cannot be added gives a negative id and contributes nothing. Regular and bold
    // usually report the same family, which the removeDuplicates below collapses.
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(tahomaFolder + u'/' + QLatin1String(file));
        if (id >= 0)
            registered += QFontDatabase::applicationFontFamilies(id);
    }
    registered.removeDuplicates();

    struct Substitute {
        const char* family;
        QStringList with;
    };
    const Substitute substitutes[] = {
        {"Tahoma", {"DejaVu Sans Condensed", "DejaVu Sans"}},
        // Carlito is narrower than Trebuchet MS, so the captions laid out for
        // it keep inside their buttons (Liberation Sans is about as wide).
        {"Trebuchet MS", {"Carlito", "Liberation Sans", "DejaVu Sans"}},
        {"Verdana", {"DejaVu Sans", "Liberation Sans"}},
        {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
        {"Georgia", {"DejaVu Serif", "Liberation Serif"}},
        {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
        {"Arial", {"Liberation Sans", "DejaVu Sans"}},
        {"MS Sans Serif", {"Tahoma", "DejaVu Sans Condensed"}},
    };
    // A family missing from the system resolves to the first of its substitutes that is installed.
    // A registered Tahoma clone is found directly, so its list only matters when registration
    // failed.
    for (const Substitute& s : substitutes)
        QFont::insertSubstitutions(QLatin1String(s.family), s.with);

    // Set after the substitutions, so the default Tahoma font already resolves through them.
    QApplication::setFont(SkinFont(DefaultSkinFamily(), 8));
    return registered;
}

QString DefaultSkinFamily()
{
    return QStringLiteral("Tahoma");
}
