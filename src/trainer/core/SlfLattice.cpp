/*
 * Parses lattice text made of N=/L= headers, I= node lines and J= link lines into a WordGraph of
 * word nodes and scored links. run reads the text line by line into a RawLattice. A "." line
 * closes that lattice through closeLattice, which checks it and settles its start and end nodes. A
 * closed lattice with a SUBLAT name is stored by that name, while an unnamed one is the main
 * lattice and nothing may follow it. expand flattens a lattice into the graph, replacing each node
 * that names a sub-lattice with a fresh copy of that sub-lattice's nodes and links. Errors found
 * while reading carry the current line number through fail.
 */
#include "SlfLattice.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <optional>

namespace {

// Both the N= and the L= counts of a header are checked against kMaxExpandedNodes. The two limits
// also bound the flattened graph after every sub-lattice copy has been added.
constexpr int kMaxExpandedNodes = 200000;
constexpr int kMaxExpandedLinks = 1000000;

using Fields = QList<QPair<QString, QString>>;

// "I=5 W=good morning x=25" → (I,5) (W,good morning) (x,25). A token without
// "=" continues the previous value.
Fields splitFields(const QString& line)
{
    Fields fields;
    for (const QString& token : line.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype eq = token.indexOf(u'=');
        // eq 0 (a token starting with "=") also counts as a continuation, and a first token
        // without "=" becomes a name with an empty value.
        if (eq <= 0) {
            if (!fields.isEmpty())
                fields.last().second += u' ' + token;
            else
                fields.append({token, QString()});
            continue;
        }
        fields.append({token.left(eq), token.mid(eq + 1)});
    }
    // Quotes are stripped after the tokens are joined, so W="good morning" yields good morning; a
    // lone quote character (size 1) is left as it is.
    for (auto& f : fields) {
        QString& v = f.second;
        if (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"'))
            v = v.mid(1, v.size() - 2);
    }
    return fields;
}

// Returns the value of the first field with that name; later repeats on the same line are never
// seen.
std::optional<QString> field(const Fields& fields, const QString& name)
{
    for (const auto& f : fields)
        if (f.first == name)
            return f.second;
    return std::nullopt;
}

struct RawNode {
    bool defined = false;
    // A node line without W= keeps this word.
    QString word = QStringLiteral("!NULL");
    QString subLattice; // non-empty: this node stands for a copy of that sub-lattice
};

struct RawLink {
    bool defined = false;
    int from = -1;
    int to = -1;
    double logLikelihood = 0.0;
};

struct RawLattice {
    QString name; // empty for the main lattice
    std::vector<RawNode> nodes;
    std::vector<RawLink> links;
    int start = -1;
    int end = -1;
    bool sized = false;
};

class Parser {
public:
    Expected<WordGraph> run(const QString& text);

private:
    Failure fail(const QString& what) const
    {
        return Failure::error(QStringLiteral("Błędny plik sieci słów (wiersz %1): %2.").arg(m_line).arg(what));
    }
    std::optional<Failure> closeLattice(RawLattice& lat);
    std::optional<Failure> expand(const RawLattice& lat, WordGraph& into, int& entry, int& exit);

    int m_line = 0;
    // Kept across lattices, so a base= header applies to every later lattice of the file until
    // another base= replaces it.
    double m_logBase = 1.0; // multiplier taking "l=" values to natural logs
    // Only closed, named lattices are stored here, so a node can name just a sub-lattice defined
    // above it.
    QHash<QString, RawLattice> m_subLattices;
};

// Gives nothing for text that is not a whole number or is negative; callers check the upper bound
// themselves.
std::optional<int> toIndex(const QString& s)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok || v < 0)
        return std::nullopt;
    return v;
}

Expected<WordGraph> Parser::run(const QString& text)
{
    // All three line endings are accepted, so files with any of them split into the same lines.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    RawLattice current;
    bool mainDone = false;
    bool any = false;
    for (const QString& rawLine : lines) {
        ++m_line;
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Once the main lattice is closed, any further non-comment line is an error.
        if (mainDone)
            return fail(QStringLiteral("tekst po końcu sieci"));
        if (line == u".") {
            if (auto f = closeLattice(current))
                return *f;
            if (current.name.isEmpty())
                mainDone = true;
            else
                m_subLattices.insert(current.name, current);
            // Each lattice starts from fresh defaults. any is reset so that a file ending right
            // after a "." is not taken for an unclosed lattice.
            current = RawLattice();
            any = false;
            continue;
        }
        any = true;
        const Fields fields = splitFields(line);
        // The trimmed line is not empty, so splitting gives at least one token and fields.first()
        // exists; its name decides the kind of line.
        const QString& key = fields.first().first;
        if (key == u"I") {
            if (!current.sized)
                return fail(QStringLiteral("węzeł przed wierszem N= L="));
            const auto i = toIndex(fields.first().second);
            if (!i || *i >= int(current.nodes.size()))
                return fail(QStringLiteral("numer węzła poza zakresem"));
            RawNode& node = current.nodes[size_t(*i)];
            if (node.defined)
                return fail(QStringLiteral("węzeł %1 podany dwa razy").arg(*i));
            node.defined = true;
            if (const auto w = field(fields, QStringLiteral("W")))
                node.word = *w;
            if (const auto l = field(fields, QStringLiteral("L")))
                node.subLattice = *l;
            // A W= or L= with an empty value is rejected, while a node with neither keeps "!NULL".
            if (node.word.isEmpty() || (field(fields, QStringLiteral("L")) && node.subLattice.isEmpty()))
                return fail(QStringLiteral("węzeł %1 bez słowa").arg(*i));
        } else if (key == u"J") {
            if (!current.sized)
                return fail(QStringLiteral("łuk przed wierszem N= L="));
            const auto j = toIndex(fields.first().second);
            if (!j || *j >= int(current.links.size()))
                return fail(QStringLiteral("numer łuku poza zakresem"));
            RawLink& link = current.links[size_t(*j)];
            if (link.defined)
                return fail(QStringLiteral("łuk %1 podany dwa razy").arg(*j));
            link.defined = true;
            const auto s = field(fields, QStringLiteral("S"));
            const auto e = field(fields, QStringLiteral("E"));
            // A missing S= or E=, or a value that is not a non-negative whole number, becomes -1
            // and fails the check below.
            const int from = s ? toIndex(*s).value_or(-1) : -1;
            const int to = e ? toIndex(*e).value_or(-1) : -1;
            if (from < 0 || to < 0 || from >= int(current.nodes.size()) || to >= int(current.nodes.size()))
                return fail(QStringLiteral("łuk %1 prowadzi do nieistniejącego węzła").arg(*j));
            if (field(fields, QStringLiteral("W")))
                return fail(QStringLiteral("słowa na łukach nie są obsługiwane"));
            link.from = from;
            link.to = to;
            if (const auto l = field(fields, QStringLiteral("l"))) {
                bool ok = false;
                const double v = l->toDouble(&ok);
                if (!ok || !std::isfinite(v))
                    return fail(QStringLiteral("błędna wartość l="));
                // Scaled to natural logs: with base=10, m_logBase is ln 10 ≈ 2.3026, so l=-2
                // becomes about -4.605. Without a base= line the value is kept as given.
                link.logLikelihood = v * m_logBase;
            }
        } else {
            // Header fields: the counts, the sub-lattice name, the log base,
            // start and end nodes; others (VERSION, UTTERANCE, lmscale ...) are ignored.
            for (const auto& [name, value] : fields) {
                // NODES is matched by its leading "N", and L and LINKS size the links. A repeated
                // count replaces the whole list and discards nodes or links already read for this
                // lattice.
                if (name == u"N" || name == u"NODES" || name == u"L" || name == u"LINKS") {
                    const auto n = toIndex(value);
                    if (!n || *n > kMaxExpandedNodes)
                        return fail(QStringLiteral("błędna liczba %1").arg(name));
                    if (name.startsWith(u'N'))
                        current.nodes.assign(size_t(*n), RawNode());
                    else
                        current.links.assign(size_t(*n), RawLink());
                    current.sized = true;
                } else if (name == u"SUBLAT") {
                    if (value.isEmpty())
                        return fail(QStringLiteral("podsieć bez nazwy"));
                    current.name = value;
                } else if (name == u"base") {
                    bool ok = false;
                    const double b = value.toDouble(&ok);
                    if (!ok || b < 0.0 || b == 1.0)
                        return fail(QStringLiteral("błędna podstawa logarytmu"));
                    // base=0 keeps values as they are, and base=1 is refused because ln 1 = 0
                    // would zero every score.
                    m_logBase = b == 0.0 ? 1.0 : std::log(b);
                } else if (name == u"start" || name == u"end") {
                    const auto n = toIndex(value);
                    if (!n)
                        return fail(QStringLiteral("błędny węzeł %1").arg(name));
                    (name == u"start" ? current.start : current.end) = *n;
                }
            }
        }
    }
    // A file may end without the closing "." of its main lattice. The lattice is then closed here,
    // but only if it has content and no SUBLAT name.
    if (!mainDone) {
        if (!any || !current.name.isEmpty())
            return fail(QStringLiteral("brak sieci głównej"));
        if (auto f = closeLattice(current))
            return *f;
    }
    WordGraph graph;
    if (auto f = expand(current, graph, graph.start, graph.end))
        return *f;
    return graph;
}

std::optional<Failure> Parser::closeLattice(RawLattice& lat)
{
    if (!lat.sized || lat.nodes.empty())
        return fail(QStringLiteral("sieć bez węzłów"));
    for (size_t i = 0; i < lat.nodes.size(); ++i)
        if (!lat.nodes[i].defined)
            return fail(QStringLiteral("brak węzła %1").arg(i));
    for (size_t j = 0; j < lat.links.size(); ++j) {
        if (!lat.links[j].defined)
            return fail(QStringLiteral("brak łuku %1").arg(j));
        // Checked again here: a later N= line may have shrunk the node list
        // after the link was read.
        const RawLink& l = lat.links[j];
        if (l.from >= int(lat.nodes.size()) || l.to >= int(lat.nodes.size()))
            return fail(QStringLiteral("łuk %1 prowadzi do nieistniejącego węzła").arg(j));
    }
    // Sub-lattice names are checked against the lattices closed so far.
    for (const RawNode& n : lat.nodes)
        if (!n.subLattice.isEmpty() && !m_subLattices.contains(n.subLattice))
            return fail(QStringLiteral("nieznana podsieć %1").arg(n.subLattice));

    // in and out count the links that arrive at and leave each node; the checks above keep from
    // and to in range.
    std::vector<int> in(lat.nodes.size(), 0), out(lat.nodes.size(), 0);
    for (const RawLink& l : lat.links) {
        ++out[size_t(l.from)];
        ++in[size_t(l.to)];
    }
    // The start and end nodes: as the header names them, else the one node
    // without incoming (outgoing) links.
    auto pick = [&](int& node, const std::vector<int>& count, const QString& what) -> std::optional<Failure> {
        // A node named by the header is only range-checked.
        if (node >= 0)
            return node < int(lat.nodes.size()) ? std::nullopt
                                                 : std::optional(fail(QStringLiteral("węzeł %1 poza zakresem").arg(what)));
        // Otherwise exactly one node with a zero count is required. For links 0→1 and 1→2, in is
        // [0,1,1] and out is [1,1,0], so the start is 0 and the end is 2. A second node without
        // incoming links, or none at all, fails.
        int found = 0;
        for (size_t i = 0; i < count.size(); ++i)
            if (count[i] == 0) {
                node = int(i);
                ++found;
            }
        if (found != 1)
            return fail(QStringLiteral("sieć musi mieć dokładnie jeden węzeł %1").arg(what));
        return std::nullopt;
    };
    if (auto f = pick(lat.start, in, QStringLiteral("początkowy")))
        return f;
    return pick(lat.end, out, QStringLiteral("końcowy"));
}

std::optional<Failure> Parser::expand(const RawLattice& lat, WordGraph& into, int& entry, int& exit)
{
    // These record where each node's copy begins and ends in into. A word node is a single graph
    // node, so both hold its index. A sub-lattice node enters at the copy of the sub-lattice's
    // start and leaves from the copy of its end.
    std::vector<int> nodeEntry(lat.nodes.size()), nodeExit(lat.nodes.size());
    for (size_t i = 0; i < lat.nodes.size(); ++i) {
        const RawNode& n = lat.nodes[i];
        if (n.subLattice.isEmpty()) {
            nodeEntry[i] = nodeExit[i] = int(into.words.size());
            into.words.push_back(n.word);
        } else {
            // Sub-lattices only refer to earlier ones, so this cannot recurse forever.
            if (auto f = expand(m_subLattices.value(n.subLattice), into, nodeEntry[i], nodeExit[i]))
                return f;
        }
        // Checked after each node, so deeply nested copies stop as soon as the graph passes the
        // limit, not only once it is complete.
        if (into.words.size() > size_t(kMaxExpandedNodes))
            return Failure::error(QStringLiteral("Sieć słów jest za duża."));
    }
    // A link leaves from the exit of its source and arrives at the entry of its target, so a link
    // into a sub-lattice node reaches the start of its copy.
    for (const RawLink& l : lat.links)
        into.links.push_back({nodeExit[size_t(l.from)], nodeEntry[size_t(l.to)], l.logLikelihood});
    if (into.links.size() > size_t(kMaxExpandedLinks))
        return Failure::error(QStringLiteral("Sieć słów jest za duża."));
    // entry and exit report where this lattice's own start and end landed, so the caller can
    // attach its links to them.
    entry = nodeEntry[size_t(lat.start)];
    exit = nodeExit[size_t(lat.end)];
    return std::nullopt;
}

} // namespace

// A fresh Parser for each call, so the line count, log base and sub-lattices of one text never
// carry into the next.
Expected<WordGraph> ParseSlfLattice(const QString& text)
{
    return Parser().run(text);
}
