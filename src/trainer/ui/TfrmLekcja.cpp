/*
 * Runs one lesson phrase by phrase: it shows the phrase, loads and normalises the model recording,
 * and runs the learner's attempt on a one-thread pool. The outcome is posted back to the interface
 * thread, where finishAttempt stores the recording, score and recognized words and emits the
 * score. After an accepted attempt, alignModel recognizes the model recording on the same thread,
 * once per phrase, so the model row can show word bands as well. Redraw paints the whole drawing
 * into an off-screen image, which DrawingArea blits, and clicks on a band play that stretch.
 * m_generation drops results that arrive for a phrase no longer shown, and m_busy blocks the
 * learner's actions while an attempt runs.
 */
#include "TfrmLekcja.h"

#include "ApplySkin.h"
#include "FormPictures.h"
#include "ISpeechRecognizer.h"
#include "RecognitionTask.h"
#include "ShellContext.h"
#include "SkinWindow.h"
#include "SmoothText.h"
#include "Spectrogram.h"
#include "TAALabel.h"
#include "TDictionary.h"
#include "TLumBelka.h"
#include "TLumCheckBox.h"
#include "TLumProgress.h"
#include "TLumResButton.h"
#include "TMyHint.h"
#include "TitleBarSetup.h"
#include "TrainerPictures.h"
#include "WavPcm.h"
#include "WinPath.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// The drawing area `pbMain`: paints the window's off-screen picture; a click
// on a word band plays that stretch.
class DrawingArea final : public QWidget {
public:
    explicit DrawingArea(TfrmLekcja& window, QWidget* parent) : QWidget(parent), m_window(window)
    {
        setObjectName(QStringLiteral("pbMain"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Only blits the picture Redraw last built; nothing is drawn here.
        p.drawImage(0, 0, m_window.m_picture);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_window.clickedDrawing(event->position().toPoint());
    }

private:
    TfrmLekcja& m_window;
};

namespace {

constexpr QPoint DrawingAt(10, 190);
constexpr int DrawingWidth = 880;
// The x of the right-hand controls: the drawing area ends at 10 + 880 = 890, which leaves a
// 4-pixel gap.
constexpr int RightColumn = 894;

TLumResButton* button(QWidget* parent, const char* name, QRect at)
{
    // The parent widget owns each control through Qt's parent–child ownership.
    auto* b = new TLumResButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(at);
    b->setFont(PixelFont(QStringLiteral("Trebuchet MS"), 13));
    b->setFontColor(Qt::white);
    return b;
}

TLumCheckBox* toggle(QWidget* parent, const char* name, QPoint at, bool radio)
{
    auto* c = new TLumCheckBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setFont(PixelFont(QStringLiteral("Tahoma"), 13));
    SetCheckPictures(c, radio);
    // Radio toggles share group 1, and plain check boxes get 0.
    c->setRadioGroup(radio ? 1 : 0);
    c->setFontColor(QColor(60, 60, 60));
    c->setGeometry(QRect(at, QSize(126, 20)));
    return c;
}

TAALabel* label(QWidget* parent, const char* name, QPoint at, int pixels, QColor colour)
{
    auto* l = new TAALabel(parent);
    l->setObjectName(QLatin1String(name));
    l->move(at);
    l->setAutoSize(true);
    l->setLabelFont(PixelFont(QStringLiteral("Tahoma"), pixels));
    l->setFontColor(colour);
    return l;
}

// Fully opaque unless an alpha is given.
QColor colourOf(const PaletteRgb& c, int alpha = 255)
{
    return QColor(c.r, c.g, c.b, alpha);
}

QImage spectrogramPicture(const std::vector<int16_t>& samples)
{
    // One index per pixel, row by row, SpectrogramWidth per row. Each index picks one of the 101
    // palette colours, 0 … 100.
    const std::vector<uint8_t> indices = SpectrogramIndices(samples);
    QImage img(SpectrogramWidth, SpectrogramHeight, QImage::Format_RGB32);
    QRgb palette[101];
    for (int i = 0; i <= 100; ++i)
        palette[i] = colourOf(SpectrogramColour(i)).rgb();
    for (int y = 0; y < SpectrogramHeight; ++y) {
        // Format_RGB32 stores one QRgb per pixel, so each scan line is written directly.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < SpectrogramWidth; ++x)
            line[x] = palette[indices[size_t(y) * SpectrogramWidth + size_t(x)]];
    }
    return img;
}

} // namespace

TfrmLekcja::TfrmLekcja(ShellContext& ctx, ISpeechRecognizer& recognizer, TrainerHooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_recognizer(recognizer), m_hooks(std::move(hooks))
{
    // The lambda tells the window setup whether the window is idle.
    Belka = SetUpTrainerWindow(this, QStringLiteral("frmLekcja"), m_hooks, [this] { return !m_busy; });
    m_worker.setMaxThreadCount(1);
    // Tasks queue behind each other, so an alignment started after an attempt waits for it to end.
    m_worker.setExpiryTimeout(-1); // one thread for the recognizer, kept for the run

    lbFraza = label(this, "lbFraza", {30, 80}, 34, QColor(40, 70, 110));
    lbFraza->setToolTip(QStringLiteral(" ")); // the markup hint shows the phrase's hint
    lbFraza->setCursor(Qt::PointingHandCursor);
    // The filter in eventFilter sets the hover hint and plays the model on a click.
    lbFraza->installEventFilter(this);
    lbStatus = label(this, "lbStatus", {30, 150}, 15, QColor(160, 60, 40));

    Panel_Wynik = new TLumProgress(this);
    Panel_Wynik->setObjectName(QStringLiteral("Panel_Wynik"));
    Panel_Wynik->setGeometry(750, 70, 259, 90);
    // Hidden until an attempt is accepted.
    Panel_Wynik->hide();

    pbMain = new DrawingArea(*this, this);
    // 522 pixels high with the model row shown, 307 without it (see SetShowModel).
    pbMain->setGeometry(QRect(DrawingAt, QSize(DrawingWidth, 522)));

    btnRozpoznaj = button(this, "btnRozpoznaj", {RightColumn, 200, 124, 30});
    btnNagranieUzytkownika = button(this, "btnNagranieUzytkownika", {RightColumn, 240, 124, 26});
    btnNagranieUzytkownika->hide();
    btnNagranieWzorcowe = button(this, "btnNagranieWzorcowe", {RightColumn, 276, 124, 26});
    lbTypWykresu = label(this, "lbTypWykresu", {RightColumn, 330}, 13, QColor(90, 90, 90));
    cbAmplituda = toggle(this, "cbAmplituda", {RightColumn, 352}, true);
    cbSpektrogram = toggle(this, "cbSpektrogram", {RightColumn, 376}, true);
    cbWzorcowe = toggle(this, "cbWzorcowe", {RightColumn, 416}, false);
    btnNext = button(this, "btnNext", {RightColumn, 470, 124, 30});
    btnWroc = button(this, "btnWroc", {10, 726, 167, 26});
    btnPomoc = button(this, "btnPomoc", {190, 726, 167, 26});

    connect(btnRozpoznaj, &TLumResButton::clicked, this, &TfrmLekcja::Recognize);
    connect(btnNagranieUzytkownika, &TLumResButton::clicked, this, &TfrmLekcja::PlayAttempt);
    connect(btnNagranieWzorcowe, &TLumResButton::clicked, this, &TfrmLekcja::PlayModel);
    connect(cbAmplituda, &TLumCheckBox::clicked, this, [this] { SetSpectrogramView(false); });
    connect(cbSpektrogram, &TLumCheckBox::clicked, this, [this] { SetSpectrogramView(true); });
    connect(cbWzorcowe, &TLumCheckBox::clicked, this, [this] { SetShowModel(cbWzorcowe->Checked()); });
    connect(btnNext, &TLumResButton::clicked, this, &TfrmLekcja::NextPhrase);
    connect(btnWroc, &TLumResButton::clicked, this, &TfrmLekcja::FinishLesson);
    connect(btnPomoc, &TLumResButton::clicked, this, [this] {
        if (m_hooks.showHelp)
            m_hooks.showHelp(QStringLiteral("t_index.html"), this);
    });
    // Texts are set before the skin is applied.
    applyTexts();
    ApplySkin(this, ctx.skin);
}

TfrmLekcja::~TfrmLekcja()
{
    // Queued tasks capture this, so they must finish before the members go away.
    m_worker.waitForDone();
}

QString TfrmLekcja::text(int id, const char* fallback) const
{
    const QString t = m_ctx.UiText(id);
    // The built-in text is used whenever the interface text for the id is empty.
    return t.isEmpty() ? QString::fromUtf8(fallback) : t;
}

void TfrmLekcja::applyTexts()
{
    // The caption depends on whether the current phrase has had an attempt yet.
    btnRozpoznaj->setCaption(text(m_firstAttempt ? 184 : 160, m_firstAttempt ? "Powiedz" : "Powiedz jeszcze raz"));
    btnNagranieUzytkownika->setCaption(text(161, "Twoje nagranie"));
    btnNagranieWzorcowe->setCaption(text(170, "Nagranie wzorcowe"));
    cbAmplituda->setCaption(text(162, "Amplituda"));
    cbSpektrogram->setCaption(text(163, "Spektrogram"));
    lbTypWykresu->setCaption(text(164, "Rodzaj wykresu:"));
    cbWzorcowe->setCaption(text(171, "Pokaż wzorzec"));
    btnNext->setCaption(text(165, "Następna fraza"));
    btnWroc->setCaption(text(173, "Powrót"));
    btnPomoc->setCaption(text(174, "Pomoc"));
    Panel_Wynik->setTekst(text(172, "Wynik"));
}

QString TfrmLekcja::attemptPath() const
{
    // One file, overwritten by every attempt.
    return QDir(ResolveWinPath(m_ctx.inst.appDir)).filePath(QStringLiteral("usr_tmp.wav"));
}

QString TfrmLekcja::modelPath() const
{
    // Empty when the index is out of range or the model name is not a plain file name; callers
    // treat empty as no model.
    if (m_index < 0 || m_index >= int(m_phrases.size()) || !IsPlainFileName(m_phrases[size_t(m_index)].model))
        return {};
    return ModelFilePath(m_ctx.inst.appDir, m_phrases[size_t(m_index)].model);
}

void TfrmLekcja::OpenLesson(int number, const TLekcja& lesson)
{
    // Any result still pending is applied before the phrases are replaced.
    WaitIdle();
    m_number = number;
    m_phrases = lesson.phrases;
    for (TFraza& p : m_phrases)
        p.score = 0;
    // The model bands are cached by phrase index, so they are cleared for each new lesson.
    m_modelWords.clear();
    SetupTitleBar(m_ctx, Belka);
    applyTexts();
    // showPhrase indexes the first phrase directly, so the lesson must have at least one phrase.
    showPhrase(0);
    show();
    raise();
    activateWindow();
}

void TfrmLekcja::showPhrase(int index)
{
    WaitIdle();
    // Results that still carry the old generation are dropped by the checks in Recognize and
    // alignModel.
    ++m_generation;
    m_index = index;
    const TFraza& phrase = m_phrases[size_t(index)];
    lbFraza->setCaption(phrase.text);
    m_hint = phrase.hint;
    // A preparation failure is reported, but the phrase is still shown.
    if (Status s = PreparePhrase(m_dictionary, PhraseWordList(phrase.words), m_recognizer, m_ctx.inst.appDir); !s.ok())
        m_ctx.messages.showFailure(s.failure());
    const QString model = modelPath();
    // Both rows are cleared; the model row is filled only if its file exists and reads.
    m_rows[0] = WaveRow{};
    m_rows[1] = WaveRow{};
    m_modelPresent = false;
    if (!model.isEmpty() && QFile::exists(model)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (auto row = ReadWaveRow(model)) {
            m_rows[1] = std::move(*row);
            NormaliseRow(m_rows[1]);
            m_modelPresent = true;
        }
        QApplication::restoreOverrideCursor();
    }
    // Each new phrase starts in the amplitude view with the model shown and no attempt, matching
    // the 522-pixel height set below.
    m_attemptPresent = false;
    m_spectrogram = false;
    m_showModel = true;
    m_firstAttempt = true;
    m_attemptWords.clear();
    cbWzorcowe->setChecked(true);
    btnNagranieWzorcowe->setVisible(true);
    pbMain->resize(DrawingWidth, 522);
    btnRozpoznaj->setCaption(text(184, "Powiedz"));
    Panel_Wynik->hide();
    btnNagranieUzytkownika->hide();
    // Cached spectrograms belong to the old rows.
    m_spectrogramPicture[0] = QImage();
    m_spectrogramPicture[1] = QImage();
    Redraw();
    cbAmplituda->setChecked(true);
    cbSpektrogram->setChecked(false);
}

void TfrmLekcja::setBusy(bool busy)
{
    m_busy = busy;
    // btnPomoc is left out of the list, so help stays usable while busy.
    for (QWidget* w : std::initializer_list<QWidget*>{btnRozpoznaj, btnNagranieUzytkownika, btnNagranieWzorcowe,
                                                      cbAmplituda, cbSpektrogram, cbWzorcowe, btnNext, btnWroc,
                                                      lbFraza, pbMain})
        w->setEnabled(!busy);
    lbStatus->setCaption(busy ? QStringLiteral("Mów teraz...") : QString());
    // Override cursors stack, so setBusy(true) and setBusy(false) have to alternate to keep the
    // stack balanced.
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TfrmLekcja::WaitIdle()
{
    m_worker.waitForDone();
    // Results posted by the worker are applied before going on.
    QCoreApplication::sendPostedEvents(this);
}

void TfrmLekcja::Recognize()
{
    // Ignored while an attempt runs or before a lesson is open.
    if (m_busy || m_phrases.empty())
        return;
    WaitIdle();
    setBusy(true);
    const QString path = attemptPath();
    const QStringList words = PhraseWordList(m_phrases[size_t(m_index)].words);
    // The generation, path and words are captured by value, so later changes on the interface
    // thread do not reach the task.
    const int generation = m_generation;
    // The recognizer is taken by pointer; the destructor waits for the worker, so the pointer
    // stays valid for the task.
    ISpeechRecognizer* recognizer = &m_recognizer;
    m_worker.start([this, recognizer, path, words, generation] {
        std::optional<WaveRow> recording;
        // The callback given to RunAttempt reads and normalises the recording file and reports
        // whether it holds samples.
        const AttemptOutcome outcome = RunAttempt(*recognizer, path, words, [&] {
            recording = ReadWaveRow(path);
            if (recording)
                NormaliseRow(*recording);
            return recording && !recording->empty();
        });
        // The result goes back to the interface thread as a queued call, carrying copies of the
        // outcome and the recording.
        QMetaObject::invokeMethod(
            this,
            [this, outcome, recording, generation] {
                // A stale result only clears the busy state; the current one does that inside
                // finishAttempt.
                if (generation == m_generation)
                    finishAttempt(outcome, recording);
                else
                    setBusy(false);
            },
            Qt::QueuedConnection);
    });
}

void TfrmLekcja::finishAttempt(const AttemptOutcome& outcome, std::optional<WaveRow> recording)
{
    // The new recording replaces row 0 even when the attempt is rejected, and the row is empty if
    // nothing was read.
    m_rows[0] = recording ? std::move(*recording) : WaveRow{};
    m_spectrogramPicture[0] = QImage();
    TFraza& phrase = m_phrases[size_t(m_index)];
    if (!outcome.accepted) {
        // Busy is cleared before the notice, so the controls and the cursor are back while it
        // shows.
        setBusy(false);
        m_ctx.messages.showMessageBox(text(183, "Nie rozpoznano wypowiedzi."), QString(), MsgBoxKind::Notice);
        m_attemptPresent = false;
        m_spectrogram = false;
        cbAmplituda->setChecked(true);
        cbSpektrogram->setChecked(false);
        phrase.score = 0;
        m_attemptWords.clear();
        // A rejected attempt overwrites any earlier score of this phrase with 0.
        emit phraseScored(m_number, m_index, 0);
        // The old score belonged to the attempt that is no longer shown.
        Panel_Wynik->hide();
        Redraw();
        btnNagranieUzytkownika->hide();
    } else {
        m_attemptPresent = true;
        m_spectrogram = false;
        cbAmplituda->setChecked(true);
        cbSpektrogram->setChecked(false);
        m_attemptWords = outcome.words;
        phrase.score = outcome.score;
        emit phraseScored(m_number, m_index, outcome.score);
        Panel_Wynik->setTekst(text(172, "Wynik"));
        Panel_Wynik->setWynik(outcome.score);
        Panel_Wynik->show();
        btnNagranieUzytkownika->show();
        Redraw();
        setBusy(false);
    }
    // The caption switches only once per phrase.
    if (m_firstAttempt) {
        m_firstAttempt = false;
        btnRozpoznaj->setCaption(text(160, "Powiedz jeszcze raz"));
    }
    emit attemptFinished();
    // Only after an accepted attempt, because bands(2) returns the model's bands only while an
    // attempt is shown.
    if (outcome.accepted)
        alignModel();
}

void TfrmLekcja::alignModel()
{
    // The model's bands: its recording recognized against the same phrase,
    // once per phrase of the lesson.
    if (!m_modelPresent || m_modelWords.count(m_index))
        return;
    const QString path = modelPath();
    const QStringList words = PhraseWordList(m_phrases[size_t(m_index)].words);
    const int generation = m_generation;
    const int index = m_index;
    ISpeechRecognizer* recognizer = &m_recognizer;
    // m_busy is not set here, so the window stays usable while the model is aligned in the
    // background.
    m_worker.start([this, recognizer, path, words, generation, index] {
        std::vector<ScoredWord> found;
        // Words are taken only when the recording is recognized and the word the recognizer
        // returns for 2 passes IsRecognizedWord. Otherwise the empty list is cached, and this
        // phrase is not aligned again.
        if (recognizer->RecognizeRecording(path) && IsRecognizedWord(recognizer->LK_STRING_Word(2)))
            found = ResultWords(*recognizer, words);
        QMetaObject::invokeMethod(
            this,
            [this, found, generation, index] {
                // A stale result is dropped without caching anything.
                if (generation != m_generation)
                    return;
                m_modelWords[index] = found;
                Redraw();
                emit modelBandsReady();
            },
            Qt::QueuedConnection);
    });
}

void TfrmLekcja::NextPhrase()
{
    if (m_busy || m_phrases.empty())
        return;
    // On the last phrase, moving on ends the lesson.
    if (m_index + 1 >= int(m_phrases.size()))
        FinishLesson();
    else
        showPhrase(m_index + 1);
}

void TfrmLekcja::FinishLesson()
{
    if (m_busy)
        return;
    WaitIdle();
    // After the wait, the bump makes sure no late result touches the finished lesson.
    ++m_generation;
    hide();
    // LessonScore is given every phrase, and phrases never scored still hold 0.
    emit lessonFinished(m_number, LessonScore(m_phrases));
}

void TfrmLekcja::SetSpectrogramView(bool on)
{
    // Both toggles are set even when the view is unchanged, so the radio pair always matches the
    // state.
    cbAmplituda->setChecked(!on);
    cbSpektrogram->setChecked(on);
    if (on == m_spectrogram)
        return;
    m_spectrogram = on;
    Redraw();
}

void TfrmLekcja::SetShowModel(bool on)
{
    m_showModel = on;
    cbWzorcowe->setChecked(on);
    btnNagranieWzorcowe->setVisible(on);
    // Redraw sizes its picture from pbMain, so the resize has to come first.
    pbMain->resize(DrawingWidth, on ? 522 : 307);
    Redraw();
}

bool TfrmLekcja::playSync(const QByteArray& wav)
{
    // The WAV is parsed first for its duration; a file that does not parse, or fails to start,
    // returns false.
    const auto pcm = WavPcm::parse(wav);
    if (!pcm || !m_ctx.audio.playWav(wav))
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QElapsedTimer waited;
    waited.start();
    // Waits at most the clip's length plus 500 ms: a 2000 ms clip waits up to 2500 ms.
    const qint64 deadline = pcm->durationMs() + 500;
    while (m_ctx.audio.isPlaying() && waited.elapsed() < deadline)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    // Sound still playing at the deadline is stopped.
    if (m_ctx.audio.isPlaying())
        m_ctx.audio.stop();
    QApplication::restoreOverrideCursor();
    return true;
}

void TfrmLekcja::PlayModel()
{
    const QString path = modelPath();
    if (m_busy || !m_modelPresent || path.isEmpty())
        return;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        playSync(f.readAll());
}

void TfrmLekcja::PlayAttempt()
{
    if (m_busy)
        return;
    QFile f(attemptPath());
    // Plays whatever the attempt file holds at the moment.
    if (f.open(QIODevice::ReadOnly))
        playSync(f.readAll());
}

void TfrmLekcja::PlayBand(int row, int band)
{
    // The band index is checked against the bands of the current view.
    const std::vector<WordBand> b = bands(row);
    if (m_busy || band < 0 || band >= int(b.size()))
        return;
    // Row r plays m_rows[r − 1] between the band's start and end times, without the wait that
    // playSync does.
    m_ctx.audio.playWav(RowStretchWav(m_rows[row - 1], b[size_t(band)].startMs, b[size_t(band)].endMs));
}

std::vector<WordBand> TfrmLekcja::bands(int row) const
{
    // The view is passed to WordBands, so the bands follow the current view.
    const RowView view = m_spectrogram ? RowView::Spectrogram : RowView::Waveform;
    if (row == 1)
        return m_attemptPresent ? WordBands(m_attemptWords, m_rows[0], view) : std::vector<WordBand>{};
    const auto it = m_modelWords.find(m_index);
    // Model bands need the model shown and present, an attempt present and a cached alignment for
    // this phrase.
    if (!m_showModel || !m_modelPresent || !m_attemptPresent || it == m_modelWords.end())
        return {};
    return WordBands(it->second, m_rows[1], view);
}

QRect TfrmLekcja::drawingRect() const
{
    return pbMain->geometry();
}

QRect TfrmLekcja::rowRect(int r)
{
    // Each row is 800 × 128 and sits 2 pixels inside its frame, which is drawn at (62, 127) or
    // (62, 367).
    return QRect(64, r == 1 ? 129 : 369, 800, 128);
}

void TfrmLekcja::clickedDrawing(const QPoint& at)
{
    // The two rows do not overlap, so a click plays at most one band.
    for (int r = 1; r <= 2; ++r) {
        const QRect area = rowRect(r);
        if (!area.contains(at))
            continue;
        // x is measured from the row's left edge, the origin the band edges use in drawBands.
        const int band = BandAt(bands(r), at.x() - area.left());
        if (band >= 0)
            PlayBand(r, band);
    }
}

void TfrmLekcja::Redraw()
{
    // A fresh transparent image the size of pbMain, so a shorter drawing area gives a shorter
    // picture.
    m_picture = QImage(pbMain->size(), QImage::Format_ARGB32_Premultiplied);
    m_picture.fill(Qt::transparent);
    QPainter p(&m_picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawImage(0, 0, TrainerPicture(m_showModel ? QStringLiteral("imgBackgroundBig") : QStringLiteral("imgBackgroundSmall")));
    const auto frame = [&](int y, bool present) {
        p.drawImage(62, y, TrainerPicture(present ? QStringLiteral("imgWaveActive") : QStringLiteral("imgWaveInactive")));
        if (!present) {
            p.setPen(QColor(168, 168, 168));
            p.setFont(PixelFont(QStringLiteral("Tahoma"), 15));
            p.drawText(QRect(62, y, 800, 128), Qt::AlignCenter, text(182, "Brak nagrania"));
        }
    };
    // The attempt frame is always drawn; the model frame only when the model row is shown.
    frame(127, m_attemptPresent);
    if (m_showModel)
        frame(367, m_modelPresent);
    if (m_attemptPresent)
        drawRow(p, 1);
    if (m_showModel && m_modelPresent)
        drawRow(p, 2);
    p.setFont(PixelFont(QStringLiteral("Tahoma"), 14));
    p.setPen(QColor(105, 105, 105));
    // Adding the ascent puts the top of the text at y.
    const auto put = [&](int y, int id, const char* fallback) {
        p.drawText(QPoint(12, y + p.fontMetrics().ascent()), text(id, fallback));
    };
    put(66, 166, "Posłuchaj wzoru i powtórz frazę.");
    put(101, 167, "Twoja wymowa");
    put(181, 168, "Głośność");
    put(265, 169, "Czas");
    if (m_showModel) {
        put(341, 170, "Nagranie wzorcowe");
        put(424, 168, "Głośność");
    }
    // The painter is ended before the area is asked to repaint.
    p.end();
    pbMain->update();
}

void TfrmLekcja::drawRow(QPainter& p, int r)
{
    const QRect area = rowRect(r);
    const WaveRow& row = m_rows[r - 1];
    // The spectrogram is built once per row and kept until showPhrase or finishAttempt clears it.
    if (m_spectrogram) {
        QImage& pic = m_spectrogramPicture[r - 1];
        if (pic.isNull()) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            pic = spectrogramPicture(row.samples);
            QApplication::restoreOverrideCursor();
        }
        // The columns holding the recording, stretched over the row.
        p.drawImage(area, pic, QRect(0, 0, SpectrogramShownColumns(row.samples.size()), SpectrogramHeight));
    } else {
        // The zero line runs through the middle of the 128-pixel row.
        const int centre = area.top() + 64;
        p.setPen(QColor(220, 220, 220));
        p.drawLine(area.left(), centre, area.left() + 800, centre);
        p.setPen(QColor(200, 255, 165));
        // Each column gives two values, both drawn from the centre line; a negative value reaches
        // below it.
        const auto columns = WaveformColumns(row.samples);
        for (size_t c = 0; c < columns.size(); ++c) {
            // One column per pixel from the row's left edge.
            const int x = area.left() + int(c);
            p.drawLine(x, centre, x, centre - columns[c].first);
            p.drawLine(x, centre, x, centre - columns[c].second);
        }
    }
    drawBands(p, r);
}

void TfrmLekcja::drawBands(QPainter& p, int r)
{
    const QRect area = rowRect(r);
    p.save();
    // The clip keeps bands and labels inside the row.
    p.setClipRect(area);
    p.setFont(PixelFont(QStringLiteral("Tahoma"), 12, true));
    for (const WordBand& b : bands(r)) {
        // The model's bands show where its words are; only the attempt's are judged.
        const QColor c = r == 1 ? colourOf(BandColour(b.score)) : QColor(120, 160, 205);
        const QRect stretch(area.left() + b.x0, area.top(), b.x1 - b.x0, area.height());
        // A faint tint (alpha 45) over the band's full height, with the solid colour only in the
        // label strip.
        p.fillRect(stretch, QColor(c.red(), c.green(), c.blue(), 45));
        // The 18-pixel label strip fills the bottom of the row: it starts at bottom() − 17.
        const QRect strip(stretch.left(), area.bottom() - 17, stretch.width(), 18);
        p.fillRect(strip, c);
        p.setPen(QColor(255, 255, 255, 160));
        p.drawLine(stretch.topLeft(), stretch.bottomLeft());
        p.setPen(Qt::black);
        // Attempt labels show the word and its score; model labels show the word only.
        const QString label = r == 1 ? QStringLiteral("%1 %2").arg(b.word).arg(b.score) : b.word;
        p.drawText(strip.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(label, Qt::ElideRight, strip.width() - 3));
    }
    p.restore();
}

bool TfrmLekcja::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbFraza) {
        switch (event->type()) {
        case QEvent::Enter:
            // While the pointer is over the phrase, the hint text is the phrase's hint in bold;
            // leaving clears it.
            HintText() = QStringLiteral("<B>") + m_hint + QStringLiteral("</B>");
            break;
        case QEvent::Leave:
            HintText().clear();
            break;
        case QEvent::MouseButtonRelease:
            if (!m_busy)
                PlayModel();
            // Every release is consumed here, busy or not, so the label never handles it itself.
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmLekcja::keyPressEvent(QKeyEvent* event)
{
    // F1 opens help only if the help hook is set; otherwise the key goes to the default handling.
    if (event->key() == Qt::Key_F1 && m_hooks.showHelp) {
        m_hooks.showHelp(QStringLiteral("t_index.html"), this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmLekcja::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A vertical gradient from y = 50 to y = 768.
    QLinearGradient g(0, 50, 0, 768);
    g.setColorAt(0, QColor(236, 242, 248));
    g.setColorAt(1, QColor(210, 222, 234));
    p.fillRect(rect(), g);
}
