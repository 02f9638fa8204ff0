// orvanta-mediashots: pictures of the speech analyzer and of the media window
// in each of its layouts, on an installation's skin, texts and media, for a
// person to look at.
//
//   orvanta-mediashots --app-dir INSTALLATION --out DIR
//
// Writes DIR/analyzer.png (the model and the learner's recording),
// analyzer-curve.png (the same with the averaged curves), media-video.png,
// media-sound.png, media-flash.png (a Flash movie's poster as it plays) and
// media-maximised.png. The learner's recording is the model's neighbour in
// Media\Zdania, drawn as a recording would be.

#include "Clock.h"
#include "Definitions.h"
#include "FakeAudioOutput.h"
#include "Installation.h"
#include "ShellContext.h"
#include "Skin.h"
#include "SkinFonts.h"
#include "TDrzewo.h"
#include "TLumCheckBox.h"
#include "TWaveImage.h"
#include "TfrmAnalizator.h"
#include "TfrmMedia.h"
#include "TfrmMediaR.h"
#include "VideoArea.h"

#include <QApplication>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QTest>

#include <cstdlib>

namespace {

// Failures go to standard error instead of a message box.
class PrintedMessages final : public IMessageService {
public:
    void showFailure(const Failure& f) override { QTextStream(stderr) << "orvanta-mediashots: " << f.text << '\n'; }
    int showMessageBox(const QString& text, const QString&, MsgBoxKind) override
    {
        QTextStream(stderr) << "orvanta-mediashots: " << text << '\n';
        return 1;
    }
};

void idle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool save(QWidget& w, const QString& path, QTextStream& err)
{
    if (w.grab().save(path, "PNG"))
        return true;
    err << "orvanta-mediashots: cannot write " << path << '\n';
    return false;
}

// The media window as grabbed, with the video's current frame drawn into its
// display area (the video surface itself is not part of a grab).
bool saveWithVideo(TfrmMedia& media, const QString& path, QTextStream& err)
{
    QPixmap shot = media.grab();
    QVideoWidget* video = media.videoView->video();
    if (video && video->videoSink() && media.DisplayArea->isVisible()) {
        const QImage frame = video->videoSink()->videoFrame().toImage();
        if (!frame.isNull()) {
            QPainter p(&shot);
            const QRect area(media.DisplayArea->pos(), media.DisplayArea->size());
            QSize fitted = frame.size().scaled(area.size(), Qt::KeepAspectRatio);
            p.fillRect(area, Qt::black);
            p.drawImage(QRect(area.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted), frame);
        }
    }
    if (shot.save(path, "PNG"))
        return true;
    err << "orvanta-mediashots: cannot write " << path << '\n';
    return false;
}

std::string offscreenConfig()
{
    const QString path = QDir::tempPath() + QStringLiteral("/orvanta-offscreen-1024x768.json");
    QFile f(path);
    if (!f.exists() && f.open(QIODevice::WriteOnly))
        f.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":1024,"height":768,"logicalDpi":96}]})");
    return path.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + offscreenConfig()).c_str(), 1);
    QApplication app(argc, argv);
    QTextStream err(stderr);
    QString appDir, outDir;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--app-dir")
            appDir = args[i + 1];
        else if (args[i] == u"--out")
            outDir = args[i + 1];
    }
    if (appDir.isEmpty() || outDir.isEmpty()) {
        err << "usage: orvanta-mediashots --app-dir INSTALLATION --out DIR\n";
        return 2;
    }
    InstallSkinFonts();
    outDir = QDir(outDir).absolutePath(); // before the working folder becomes the installation
    QDir().mkpath(outDir);

    Installation inst;
    inst.appDir = QDir(appDir).absolutePath();
    QDir::setCurrent(inst.appDir);
    TDrzewo tree;
    for (const Status& s : {ReadMediaRoot(inst), CheckMediaRoot(inst), LoadDefinitions(inst, tree)})
        if (!s) {
            err << "orvanta-mediashots: " << s.failure().text << '\n';
            return 1;
        }
    Expected<LoadedSkin> skin = LoadSkin(inst.path(QStringLiteral("\\resource.dll")));
    if (!skin) {
        err << "orvanta-mediashots: " << skin.failure().text << '\n';
        return 1;
    }
    TUstawienia settings;
    settings.User.Id = 1;
    PrintedMessages messages;
    FakeAudioOutput audio;
    SystemClock clock;
    ShellContext ctx{inst, settings, skin->record, messages, audio, clock};
    TfrmMediaR player(ctx);
    bool ok = true;

    {
        TfrmAnalizator analyzer(ctx, player);
        analyzer.SetModel(inst.mediaPath(QStringLiteral("\\Zdania\\comparison_01.wav")));
        analyzer.show();
        idle(600); // StartScan draws the model
        (void)analyzer.Analizator2->LoadWav(inst.mediaPath(QStringLiteral("\\Zdania\\comparison_02.wav")));
        idle(100);
        ok &= save(analyzer, outDir + QStringLiteral("/analyzer.png"), err);
        QTest::mouseClick(analyzer.chSrednia, Qt::LeftButton);
        idle(100);
        ok &= save(analyzer, outDir + QStringLiteral("/analyzer-curve.png"), err);
        analyzer.done(0);
    }

    TfrmMedia media(ctx);
    media.ShowMedia(inst.mediaPath(QStringLiteral("\\Teksty\\wakacje_film.mpg")), 1, true, true, false);
    idle(1500);
    ok &= saveWithVideo(media, outDir + QStringLiteral("/media-video.png"), err);
    media.close();
    media.ShowMedia(inst.mediaPath(QStringLiteral("\\Teksty\\articles.wav")), 2, true, true, false);
    idle(1200);
    ok &= save(media, outDir + QStringLiteral("/media-sound.png"), err);
    media.close();
    media.ShowMedia(inst.mediaPath(QStringLiteral("\\Teksty\\podroz_w_czasie.swf")), 1, true, true, false);
    idle(2100);
    ok &= save(media, outDir + QStringLiteral("/media-flash.png"), err);
    media.Maximise();
    idle(300);
    ok &= save(media, outDir + QStringLiteral("/media-maximised.png"), err);
    media.close();
    return ok ? 0 : 1;
}
