/*
 * Turns dialogue lines into gap-filling material. ChooseLineGaps marks each line's gaps,
 * LineTokens splits the marked text into line-start, word and gap tokens, and GapFillingRun::Start
 * builds one tile and one slot per gap on a TileBoard, with the tiles laid out in a shuffled tray
 * by TrayHome. Placing, checking and the corrections then work on that board. ShowCorrections
 * stores the learner's words before it switches placedText to the right words. Every random choice
 * draws from the caller's mt19937.
 */
#include "DialogueGaps.h"

#include "ExerciseText.h"
#include "RandomPick.h"

#include <algorithm>

namespace {

bool isBlank(QChar c)
{
    return c.isSpace();
}

// A "<" at `i` that starts a mark: a ">" follows it.
int markEnd(const QString& text, int i)
{
    // For "a<b>c" with i = 1 this returns 3; it returns -1 when there is no ">" later or the
    // character is not "<".
    return text.at(i) == u'<' ? int(text.indexOf(u'>', i + 1)) : -1;
}

bool holdsMark(const QString& item)
{
    // "x<y>" holds a mark; "x<y" and "y>x<" do not.
    const int open = int(item.indexOf(u'<'));
    return open >= 0 && item.indexOf(u'>', open + 1) > open;
}

bool hasLetterOrDigit(const QString& item)
{
    for (QChar c : item)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

// Gap mode 2: items split at blanks, a marked part kept whole (blanks inside
// it included) together with what follows its ">" up to the next blank.
QStringList markedItems(const QString& text)
{
    // For example, "I <am here>, ok" gives "I", "<am here>," and "ok".
    QStringList items;
    QString current;
    for (int i = 0; i < text.size();) {
        if (isBlank(text.at(i))) {
            if (!current.isEmpty())
                items << current;
            current.clear();
            ++i;
            continue;
        }
        if (const int end = markEnd(text, i); end >= 0) {
            current += text.mid(i, end - i + 1);
            i = end + 1;
            continue;
        }
        current += text.at(i++);
    }
    if (!current.isEmpty())
        items << current;
    return items;
}

// Gap mode 3: items split at blanks, each with its first "<" and first ">" removed.
QStringList plainItems(const QString& text)
{
    QStringList items;
    // Splits only at ' ', which relies on the caller having turned every blank into a space; "<two
    // words>" gives "two" and "words".
    for (QString item : text.split(u' ', Qt::SkipEmptyParts)) {
        item.remove(item.indexOf(u'<'), item.contains(u'<') ? 1 : 0);
        item.remove(item.indexOf(u'>'), item.contains(u'>') ? 1 : 0);
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    }
    return items;
}

// "<word,>" -> "<word>,": punctuation at the end of a gap stands after it.
QString markGap(const QString& item)
{
    // For example, "word,!" becomes "<word>,!".
    static const QString punctuation = QStringLiteral("!,.:;?");
    int end = int(item.size());
    while (end > 0 && punctuation.contains(item.at(end - 1)))
        --end;
    return u'<' + item.left(end) + u'>' + item.mid(end);
}

} // namespace

// For example, 3 items give 0 gaps, 10 give 1, 15 give 2 and 30 give 3.
int GapTarget(int m)
{
    if (m < 4)
        return 0;
    if (m <= 11)
        return 1;
    if (m <= 21)
        return 2;
    return 3;
}

QString ChooseLineGaps(const QString& text, int gapMode, std::mt19937& random)
{
    // Any other mode returns the text untouched, the author's marks included.
    if (gapMode != 2 && gapMode != 3)
        return text;
    // Blanks become spaces so plainItems can split at ' '; the join below then leaves single
    // spaces between items.
    QString simple = text;
    for (QChar& c : simple)
        if (isBlank(c))
            c = u' ';
    QStringList items = gapMode == 2 ? markedItems(simple) : plainItems(simple);
    const int target = GapTarget(int(items.size()));
    QList<bool> gap;
    int gaps = 0;
    // Items that already hold a mark count toward the target.
    for (const QString& item : items) {
        gap << holdsMark(item);
        gaps += gap.last();
    }
    while (gaps < target) {
        QList<int> candidates;
        for (int i = 0; i < items.size(); ++i) {
            // A candidate's neighbours must not be gaps: in "a b c", once b is a gap, a and c can
            // no longer become gaps.
            const bool before = i > 0 && gap[i - 1];
            const bool after = i + 1 < items.size() && gap[i + 1];
            if (!gap[i] && !before && !after && hasLetterOrDigit(items[i]))
                candidates << i;
        }
        if (candidates.isEmpty())
            break;
        const int chosen = candidates[RandomIndex(random, int(candidates.size()))];
        items[chosen] = markGap(items[chosen]);
        gap[chosen] = true;
        ++gaps;
    }
    return items.join(u' ');
}

QList<DialogueToken> LineTokens(const QString& text, int line, int speaker)
{
    QList<DialogueToken> tokens;
    // Every line opens with this token, with text "END" and item -1.
    tokens << DialogueToken{DialogueToken::Kind::LineStart, line, speaker, QStringLiteral("END"), -1};
    int item = 0;
    bool inItem = false;
    for (int i = 0; i < text.size();) {
        if (isBlank(text.at(i))) {
            // The item index moves on only after an item with content, so repeated blanks and a
            // lone "<>" create no empty item.
            if (inItem)
                ++item;
            inItem = false;
            ++i;
            continue;
        }
        if (const int end = markEnd(text, i); end >= 0) {
            const QString word = text.mid(i + 1, end - i - 1).trimmed();
            if (!word.isEmpty())
                tokens << DialogueToken{DialogueToken::Kind::Gap, line, speaker, word, item};
            inItem = inItem || !word.isEmpty();
            i = end + 1;
            continue;
        }
        int j = i;
        // A word runs up to a blank or up to a "<" that opens a mark; a "<" at the word's own
        // start cannot be a mark, so it stays text. Thus "<word>," gives gap "word" and word ","
        // in the same item.
        while (j < text.size() && !isBlank(text.at(j)) && !(j > i && markEnd(text, j) >= 0))
            ++j;
        tokens << DialogueToken{DialogueToken::Kind::Word, line, speaker, text.mid(i, j - i), item};
        inItem = true;
        i = j;
    }
    return tokens;
}

QPoint TrayHome(int k, int tileWidth)
{
    int i = 0, j = 0;
    for (int n = 0; n <= k; ++n) {
        // A row wraps once the next tile would pass 1024, but each row keeps at least one tile.
        // With width 100 (step 108), k = 0 is at (760, 374), k = 1 at (868, 374) and k = 2 at
        // (760, 403).
        if (i > 0 && 760 + (i + 1) * (tileWidth + 8) > 1024) {
            i = 0;
            ++j;
        }
        if (n == k)
            break;
        ++i;
    }
    return {760 + i * (tileWidth + 8), 374 + j * 29};
}

void GapFillingRun::Start(const QList<TKwestia>& lines, int gapMode, std::mt19937& random,
                          const std::function<int(const QString&)>& wordWidth)
{
    // Clears all state, so Start can begin a new run on the same object.
    m_tokens.clear();
    m_gapTokens.clear();
    m_tray.clear();
    m_answers.clear();
    m_board.clear();
    m_checked = m_correcting = false;
    for (const TKwestia& k : lines)
        m_tokens += LineTokens(ChooseLineGaps(k.markedText, gapMode, random), k.index, k.speaker);
    int widest = 0;
    for (int t = 0; t < m_tokens.size(); ++t)
        if (m_tokens[t].kind == DialogueToken::Kind::Gap) {
            m_gapTokens << t;
            // Without a `wordWidth` function every word measures 0, so the tiles are 20 wide.
            widest = std::max(widest, wordWidth ? wordWidth(m_tokens[t].text) : 0);
        }
    m_tileWidth = widest + 20;
    QList<int> gaps;
    for (int g = 0; g < m_gapTokens.size(); ++g)
        gaps << g;
    // A random order of the gap indexes: tray position k holds tile m_tray[k].
    m_tray = RandomOrder(gaps, random);
    QList<QPoint> homes(m_gapTokens.size());
    for (int k = 0; k < m_tray.size(); ++k)
        homes[m_tray[k]] = TrayHome(k, m_tileWidth);
    for (int g = 0; g < m_gapTokens.size(); ++g) {
        const QString& word = m_tokens[m_gapTokens[g]].text;
        m_board.addTile(word, QRect(homes[g], QSize(m_tileWidth, 21)));
        // Tiles and slots are added in the same order, so tile g and slot g both belong to gap g.
        m_board.addSlot(QRect(), word);
    }
}

QString GapFillingRun::placedText(int gap) const
{
    if (m_correcting)
        return gapWord(gap);
    const int tile = m_board.slot(gap).tile;
    return tile >= 0 ? m_board.tile(tile).text : QString();
}

bool GapFillingRun::PlaceWord(int gap, const QString& word)
{
    // Searches in tray order; with repeated words, the first free tile in the tray is used, and it
    // is hidden once placed.
    for (int tile : m_tray) {
        const BoardTile& t = m_board.tile(tile);
        if (t.slot < 0 && t.text == word) {
            m_board.place(tile, gap);
            m_board.setTileVisible(tile, false);
            return true;
        }
    }
    return false;
}

GapFillingRun::Score GapFillingRun::Check()
{
    m_checked = true;
    const TileBoard::Counts c = m_board.countSlots();
    // For example, 3 right and 1 wrong gives 75; the percent stays 0 when countSlots reports no
    // right or wrong slots.
    Score s{c.right, c.wrong, 0};
    if (c.right + c.wrong > 0)
        s.percent = PercentHalfEven(c.right, c.right + c.wrong);
    return s;
}

void GapFillingRun::ShowCorrections()
{
    // The answers must be read before m_correcting is set, because placedText returns the right
    // words from then on.
    m_answers.clear();
    for (int g = 0; g < gapCount(); ++g)
        m_answers << placedText(g);
    m_correcting = true;
    for (int t = 0; t < m_board.tileCount(); ++t)
        m_board.setTileVisible(t, false);
}

QString DialogueNoGapsNotice()
{
    return QStringLiteral("W tym dialogu nie ma luk do uzupełnienia, więc nie można obliczyć wyniku.");
}

// With an empty answer, only `emptyText` is shown in bold; otherwise, for example, "Inserted:" and
// "stary" give "Inserted: <B>stary</B>".
QString WrongGapHint(const QString& answerText, const QString& emptyText, const QString& learnerAnswer)
{
    if (learnerAnswer.isEmpty())
        return QStringLiteral("<B>") + emptyText + QStringLiteral("</B>");
    return answerText + QStringLiteral(" <B>") + learnerAnswer + QStringLiteral("</B>");
}
