/*
 * Cuts gap-text markup into TWyrazTekstu items. Bracketed parts become tags, with codes taken from
 * a fixed table, or gaps; the text between them is split into words at whitespace. ParseGapText
 * walks the text as a string view and hands words and bracketed parts to addItem, which drops
 * blank items and records where each gap sits.
 */
#include "GapText.h"

namespace {

// A tag's marker code is its index here plus one, so "<BR>" is 1 and "<AK>" is 9.
const char* const kTags[] = {"<BR>", "<IMG LEFT>", "<IMG RIGHT>", "</IMG>", "<I>", "<B>", "</I>", "</B>", "<AK>"};

void addItem(GapTextItems& out, const QString& text, bool mayBeGap, TagMatch match, GapTextMarkup markup)
{
    if (text.trimmed().isEmpty())
        return;
    TWyrazTekstu item;
    item.Text = text;
    item.Marker = MarkerCode(text, match, markup);
    // Only an unrecognised bracketed part read with IgnoreCase becomes a gap. Its answer drops the
    // first and last characters, so "<a cat>" gives "a cat".
    if (mayBeGap && match == TagMatch::IgnoreCase && item.Marker == mkNone && text.startsWith(u'<')) {
        item.IsGap = true;
        item.Answer = text.mid(1, text.size() - 2);
        // Recorded before the append, so the index equals the position the item takes.
        out.gaps.append(int(out.items.size()));
    }
    out.items.append(item);
}

void addWords(GapTextItems& out, QStringView text, TagMatch match, GapTextMarkup markup)
{
    // Line breaks and tabs inside the text count as blanks: a word never
    // carries a control character onto the page.
    QString word;
    for (const QChar c : text) {
        if (c.isSpace()) {
            addItem(out, word, false, match, markup);
            word.clear();
        } else {
            word.append(c);
        }
    }
    addItem(out, word, false, match, markup);
}

} // namespace

int MarkerCode(const QString& text, TagMatch match, GapTextMarkup markup)
{
    // With IgnoreCase, "<ak=40>" is upper-cased to "<AK=40>" and matches the "<AK" prefix below.
    // Exact accepts only the nine tags as written.
    const QString t = match == TagMatch::IgnoreCase ? text.toUpper() : text;
    for (int i = 0; i < 9; ++i)
        if (t == QLatin1String(kTags[i]))
            return i + 1;
    if (match == TagMatch::IgnoreCase && t.startsWith(QLatin1String("<AK")))
        return mkAK;
    if (markup == GapTextMarkup::FullText && t == u"<IMG>")
        return mkImgCentre;
    return mkNone;
}

GapTextItems ParseGapText(const QString& text, TagMatch match, GapTextMarkup markup)
{
    GapTextItems out;
    QStringView rest(text);
    while (!rest.isEmpty()) {
        const qsizetype open = rest.indexOf(u'<');
        if (open < 0)
            break;
        if (open > 0) {
            addWords(out, rest.left(open), match, markup);
            rest = rest.mid(open);
            continue;
        }
        const qsizetype close = rest.indexOf(u'>');
        if (close < 0)
            break; // an unclosed "<": the rest is plain words
        addItem(out, rest.left(close + 1).toString(), true, match, markup);
        rest = rest.mid(close + 1);
    }
    addWords(out, rest, match, markup);
    return out;
}

GapTextItems ParsePhraseText(const QString& text)
{
    // The appended "<AK>" ends the list with a step, and Exact means no gaps are found.
    return ParseGapText(text + QStringLiteral("<AK>"), TagMatch::Exact);
}

// For example, "<AK=120>" at x = 40 gives 80, while "<AK>" or "<AK=x>" gives 30.
int AkStep(const QString& tag, int x)
{
    const qsizetype eq = tag.indexOf(u'=');
    const qsizetype close = tag.lastIndexOf(u'>');
    if (eq >= 0 && close > eq) {
        bool ok = false;
        const int n = tag.mid(eq + 1, close - eq - 1).trimmed().toInt(&ok);
        if (ok)
            return qAbs(x - n);
    }
    return 30;
}
