/*
 * Helpers for a test whose package holds two exercises of one kind. writePackage retargets both
 * elements and remembers the kind. startPackageCourse loads the course and shows the table of
 * contents, and clickPackage opens the first exercise from it. node finds an element by file under
 * the remembered kind, and exerciseFile builds a whole exercise document around a body.
 */
#include "PackageOfKindTest.h"

#include "TElement.h"
#include "TLumListBox.h"
#include "TestSupport.h"

#include <QRegularExpression>
#include <QTest>

void PackageOfKindTest::TearDown()
{
    // This class keeps its own `toc`, separate from the base class's one. It is dropped here, with
    // the windows closed, before the base TearDown drops the services and the course it was built
    // over.
    closeExerciseWindows();
    toc.reset();
    ExerciseWindowTest::TearDown();
}

void PackageOfKindTest::writePackage(int packageKind, const QByteArray& a, const QByteArray& b)
{
    // Stored for `node`, which looks elements up under this kind; it stays 0 until writePackage
    // runs.
    kind = packageKind;
    const QString package = appDir + "/Dane/pc_01.xml";
    QString pc = QString::fromUtf8(testsupport::readAll(package));
    // Every element of kind 3 or 31 becomes `kind`, whichever file it names, so both children
    // share one kind.
    pc.replace(QRegularExpression("<typ_cw>(3|31)</typ_cw>"), QStringLiteral("<typ_cw>%1</typ_cw>").arg(kind));
    testsupport::writeAll(package, pc.toUtf8());
    testsupport::writeAll(appDir + "/Dane/Paczki/pc_a.xml", a);
    testsupport::writeAll(appDir + "/Dane/Paczki/pc_b.xml", b);
}

void PackageOfKindTest::startPackageCourse()
{
    startCourse();
    toc = std::make_unique<TfrmWyborCwiczenia>(ctx, *nav);
    nav->AddNavigationBar(toc.get(), 30);
    toc->SetLearningMode();
    toc->FillFromRoot();
    toc->show();
}

void PackageOfKindTest::clickPackage()
{
    toc->ExpandAll();
    for (int r = 0; r < toc->RowCount(); ++r)
        if (toc->NodeAtRow(r)->FileName == u"pc_01.xml") {
            // Rows are taken as 24 px high; the click goes to the middle of row r, at x 100.
            QTest::mouseClick(toc->DrzewoLista->viewport(), Qt::LeftButton, {}, QPoint(100, r * 24 + 12));
            return;
        }
}

TElement* PackageOfKindTest::node(const char* file) const
{
    return nodeOf(*nav, QStringLiteral("Paczki\\") + QString::fromUtf8(file), kind);
}

QByteArray PackageOfKindTest::exerciseFile(int kind, const char* media, const QByteArray& body, const char* param1)
{
    QByteArray config = "<id>1</id><multimedia>" + QByteArray(media) +
                        "</multimedia><nazwa id=\"0\">Ćwiczenie</nazwa><grupa>1</grupa><poziom>1</poziom><typ_cw>" +
                        QByteArray::number(kind) + "</typ_cw>";
    // With a null param1 the element is left out; when given, it follows typ_cw inside config.
    if (param1)
        config += "<param1>" + QByteArray(param1) + "</param1>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenie><config>" + config + "</config><body>" + body +
           "</body></cwiczenie>\n";
}
