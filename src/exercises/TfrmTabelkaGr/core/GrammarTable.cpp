/*
 * Turns a grammar-table exercise document into GrammarTableContent. Short columns and the
 * recording list are padded to the longest column, and GrammarTableProblems reports the same
 * shortfalls as text. GrammarTableRun holds a row-shuffled copy of that content; Start must come
 * first, then Measure, because cellRect, CellAt, iconRect and areaSize all read the Width and Left
 * that Measure sets. The run's state moves from Solving to Checked in Check, then to Correcting in
 * ShowCorrections. That state decides whether cells can be edited, and which marks, texts, icons
 * and hints appear.
 */
#include "GrammarTable.h"

#include "ExerciseMessages.h"
#include "ExerciseText.h"
#include "ShortcutTable.h"

#include <algorithm>

namespace {

// The longest "/"-separated alternative (the first of equal length).
QString LongestAlternative(const QString& text)
{
    // The strict ">" keeps the first of equal-length alternatives: for "am not/'m not" both parts
    // have 6 characters, so "am not" is returned. Text without "/" is returned whole.
    QString longest;
    for (const QString& a : text.split(u'/'))
        if (a.size() > longest.size())
            longest = a;
    return longest;
}

} // namespace

void ReadGrammarTable(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage,
                      GrammarTableContent& out)
{
    const TXMLCwiczenieType root = doc.cwiczenie();
    const TXMLTabelka2BodyType body(root.body().node());
    const QString p1 = root.config().param1();
    // An empty param1 leaves the header row off without being parsed; any other value is parsed,
    // and a nonzero value turns the header row on.
    out.headerRow = !p1.isEmpty() && BindingInt(p1.toUtf8().constData(), true, "param1") != 0;
    out.instruction = InstructionInLanguage(body.polecenie(), instructionLanguage);
    out.translation = InstructionInLanguage(body.polecenie(), translationLanguage);
    out.html = body.html();
    // The length of the longest column; every column is padded to it below, so rowCount() can read
    // the first column alone.
    int rows = 0;
    for (const TXMLKolumnaType k : body.kolumna()) {
        TKolumna column;
        column.Header = k.header();
        for (const TXMLCellType c : k.cell())
            column.Cells.append({c.text(), c.active() != 0, {}, false});
        rows = std::max(rows, int(column.Cells.size()));
        out.columns.append(column);
    }
    // Columns shorter than the longest get inactive empty cells.
    for (TKolumna& column : out.columns)
        while (column.Cells.size() < rows)
            column.Cells.append(TKomorka{});
    // Any recordings beyond the row count are kept here, but Start reads only the first rowCount()
    // of them.
    for (const TXMLCellType c : body.media().cell())
        out.media.append(c.text());
    while (out.media.size() < rows)
        out.media.append(QString()); // a row without a recording
}

// A file that cannot be opened returns the open failure. Reading runs inside GuardedExerciseLoad,
// and a failing status from it is returned in place of the content.
Expected<GrammarTableContent> LoadGrammarTableFile(const QString& path, int instructionLanguage,
                                                   int translationLanguage)
{
    Expected<ExerciseDocument> doc = OpenExerciseFile(path, QStringLiteral("TfrmTabelkaGr"));
    if (!doc.ok())
        return doc.failure();
    GrammarTableContent content;
    if (const Status s = GuardedExerciseLoad(path, [&] {
            ReadGrammarTable(*doc, instructionLanguage, translationLanguage, content);
        });
        !s.ok())
        return s.failure();
    return content;
}

// For the test document the column lengths are 3, 3 and 2, so rows is 3. That gives one column
// message and, with 2 recordings, one recording message; 5 active cells add none.
QStringList GrammarTableProblems(const ExerciseDocument& doc)
{
    QStringList problems;
    const TXMLTabelka2BodyType body(doc.cwiczenie().body().node());
    QList<int> lengths;
    int active = 0;
    for (const TXMLKolumnaType k : body.kolumna()) {
        lengths.append(k.cell().count());
        for (const TXMLCellType c : k.cell())
            active += c.active() != 0;
    }
    // With no columns, rows is 0, so no column or recording message appears, but the active count
    // of 0 still adds the last message.
    const int rows = lengths.isEmpty() ? 0 : *std::max_element(lengths.cbegin(), lengths.cend());
    for (int i = 0; i < lengths.size(); ++i)
        if (lengths.at(i) < rows)
            problems << QStringLiteral("column %1 has %2 cells, the longest %3; the rest are left empty")
                            .arg(i + 1)
                            .arg(lengths.at(i))
                            .arg(rows);
    if (const int media = body.media().cell().count(); media < rows)
        problems << QStringLiteral("%1 recordings for %2 rows; the rows without one have none").arg(media).arg(rows);
    if (active == 0)
        problems << QStringLiteral("the table has no cell to fill in, so it cannot be scored");
    return problems;
}

TypedAnswerRules GrammarTableRules(bool punctuationRules, const ShortcutTable* shortcuts)
{
    TypedAnswerRules r = TypedAnswerRules::Learner(/*letterCase=*/false, punctuationRules);
    r.shortcuts = shortcuts;
    return r;
}

// ---------------------------------------------------------------------------

void GrammarTableRun::Start(const GrammarTableContent& content, std::mt19937& random)
{
    // Clears earlier scores and returns to Solving, so a run can be restarted on fresh content.
    m_headerRow = content.headerRow;
    m_state = State::Solving;
    m_correct = m_wrong = 0;
    const int n = content.rowCount();
    QList<int> left, order;
    for (int i = 0; i < n; ++i)
        left.append(i);
    // Draws each remaining file row uniformly from those left, so order[k] is the file row shown
    // at position k.
    while (!left.isEmpty()) {
        std::uniform_int_distribution<int> pick(0, int(left.size()) - 1);
        order.append(left.takeAt(pick(random)));
    }
    // The copy supplies the headers; its cells are then overwritten in shuffled order. Every
    // column must already have n cells, as ReadGrammarTable's padding ensures.
    m_columns = content.columns;
    for (int c = 0; c < m_columns.size(); ++c)
        for (int k = 0; k < n; ++k)
            m_columns[c].Cells[k] = content.columns.at(c).Cells.at(order.at(k));
    // Rows are rebuilt with their recording flags false, so own-recording marks from an earlier
    // run are dropped. QList::value gives an empty name for a row past the end of media.
    m_rows.clear();
    for (int k = 0; k < n; ++k)
        m_rows.append(Row{content.media.value(order.at(k)), order.at(k)});
}

// Each column's width is the wider of its header and its widest cell, where a cell counts its
// longest alternative. The mark width is added and the sum scaled by 125/100 with integer
// division: at 10 px per character, "person" gives (60+20)*125/100 = 100.
void GrammarTableRun::Measure(const std::function<int(const QString&)>& textWidth, int markWidth)
{
    for (int c = 0; c < m_columns.size(); ++c) {
        TKolumna& col = m_columns[c];
        int w = textWidth(col.Header);
        for (const TKomorka& cell : col.Cells)
            w = std::max(w, textWidth(LongestAlternative(cell.Text)));
        w += markWidth;
        col.Width = w * 125 / 100;
        // Each column starts one pixel before the previous one ends, so neighbouring columns share
        // a border pixel.
        col.Left = c == 0 ? 0 : m_columns.at(c - 1).Left + m_columns.at(c - 1).Width - 1;
    }
}

// Linear search; returns -1 when no shuffled row came from that file row.
int GrammarTableRun::rowOfFileRow(int fileRow) const
{
    for (int r = 0; r < rowCount(); ++r)
        if (m_rows.at(r).fileRow == fileRow)
            return r;
    return -1;
}

QSize GrammarTableRun::areaSize() const
{
    int w = 0;
    for (const TKolumna& c : m_columns)
        w += c.Width;
    // The 60 extra pixels widen the area to the right of the last column, and the 5 extra pixels
    // add height below the last row.
    return QSize(w + 60, 32 * rowCount() + 5 + (m_headerRow ? 32 : 0));
}

QRect GrammarTableRun::cellRect(const CellPos& p) const
{
    const TKolumna& c = m_columns.at(p.column);
    return QRect(c.Left, rowTop(p.row), c.Width, 32);
}

// Columns are scanned first, so the shared border pixel belongs to the left column. The fallback
// accepts any x, for example the icon strip right of the table. It takes only y strictly between a
// row's top and top+31, and nothing in the header row.
CellPos GrammarTableRun::CellAt(const QPoint& p) const
{
    for (int c = 0; c < columnCount(); ++c)
        for (int r = 0; r < rowCount(); ++r)
            if (cellRect({c, r}).contains(p))
                return {c, r};
    for (int r = 0; r < rowCount() && columnCount() > 0; ++r)
        if (p.y() > rowTop(r) && p.y() < rowTop(r) + 31)
            return {-1, r};
    return {};
}

QRect GrammarTableRun::iconRect(int r, Icon icon, const IconSizes& s) const
{
    if (m_columns.isEmpty())
        return {};
    // Icons sit to the right of the last column. With a 15 px wide microphone, the note starts at
    // right+4, the microphone at right+23 and the own-recording figure at right+42.
    const int right = m_columns.last().Left + m_columns.last().Width;
    const int y = rowTop(r) + 8;
    switch (icon) {
    case Icon::RowRecording:
        return QRect(QPoint(right + 4, y + 4), s.note);
    case Icon::Microphone:
        return QRect(QPoint(right + 8 + s.mic.width(), y), s.mic);
    case Icon::OwnRecording:
        return QRect(QPoint(right + 12 + 2 * s.mic.width(), y), s.figure);
    case Icon::None:
        break;
    }
    return {};
}

// The note and microphone appear only after the check, the note only for rows with a recording
// name. The own-recording figure appears whenever the row has a recording, even while solving.
bool GrammarTableRun::iconShown(int r, Icon icon) const
{
    const bool afterCheck = m_state != State::Solving;
    switch (icon) {
    case Icon::RowRecording:
        return afterCheck && !m_rows.at(r).media.isEmpty();
    case Icon::Microphone:
        return afterCheck;
    case Icon::OwnRecording:
        return m_rows.at(r).hasRecording;
    case Icon::None:
        break;
    }
    return false;
}

GrammarTableRun::IconHit GrammarTableRun::IconAt(const QPoint& p, const IconSizes& s) const
{
    // Rows are tried in order, and within a row the note, microphone and figure in that order; the
    // first shown icon containing the point wins.
    for (int r = 0; r < rowCount(); ++r)
        for (Icon icon : {Icon::RowRecording, Icon::Microphone, Icon::OwnRecording})
            if (iconShown(r, icon) && iconRect(r, icon, s).contains(p))
                return {r, icon};
    return {};
}

void GrammarTableRun::SetAnswer(const CellPos& p, const QString& typed)
{
    // Ignored after the check, for invalid positions and for fixed cells.
    if (m_state != State::Solving || !p.valid() || !cell(p).Active)
        return;
    m_columns[p.column].Cells[p.row].Answer = typed.trimmed();
}

CellPos GrammarTableRun::NextDown(const CellPos& from) const
{
    if (from.column < 0 || from.column >= columnCount())
        return {};
    // Steps run to rowCount(), so the starting cell itself is tried last. A lone active cell
    // returns itself, a column with no active cell returns an invalid position, and zero rows skip
    // the loop, avoiding a modulo by zero.
    for (int step = 1; step <= rowCount(); ++step) {
        const CellPos p{from.column, (from.row + step) % rowCount()};
        if (cell(p).Active)
            return p;
    }
    return {};
}

CellPos GrammarTableRun::NextReading(const CellPos& from) const
{
    const int total = columnCount() * rowCount();
    // Reading-order index: with 3 columns, {2,2} is 8. Step 1 wraps to 0, or {0,0}; if that is
    // fixed, step 2 gives {1,0}.
    const int start = from.row * columnCount() + from.column;
    for (int step = 1; step <= total; ++step) {
        const int i = (start + step) % total;
        const CellPos p{i % columnCount(), i / columnCount()};
        if (cell(p).Active)
            return p;
    }
    return {};
}

std::optional<int> GrammarTableRun::Check(const TypedAnswerRules& rules)
{
    // Only scores while solving, so a second call returns nullopt and leaves the counts as they
    // were.
    if (m_state != State::Solving)
        return std::nullopt;
    int correct = 0, wrong = 0;
    for (TKolumna& c : m_columns)
        for (TKomorka& cell : c.Cells)
            if (cell.Active) {
                cell.IsCorrect = TypedAnswerMatches(cell.Answer, cell.Text, rules);
                ++(cell.IsCorrect ? correct : wrong);
            }
    // Without active cells nothing is stored and the run stays in Solving.
    if (correct + wrong == 0)
        return std::nullopt;
    m_correct = correct;
    m_wrong = wrong;
    m_state = State::Checked;
    // Rounded by PercentHalfEven: for example, 3 right out of 5 scores 60.
    return PercentHalfEven(correct, correct + wrong);
}

void GrammarTableRun::ShowCorrections()
{
    if (m_state == State::Checked)
        m_state = State::Correcting;
}

GrammarTableRun::Mark GrammarTableRun::mark(const CellPos& p) const
{
    const TKomorka& c = cell(p);
    // Fixed cells carry no mark, and nothing is marked before the check.
    if (!c.Active || m_state == State::Solving)
        return Mark::None;
    if (m_state == State::Checked)
        return c.IsCorrect ? Mark::Ok : Mark::Wrong;
    // In corrections, right cells lose their mark and wrong ones get the info mark.
    return c.IsCorrect ? Mark::None : Mark::Info;
}

QString GrammarTableRun::shownText(const CellPos& p) const
{
    const TKomorka& c = cell(p);
    if (!c.Active)
        return c.Text;
    // A wrong cell shows the first alternative: "am not/'m not" shows "am not".
    if (m_state == State::Correcting && !c.IsCorrect)
        return c.Text.section(u'/', 0, 0);
    return c.Answer;
}

QString GrammarTableRun::HintAt(const QPoint& p, const QSize& mark, const QString& label,
                                const QString& emptyLabel) const
{
    // Hints exist only in corrections, and only over the info mark: a rectangle of size mark
    // placed 2 px inside the top-left of a wrong active cell. An empty answer gives the bold empty
    // label in place of the typed text.
    if (m_state != State::Correcting)
        return {};
    for (int c = 0; c < columnCount(); ++c)
        for (int r = 0; r < rowCount(); ++r) {
            const TKomorka& k = cell({c, r});
            if (!k.Active || k.IsCorrect)
                continue;
            const QRect info(cellRect({c, r}).topLeft() + QPoint(2, 2), mark);
            if (!info.contains(p))
                continue;
            if (k.Answer.isEmpty())
                return QStringLiteral("<B>") + emptyLabel + QStringLiteral("</B>");
            return label + QStringLiteral(" <B>") + k.Answer + QStringLiteral("</B>");
        }
    return {};
}
