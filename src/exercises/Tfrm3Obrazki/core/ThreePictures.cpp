#include "ThreePictures.h"

#include "ExerciseMessages.h"
#include "ExerciseText.h"
#include "XmlBinding.h"

namespace {

int randomIndex(std::mt19937& random, int count)
{
    return int(std::uniform_int_distribution<int>(0, count - 1)(random));
}

// A name from the file as the name of a file in the window's folder, with
// its extension replaced by `ext`; empty when it names another folder.
QString plainWithExt(const QString& name, const QString& ext)
{
    const QString n = name.trimmed();
    if (n.isEmpty() || n.contains(u'\\') || n.contains(u'/') || n.contains(u':') || n.contains(QLatin1String("..")))
        return {};
    const int dot = n.lastIndexOf(u'.');
    return (dot > 0 ? n.left(dot) : n) + ext;
}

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
    for (pugi::xml_node p : body.children("polecenie")) {
        const int id = intAttr(p, "id");
        if (id == instructionLanguage)
            c.instruction = text(p);
        if (id == translationLanguage)
            c.translation = text(p);
    }
    for (pugi::xml_node g : body.children("grupa")) {
        TGrupaObrazkow group;
        group.recording = plainWithExt(QString::fromUtf8(g.attribute("sampel").value()), QStringLiteral(".mp3"));
        group.right = plainWithExt(QString::fromUtf8(g.attribute("bmp1").value()), QStringLiteral(".png"));
        group.wrong1 = plainWithExt(QString::fromUtf8(g.attribute("bmp2").value()), QStringLiteral(".png"));
        group.wrong2 = plainWithExt(QString::fromUtf8(g.attribute("bmp3").value()), QStringLiteral(".png"));
        group.sentence = text(g.child("zdanie"));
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
    if (m_current >= 0)
        m_used[m_current] = true;
    QList<int> left;
    for (int g = 0; g < m_count; ++g)
        if (!m_used[g])
            left << g;
    if (left.isEmpty())
        return false;
    m_current = left[randomIndex(random, int(left.size()))];
    QList<int> pictures = {0, 1, 2};
    for (int f = 0; f < 3; ++f)
        m_placement[f] = pictures.takeAt(randomIndex(random, int(pictures.size())));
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
    return m_count > 0 ? PercentHalfEven(m_right, m_count) : 0;
}
