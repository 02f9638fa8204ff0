/*
 * Turns a three-pictures exercise file into content and keeps the state of one playing of it.
 * ReadThreePictures walks the XML body into a ThreePicturesContent. LoadThreePicturesFile opens
 * the file and runs that read inside GuardedExerciseLoad, so a binding error comes back as a
 * failure. ThreePicturesRun is driven by the window: Start with the group count, NextRound before
 * each round, JudgeFrame for each click, with score and finished read after every answer.
 */
#include "ThreePictures.h"

#include "ExerciseMessages.h"
#include "ExerciseText.h"
#include "RandomPick.h"
#include "XmlBinding.h"

namespace {

QString text(pugi::xml_node n)
{
    return QString::fromUtf8(n.text().get());
}

int intAttr(pugi::xml_node n, const char* name)
{
    const pugi::xml_attribute a = n.attribute(name);
    return BindingInt(a.value(), bool(a), name);
}

} // namespace

ThreePicturesContent ReadThreePictures(const ExerciseDocument& doc, int instructionLanguage, int translationLanguage)
{
    const pugi::xml_node body = doc.cwiczenie().node().child("body");
    ThreePicturesContent c;
    // There is no break here, so a later <polecenie> overwrites an earlier one and with id 1 twice
    // the last text wins; an id equal to both languages fills both fields.
    for (pugi::xml_node p : body.children("polecenie")) {
        const int id = intAttr(p, "id");
        if (id == instructionLanguage)
            c.instruction = text(p);
        if (id == translationLanguage)
            c.translation = text(p);
    }
    for (pugi::xml_node g : body.children("grupa")) {
        TGrupaObrazkow group;
        // PlainFileNameWithExt keeps the plain name with the given extension: 's1.wav' becomes
        // 's1.mp3', 'pies' becomes 'pies.png', and a name pointing into another folder, such as
        // '..\x.bmp', becomes empty.
        group.recording = PlainFileNameWithExt(QString::fromUtf8(g.attribute("sampel").value()), QStringLiteral(".mp3"));
        group.right = PlainFileNameWithExt(QString::fromUtf8(g.attribute("bmp1").value()), QStringLiteral(".png"));
        group.wrong1 = PlainFileNameWithExt(QString::fromUtf8(g.attribute("bmp2").value()), QStringLiteral(".png"));
        group.wrong2 = PlainFileNameWithExt(QString::fromUtf8(g.attribute("bmp3").value()), QStringLiteral(".png"));
        group.sentence = text(g.child("zdanie"));
        // Unlike the instruction, the first matching translation is kept.
        for (pugi::xml_node t : g.children("tlumaczenie"))
            if (intAttr(t, "id") == translationLanguage) {
                group.translation = text(t);
                break;
            }
        c.groups << group;
    }
    return c;
}

Expected<ThreePicturesContent> LoadThreePicturesFile(const QString& path, int instructionLanguage,
                                                     int translationLanguage)
{
    Expected<ExerciseDocument> doc = OpenExerciseFile(path, QStringLiteral("Tfrm3Obrazki"));
    if (!doc.ok())
        return doc.failure();
    ThreePicturesContent content;
    const Status s = GuardedExerciseLoad(path, [&] {
        content = ReadThreePictures(*doc, instructionLanguage, translationLanguage);
    });
    if (!s.ok())
        return s.failure();
    return content;
}

QString NoPictureGroupsNotice()
{
    return QStringLiteral("To ćwiczenie nie zawiera żadnej grupy obrazków.");
}

void ThreePicturesRun::Start(int groupCount)
{
    m_count = std::max(0, groupCount);
    m_used = QList<bool>(m_count, false);
    m_current = -1;
    m_placement = {0, 1, 2};
    m_answered = false;
    m_right = m_wrong = 0;
}

bool ThreePicturesRun::NextRound(std::mt19937& random)
{
    // The group just played is marked only now, so the first call (m_current -1) marks nothing; on
    // false, m_current keeps the last group.
    if (m_current >= 0)
        m_used[m_current] = true;
    QList<int> left;
    for (int g = 0; g < m_count; ++g)
        if (!m_used[g])
            left << g;
    if (left.isEmpty())
        return false;
    m_current = left[RandomIndex(random, int(left.size()))];
    // m_placement[f] is the picture in frame f: with {2,0,1}, frame 1 shows wrong2, frame 2 the
    // right one and frame 3 wrong1.
    const QList<int> pictures = RandomOrder(QList<int>{0, 1, 2}, random);
    for (int f = 0; f < 3; ++f)
        m_placement[f] = pictures[f];
    m_answered = false;
    return true;
}

int ThreePicturesRun::rightFrame() const
{
    for (int f = 0; f < 3; ++f)
        if (m_placement[f] == 0)
            return f + 1;
    return 0;
}

ThreePicturesRun::Judge ThreePicturesRun::JudgeFrame(int frame)
{
    // A second click in a round, a click before any round, or a frame outside 1..3 changes
    // nothing.
    if (m_answered || m_current < 0 || frame < 1 || frame > 3)
        return Judge::Ignored;
    m_answered = true;
    if (m_placement[frame - 1] == 0) {
        ++m_right;
        return Judge::Right;
    }
    ++m_wrong;
    return Judge::Wrong;
}

int ThreePicturesRun::score() const
{
    // Worked: 1 of 8 is 12.5, halved to even 12; 3 of 8 is 37.5, giving 38. With no groups the
    // score is 0 rather than a division by zero.
    return m_count > 0 ? PercentHalfEven(m_right, m_count) : 0;
}
