/*
 * Shared helpers for the printed page, result texts and file names taken from course data; each is
 * a pure function of its arguments.
 */
#include "ExerciseText.h"

#include <cmath>

QString ToHtmlText(const QString& text)
{
    static const QString polish = QStringLiteral("ąćęłńśźżĄĆĘŁŃŚŹŻ");
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Only the letters in `polish` are escaped, as their UTF-16 code in a decimal reference;
        // every other character, ó included, is copied unchanged.
        if (polish.contains(c))
            out += QStringLiteral("&#%1;").arg(c.unicode());
        else
            out += c;
    }
    return out;
}

QString PrintPage(const QString& title, const QString& body)
{
    QString html = QStringLiteral(
        "<HTML><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=\"ISO-8859-2\">"
        "<STYLE type=\"text/css\">H2 {font-size: 20pt;}.kwestia{font-family: Times New Roman;font-size: 14pt;}"
        "</STYLE></head>");
    html += QStringLiteral("<H2>") + ToHtmlText(title) + QStringLiteral("</h2><hr />");
    html += body;
    html += QStringLiteral("<p align=\"right\">") + ToHtmlText(QStringLiteral("Orvanta 6.0 – kurs języka angielskiego"))
          + QStringLiteral("</p>");
    html += QStringLiteral("</HTML>");
    return html;
}

int PercentHalfEven(int part, int whole)
{
    if (whole <= 0)
        return 0;
    // Exact in integers: 100 * part / whole with the remainder compared to half.
    const long long num = 100LL * part;
    long long q = num / whole;
    const long long r2 = 2 * (num % whole);
    // Round up when the remainder is over half, or exactly half with an odd quotient: 1/8 gives
    // 100/8 = 12 r 4, 2*4 equals 8 and 12 is even, so 12; 3/8 gives 37 r 4, 37 is odd, so 38.
    if (r2 > whole || (r2 == whole && (q % 2) != 0))
        ++q;
    return int(q);
}

QString ResultLine(const QString& label, int done, int total)
{
    return QStringLiteral("%1 %2 / %3").arg(label).arg(done).arg(total);
}

QString PlainFileName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(u'\\') || trimmed.contains(u'/') || trimmed.contains(u':')
        || trimmed.contains(QLatin1String("..")))
        return {};
    return trimmed;
}

QString PlainFileNameWithExt(const QString& name, const QString& ext)
{
    const QString plain = PlainFileName(name);
    if (plain.isEmpty())
        return {};
    const int dot = int(plain.lastIndexOf(u'.'));
    // A leading dot is not taken as an extension: ".wav" with ".mp3" gives ".wav.mp3", while
    // "rec.wav" gives "rec.mp3".
    return (dot > 0 ? plain.left(dot) : plain) + ext;
}
