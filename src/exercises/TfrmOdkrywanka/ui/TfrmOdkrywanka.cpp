/*
 * Runs the reveal game window: the exercise is read into m_content, and StartRunModel makes one
 * clickable strip per word, in the row order RevealGame gives, then plays the current word's
 * definition recording. A left click on the strip whose word is current reveals it: its face is
 * replaced by a 900 x 70 picture holding the word, its definition and that row's band of the
 * hidden picture, and the strip moves to its found position. A click on any other unfound strip
 * only plays a sound. Strips hand every mouse event to lambdas set in buildStrips, so all game
 * logic stays in the window, and once the game is finished the score is recorded.
 */
#include "TfrmOdkrywanka.h"

#include "ApplySkin.h"
#include "PictureBox.h"
#include "ShellContext.h"
#include "SmoothText.h"
#include "TAALabel.h"
#include "TLumDymek.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TfrmMediaR.h"
#include "WinPath.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

// Size of a found strip's picture and the height of each band cut from the hidden picture, so row
// r uncovers the picture's rows r*70 to r*70+69.
constexpr int FullWidth = 900, FullHeight = 70;

ExerciseFrameOptions revealOptions()
{
    ExerciseFrameOptions o;
    o.windowClass = QStringLiteral("TfrmOdkrywanka");
    o.formName = QStringLiteral("frmOdkrywanka");
    o.hasPrint = false;
    o.navigationFlags = 30;
    o.helpPage = QStringLiteral("h_nowe.html");
    return o;
}

// The strip faces (Panel_Up, Panel_Hover: 962 x 31) and the found strip's
// overlay (Panel_Full: 900 x 70), drawn with alpha.
QImage panel(bool hover)
{
    QImage img(962, 31, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 31);
    g.setColorAt(0, hover ? QColor(255, 236, 170, 240) : QColor(255, 255, 255, 225));
    g.setColorAt(1, hover ? QColor(245, 200, 90, 240) : QColor(225, 232, 240, 225));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 130, 150, 200), 1));
    // The half-pixel offset puts the 1-pixel border on whole pixels, and 961 x 30 keeps it inside
    // the 962 x 31 image.
    p.drawRoundedRect(QRectF(0.5, 0.5, 961, 30), 12, 12);
    return img;
}

// Drawn over the picture band in reveal, so only its left 330 pixels are opaque enough to carry
// text and the rest lets the band show through.
QImage panelFull()
{
    QImage img(FullWidth, FullHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A light card on the left for the word and the definition, fading into
    // the band of the picture.
    QLinearGradient g(0, 0, 330, 0);
    g.setColorAt(0, QColor(255, 255, 255, 235));
    g.setColorAt(0.9, QColor(255, 255, 255, 215));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(0, 0, 330, FullHeight), g);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    // A faint line on the bottom row sets apart found strips stacked one under another.
    p.drawLine(0, FullHeight - 1, FullWidth, FullHeight - 1);
    return img;
}

} // namespace

// word indexes m_content.elements; row is the strip's place in the list and chooses the band of
// the hidden picture it uncovers.
TOdkrywankaImage::TOdkrywankaImage(QWidget* parent, int word, int row) : QWidget(parent), m_word(word), m_row(row)
{
    setObjectName(QStringLiteral("def_%1").arg(word));
    setCursor(Qt::PointingHandCursor);
    // Tracking makes mouseMoveEvent fire with no button held, which onMove needs to update the
    // cursor and the bubble.
    setMouseTracking(true);
}

void TOdkrywankaImage::setPicture(const QImage& picture, bool found)
{
    m_picture = picture;
    m_found = found;
    // The widget takes the picture's size, so a face is 962 x 31 and a found strip 900 x 70.
    resize(picture.size());
    update();
}

void TOdkrywankaImage::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, m_picture);
}

void TOdkrywankaImage::mousePressEvent(QMouseEvent* e)
{
    // Each callback is optional; when none is set, the event is dropped.
    if (onPress)
        onPress(this, e);
}

void TOdkrywankaImage::mouseMoveEvent(QMouseEvent* e)
{
    if (onMove)
        onMove(this, e);
}

void TOdkrywankaImage::enterEvent(QEnterEvent*)
{
    if (onHover)
        onHover(this, true);
}

void TOdkrywankaImage::leaveEvent(QEvent*)
{
    if (onHover)
        onHover(this, false);
}

TfrmOdkrywanka::TfrmOdkrywanka(ExerciseServices& services, QWidget* parent)
    : TfrmCwiczenie(services, revealOptions(), parent)
{
    Obszar->hide();
    Polecenie->setGeometry(56, 95, 531, 27);
    Polecenie->setFont(SkinFont(QStringLiteral("Georgia"), 15));
    Polecenie->setWordWrap(true);
    Polecenie->setFontColor(Qt::white);
    CardUnderInstruction();
    btnMedia->setShowCaption(true);
    btnMedia->setCaption(ctx().UiText(42));
    // The listen button replays the current word's definition; playCurrent does nothing once the
    // game is finished.
    connect(btnMedia, &TLumResButton::clicked, this, [this] { playCurrent(); });
    Panel_Wynik->move(749, 56);
    ApplySkin(this, ctx().skin);
}

void TfrmOdkrywanka::showEvent(QShowEvent* e)
{
    TfrmCwiczenie::showEvent(e);
    CheckMsgInfo->stop(); // this window has no first-use notice
}

TOdkrywankaImage* TfrmOdkrywanka::strip(int word) const
{
    // Linear search by word index; null when no strips were built, because there are no words or
    // the picture failed to load.
    for (TOdkrywankaImage* s : m_strips)
        if (s->word() == word)
            return s;
    return nullptr;
}

void TfrmOdkrywanka::clearStrips()
{
    // The strips are children of the window; they are deleted here before a new game or unloading,
    // and clear drops the pointers that would dangle.
    qDeleteAll(m_strips);
    m_strips.clear();
}

void TfrmOdkrywanka::ResetModel()
{
    clearStrips();
    m_content = {};
    m_game = {};
    m_hidden = {};
    btnSpr->hide();
    btnMedia->show();
}

void TfrmOdkrywanka::ReleaseModel()
{
    clearStrips();
    m_content = {};
}

void TfrmOdkrywanka::LoadModel(const ExerciseDocument& doc)
{
    m_content = ReadReveal(doc, ctx().settings.InstructionLanguage, ctx().settings.TranslationLanguage);
    SetInstruction(m_content.instruction, m_content.translation);
}

void TfrmOdkrywanka::StartRunModel()
{
    clearStrips();
    const int n = int(m_content.elements.size());
    m_layout = RevealLayoutFor(n);
    SetFixedBackground(m_layout.background);
    btnMedia->setGeometry(764, m_layout.mediaTop, 200, 50);
    btnSpr->setGeometry(764, m_layout.againTop, 200, 50);
    btnSpr->hide();
    btnMedia->show();
    // The game is started before the zero-word check, so even an empty exercise leaves it with
    // fresh state.
    m_game.Start(n, random());
    if (n == 0) {
        btnMedia->hide();
        ctx().messages.showMessageBox(NoRevealWordsNotice(), ctx().UiText(59), MsgBoxKind::Notice);
        return;
    }
    // buildStrips can return early when the picture is missing; playCurrent still runs, so the
    // first definition plays with no strips shown.
    buildStrips();
    playCurrent();
}

QImage TfrmOdkrywanka::face(const QString& word, bool hover) const
{
    QImage img = panel(hover);
    QPainter p(&img);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(16);
    p.setFont(f);
    p.setPen(hover ? QColor(52, 52, 52) : QColor(203, 0, 0));
    const QFontMetrics fm(f);
    // The word is centred horizontally, with its baseline at ascent + 5 from the top of the
    // 31-pixel face.
    p.drawText((img.width() - fm.horizontalAdvance(word)) / 2, 8 + fm.ascent() - 3, word);
    return img;
}

void TfrmOdkrywanka::buildStrips()
{
    // The hidden picture shares the exercise file's base name: odk_01.xml gives
    // Gfx\Odkrywanki_gfx\odk_01.jpg under the installation path.
    const QString name = QFileInfo(WinFileName(exercisePath())).completeBaseName();
    const QString path = ctx().inst.path(QStringLiteral("\\Gfx\\Odkrywanki_gfx\\") + name + QStringLiteral(".jpg"));
    // No strip is made without the picture, since reveal cuts its bands from it.
    if (!m_hidden.load(ResolveWinPath(path))) {
        ctx().messages.showFailure(Failure::error(
            QStringLiteral("Brak pliku z grafiką! (%1)").arg(WinFileName(exercisePath())), path));
        return;
    }
    // Strip r shows word wordAtRow(r), so the order on screen is the game's order, not the file's.
    for (int r = 0; r < m_game.words(); ++r) {
        const int k = m_game.wordAtRow(r);
        auto* s = new TOdkrywankaImage(this, k, r);
        s->setPicture(face(m_content.elements[k].word, false), false);
        s->move(31, m_layout.stripTop(r));
        // Hovering swaps an unfound strip's face; on a found strip, leaving only hides the
        // translation bubble.
        s->onHover = [this](TOdkrywankaImage* strip, bool entered) {
            if (!strip->isFound())
                strip->setPicture(face(m_content.elements[strip->word()].word, entered), false);
            else if (!entered)
                IMG_Dymek->hide();
        };
        // Found strips pass both buttons to foundPress; unfound ones react only to the left
        // button.
        s->onPress = [this](TOdkrywankaImage* strip, QMouseEvent* e) {
            if (strip->isFound())
                foundPress(strip, e);
            else if (e->button() == Qt::LeftButton)
                choose(strip);
        };
        s->onMove = [this](TOdkrywankaImage* strip, QMouseEvent* e) {
            if (!strip->isFound())
                return;
            // Positions are in strip coordinates: x 3 to 95 is the word column and 105 to 300 the
            // definition column of the found picture.
            const QPoint p = e->position().toPoint();
            if (!QRect(QPoint(3, 6), QPoint(95, FullHeight - 6)).contains(p))
                IMG_Dymek->hide();
            // A hand cursor over the definition column, where a left click replays the recording.
            strip->setCursor(QRect(QPoint(105, 6), QPoint(300, FullHeight - 6)).contains(p) ? Qt::PointingHandCursor
                                                                                           : Qt::ArrowCursor);
        };
        s->show();
        m_strips << s;
    }
}

void TfrmOdkrywanka::playCurrent()
{
    if (!m_game.finished())
        playDefinition(m_game.current());
}

void TfrmOdkrywanka::playDefinition(int word)
{
    // Indexes outside the elements are ignored.
    if (word < 0 || word >= m_content.elements.size())
        return;
    const QString& rec = m_content.elements[word].definitionRecording;
    // Recordings are looked up under the course's cdDir; an element without one stays silent.
    if (!rec.isEmpty())
        player().PlayFile(ctx().inst.cdDir + QStringLiteral("Media\\Odkrywanki\\") + rec, false);
}

void TfrmOdkrywanka::choose(TOdkrywankaImage* strip)
{
    const RevealGame::Choice c = m_game.Choose(strip->word(), random());
    // An ignored choice changes nothing, not even the score display.
    if (c == RevealGame::Choice::Ignored)
        return;
    if (c == RevealGame::Choice::Right) {
        if (services().playSound)
            services().playSound(QStringLiteral("WAV_OK"));
        reveal(strip);
    } else if (services().playSound) {
        services().playSound(QStringLiteral("WAV_ZLE"));
    }
    // The score is refreshed after every counted click; one wrong click followed by three right
    // ones shows 75.
    Panel_Wynik->setWynik(m_game.score());
    if (m_game.finished()) {
        btnMedia->hide();
        // Recorded now, so leaving after the end keeps it; btnSpr starts again.
        ShowResult(m_game.score());
        btnSpr->show();
        btnSpr->raise();
        return;
    }
    // The game goes on: the new current word's definition plays.
    playCurrent();
}

void TfrmOdkrywanka::reveal(TOdkrywankaImage* strip)
{
    QImage img(FullWidth, FullHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const int r = strip->row();
    // Band r spans the hidden picture's full width and is right-aligned, so a 600-wide picture
    // fills x 300 to 899 under the overlay.
    const QImage band = m_hidden.copy(0, r * FullHeight, m_hidden.width(), FullHeight);
    p.drawImage(QRect(FullWidth - band.width(), 0, band.width(), FullHeight), band);
    p.drawImage(0, 0, panelFull());
    const TDefinicja& d = m_content.elements[strip->word()];
    QFont f = SkinFont(QStringLiteral("Trebuchet MS"), 10, true);
    p.setFont(f);
    p.setPen(QColor(253, 0, 0));
    p.drawText(QRect(QPoint(2, 6), QPoint(100, FullHeight - 6)), Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap,
               d.word);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(19, 19, 19));
    p.drawText(QRect(QPoint(108, 6), QPoint(303, FullHeight - 6)), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               d.definition);
    // Painting is ended before the image is given to the strip.
    p.end();
    strip->setPicture(img, true);
    // Found strips move to x 62 and to the layout's found row for their row.
    strip->move(62, m_layout.foundTop(r));
    strip->setCursor(Qt::ArrowCursor);
    // The strip is lowered, then the background below it, so found strips stay above the
    // background but under unfound strips and the bubble.
    strip->lower();
    IMG_Tlo->lower();
}

void TfrmOdkrywanka::foundPress(TOdkrywankaImage* strip, QMouseEvent* e)
{
    // A left click always hides the bubble, and inside x 115 to 300 it also replays the
    // definition.
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        IMG_Dymek->hide();
        if (QRect(QPoint(115, 6), QPoint(300, FullHeight - 6)).contains(p))
            playDefinition(strip->word());
        return;
    }
    // A right click toggles the translation bubble: a visible bubble is closed first, and no
    // bubble opens when the translation language setting is 255.
    if (e->button() != Qt::RightButton || ctx().settings.TranslationLanguage == 255)
        return;
    if (IMG_Dymek->isVisible()) {
        IMG_Dymek->hide();
        return;
    }
    const QString& translation = m_content.elements[strip->word()].translation;
    if (QRect(QPoint(3, 6), QPoint(105, FullHeight - 6)).contains(p) && !translation.isEmpty()) {
        // The click is moved into window coordinates by adding the strip's position, since the
        // bubble is a child of the window.
        const QPoint at = strip->pos() + p;
        IMG_Dymek->ShowBubble(at.x(), at.y(), translation);
        IMG_Dymek->raise();
    }
}
