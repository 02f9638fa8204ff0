#pragma once

#include "ExerciseWindowTest.h"
#include "TfrmWyborCwiczenia.h"

#include <QByteArray>
#include <QString>

#include <memory>

struct TElement;

// An exercise window test over the fixture course whose package pc_01.xml
// holds two exercises of one kind (Paczki\pc_a.xml, Paczki\pc_b.xml), opened
// from a table of contents, so that a sibling button and the back button
// work as in the program.
class PackageOfKindTest : public ExerciseWindowTest {
public:
    // An exercise file: the envelope with `typ_cw` `kind`, its recording,
    // and `body` as the body's content.
    static QByteArray exerciseFile(int kind, const char* media, const QByteArray& body, const char* param1 = nullptr);

protected:
    void TearDown() override;

    // Turns the package's two children into exercises of `kind` with the
    // given files; before startPackageCourse.
    void writePackage(int kind, const QByteArray& a, const QByteArray& b);
    // Loads the course and shows the table of contents over it.
    void startPackageCourse();
    // Clicks the package in the table of contents (opening its first exercise).
    void clickPackage();
    // The node of Paczki\<file> of the package's kind.
    TElement* node(const char* file) const;
    std::unique_ptr<TfrmWyborCwiczenia> toc;
    int kind = 0;
};
