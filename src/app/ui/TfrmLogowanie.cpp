/*
 * Shows the login window: a list of user profiles over a full-window background picture. A
 * delegate sends each entry's painting to DrawItem, and a mouse release on an entry's name,
 * configuration icon or bin icon logs in, changes or removes that profile. LoadUserList reads the
 * profiles into m_users and FillList copies them into the list. m_listUsable records whether that
 * read worked: the three editing paths call ensureUsable first, and closing saves only while it is
 * set. The owner-drawn scroll bar SB and the list's own scroll position are kept in step by two
 * connections and the wheel handler. Every action on a profile passes the password check first.
 */
#include "TfrmLogowanie.h"

#include "ApplySkin.h"
#include "ModalRunner.h"
#include "PictureBox.h"
#include "ShellContext.h"
#include "DialogParts.h"
#include "FormPictures.h"
#include "SkinWindow.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TLumBelka.h"
#include "TLumListBox.h"
#include "TLumResButton.h"
#include "TWOwnrScrllBar.h"
#include "TfrmInputPass.h"
#include "TfrmNewUser.h"
#include "TfrmPodklad.h"
#include "UserLine.h"
#include "UserProfiles.h"
#include "WindowPictures.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Fixed height of one entry; the delegate, the list height, the icon rectangles and the scroll
// range all compute with it.
constexpr int ItemHeight = 75;
// Entries that fit in ListRect: 375 / 75 = 5. One more entry brings in the scroll bar.
constexpr int VisibleItems = 5;
const QRect ListRect(541, 140, 334, 375);
const QRect ScrollBarRect(876, 140, 18, 375);

// Every entry is drawn by the window itself.
class EntryDelegate final : public QStyledItemDelegate {
public:
    // The window is also the delegate's QObject parent, so m_window stays valid for the delegate's
    // whole life.
    explicit EntryDelegate(TfrmLogowanie* window) : QStyledItemDelegate(window), m_window(window) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override
    {
        // setCurrentRow in the event filter also selects the entry, so the entry drawn as selected
        // is the one under the mouse.
        m_window->DrawItem(*p, o.rect, index.row(), o.state & QStyle::State_Selected);
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(ListRect.width(), ItemHeight);
    }

private:
    TfrmLogowanie* m_window;
};

// A picture-only window button of the title bar with the navigation form's glyphs.
TLumResButton* windowButton(QWidget* parent, const char* name, int left, const QString& glyph)
{
    auto* b = new TLumResButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setRozmiar(TRozmiar::rozUndefined);
    b->setGeometry(left, 0, 18, 34);
    b->setShowCaption(false);
    b->setCaption(QString());
    SetButtonGlyph(b, glyph + QStringLiteral("_N"), 1);
    SetButtonGlyph(b, glyph + QStringLiteral("_H"), 2);
    SetButtonGlyph(b, glyph + QStringLiteral("_D"), 3);
    return b;
}

} // namespace

TfrmLogowanie::TfrmLogowanie(ShellContext& ctx, IModalRunner& modal, const ShellHooks& hooks, TfrmPodklad* background)
    : QWidget(nullptr, Qt::Window), m_ctx(ctx), m_modal(modal), m_hooks(hooks), m_background(background)
{
    setObjectName(QStringLiteral("frmLogowanie"));
    setWindowRole(objectName()); // lets scripts on X11 tell the windows apart
    SetupSkinWindow(this, QSize(1024, 768));
    // The window is deleted once a close is accepted, so closeEvent is the last chance to save the
    // user list.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    // The background is kept in m_bg because the entries and the scroll bar copy parts of it. If
    // it can't be loaded, the failure is shown and m_bg stays null, which both of those uses
    // check.
    if (auto bg = LoadInstallationPicture(ctx.inst, QStringLiteral("\\Gfx\\bg.bmp")))
        m_bg = bg->convertToFormat(QImage::Format_RGB32);
    else
        ctx.messages.showFailure(bg.failure());
    IMG_Tlo = new PictureBox(this, "IMG_Tlo");
    // The picture starts 50 pixels down, under the 50-pixel bar, so mapping window coordinates
    // into m_bg subtracts 50.
    IMG_Tlo->setGeometry(0, 50, 1024, 718);
    IMG_Tlo->setPicture(m_bg);

    LumBelka1 = new TLumBelka(this);
    LumBelka1->setObjectName(QStringLiteral("LumBelka1"));
    LumBelka1->setGeometry(0, 0, 1024, 50);
    LumBelka1->setPokazZalogowanie(false);

    btnBelkaHelp = new TLumResButton(this);
    btnBelkaHelp->setObjectName(QStringLiteral("btnBelkaHelp"));
    btnBelkaHelp->setRozmiar(TRozmiar::rozBelka);
    btnBelkaHelp->setGeometry(810, 0, 120, 48);
    btnBelkaHelp->setFont(PixelFont(QStringLiteral("Trebuchet MS"), 15));
    btnBelkaHelp->setFontColor(Qt::white);
    SetButtonGlyph(btnBelkaHelp, QStringLiteral("IMG_Help"), 1);
    btnMinimize = windowButton(this, "btnMinimize", 948, QStringLiteral("IMG_Min"));
    btnClose = windowButton(this, "btnClose", 982, QStringLiteral("IMG_Close"));

    lblWybierz = WhiteLabel(this, "lblWybierz", QRect(541, 62, 0, 0), QStringLiteral("Trebuchet MS"), 26, false, true);
    lblAby = WhiteLabel(this, "lblAby", QRect(541, 96, 400, 36), QStringLiteral("Trebuchet MS"), 14, true);

    Lista = new TLumListBox(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setGeometry(ListRect);
    Lista->setFrameShape(QFrame::NoFrame);
    Lista->setItemHeight(ItemHeight);
    // All entry painting goes through DrawItem. The viewport doesn't fill itself, so the
    // background copy that DrawItem paints is what shows.
    Lista->setItemDelegate(new EntryDelegate(this));
    Lista->setFont(PixelFont(QStringLiteral("Trebuchet MS"), 19));
    Lista->setCursor(Qt::PointingHandCursor);
    Lista->setMouseTracking(true);
    Lista->setSelectionMode(QAbstractItemView::SingleSelection);
    Lista->setAttribute(Qt::WA_OpaquePaintEvent);
    Lista->viewport()->setAutoFillBackground(false);
    // Mouse and wheel input on the viewport goes to eventFilter first, which replaces most of the
    // list's own handling.
    Lista->viewport()->installEventFilter(this);

    SB = new TWOwnrScrllBar(this);
    SB->setObjectName(QStringLiteral("SB"));
    SB->setGeometry(ScrollBarRect);
    SB->setKind(TOwnrScrollKind::osbVertical);
    SB->setDrawStyle(TOwnrDrawStyle::osbOwnerDraw);
    SB->setButtonHeight(18);
    SB->setTrackHeight(30);
    // The range starts empty; refreshScrollBar sets the real maximum once there are entries.
    SB->setMin(0);
    SB->setMax(0);
    SB->setPosition(0);
    ScrollBarPictures pics = FormScrollBarPictures(false);
    // The bar's background is the part of the background picture around it.
    if (!m_bg.isNull()) {
        const QRect r = ScrollBarRect;
        // The top moves up by 50 because m_bg sits 50 pixels down. The copy is then stretched to
        // the bar's 18 by 375 size.
        pics.IMG_BKG = m_bg.copy(Ltrb(r.left(), r.top() - 50, r.left() + r.width(), r.top() + r.height() - 110))
                           .scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    SB->setPictures(pics);
    // Hidden until there are more than five entries.
    SB->hide();

    btnStworzProfil = new TLumResButton(this);
    btnStworzProfil->setObjectName(QStringLiteral("btnStworzProfil"));
    btnStworzProfil->setRozmiar(TRozmiar::roz32);
    btnStworzProfil->setGeometry(541, 541, 334, 32);
    btnStworzProfil->setFont(PixelFont(QStringLiteral("Trebuchet MS"), 15, true));
    btnStworzProfil->setFontColor(Qt::white);

    BTN = FormPicture(QStringLiteral("BTN"));
    IMG_Config = FormPicture(QStringLiteral("IMG_Config"));
    IMG_Kosz = FormPicture(QStringLiteral("IMG_Kosz"));

    // Moving SB makes its position the first visible row of the list.
    connect(SB, &TWOwnrScrllBar::changed, this, [this] {
        Lista->setTopIndex(SB->Position());
        Lista->viewport()->update();
    });
    // When the list scrolls by itself, SB follows it, but only while it is shown.
    connect(Lista->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (SB->isVisible())
            SB->setPosition(v);
    });
    connect(btnStworzProfil, &TLumResButton::clicked, this, &TfrmLogowanie::CreateProfileClicked);
    connect(btnBelkaHelp, &TLumResButton::clicked, this, [this] { m_hooks.help(QStringLiteral("h_log.html"), this); });
    connect(btnMinimize, &TLumResButton::clicked, this, [this] { m_hooks.minimizeApp(); });
    connect(btnClose, &TLumResButton::clicked, this, [this] { m_hooks.exitQuestion(); });

    ApplySkin(this, ctx.skin);
    CentreOnScreen(this);
    applyTexts();
}

void TfrmLogowanie::applyTexts()
{
    lblWybierz->setCaption(m_ctx.UiText(63));
    lblAby->setCaption(m_ctx.UiText(64));
    btnStworzProfil->setCaption(m_ctx.UiText(65));
    btnBelkaHelp->setCaption(m_ctx.UiText(27));
}

void TfrmLogowanie::showEvent(QShowEvent*)
{
    // Texts are re-read on every show, as is the wait caption of the background form when one was
    // given. The scroll bar is then fitted to the entries present.
    applyTexts();
    if (m_background)
        m_background->lblWait->setCaption(m_ctx.UiText(109));
    refreshScrollBar();
}

void TfrmLogowanie::LoadUserList()
{
    // On failure m_users is emptied and m_listUsable cleared. That blocks saving on close and
    // every edit until ensureUsable manages a new read.
    Expected<UserList> list = ::LoadUserList(m_ctx.inst);
    if (list) {
        m_users = std::move(list.value());
        m_listUsable = true;
    } else {
        m_users = {};
        m_listUsable = false;
        m_ctx.messages.showFailure(list.failure());
    }
    FillList();
}

void TfrmLogowanie::FillList()
{
    Lista->clear();
    for (qsizetype i = 0; i < m_users.count(); ++i)
        Lista->addItem(m_users.lineText(i));
    // At most five entries: the list is as high as they are. More: the full
    // height, with the scroll bar beside it.
    const int n = int(m_users.count());
    // For example, 3 users give a 225-pixel list and 8 users give the full 375.
    Lista->resize(ListRect.width(), n <= VisibleItems ? ItemHeight * n : ListRect.height());
    refreshScrollBar();
}

void TfrmLogowanie::refreshScrollBar()
{
    const int n = Lista->count();
    if (n <= VisibleItems) {
        SB->hide();
        SB->setPosition(0);
        SB->setMax(0);
        // Five or fewer entries all fit, so the list is pinned to its first row.
        Lista->setTopIndex(0);
    } else {
        // Max is the number of rows that can scroll out of view. With 8 entries and 375 / 75 = 5
        // visible rows it is 3. A position beyond a range that has shrunk is pulled back to the
        // new maximum.
        SB->setMax(std::max(0, n - Lista->height() / ItemHeight));
        if (SB->Position() > SB->Max())
            SB->setPosition(SB->Max());
        SB->show();
        Lista->setTopIndex(SB->Position());
    }
    Lista->viewport()->update();
}

QRect TfrmLogowanie::ConfigIconRect(int r)
{
    // Configuration icon inside visible slot r, in viewport coordinates. Slot 2 spans (88, 205) to
    // (99, 216).
    return Ltrb(88, ItemHeight * r + 55, 99, ItemHeight * r + 66);
}

QRect TfrmLogowanie::BinIconRect(int r)
{
    // The bin icon uses the same rows, from x 107 to 115.
    return Ltrb(107, ItemHeight * r + 55, 115, ItemHeight * r + 66);
}

TfrmLogowanie::Hit TfrmLogowanie::HitTest(const QPoint& pos) const
{
    // A point outside every entry, including the empty area below the last one, hits nothing.
    const QModelIndex index = Lista->indexAt(pos);
    if (!index.isValid() || !Lista->visualRect(index).contains(pos))
        return {};
    // The icon rectangles count from the top of the viewport, so SB's position is subtracted from
    // the row: row 7 at position 3 is slot 4.
    const int r = index.row() - SB->Position();
    if (ConfigIconRect(r).contains(pos))
        return {ClickTarget::Change, index.row()};
    if (BinIconRect(r).contains(pos))
        return {ClickTarget::Remove, index.row()};
    // Anywhere else on the entry logs in.
    return {ClickTarget::LogIn, index.row()};
}

void TfrmLogowanie::DrawItem(QPainter& p, const QRect& r, int row, bool selected) const
{
    // drawn at the screen's resolution, so the name stays sharp when the
    // interface is enlarged
    const qreal dpr = Lista->devicePixelRatioF();
    // The entry is painted into an off-screen image and copied to the list in one step.
    QImage item(r.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    item.setDevicePixelRatio(dpr);
    item.fill(Qt::black);
    QPainter ip(&item);
    ip.setRenderHint(QPainter::SmoothPixmapTransform);
    // the part of the background behind the entry, so that it looks transparent
    const QPoint origin = Lista->pos() + r.topLeft() - QPoint(0, 50);
    if (!m_bg.isNull())
        ip.drawImage(QPoint(0, 0), m_bg, QRect(origin, r.size()));
    // The BTN picture is the highlight of the selected entry.
    if (selected)
        ip.drawImage(0, 0, BTN);
    const TUser user = m_users.user(row);
    // The figure name is CK or CM by gender, followed by the figure number. With no skin library
    // or no such picture, the name starts at x 28 instead.
    const QString figureName = (user.Gender == QStringLiteral("K") ? QStringLiteral("CK") : QStringLiteral("CM"))
                               + QString::number(user.Figure);
    const QImage figure = m_ctx.skin.library ? m_ctx.skin.library->image(figureName) : QImage();
    if (!figure.isNull())
        ip.drawImage(20, 8, figure);
    const int x = 20 + figure.width() + 8;
    ip.setFont(Lista->font());
    ip.setPen(Qt::white);
    DrawSmoothText(ip, x, 25, user.Login);
    if (selected) {
        // The configuration and bin icons appear only on the selected entry, 8 pixels apart.
        ip.drawImage(x, 55, IMG_Config);
        ip.drawImage(x + IMG_Config.width() + 8, 55, IMG_Kosz);
    }
    ip.end();
    p.drawImage(r.topLeft(), item);
}

bool TfrmLogowanie::eventFilter(QObject* watched, QEvent* e)
{
    // Only the list's viewport is handled here; other objects go to the base class.
    if (watched != Lista->viewport())
        return QWidget::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseMove: {
        // Hovering makes the entry under the mouse current, which draws its highlight and icons.
        // The move is consumed either way.
        const QModelIndex index = Lista->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (index.isValid() && Lista->currentRow() != index.row())
            Lista->setCurrentRow(index.row());
        return true;
    }
    case QEvent::Leave:
        // Leaving the list removes the highlight. The event is passed on, so the list sees it as
        // well.
        Lista->clearSelection();
        Lista->setCurrentRow(-1);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true; // the entries react to the release only
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        // Other buttons are swallowed without effect.
        if (me->button() != Qt::LeftButton)
            return true;
        const Hit hit = HitTest(me->position().toPoint());
        switch (hit.target) {
        case ClickTarget::LogIn: LogIn(hit.index); break;
        case ClickTarget::Change: ChangeProfile(hit.index); break;
        case ClickTarget::Remove: RemoveProfileAt(hit.index); break;
        case ClickTarget::Nothing: break;
        }
        return true;
    }
    case QEvent::Wheel:
        // the scroll bar moves the list, so the two stay together
        if (SB->isVisible()) {
            // One wheel notch is 120 units and moves one row; turning the wheel away from the user
            // lowers the position. The clamp keeps the position within SB's range, and SB's
            // changed signal then scrolls the list.
            const int steps = static_cast<QWheelEvent*>(e)->angleDelta().y() / 120;
            SB->setPosition(std::clamp(SB->Position() - steps, SB->Min(), SB->Max()));
        }
        // The wheel is consumed even while the bar is hidden, so a short list never scrolls.
        return true;
    default:
        return false;
    }
}

// Profiles without a password pass straight through. Cancelling the password dialog refuses
// without a message, while a wrong password shows a notice and refuses.
bool TfrmLogowanie::passwordGate(const TUser& user)
{
    if (!user.HasPassword)
        return true;
    const PasswordAnswer answer = AskPassword(m_ctx, m_modal, m_hooks, this);
    if (!answer.ok)
        return false;
    if (answer.text != user.Password) {
        m_ctx.messages.showMessageBox(m_ctx.UiText(75), m_ctx.UiText(59), MsgBoxKind::Notice);
        return false;
    }
    return true;
}

// Tells whether m_users may be written. If the first read failed, it reads the file once more; on
// success it adopts the new list and shows it.
bool TfrmLogowanie::ensureUsable()
{
    if (m_listUsable)
        return true;
    // The list could not be read: writing it now would lose every profile.
    Expected<UserList> list = ::LoadUserList(m_ctx.inst);
    if (list) {
        m_users = std::move(list.value());
        m_listUsable = true;
        FillList();
        return true;
    }
    m_ctx.messages.showFailure(list.failure());
    return false;
}

void TfrmLogowanie::LogIn(int index)
{
    // Indexes outside the user list are ignored.
    if (index < 0 || index >= m_users.count())
        return;
    const TUser user = m_users.user(index);
    if (!passwordGate(user))
        return;
    // Logging in writes nothing, so it needs no ensureUsable. The receiver of loginRequested gets
    // the user copied from the list.
    emit loginRequested(user);
}

void TfrmLogowanie::ChangeProfile(int index)
{
    if (index < 0 || index >= m_users.count() || !ensureUsable())
        return;
    TUser user = m_users.user(index);
    if (!passwordGate(user))
        return;
    // EditProfile edits the local copy; when it returns false, nothing is stored.
    if (!EditProfile(m_ctx, m_modal, m_hooks, m_users, user, ProfileMode::Change, this))
        return;
    // A failed replacement is reported, and the list is still refilled from m_users.
    if (const Status s = ReplaceProfile(m_ctx.inst, m_users, index, user); !s)
        m_ctx.messages.showFailure(s.failure());
    FillList();
}

void TfrmLogowanie::RemoveProfileAt(int index)
{
    if (index < 0 || index >= m_users.count() || !ensureUsable())
        return;
    const TUser user = m_users.user(index);
    if (!passwordGate(user))
        return;
    // Removal goes ahead only when the question box returns 1.
    if (m_ctx.messages.showMessageBox(m_ctx.UiText(76), m_ctx.UiText(33), MsgBoxKind::Question) != 1)
        return;
    if (const Status s = RemoveProfile(m_ctx.inst, m_users, index); !s)
        m_ctx.messages.showFailure(s.failure());
    FillList();
}

void TfrmLogowanie::CreateProfileClicked()
{
    if (!ensureUsable())
        return;
    TUser user;
    if (!EditProfile(m_ctx, m_modal, m_hooks, m_users, user, ProfileMode::Create, this))
        return;
    // The id is taken from the current list only after the dialog succeeds.
    user.Id = NewUserId(m_users);
    if (const Status s = CreateProfile(m_ctx.inst, m_users, user); !s)
        m_ctx.messages.showFailure(s.failure());
    FillList();
}

void TfrmLogowanie::keyPressEvent(QKeyEvent* e)
{
    // F1 opens the same help page as the bar's help button.
    if (e->key() == Qt::Key_F1) {
        m_hooks.help(QStringLiteral("h_log.html"), this);
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TfrmLogowanie::closeEvent(QCloseEvent* e)
{
    // Closed by the window system (Alt+F4): the exit question instead.
    if (e->spontaneous()) {
        e->ignore();
        m_hooks.exitQuestion();
        return;
    }
    // Saving only a list that was read successfully keeps a failed read from replacing the stored
    // profiles with an empty list. A failed save is reported, but the window still closes.
    if (m_listUsable)
        if (const Status s = SaveUserList(m_ctx.inst, m_users); !s)
            m_ctx.messages.showFailure(s.failure());
    e->accept();
}
