/*
 * Exercises the help and handbook window through ShowHelp and ShowHandbook, driving it with real
 * mouse clicks on links found in its rendered document and on its buttons. Each test copies the
 * fixture installation into a temporary folder and sets a learner and the UI texts the window
 * reads. It then checks the page file shown, the anchor, the navigator's history, index and base,
 * whether Back is visible, and what the fake message box, audio sink and shared player recorded.
 * The QPointer lets a window that deleted itself read as null, so TearDown deletes only a live
 * one.
 */
#include "TLumBelka.h"
#include "TLumResButton.h"
#include "THtmlView.h"
#include "TestShellContext.h"
#include "TestSupport.h"
#include "TfrmHelp.h"
#include "WinPath.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Where the link `href` of the page shown sits in the view's viewport.
QPoint linkPosition(THtmlView* view, const QString& href)
{
    QTextDocument* doc = view->document();
    // Scans every fragment of every block and takes the first whose anchor href equals `href`
    // exactly, as the link is written in the page.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(doc);
            // One past the fragment's start, so the cursor rectangle lies inside the link's first
            // character rather than on its boundary with the text before it.
            cursor.setPosition(f.position() + 1);
            const QRect r = view->cursorRect(cursor);
            // One pixel right of the cursor's left edge, at its vertical middle, so the click
            // lands on the link's glyph.
            return QPoint(r.left() + 1, r.center().y());
        }
    }
    // A link that isn't found is a non-fatal failure, and the caller then clicks at the viewport's
    // origin.
    ADD_FAILURE() << "no link " << href.toStdString();
    return {};
}

// Clicks the link `href` with the mouse, scrolling it into view first.
void clickLink(THtmlView* view, const QString& href)
{
    QPoint at = linkPosition(view, href);
    // A link outside the viewport is scrolled to about 40 pixels from the top. For example, a link
    // at y 900 with the bar at 0 sets the bar to 860. The bar clamps at its maximum, and the
    // position is measured again because cursorRect is in viewport coordinates.
    if (!view->viewport()->rect().contains(at)) {
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + at.y() - 40);
        at = linkPosition(view, href);
    }
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

class HelpWindow : public testing::Test, protected TestShellContext {
protected:
    void SetUp() override
    {
        // Paths mix separators on purpose. The expected page paths below use backslashes after
        // appDir.
        testsupport::copyFixture(QStringLiteral(FIXTURES_DIR), tmp);
        inst.appDir = tmp.path() + QStringLiteral("/inst");
        inst.cdDir = inst.appDir + QStringLiteral("\\cd\\");
        inst.programMode = 1;
        // For this mode the tests expect help pages under "Pomoc - Selko" in appDir.
        inst.helpDir = HelpDirForMode(1);
        // Ids of the texts the window takes for its captions and notices: 37 Back, 48 contents, 59
        // the notice caption, 128 the missing-page notice.
        for (auto [id, text] : {std::pair{37, "Powrót"}, {48, "Spis treści"}, {59, "Informacja"},
                                {128, "Nie znaleziono strony pomocy."}, {29, "Kurs"}})
            inst.uiTexts.append(id, QString::fromUtf8(text));
        settings.User.Id = 1;
        // The login is what the title bar shows (Belka->Zalogowany).
        settings.User.Login = QStringLiteral("Ola");
        settings.User.Gender = QStringLiteral("K");
        settings.User.Figure = 12;
        caller.setObjectName(QStringLiteral("frmMain"));
    }
    void TearDown() override
    {
        if (window)
            delete window.data();
    }

    QString page() const { return window->HTML->FileName(); }

    QTemporaryDir tmp;
    QWidget caller;
    QPointer<TfrmHelp> window;
};

} // namespace

TEST_F(HelpWindow, MissingFirstPageShowsTheNoticeAndNoWindow)
{
    // Counting top-level widgets before and after proves a missing first page creates no window at
    // all, not even a hidden one.
    const int before = QApplication::topLevelWidgets().size();
    EXPECT_EQ(TfrmHelp::ShowHelp(ctx, "h_brak.html#a1", &caller), nullptr);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Nie znaleziono strony pomocy.");
    EXPECT_EQ(messages.shown[0].caption, "Informacja");
    EXPECT_TRUE(messages.shown[0].skinned);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST_F(HelpWindow, OpensAtTheAnchorAndFollowsLinksBackAndForth)
{
    window = TfrmHelp::ShowHelp(ctx, "/h_exer.html#a10", &caller);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(window->HTML->geometry(), QRect(156, 74, 741, 671));
    EXPECT_EQ(window->Belka->Zalogowany(), "Ola");
    EXPECT_EQ(window->btnBelkaWroc->Caption(), "Powrót");
    EXPECT_EQ(window->btnSpis->Caption(), "Spis treści");
    EXPECT_EQ(page(), inst.appDir + "\\Pomoc - Selko\\h_exer.html");
    EXPECT_EQ(window->HTML->Anchor(), "a10");
    // A value above zero proves the view scrolled to anchor a10 instead of opening at the top.
    EXPECT_GT(window->HTML->verticalScrollBar()->value(), 0); // shown at the anchor, not the top
    EXPECT_TRUE(window->btnWroc->isHidden());

    // An anchor link on the same page: a new history entry, Back offered.
    window->HTML->verticalScrollBar()->setValue(0);
    clickLink(window->HTML, "#a1");
    EXPECT_EQ(window->HTML->Anchor(), "a1");
    EXPECT_EQ(window->navigator().history().size(), 2);
    EXPECT_FALSE(window->btnWroc->isHidden());

    // A link to another page, then Back twice.
    clickLink(window->HTML, "h_index.html");
    EXPECT_EQ(page(), inst.appDir + "\\Pomoc - Selko\\h_index.html");
    clickLink(window->HTML, "h_exer.html#a3");
    EXPECT_EQ(window->HTML->Anchor(), "a3");
    // History so far: h_exer#a10, #a1, h_index, h_exer#a3, so the zero-based index is 3.
    EXPECT_EQ(window->navigator().index(), 3);

    // Three Back clicks walk the index 3, 2, 1, 0, and at 0 Back hides again.
    QTest::mouseClick(window->btnWroc, Qt::LeftButton);
    EXPECT_EQ(page(), inst.appDir + "\\Pomoc - Selko\\h_index.html");
    QTest::mouseClick(window->btnWroc, Qt::LeftButton);
    EXPECT_EQ(window->HTML->Anchor(), "a1");
    QTest::mouseClick(window->btnWroc, Qt::LeftButton);
    EXPECT_EQ(window->HTML->Anchor(), "a10");
    EXPECT_TRUE(window->btnWroc->isHidden());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(HelpWindow, HandbookFollowsFoldersAndParentLinksAndPlaysSounds)
{
    window = TfrmHelp::ShowHandbook(ctx, &caller);
    ASSERT_NE(window, nullptr);
    const QString root = inst.appDir + "\\Podrecznik\\";
    EXPECT_EQ(page(), root + "index.html");
    EXPECT_TRUE(window->btnWroc->isHidden());

    // Relative links resolve against the folder of the current page. Root keeps its trailing
    // backslash, so paths compare as plain strings.
    clickLink(window->HTML, "g/a.html");
    EXPECT_EQ(page(), root + "g\\a.html");
    EXPECT_FALSE(window->btnWroc->isHidden());
    EXPECT_TRUE(window->HTML->toPlainText().contains("Czas teraźniejszy"));

    // A sound link plays from the media root and leaves page and history alone.
    clickLink(window->HTML, "cv_01.mp3");
    ASSERT_EQ(audio.played().size(), 1);
    // Sounds come from cd/Media/Podrecznik, not from the handbook's own folder. A sound adds no
    // history entry.
    EXPECT_EQ(audio.played()[0].file, ResolveWinPath(inst.appDir + "/cd/Media/Podrecznik/cv_01.mp3"));
    EXPECT_EQ(window->navigator().history().size(), 2);
    EXPECT_EQ(page(), root + "g\\a.html");
    // A sound file that doesn't exist is reported by its name.
    clickLink(window->HTML, "brak.mp3");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Brak pliku dźwiękowego: brak.mp3");

    // A sibling folder through a parent link, and a link in a subfolder.
    window->HTML->verticalScrollBar()->setValue(0);
    clickLink(window->HTML, "../h/b.html");
    EXPECT_EQ(page(), root + "h\\b.html");
    // The navigator's base follows the folder of the page shown, which is why the next
    // "../g/a.html" lands back in g.
    EXPECT_EQ(window->navigator().base(), root + "h\\");
    clickLink(window->HTML, "../g/a.html");
    EXPECT_EQ(page(), root + "g\\a.html");
    clickLink(window->HTML, "a2.html");
    EXPECT_EQ(page(), root + "g\\a2.html");
    EXPECT_TRUE(window->HTML->toPlainText().contains("Dalej"));

    // The contents button, then Back to where the learner was.
    QTest::mouseClick(window->btnSpis, Qt::LeftButton);
    EXPECT_EQ(page(), root + "index.html");
    QTest::mouseClick(window->btnWroc, Qt::LeftButton);
    EXPECT_EQ(page(), root + "g\\a2.html");
    // Back restores the base of the page it returns to, not only the file.
    EXPECT_EQ(window->navigator().base(), root + "g\\");
}

TEST_F(HelpWindow, HandbookPageFromAnExercise)
{
    // A path starting with Podrecznik opens in handbook mode. Its links may then name the handbook
    // root, resolved against appDir.
    window = TfrmHelp::ShowHelp(ctx, "Podrecznik\\h\\b.html", &caller);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->navigator().handbook());
    clickLink(window->HTML, "Podrecznik\\index.html");
    EXPECT_EQ(page(), inst.appDir + "\\Podrecznik\\index.html");
    EXPECT_TRUE(window->HTML->toPlainText().contains("Podręcznik"));
}

TEST_F(HelpWindow, PagesAreDecodedByTheirDeclaredOrDefaultCharset)
{
    window = TfrmHelp::ShowHelp(ctx, "Podrecznik\\g\\cp1250.html", &caller);
    ASSERT_NE(window, nullptr);
    // The same sentence must come out identical from both files, one opened through ShowHelp and
    // one loaded directly.
    EXPECT_TRUE(window->HTML->toPlainText().contains("Zażółć gęślą jaźń"));
    window->HTML->LoadFromFile(inst.appDir + "\\Podrecznik\\g\\latin2.html");
    EXPECT_TRUE(window->HTML->toPlainText().contains("Zażółć gęślą jaźń"));
}

// Nothing comes from the network or from outside the installation.
TEST_F(HelpWindow, ResourcesComeOnlyFromInsideTheInstallation)
{
    // A real picture is copied outside the handbook tree, so a refusal below can't be put down to
    // unreadable bytes.
    testsupport::writeAll(tmp.path() + "/outside.png", testsupport::readAll(inst.appDir + "/Podrecznik/obrazek.png"));
    testsupport::writeAll(tmp.path() + "/outside.html", "<p>secret</p>");
    window = TfrmHelp::ShowHelp(ctx, "Podrecznik\\g\\outside.html", &caller);
    ASSERT_NE(window, nullptr);
    QTextDocument* doc = window->HTML->document();
    const QUrl base = doc->baseUrl();
    // What the page's pictures became: bytes, or the picture made from them.
    const auto loaded = [doc](const QUrl& url) {
        const QVariant v = doc->resource(QTextDocument::ImageResource, url);
        if (v.typeId() == QMetaType::QByteArray)
            return !v.toByteArray().isEmpty();
        if (v.typeId() == QMetaType::QImage)
            return !v.value<QImage>().isNull();
        if (v.typeId() == QMetaType::QPixmap)
            return !v.value<QPixmap>().isNull();
        return false;
    };
    // The picture inside the handbook must load. That shows the refusals after it come from where
    // the file lives, not from a broken page.
    EXPECT_TRUE(loaded(base.resolved(QUrl("../obrazek.png"))));
    EXPECT_FALSE(loaded(QUrl("http://127.0.0.1:9/remote.png")));
    // Parent links that climb out of the installation fail both resolved against the page and as
    // written.
    EXPECT_FALSE(loaded(base.resolved(QUrl("../../../outside.png"))));
    EXPECT_FALSE(loaded(QUrl("../../../outside.png")));

    // Loading a file outside the installation returns false and leaves its text out of the view.
    EXPECT_FALSE(window->HTML->LoadFromFile(inst.appDir + "\\Podrecznik\\..\\..\\outside.html"));
    EXPECT_FALSE(window->HTML->toPlainText().contains("secret"));
}

TEST_F(HelpWindow, PrintsThePageToAPrinter)
{
    window = TfrmHelp::ShowHelp(ctx, "h_exer.html", &caller);
    ASSERT_NE(window, nullptr);
    const QString pdf = tmp.path() + "/help.pdf";
    // The injected source replaces the printer dialog and sends output to a PDF file.
    window->setPrinterSource([pdf](QWidget*) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    QTest::mouseClick(window->btnDrukuj, Qt::LeftButton);
    const QByteArray bytes = testsupport::readAll(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    // The four spellings cover the separators after "/Type /Page". None matches "/Type /Pages", so
    // only page objects are counted.
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page>>")
                  + bytes.count("/Type /Page "),
              2); // the long page takes more than one sheet
}

TEST_F(HelpWindow, ClosingShowsTheCallerAgain)
{
    // The caller is hidden first, so its visibility afterwards shows that closing the help window
    // brought it back.
    caller.hide();
    window = TfrmHelp::ShowHelp(ctx, "h_index.html", &caller);
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->btnBelkaWroc, Qt::LeftButton);
    EXPECT_TRUE(caller.isVisible());
    // The window goes by deferred deletion, and flushing those events is what makes the QPointer
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(HelpWindow, ExitQuestionAndLoginWindowWithoutLearner)
{
    window = TfrmHelp::ShowHelp(ctx, "h_index.html", false, &caller, false);
    ASSERT_NE(window, nullptr);
    // With answer 0 to the exit question, the window must stay visible.
    messages.defaultAnswer = 0;
    QTest::mouseClick(window->LumResButton1, Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].kind, MsgBoxKind::Question);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(HelpWindow, ContentsButtonOffersTheWayBack)
{
    window = TfrmHelp::ShowHelp(ctx, "h_film.html", &caller);
    ASSERT_NE(window, nullptr);
    // The first page has no history, so Back starts hidden. The contents button adds an entry and
    // Back leaves it again.
    EXPECT_TRUE(window->btnWroc->isHidden());
    QTest::mouseClick(window->btnSpis, Qt::LeftButton);
    EXPECT_EQ(page(), inst.appDir + "\\Pomoc - Selko\\h_index.html");
    EXPECT_FALSE(window->btnWroc->isHidden());
    QTest::mouseClick(window->btnWroc, Qt::LeftButton);
    EXPECT_EQ(page(), inst.appDir + "\\Pomoc - Selko\\h_film.html");
    EXPECT_TRUE(window->btnWroc->isHidden());
}

// With the shared player in place the handbook's sound links go to it (not
// past it), and Back or closing the handbook stop them; a window that played
// nothing leaves the player alone.
TEST_F(HelpWindow, SoundLinksPlayThroughTheSharedPlayerAndBackStopsThem)
{
    QStringList player;
    // The shared player's calls are recorded in order, so both which calls and their sequence are
    // checked.
    ctx.sharedPlayer.play = [&](const QString& path) { player << "play " + path; };
    ctx.sharedPlayer.stop = [&] { player << "stop"; };
    const QString sound = ResolveWinPath(inst.appDir + "/cd/Media/Podrecznik/cv_01.mp3");

    window = TfrmHelp::ShowHandbook(ctx, &caller);
    ASSERT_NE(window, nullptr);
    clickLink(window->HTML, "g/a.html");
    QTest::mouseClick(window->btnWroc, Qt::LeftButton);
    // A window that played nothing sends no stop to the shared player, even on Back.
    EXPECT_TRUE(player.isEmpty()) << "nothing of this window plays";

    clickLink(window->HTML, "g/a.html");
    clickLink(window->HTML, "cv_01.mp3");
    EXPECT_EQ(player, QStringList{"play " + sound});
    // Playback goes to the shared player and none of it to the audio fake.
    EXPECT_TRUE(audio.played().isEmpty());
    QTest::mouseClick(window->btnWroc, Qt::LeftButton);
    EXPECT_EQ(player, (QStringList{"play " + sound, "stop"}));

    clickLink(window->HTML, "g/a.html");
    clickLink(window->HTML, "cv_01.mp3");
    QTest::mouseClick(window->btnBelkaWroc, Qt::LeftButton);
    // mid(2) skips the first play and stop pair. Closing the window stops the sound just as Back
    // does.
    EXPECT_EQ(player.mid(2), (QStringList{"play " + sound, "stop"}));
}
