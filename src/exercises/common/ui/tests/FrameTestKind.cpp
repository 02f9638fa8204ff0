/*
 * Implements a minimal exercise window on TfrmCwiczenie for the frame's tests. LoadModel reads the
 * instructions, the handbook page and a space-separated word list from the document's body.
 * PaintArea draws those words one per line and registers each with words(). The static counters
 * record how often each hook ran. The constructor reads nextOptions, so a test must set it before
 * creating a window.
 */
#include "FrameTestKind.h"

#include "ExerciseText.h"
#include "ShellContext.h"

#include <QPainter>

#include <pugixml.hpp>

#include <stdexcept>

ExerciseFrameOptions FrameTestKind::nextOptions;
int FrameTestKind::loads = 0;
int FrameTestKind::releases = 0;
int FrameTestKind::runs = 0;
int FrameTestKind::alive = 0;
int FrameTestKind::areaPresses = 0;
int FrameTestKind::checkPresses = 0;
int FrameTestKind::corrections = 0;

void FrameTestKind::resetCounters()
{
    // alive is left out on purpose: windows still open across a reset keep being counted by the
    // constructor and destructor.
    loads = releases = runs = areaPresses = checkPresses = corrections = 0;
}

FrameTestKind::FrameTestKind(ExerciseServices& services) : TfrmCwiczenie(services, nextOptions)
{
    ++alive;
}

FrameTestKind::~FrameTestKind()
{
    --alive;
}

QRect FrameTestKind::wordRect(int i) const
{
    // Word i sits at y = i * lineHeight minus the scroll offset. With lineHeight 30 and no scroll,
    // word 2 is QRect(10, 60, 200, 26).
    return QRect(10, i * lineHeight - scrollOffset(), 200, lineHeight - 4);
}

void FrameTestKind::ResetModel()
{
    painted.clear();
}

void FrameTestKind::LoadModel(const ExerciseDocument& doc)
{
    const pugi::xml_node body = doc.dom().child("cwiczenie").child("body");
    // Throwing here is how tests drive the frame's failed-load path.
    if (body.child("zepsute"))
        throw std::runtime_error("broken body");
    QString caption, translation;
    for (pugi::xml_node p : body.children("polecenie")) {
        const int id = p.attribute("id").as_int();
        // Both checks run for every polecenie, so one element fills both caption and translation
        // when the two language settings are equal. A later matching element overwrites an earlier
        // one.
        if (id == ctx().settings.InstructionLanguage)
            caption = QString::fromUtf8(p.text().get());
        if (id == ctx().settings.TranslationLanguage)
            translation = QString::fromUtf8(p.text().get());
    }
    SetInstruction(caption, translation);
    SetHandbookPage(QString::fromUtf8(body.child("html").text().get()));
    painted = QString::fromUtf8(body.child("slowa").text().get()).split(u' ', Qt::SkipEmptyParts);
    ++loads;
}

void FrameTestKind::ReleaseModel()
{
    painted.clear();
    ++releases;
}

void FrameTestKind::StartRunModel()
{
    ++runs;
    SetResultLine(0, int(painted.size()));
}

int FrameTestKind::PaintArea(QPainter& p)
{
    for (int i = 0; i < painted.size(); ++i) {
        const QRect r = wordRect(i);
        p.drawText(r, painted[i]);
        words().Add(painted[i], r);
    }
    // The returned height covers the whole unscrolled list, e.g. 4 words × 30 = 120, whatever the
    // scroll offset.
    return int(painted.size()) * lineHeight;
}

QString FrameTestKind::PrintBody() const
{
    return QStringLiteral("<P>") + ToHtmlText(painted.join(u' ')) + QStringLiteral("</P>");
}
