/*
 * Tests the two task readers: ParseSlfLattice for SLF word lattices and ParseHtkDictionary for HTK
 * dictionaries. The lattice tests parse the trainer's own task lattice and check how its garbage
 * sub-lattice is expanded in place. They check node numbering, links and weights, headers, a log
 * base, and words containing blanks. They then feed many malformed lattices, including a
 * fuzzer-found input and an exponentially growing expansion, and each must be refused with a
 * message. The dictionary test checks output fields, skipped probabilities, missing phones, and
 * lines without brackets.
 */
#include "HtkDictionary.h"
#include "RecognitionTask.h"
#include "SlfLattice.h"

#include "TestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// The links of a graph as "from-word>to-word" (node numbers where words repeat
// make no difference to these small cases).
QSet<QString> linkSet(const WordGraph& g)
{
    // A set ignores link order and collapses duplicates. A link from node 2 to node 4 becomes
    // "2:<s>>4:!NULL".
    QSet<QString> out;
    for (const auto& l : g.links)
        out.insert(QStringLiteral("%1:%2>%3:%4").arg(l.from).arg(g.words[size_t(l.from)]).arg(l.to).arg(g.words[size_t(l.to)]));
    return out;
}

} // namespace

TEST(SlfLattice, TaskLatticeExpandsTheGarbageWhereItIsReferenced)
{
    const auto g = ParseSlfLattice(QString::fromLatin1(TaskLatticeBytes({"I", "AM"})));
    ASSERT_TRUE(g.ok()) << g.failure().text.toStdString();
    // Main nodes 0-3, the six garbage nodes in place of node 4, then the words.
    ASSERT_EQ(g->words.size(), 4u + 6u + 2u);
    EXPECT_EQ(g->words[0], "!NULL");
    EXPECT_EQ(g->words[2], "<s>");
    // The six garbage nodes fill indices 4 to 9, so 4+5 is index 9, the garbage phone word, and
    // 4+3 is index 7, the marker.
    EXPECT_EQ(g->words[4 + 5], "P__GV_GBGE_");
    EXPECT_EQ(g->words[4 + 3], "_GV_GBGEMARKER_");
    // The phrase words come after the expanded block, starting at index 10.
    EXPECT_EQ(g->words[10], "I");
    EXPECT_EQ(g->words[11], "AM");
    // Node 0 has no incoming link and node 1 no outgoing one, which makes them start and end.
    EXPECT_EQ(g->start, 0);
    EXPECT_EQ(g->end, 1);
    ASSERT_EQ(g->links.size(), 6u + 7u);
    const QSet<QString> links = linkSet(*g);
    // Into the garbage: "<s>" enters its start node; out of it: its end node to "</s>".
    EXPECT_TRUE(links.contains("2:<s>>4:!NULL"));
    EXPECT_TRUE(links.contains("8:!NULL>3:</s>"));
    // The garbage loop and its weight.
    EXPECT_TRUE(links.contains("9:P__GV_GBGE_>6:!NULL"));
    EXPECT_TRUE(links.contains("6:!NULL>5:!NULL"));
    // Exactly two links weigh -16: the entry from <s> into the garbage (2→4) and the loop's link
    // 6→5. Every other link must weigh 0.
    for (const auto& l : g->links) {
        if ((l.from == 6 && l.to == 5) || (l.from == 2 && l.to == 4))
            EXPECT_DOUBLE_EQ(l.logLikelihood, -16.0);
        else
            EXPECT_DOUBLE_EQ(l.logLikelihood, 0.0);
    }
    // The phrase words chain I→AM, and the last word leads to </s>.
    EXPECT_TRUE(links.contains("10:I>11:AM"));
    EXPECT_TRUE(links.contains("11:AM>3:</s>"));
}

TEST(SlfLattice, ReadsHeadersBasesAndWordsWithBlanks)
{
    // The header line, the comment line, the unknown x= and a= fields and the lmscale setting must
    // all be tolerated. The word of node 1 keeps its blank.
    const auto g = ParseSlfLattice(QStringLiteral("VERSION=1.0\n# a comment\nbase=10 lmscale=2\n"
                                                  "N=3 L=2\nI=0 W=!NULL\nI=1 W=good morning x=1\nI=2\n"
                                                  "J=0 S=0 E=1 l=-2 a=-100\nJ=1 S=1 E=2\n"));
    ASSERT_TRUE(g.ok()) << g.failure().text.toStdString();
    EXPECT_EQ(g->words[1], "good morning");
    EXPECT_EQ(g->words[2], "!NULL"); // a node without a word
    // With base=10 the l value is a base-10 logarithm and is stored as a natural one: -2 × ln 10 ≈
    // -4.605.
    EXPECT_NEAR(g->links[0].logLikelihood, -2.0 * std::log(10.0), 1e-9);
    // Node 2 has no outgoing link, so it is the end.
    EXPECT_EQ(g->end, 2);
}

TEST(SlfLattice, RefusesMalformedLattices)
{
    // In "two start nodes", nodes 0 and 1 both lack incoming links. In "no end node", every node
    // has an outgoing link. "text after the lattice" puts more counts after the terminating ".".
    struct Case {
        const char* name;
        const char* text;
    } const cases[] = {
        {"empty", ""},
        {"only a sub-lattice", "SUBLAT=x\nN=1 L=0\nI=0 W=a\n.\n"},
        {"link to a missing node", "N=2 L=1\nI=0 W=a\nI=1 W=b\nJ=0 S=0 E=2\n"},
        {"node missing", "N=3 L=1\nI=0 W=a\nI=1 W=b\nJ=0 S=0 E=1\n"},
        {"link missing", "N=2 L=2\nI=0 W=a\nI=1 W=b\nJ=0 S=0 E=1\n"},
        {"node twice", "N=2 L=1\nI=0 W=a\nI=0 W=a\nI=1 W=b\nJ=0 S=0 E=1\n"},
        {"node before counts", "I=0 W=a\nN=1 L=0\n"},
        {"unknown sub-lattice", "N=2 L=1\nI=0 L=nowhere\nI=1 W=b\nJ=0 S=0 E=1\n"},
        {"sub-lattice used before it is defined", "N=2 L=1\nI=0 L=g\nI=1 W=b\nJ=0 S=0 E=1\n.\nSUBLAT=g\nN=1 L=0\nI=0 W=x\n.\n"},
        {"two start nodes", "N=3 L=2\nI=0 W=a\nI=1 W=b\nI=2 W=c\nJ=0 S=0 E=2\nJ=1 S=1 E=2\n"},
        {"no end node (a cycle)", "N=2 L=2\nI=0 W=a\nI=1 W=b\nJ=0 S=0 E=1\nJ=1 S=1 E=0\n"},
        {"bad weight", "N=2 L=1\nI=0 W=a\nI=1 W=b\nJ=0 S=0 E=1 l=abc\n"},
        {"negative index", "N=2 L=1\nI=-1 W=a\n"},
        {"huge count", "N=99999999 L=0\n"},
        {"text after the lattice", "N=1 L=0\nI=0 W=a\n.\nN=1 L=0\n"},
        // found by fuzzing: the node count given again, smaller, after a link to the last node
        {"node count shrunk after the links", "N=2 L=1\nI=0 W=a\nI=1 W=b\nJ=0 S=0 E=1\nN=1\nI=0 W=a\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto g = ParseSlfLattice(QString::fromLatin1(c.text));
        ASSERT_FALSE(g.ok());
        // Every refusal must come with a message, never an empty failure.
        EXPECT_FALSE(g.failure().text.isEmpty());
    }
}

TEST(SlfLattice, RefusesTheFuzzersCrashingInput)
{
    const QByteArray bytes = testsupport::readAll(QStringLiteral(FIXTURES_DIR "/fuzz/slf-recounted.slf"));
    // An empty read means the fixture is missing; the test stops rather than passing on empty
    // input.
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(ParseSlfLattice(QString::fromUtf8(bytes)).ok());
}

TEST(SlfLattice, RefusesExpansionsThatGrowWithoutBound)
{
    // Each level references the previous one ten times: 10^6 nodes at the top.
    QString text = QStringLiteral("SUBLAT=l0\nN=1 L=0\nI=0 W=x\n.\n");
    for (int level = 1; level <= 6; ++level) {
        text += QStringLiteral("SUBLAT=l%1\nN=10 L=9\n").arg(level);
        for (int i = 0; i < 10; ++i)
            text += QStringLiteral("I=%1 L=l%2\n").arg(i).arg(level - 1);
        // Linking node j to j+1 makes every level a valid chain with one start and one end, so
        // only the size of the expansion can cause the refusal.
        for (int j = 0; j < 9; ++j)
            text += QStringLiteral("J=%1 S=%1 E=%2\n").arg(j).arg(j + 1);
        text += QStringLiteral(".\n");
    }
    // The main lattice is a single node that expands l6.
    text += QStringLiteral("N=1 L=0\nI=0 L=l6\n");
    const auto g = ParseSlfLattice(text);
    ASSERT_FALSE(g.ok());
}

TEST(HtkDictionary, ReadsWordsOutputsAndPhones)
{
    const auto d = ParseHtkDictionary(QStringLiteral("<s> []\r\n"
                                                     "P__GV_GBGE_ [P__GV_GBGE_] AA\r\n"
                                                     "\r\n"
                                                     "HELLO [HELLO] 0.5 HH AH L OW\r\n"
                                                     "good morning [good morning] G UH D M AO R N IH NG\r\n"
                                                     "XYZ [XYZ] \r\n"
                                                     "plain  b   iy\n"));
    ASSERT_TRUE(d.ok()) << d.failure().text.toStdString();
    // Seven entry lines are given, and the blank one is skipped, leaving six entries.
    ASSERT_EQ(d->size(), 6u);
    EXPECT_EQ((*d)[0].word, "<s>");
    // Empty brackets give an output that is present but empty. Entry 5, which has no brackets, has
    // no output at all.
    EXPECT_EQ((*d)[0].output, QString(""));
    EXPECT_TRUE((*d)[0].phones.isEmpty());
    EXPECT_EQ((*d)[2].phones, QStringList({"HH", "AH", "L", "OW"})); // the probability is skipped
    EXPECT_EQ((*d)[3].word, "good morning");
    // reported() gives the bracketed output when there is one, and falls back to the word when
    // there is none.
    EXPECT_EQ((*d)[3].reported(), "good morning");
    EXPECT_TRUE((*d)[4].phones.isEmpty());
    EXPECT_EQ((*d)[5].word, "plain");
    EXPECT_FALSE((*d)[5].output.has_value());
    EXPECT_EQ((*d)[5].reported(), "plain");
    EXPECT_EQ((*d)[5].phones, QStringList({"b", "iy"}));

    // A bracket that never closes is refused.
    EXPECT_FALSE(ParseHtkDictionary(QStringLiteral("A [A AH\n")).ok());
    // A line that starts with a blank has an empty word, and the whole dictionary is refused.
    EXPECT_FALSE(ParseHtkDictionary(QStringLiteral("ok [ok] AA\n [x] AA\n")).ok());
}
