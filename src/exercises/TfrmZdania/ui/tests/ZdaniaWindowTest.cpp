/*
 * Drives the three real windows through the navigation on a fixture course. SetUp fills the empty
 * body of zda_01.xml with two instructions and three sentences, then starts the course and
 * registers the three window kinds. Each test opens one node by kind number and answers every
 * sentence with keys or the mouse. It then checks captions, visibility, the run's state and the
 * progress stored on the node, taking snapshots before and after a check.
 */
#include "ExerciseWindowTest.h"
#include "SentenceWindowTesting.h"
#include "TAALabel.h"
#include "TElement.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TestSupport.h"
#include "TfrmNawigacja.h"
#include "TfrmZdania.h"

#include <QLineEdit>
#include <QTest>

using courseui::click;
using courseui::settle;

namespace {

// The fixture's sentence file zda_01.xml (modes 1, 2 and 4) with three
// sentences, opened from its nodes.
class Zdania : public ExerciseWindowTest {
protected:
    void SetUp() override
    {
        ExerciseWindowTest::SetUp();
        addInterfaceTexts({{8, "Dalej"}, {41, "Sprawdź"}, {42, "Posłuchaj"}, {46, "Twój wynik:"}, {49, "Umiem"},
                           {50, "Nie umiem"}, {82, "Tłumaczenie"}, {155, "Zdania:"}});
        const QString path = appDir + "/Dane/zda_01.xml";
        QString z = QString::fromUtf8(testsupport::readAll(path));
        // Instructions exist only for types 1 and 2, so the translation window's instruction stays
        // empty; only the first sentence has a translation.
        z.replace("<body></body>",
                  "<body><polecenia><typ id=\"1\"><polecenie id=\"0\">Ułóż zdanie.</polecenie><polecenie id=\"1\">Arrange it.</polecenie></typ>"
                  "<typ id=\"2\"><polecenie id=\"0\">Napisz zdanie.</polecenie></typ></polecenia>"
                  "<zdanie id=\"1\" sampel=\"z1.wav\"><tresc>I'm at home.</tresc>"
                  "<tlumaczenie id=\"0\">Jestem w domu.</tlumaczenie></zdanie>"
                  "<zdanie id=\"2\" sampel=\"z2.wav\"><tresc>Hello, world!</tresc></zdanie>"
                  "<zdanie id=\"3\" sampel=\"z3.wav\"><tresc>the cat and the dog</tresc></zdanie></body>");
        testsupport::writeAll(path, z.toUtf8());
        startCourse();
        // The window kinds are registered only after startCourse.
        registerKind<TfrmZdania_Ukl>(QStringLiteral("TfrmZdania_Ukl"));
        registerKind<TfrmZdania_Dyk>(QStringLiteral("TfrmZdania_Dyk"));
        registerKind<TfrmZdania_Tlu>(QStringLiteral("TfrmZdania_Tlu"));
    }

    template <class W>
    W* open(int kind)
    {
        // kind picks the file's node; 21, 22 and 24 open arranging, dictation and translation
        // below.
        TElement* node = nodeOf(*nav, "zda_01.xml", kind);
        EXPECT_TRUE(node);
        nav->OpenNode(node);
        return shownWindow<W>();
    }

    static void type(QLineEdit* edit, const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Puts the words into `order` with the mouse.
    static void arrange(TfrmZdania* w, const QStringList& order)
    {
        // This uses the same placement loop as the core test, but each move is a real press, drag
        // and release between word centres.
        w->Obszar->repaint();
        for (int i = 0; i < order.size(); ++i) {
            const int at = int(w->run().line().words().indexOf(order[i], i));
            ASSERT_GE(at, 0);
            if (at == i)
                continue;
            const QPoint from = w->wordRect(at).center(), to = w->wordRect(i).center();
            QTest::mousePress(w->Obszar, Qt::LeftButton, {}, from);
            QTest::mouseMove(w->Obszar, to);
            // The drop lands where the button is released, at the target word's centre.
            QTest::mouseRelease(w->Obszar, Qt::LeftButton, {}, to);
            w->Obszar->repaint();
        }
    }
};

} // namespace

TEST_F(Zdania, ArrangingByMouseEachSentenceOnceAndTheResultIsStored)
{
    auto* w = open<TfrmZdania_Ukl>(21);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Polecenie->Caption(), "Arrange it.");
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(w->run().state(), ZdaniaRun::State::Answering);
        QStringList order = w->run().target();
        // Swapping the first and last words gives one wrong answer of three, so the final result
        // is 67.
        if (n == 1)
            order.swapItemsAt(0, order.size() - 1); // one wrong answer
        arrange(w, order);
        if (n != 1) {
            EXPECT_EQ(w->run().line().words(), w->run().target());
        }
        if (n == 1)
            SnapshotWindow(w, "zdania-ukl-before");
        click(w, "btnSpr");

        // The third check finishes the run and hides the check button, so only the first two
        // answers pass through Next.
        if (n < 2) {
            EXPECT_EQ(w->btnSpr->Caption(), "Dalej");
            EXPECT_TRUE(w->btnTlumaczenie->isVisible());
            // After each answer the running overall waits to be recorded.
            EXPECT_TRUE(nav->ResultPending());
            click(w, "btnTlumaczenie");
            EXPECT_TRUE(w->lblTlumaczenie->isVisible());
            if (n == 1)
                SnapshotWindow(w, "zdania-ukl-after");
            click(w, "btnSpr");
        }
    }
    EXPECT_EQ(w->run().state(), ZdaniaRun::State::Finished);
    EXPECT_FALSE(w->btnSpr->isVisible());
    EXPECT_TRUE(w->Panel_Wynik->isVisible());
    // Two right of three is 67, shown and stored on the node.
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 67);
    EXPECT_EQ(nodeOf(*nav, "zda_01.xml", 21)->Progress, 67);
    // Enter after the last answer must not check again.
    QTest::keyClick(w, Qt::Key_Return); // nothing after the last answer
    EXPECT_EQ(w->run().tally().done(), 3);
}

TEST_F(Zdania, DictationWithTheLearnersSettingsAndLeavingMidRunStoresTheOverall)
{
    ctx.settings.LetterCase = false;
    ctx.settings.PunctuationRules = false;
    auto* w = open<TfrmZdania_Dyk>(22);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Edit->isVisible());
    EXPECT_FALSE(w->Obszar->isVisible());
    const QString sentence = w->run().current()->tresc;
    // Each answer differs from its sentence only in case, punctuation or a contraction, all
    // allowed with both settings off.
    const QString typed = sentence == u"I'm at home." ? "i am at home" : sentence == u"Hello, world!" ? "hello world"
                                                                                                      : "THE CAT AND THE DOG";
    w->Edit->setFocus();
    // " x" is typed and then erased by two backspaces, so the box really is edited.
    type(w->Edit, typed + QStringLiteral(" x"));
    SnapshotWindow(w, "zdania-dyk-before");
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(w->Edit, Qt::Key_Backspace);
    QTest::keyClick(w->Edit, Qt::Key_Return);
    SnapshotWindow(w, "zdania-dyk-after");
    EXPECT_TRUE(w->run().lastRight());
    EXPECT_EQ(w->run().state(), ZdaniaRun::State::Checked);
    EXPECT_TRUE(w->Obszar->isVisible());
    EXPECT_FALSE(w->Edit->isVisible());
    // One right of three gives a pending overall of 33.
    EXPECT_EQ(w->ResultSourcesNow().xFactor, 33);
    // Enter moves on to the next sentence, the box ready again.
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(w->run().state(), ZdaniaRun::State::Answering);
    EXPECT_TRUE(w->Edit->isVisible());
    EXPECT_TRUE(w->Edit->text().isEmpty());
    // A sibling switch in mid-run stores the overall so far, not 0.
    nav->SiblingSwitch(w, 1);
    EXPECT_EQ(nodeOf(*nav, "zda_01.xml", 22)->Progress, 33);
}

TEST_F(Zdania, TranslationKeysActOnlyOnceTheTextIsShown)
{
    auto* w = open<TfrmZdania_Tlu>(24);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Polecenie->Caption(), ""); // the file has no instruction for this mode
    // Key 1 before the text is shown counts nothing.
    QTest::keyClick(w, Qt::Key_1);
    EXPECT_EQ(w->run().tally().done(), 0);
    SnapshotWindow(w, "zdania-tlu-before");
    // In translation Enter presses the check button, which only shows the text.
    QTest::keyClick(w, Qt::Key_Return); // shows the text
    SnapshotWindow(w, "zdania-tlu-after");
    EXPECT_EQ(w->run().state(), ZdaniaRun::State::Shown);
    EXPECT_TRUE(w->btn_Umiem->isVisible());
    EXPECT_FALSE(w->btnSpr->isVisible());
    QTest::keyClick(w, Qt::Key_1);
    EXPECT_EQ(w->run().tally().correct, 1);
    // Key 1 already drew the second sentence; the check button shows it, and "Nie umiem" marks it
    // not known.
    click(w, "btnSpr");
    click(w, "btn_NieUmiem");
    click(w, "btnSpr");
    // Key 2 marks the third sentence not known, leaving one known of three: 33.
    QTest::keyClick(w, Qt::Key_2);
    EXPECT_EQ(w->run().state(), ZdaniaRun::State::Finished);
    EXPECT_FALSE(w->btn_Umiem->isVisible());
    EXPECT_EQ(w->Panel_Wynik->Wynik(), 33);
    EXPECT_EQ(nodeOf(*nav, "zda_01.xml", 24)->Progress, 33);
}
