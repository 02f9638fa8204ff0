#pragma once

// What the window tests of the sentence kinds share: the fixture course's
// package turned into exercises of one kind, the table of contents that opens
// it, and pictures of the windows for the screenshots.

#include "CourseUiFixture.h"
#include "TElement.h"
#include "TLumListBox.h"
#include "TestSupport.h"
#include "TfrmNawigacja.h"
#include "TfrmWyborCwiczenia.h"

#include <QDir>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>

// The package pc_01.xml's two elements (pc_a.xml, pc_b.xml) made exercises of `kind`.
inline void UsePackageAs(const QString& appDir, int kind)
{
    const QString package = appDir + "/Dane/pc_01.xml";
    QString pc = QString::fromUtf8(testsupport::readAll(package));
    const QString k = QString::number(kind);
    pc.replace("<typ_cw>3</typ_cw><plik>pc_a.xml", "<typ_cw>" + k + "</typ_cw><plik>pc_a.xml");
    pc.replace("<typ_cw>31</typ_cw><plik>pc_b.xml", "<typ_cw>" + k + "</typ_cw><plik>pc_b.xml");
    testsupport::writeAll(package, pc.toUtf8());
}

// The table of contents in learning mode, every group listed.
inline std::unique_ptr<TfrmWyborCwiczenia> ShowContents(ShellContext& ctx, TfrmNawigacja& nav)
{
    auto toc = std::make_unique<TfrmWyborCwiczenia>(ctx, nav);
    nav.AddNavigationBar(toc.get(), 30);
    toc->SetLearningMode();
    toc->FillFromRoot();
    toc->show();
    return toc;
}

// Clicks the package's row: its title opens its first element.
inline void OpenPackage(TfrmWyborCwiczenia& toc)
{
    toc.ExpandAll();
    for (int r = 0; r < toc.RowCount(); ++r)
        if (toc.NodeAtRow(r)->FileName == u"pc_01.xml") {
            QTest::mouseClick(toc.DrzewoLista->viewport(), Qt::LeftButton, {}, QPoint(100, r * 24 + 12));
            return;
        }
}

// Saves a picture of `window` as <dir>/<name>.png when ORVANTA_SHOTS_DIR
// names a folder (scripts/sentence-screenshots.sh); nothing otherwise.
inline void SnapshotWindow(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("ORVANTA_SHOTS_DIR");
    if (dir.isEmpty() || !window)
        return;
    QDir().mkpath(dir);
    window->repaint();
    window->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}
