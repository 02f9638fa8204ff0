/*
 * Reads a sorting-table exercise into SortingContent, finds the words whose right place no
 * arrangement can reach, lays the blocks out as a centred column of places, and runs one attempt
 * in SortingRun. Start deals the words to places 1..n in random order and records, for each block,
 * its place, its target and whether that target is reachable. While the state is Sorting, Press,
 * Drag and Release swap blocks. Check scores and moves the run to Checked, and ShowCorrections
 * then moves it to Correcting. mark and HintAt show what each state calls for.
 */
#include "SortingTable.h"

#include "ExerciseMessages.h"
#include "ExerciseText.h"

#include <algorithm>

void ReadSortingTable(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage,
                      SortingContent& out)
{
    const TXMLCwiczenieType root = doc.cwiczenie();
    const TXMLTabelkaCSBodyType body(root.body().node());
    const QString media = root.config().multimedia();
    // Only a name ending exactly in ".wav" is changed, for example "s.wav" is chopped to "s" and
    // becomes "s.mp3"; any other name is kept as it is.
    out.media = media.endsWith(QLatin1String(".wav")) ? media.chopped(4) + QStringLiteral(".mp3") : media;
    // Both texts come from the same polecenie list, each picked by its own language number.
    out.instruction = InstructionInLanguage(body.polecenie(), instructionLanguage);
    out.translation = InstructionInLanguage(body.polecenie(), translationLanguage);
    // Words are appended in file order, and UnreachablePlaces and SortingRun::m_word index into
    // that order. If reading a word throws, the words appended before it stay in `out`.
    for (const TXMLKlocekType w : body.wyrazy().wyraz())
        out.words.append({w.nazwa(), w.kolejnosc()});
}

Expected<SortingContent> LoadSortingTableFile(const QString& path, int instructionLanguage, int translationLanguage)
{
    // A failure to open is passed on unchanged.
    Expected<ExerciseDocument> doc = OpenExerciseFile(path, QStringLiteral("TfrmTabelkaCS"));
    if (!doc.ok())
        return doc.failure();
    SortingContent content;
    // When the guarded read reports a Status that is not ok, its failure is returned and the
    // partly filled content is dropped.
    if (const Status s = GuardedExerciseLoad(path, [&] {
            ReadSortingTable(*doc, instructionLanguage, translationLanguage, content);
        });
        !s.ok())
        return s.failure();
    return content;
}

// For each word, counts every word with the same place, so both words of a repeated place are
// listed. Example: places {1, 1, 9} with n = 3 gives {0, 1, 2}: 0 and 1 share place 1, and 9 is
// above 3.
QList<int> UnreachablePlaces(const SortingContent& c)
{
    QList<int> bad;
    const int n = int(c.words.size());
    for (int i = 0; i < n; ++i) {
        const int p = c.words.at(i).place;
        const bool shared = std::count_if(c.words.cbegin(), c.words.cend(), [p](const SortingWord& w) {
                                return w.place == p;
                            }) > 1;
        if (p < 1 || p > n || shared)
            bad.append(i);
    }
    return bad;
}

QStringList SortingTableProblems(const SortingContent& c)
{
    QStringList problems;
    if (c.words.isEmpty())
        problems << QStringLiteral("the table has no words, so it cannot be scored");
    const int n = int(c.words.size());
    // A place out of range is reported only as out of range, even when it is also shared, so each
    // unreachable word yields exactly one message.
    for (int i : UnreachablePlaces(c)) {
        const SortingWord& w = c.words.at(i);
        if (w.place < 1 || w.place > n)
            problems << QStringLiteral("word \"%1\" has place %2, outside 1..%3").arg(w.text).arg(w.place).arg(n);
        else
            problems << QStringLiteral("word \"%1\" shares place %2 with another word").arg(w.text).arg(w.place);
    }
    return problems;
}

// Example: widest 100, count 4 and area (100, 208, 677, 512) give tileWidth 170 and a block area
// 186 by 176. Its left is 100 + 491/2 = 345 and its top is 208 + 336/2 = 376. Place k lies at left
// + 8, top + 40k, and is 170 by 30.
SortingLayout LayoutSortingTable(int widestText, int count, const QRect& area)
{
    SortingLayout l;
    l.tileWidth = widestText + 70;
    const int w = l.tileWidth + 16, h = BlockPitch * count + 16;
    const int left = area.left() + (area.width() - w) / 2;
    const int top = area.top() + (area.height() - h) / 2;
    l.blockArea = QRect(left, top, w, h);
    for (int k = 0; k < count; ++k)
        l.places.append(QRect(left + 8, top + BlockPitch * k, l.tileWidth, BlockHeight));
    return l;
}

// ---------------------------------------------------------------------------

void SortingRun::Start(const SortingContent& content, const SortingLayout& layout, std::mt19937& random)
{
    m_board.clear();
    m_layout = layout;
    m_place.clear();
    m_target.clear();
    m_word.clear();
    // One empty AnswerInfo per place, filled only by ShowCorrections.
    m_infos = QList<AnswerInfo>(content.words.size());
    m_state = State::Sorting;
    m_right = m_wrong = 0;
    const QList<int> unreachable = UnreachablePlaces(content);
    m_reachable.clear();

    QList<int> left;
    for (int i = 0; i < content.words.size(); ++i)
        left.append(i);
    // Each pass takes a random remaining file index and creates the next tile at place k. Tiles
    // therefore start at places 1..n in creation order while their words are shuffled.
    // layout.places must hold at least one rectangle per word.
    for (int k = 1; !left.isEmpty(); ++k) {
        std::uniform_int_distribution<int> pick(0, int(left.size()) - 1);
        const int word = left.takeAt(pick(random));
        m_board.addTile(content.words.at(word).text, layout.places.at(k - 1));
        m_word.append(word);
        m_place.append(k);
        m_target.append(content.words.at(word).place);
        m_reachable.append(!unreachable.contains(word));
    }
}

int SortingRun::Press(const QPoint& p)
{
    // After Check no drag can start, because -1 is returned without touching the board.
    return m_state == State::Sorting ? m_board.press(p) : -1;
}

void SortingRun::Drag(const QPoint& p, const QRect& bounds)
{
    m_board.drag(p, bounds);
}

void SortingRun::moveToPlace(int block, int place)
{
    m_place[block] = place;
    // Changes only the tile's home and its recorded place; the tile is drawn there once the board
    // puts it back home.
    m_board.setHome(block, m_layout.places.at(place - 1).topLeft());
}

void SortingRun::Release(const QPoint& p)
{
    const int dragged = m_board.dragged();
    if (dragged < 0)
        return;
    int target = -1;
    // Hit-testing uses the tiles' current rectangles widened by 5 pixels on each side, and only
    // when `p` lies inside the block area. The first other block that matches wins.
    if (m_layout.blockArea.contains(p))
        for (int b = 0; b < blockCount() && target < 0; ++b)
            if (b != dragged && m_board.tile(b).rect.adjusted(-5, -5, 5, 5).contains(p))
                target = b;
    // The board is released first so the dragged tile returns home. The swap below then changes
    // the homes of both tiles.
    m_board.release(p); // no slots: back to its place
    if (target < 0)
        return;
    // The dragged block's place is saved before moveToPlace overwrites it. Example: block a at
    // place 1 dropped on block b at place 3 leaves a at 3 and b at 1.
    const int from = m_place.at(dragged);
    moveToPlace(dragged, m_place.at(target));
    moveToPlace(target, from);
}

bool SortingRun::Arrange(const QStringList& texts)
{
    if (m_state != State::Sorting || texts.size() != blockCount())
        return false;
    QList<int> order;
    // Each text is matched to the first block with that text that is not yet used, so repeated
    // texts map to distinct blocks. Nothing is moved until every text has matched.
    for (const QString& t : texts) {
        int found = -1;
        for (int b = 0; b < blockCount() && found < 0; ++b)
            if (!order.contains(b) && m_board.tile(b).text == t)
                found = b;
        if (found < 0)
            return false;
        order.append(found);
    }
    for (int k = 0; k < order.size(); ++k)
        moveToPlace(order.at(k), k + 1);
    return true;
}

std::optional<int> SortingRun::Check()
{
    // An empty table, or a second Check after Checked, returns nothing and leaves the counts as
    // they are.
    if (m_state != State::Sorting || blockCount() == 0)
        return std::nullopt;
    m_state = State::Checked;
    m_right = m_wrong = 0;
    for (int b = 0; b < blockCount(); ++b)
        ++(isCorrect(b) ? m_right : m_wrong);
    // For example, 2 right of 4 gives 50 and 1 right of 3 gives 33.
    return PercentHalfEven(m_right, m_right + m_wrong);
}

QRect SortingRun::markRect(int block) const
{
    const QRect r = m_board.tile(block).rect;
    // A 24-by-24 square directly left of the tile's current rectangle, so it follows the tile when
    // the tile moves.
    return QRect(r.left() - 24, r.top(), 24, 24);
}

void SortingRun::ShowCorrections()
{
    if (m_state != State::Checked)
        return;
    m_state = State::Correcting;
    for (AnswerInfo& info : m_infos)
        info = {};
    for (int b = 0; b < blockCount(); ++b) {
        if (isCorrect(b))
            continue;
        // The info is stored at the learner's place, with the mark square taken before the tile
        // moves. Hovering that square later names the block the learner had left there. m_place is
        // not changed, so place() and blockAt() still report the learner's arrangement.
        AnswerInfo& info = m_infos[m_place.at(b) - 1];
        info.rect = markRect(b);
        info.text = m_board.tile(b).text;
        if (m_reachable.at(b)) // a place outside the column or shared is never moved to
            m_board.moveTile(b, m_layout.places.at(m_target.at(b) - 1).topLeft());
    }
}

SortingRun::Mark SortingRun::mark(int block) const
{
    switch (m_state) {
    case State::Sorting:
        return Mark::None;
    case State::Checked:
        return isCorrect(block) ? Mark::Ok : Mark::Wrong;
    case State::Correcting:
        return isCorrect(block) ? Mark::None : Mark::Info;
    }
    // Reached only for a value outside the enum.
    return Mark::None;
}

QString SortingRun::HintAt(const QPoint& p, const QString& label) const
{
    if (m_state != State::Correcting)
        return {};
    for (const AnswerInfo& info : m_infos)
        if (!info.text.isEmpty() && info.rect.contains(p))
            return label + QStringLiteral(" <B>") + info.text + QStringLiteral("</B>");
    return {};
}
