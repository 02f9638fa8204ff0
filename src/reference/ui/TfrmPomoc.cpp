/*
 * Builds the help and handbook window with fixed pixel geometry on a 1024x768 skin window and
 * drives it through a HelpNavigator that keeps the page history. Every action asks the navigator
 * for a Step, and run() carries it out: it loads a page into the HTML view, plays a sound through
 * the shared player, or does nothing. ShowHelp and ShowHandbook create a new window for each
 * opening, and ShowHelp deletes it at once when the first page's file is missing. m_playedSound
 * records sounds started here, so Back and closing stop only this window's sound.
 */
#include "TfrmPomoc.h"

#include "InstallationFiles.h"
#include "ApplySkin.h"
#include "AskExit.h"
#include "FormPictures.h"
#include "ShellContext.h"
#include "SkinWindow.h"
#include "SmoothText.h"
#include "THtmlView.h"
#include "TLumBelka.h"
#include "TLumGroupFrame.h"
#include "TLumResButton.h"
#include "TitleBarSetup.h"
#include "WinPath.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Sized buttons keep the height their size class gives them; only rozUndefined takes its height
// from the rectangle.
TLumResButton* button(QWidget* parent, const char* name, const QRect& geometry, TRozmiar size)
{
    auto* b = new TLumResButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setRozmiar(size);
    b->setGeometry(geometry.x(), geometry.y(), geometry.width(),
                   size == TRozmiar::rozUndefined ? geometry.height() : b->height());
    return b;
}

// An interface text that is missing comes back empty and is replaced by the given literal.
QString textOr(const ShellContext& ctx, int id, const QString& fallback)
{
    const QString t = ctx.UiText(id);
    return t.isEmpty() ? fallback : t;
}

// A leading slash is ignored and either separator counts, case-insensitively, so
// "/podrecznik/x.html" and "Podrecznik\x.html" are both handbook pages.
bool isHandbookPage(const QString& page)
{
    const QString p = page.startsWith(u'/') ? page.mid(1) : page;
    return p.startsWith(QStringLiteral("Podrecznik\\"), Qt::CaseInsensitive)
           || p.startsWith(QStringLiteral("Podrecznik/"), Qt::CaseInsensitive);
}

} // namespace

// The navigator's resolver keeps handbook targets inside the \Podrecznik folder; a target that
// would leave it resolves to an empty path.
TfrmPomoc::TfrmPomoc(ShellContext& ctx, bool handbook, bool showUser, QWidget* returnTo)
    : QWidget(nullptr, Qt::Window), m_ctx(ctx),
      m_navigator(ctx.inst.appDir, ctx.inst.helpDir, handbook,
                  [&ctx](const QString& target) {
                       const auto path = ContainedMediaPath(ctx.inst, QStringLiteral("\\Podrecznik"), target,
                                                                     NameRule::RelativePath);
                       return path ? *path : QString();
                   }),
      m_returnTo(returnTo)
{
    setObjectName(QStringLiteral("frmPomoc"));
    // Closing frees the window, which is why every opening makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    SetupSkinWindow(this, QSize(1024, 768));
    CentreOnScreen(this);

    Belka = new TLumBelka(this);
    Belka->setObjectName(QStringLiteral("Belka"));
    Belka->setGeometry(0, 0, 1024, 50);
    Belka->setPokazZalogowanie(showUser);
    if (showUser)
        SetupTitleBar(ctx, Belka);

    const QFont barFont = SkinFont(QStringLiteral("Trebuchet MS"), 10, true);
    btnBelkaWroc = button(this, "btnBelkaWroc", QRect(330, 0, 170, 48), TRozmiar::rozBelka);
    btnBelkaWroc->setFont(barFont);
    btnBelkaWroc->setFontColor(Qt::white);
    // Text 37 is used as it is, with no fallback, unlike the contents button's caption.
    btnBelkaWroc->setCaption(ctx.UiText(37));
    SetButtonGlyph(btnBelkaWroc, QStringLiteral("IMG_Wroc"), 1);

    LumResButton3 = button(this, "LumResButton3", QRect(948, 0, 34, 18), TRozmiar::rozUndefined);
    LumResButton3->setShowCaption(false);
    SetWindowButtonGlyphs(LumResButton3, QStringLiteral("IMG_Min"));
    LumResButton1 = button(this, "LumResButton1", QRect(982, 0, 34, 18), TRozmiar::rozUndefined);
    LumResButton1->setShowCaption(false);
    SetWindowButtonGlyphs(LumResButton1, QStringLiteral("IMG_Close"));

    // A missing background leaves IMG_Tlo null, and paintEvent then shows only the grey fill.
    IMG_Tlo.load(ctx.inst.path(QStringLiteral("\\Gfx\\bg.bmp")));
    Image2 = FormPicture(QStringLiteral("Pomoc_Image2"));

    LumGroupFrame4 = new TLumGroupFrame(this);
    LumGroupFrame4->setObjectName(QStringLiteral("LumGroupFrame4"));
    LumGroupFrame4->setGeometry(142, 62, 767, 695);

    HTML = new THtmlView(this);
    HTML->setObjectName(QStringLiteral("HTML"));
    HTML->setGeometry(156, 74, 741, 671);
    HTML->setRoot(ctx.inst.appDir);

    btnWroc = button(this, "btnWroc", QRect(915, 74, 101, 50), TRozmiar::roz50);
    btnWroc->setShowCaption(false);
    SetButtonGlyph(btnWroc, QStringLiteral("Pomoc_btnWroc"), 1);
    // Back starts hidden; updateBack shows it once the navigator reports an earlier page.
    btnWroc->hide();
    btnDrukuj = button(this, "btnDrukuj", QRect(915, 130, 101, 50), TRozmiar::roz50);
    btnDrukuj->setShowCaption(false);
    SetButtonGlyph(btnDrukuj, QStringLiteral("IMG_Drukuj"), 1);
    btnSpis = button(this, "btnSpis", QRect(915, 186, 101, 50), TRozmiar::roz50);
    btnSpis->setFont(PixelFont(QStringLiteral("Trebuchet MS"), 19));
    btnSpis->setFontColor(Qt::white);
    btnSpis->setCaption(textOr(ctx, 48, QStringLiteral("Spis treści")));

    ApplySkin(this, ctx.skin);

    connect(HTML, &THtmlView::linkClicked, this, &TfrmPomoc::FollowLink);
    connect(btnBelkaWroc, &TLumResButton::clicked, this, &TfrmPomoc::CloseAndReturn);
    connect(btnWroc, &TLumResButton::clicked, this, &TfrmPomoc::GoBack);
    connect(btnSpis, &TLumResButton::clicked, this, &TfrmPomoc::ShowContents);
    connect(btnDrukuj, &TLumResButton::clicked, this, &TfrmPomoc::Print);
    connect(LumResButton3, &TLumResButton::clicked, this, [] { MinimizeApplication(); });
    // This button asks before quitting the whole application, not just this window.
    connect(LumResButton1, &TLumResButton::clicked, this, [this] {
        if (AskExit(m_ctx))
            QCoreApplication::exit(0);
    });
}

TfrmPomoc* TfrmPomoc::ShowHelp(ShellContext& ctx, const QString& page, QWidget* returnTo)
{
    return ShowHelp(ctx, page, true, returnTo, isHandbookPage(page));
}

TfrmPomoc* TfrmPomoc::ShowHelp(ShellContext& ctx, const QString& page, bool showUser, QWidget* returnTo,
                               bool handbook)
{
    auto* window = new TfrmPomoc(ctx, handbook, showUser, returnTo);
    // The page may carry an anchor, so only the file part is checked. The navigator's history is
    // touched only after the file is known to exist.
    const QString first = window->m_navigator.OpeningPath(page);
    if (!WinFileExists(HelpNavigator::WithoutAnchor(first))) {
        ctx.messages.showMessageBox(ctx.UiText(128), ctx.UiText(59), MsgBoxKind::Notice);
        // The window was never shown, so it is deleted directly without going through
        // CloseAndReturn.
        delete window;
        return nullptr;
    }
    window->m_navigator.Open(page);
    window->show();
    window->raise();
    window->activateWindow();
    // The view loads the same path whose file was checked, anchor included.
    window->HTML->LoadFromFile(first);
    window->updateBack();
    return window;
}

TfrmPomoc* TfrmPomoc::ShowHandbook(ShellContext& ctx, QWidget* returnTo)
{
    auto* window = new TfrmPomoc(ctx, true, true, returnTo);
    // Nothing is loaded by OpenEmpty; ShowContents then brings up the table of contents through
    // the usual step path.
    window->m_navigator.OpenEmpty();
    window->show();
    window->raise();
    window->activateWindow();
    window->ShowContents();
    return window;
}

void TfrmPomoc::run(const HelpNavigator::Step& step)
{
    switch (step.kind) {
    case HelpNavigator::Step::Nothing: return;
    case HelpNavigator::Step::PlaySound:
        // step.path is a Windows-style path: it is checked in that form and resolved only when it
        // is handed to the player.
        if (!WinFileExists(step.path)) {
            m_ctx.messages.showFailure(Failure{QStringLiteral("Brak pliku dźwiękowego: ") + WinFileName(step.path),
                                               QStringLiteral("Blad"), MessageIcon::Error, step.path});
            return;
        }
        m_ctx.PlaySound(ResolveWinPath(step.path)); // the shared player, hidden
        m_playedSound = true;
        return;
    case HelpNavigator::Step::LoadPage:
        // An overlong history is reported, but the page still loads.
        if (step.historyTooLong)
            m_ctx.messages.showFailure(Failure{QStringLiteral("Błąd: Zbyt długa historia stron!"),
                                               QStringLiteral("Orvanta 6.0"), MessageIcon::None, {}});
        HTML->LoadFromFile(step.path);
        updateBack();
        return;
    }
}

void TfrmPomoc::updateBack()
{
    btnWroc->setVisible(m_navigator.backAvailable());
}

void TfrmPomoc::FollowLink(const QString& link)
{
    // The file now shown travels with the link, so the navigator knows which page the link comes
    // from.
    run(m_navigator.Link(link, HTML->FileName()));
}

void TfrmPomoc::ShowContents()
{
    run(m_navigator.TableOfContents());
}

void TfrmPomoc::GoBack()
{
    // A sound of a link belongs to the page being left.
    stopOwnSound();
    // Any step other than a page load, meaning there is no earlier page, leaves the current page
    // and the view untouched.
    const HelpNavigator::Step step = m_navigator.Back();
    if (step.kind != HelpNavigator::Step::LoadPage)
        return;
    HTML->Clear();
    run(step);
}

void TfrmPomoc::Print()
{
    std::unique_ptr<QPrinter> printer;
    // A set source replaces the dialog; a null printer from it cancels printing just like a
    // refused dialog.
    if (m_printerSource) {
        printer = m_printerSource(this);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dialog(printer.get(), this);
        if (dialog.exec() != QDialog::Accepted)
            printer.reset();
    }
    if (printer)
        HTML->PrintPages(*printer, 1, 999);
}

void TfrmPomoc::stopOwnSound()
{
    // Only what this window started: the player may be busy for its caller.
    if (m_playedSound)
        m_ctx.StopSound();
    // Cleared even when nothing played, so a second call never stops a sound another window
    // started.
    m_playedSound = false;
}

void TfrmPomoc::CloseAndReturn()
{
    stopOwnSound();
    // m_returnTo is a QPointer, so a caller deleted in the meantime is skipped.
    if (m_returnTo) {
        m_returnTo->show();
        m_returnTo->raise();
        m_returnTo->activateWindow();
    }
    close();
}

void TfrmPomoc::paintEvent(QPaintEvent*)
{
    // Drawing order matters: the grey fill, then the background below the 50-pixel title bar, then
    // Image2 on top at (8, 62).
    QPainter p(this);
    p.fillRect(rect(), QColor(145, 145, 145));
    if (!IMG_Tlo.isNull())
        p.drawImage(QRect(0, 50, width(), height() - 50), IMG_Tlo);
    p.drawImage(QPoint(8, 62), Image2);
}
