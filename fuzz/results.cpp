// Users\<id>_stat.xml: a learner's results, read into a small course tree.
#include "FuzzSupport.h"
#include "ResultsStore.h"
#include "TDrzewo.h"

// Writes the bytes as learner 3's results file and reads them into a fixed course tree of one
// group with three exercises.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Installation& inst = fuzz::installation();
    fuzz::put(QStringLiteral("\\Users\\3_stat.xml"), fuzz::bytes(data, size));
    // Static, so the tree is built once and reused by every input; ReadAllResults reaches its
    // nodes only through the flat list.
    static TDrzewo tree = [] {
        TDrzewo t;
        TElement* group = t.AddChild(nullptr);
        group->FileName = QString();
        group->Kind = 101;
        for (const char* name : {"pc_01.xml", "zda_01.xml", "Paczki\\pc_a.xml"}) {
            TElement* e = t.AddChild(group);
            e->FileName = QString::fromLatin1(name);
            e->Kind = 2;
            e->NodeType = TElement::Exercise;
        }
        return t;
    }();
    // Root first, then each group followed by its exercises, two levels deep.
    QList<TElement*> flat{tree.root()};
    for (TElement* g : tree.root()->Children) {
        flat << g;
        for (TElement* e : g->Children)
            flat << e;
    }
    FixedClock clock(QDate(2024, 5, 1));
    ResultsStore store(inst, 3, clock);
    (void)store.ReadAllResults(flat);
    return 0;
}
