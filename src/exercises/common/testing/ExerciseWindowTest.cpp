/*
 * Shared set-up for the exercise window tests. SetUp fixes the settings, and writePackage rewrites
 * the fixture package before startCourse loads the course and builds the services over it. The
 * table-of-contents helpers then click through to an exercise window. TearDown takes things down
 * in the opposite order: windows, table of contents, services, course. The services and the table
 * were built over `*nav`, so the course must go last.
 */
#include "ExerciseWindowTest.h"

#include "TElement.h"
#include "TLumListBox.h"
#include "TestSupport.h"

#include <QTest>

#include <QDir>
#include <QFileInfo>
#include <QImage>

void ExerciseWindowTest::SetUp()
{
    CourseUi::SetUp();
    settings.TranslationLanguage = 0;
    settings.Option9 = false;
}

void ExerciseWindowTest::TearDown()
{
    // The windows go first because they were opened with the services and the course that are
    // dropped next.
    closeExerciseWindows();
    toc.reset();
    services.reset();
    nav.reset();
}

void ExerciseWindowTest::startCourse()
{
    nav = loadCourse(background);
    // The callbacks capture `this`. Sounds go to `sounds`, and words go through the virtual
    // lookUpWord, so a derived test can catch them. TearDown drops the services before the fixture
    // goes away.
    services = std::make_unique<ExerciseServices>(ExerciseServices{
        ctx, *nav, player, [this](const QString& word) { lookUpWord(word); }, &rng, &printer,
        [this](const QString& name) { sounds << name; }});
}

void ExerciseWindowTest::writePackage(int kindA, const QByteArray& a, int kindB, const QByteArray& b)
{
    const QString package = appDir + QStringLiteral("/Dane/pc_01.xml");
    QString pc = QString::fromUtf8(testsupport::readAll(package));
    // Each pattern includes the file name, so the two elements can get different kinds. If the
    // fixture text does not contain the pattern, nothing is replaced and the element keeps its
    // kind.
    pc.replace(QStringLiteral("<typ_cw>3</typ_cw><plik>pc_a.xml"), QStringLiteral("<typ_cw>%1</typ_cw><plik>pc_a.xml").arg(kindA));
    pc.replace(QStringLiteral("<typ_cw>31</typ_cw><plik>pc_b.xml"), QStringLiteral("<typ_cw>%1</typ_cw><plik>pc_b.xml").arg(kindB));
    testsupport::writeAll(package, pc.toUtf8());
    testsupport::writeAll(appDir + QStringLiteral("/Dane/Paczki/pc_a.xml"), a);
    testsupport::writeAll(appDir + QStringLiteral("/Dane/Paczki/pc_b.xml"), b);
}

void ExerciseWindowTest::showTableOfContents()
{
    toc = std::make_unique<TfrmWyborCwiczenia>(ctx, *nav);
    nav->AddNavigationBar(toc.get(), 30);
    toc->SetLearningMode();
    toc->FillFromRoot();
    toc->show();
}

void ExerciseWindowTest::openPackageFromToc()
{
    toc->ExpandAll();
    for (int r = 0; r < toc->RowCount(); ++r)
        if (toc->NodeAtRow(r)->FileName == u"pc_01.xml") {
            // Rows are taken as 24 px high and the click goes to the middle of row r. For example,
            // row 3 is clicked at (100, 84).
            QTest::mouseClick(toc->DrzewoLista->viewport(), Qt::LeftButton, {}, QPoint(100, r * 24 + 12));
            return;
        }
}

void ExerciseWindowTest::closeExerciseWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TfrmCwiczenie*>(w))
            delete w;
    closeOpenWindows();
}

void ExerciseWindowTest::savePicture(const QString& path, QSize size, QColor colour) const
{
    const QString file = appDir + QLatin1Char('/') + path;
    // The folder is made first because QImage::save does not create missing folders.
    QDir().mkpath(QFileInfo(file).path());
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    img.save(file);
}

void ExerciseWindowTest::shot(QWidget* w, const QString& name)
{
    // Screenshots happen only when the variable is set. Without it, or without a widget, the call
    // does nothing, so tests behave the same either way.
    const QString dir = qEnvironmentVariable("ORVANTA_SHOT_DIR");
    if (dir.isEmpty() || !w)
        return;
    QDir().mkpath(dir);
    w->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}
