/*
 * Decides for a text's or a sentence's media file whether its button shows and which tag, picture
 * and caption it gets. It first checks that the file exists inside the Teksty or Zdania media
 * folder, then reads the last three letters of the name.
 */
#include "MediaButtons.h"

#include "InstallationFiles.h"
#include "Installation.h"

#include <QFileInfo>

namespace {

MediaButtonSetup lookFor(const Installation& inst, const QString& folder, const QString& name, const QString& checked,
                         int currentTag)
{
    // The tag stays currentTag unless an ending below replaces it; visible needs a non-empty name,
    // a contained path and an existing file.
    MediaButtonSetup s;
    s.tag = currentTag;
    const Expected<QString> path = ContainedMediaPath(inst, u'\\' + folder, checked, NameRule::RelativePath);
    s.path = path ? *path : QString();
    s.visible = !name.isEmpty() && path && QFileInfo(s.path).isFile();
    return s;
}

} // namespace

MediaButtonSetup ResolveTextMedia(const Installation& inst, const QString& name, int currentTag)
{
    QString checked = name;
    // "clip.wmv" is looked for on disk as clip.mpg, while the ending below still comes from the
    // given name, so it gets tag 1.
    if (checked.endsWith(QLatin1String(".wmv")))
        checked = checked.chopped(4) + QStringLiteral(".mpg");
    MediaButtonSetup s = lookFor(inst, QStringLiteral("Teksty"), name, checked, currentTag);
    // A file that is not found keeps currentTag and shows no button.
    if (!s.visible)
        return s;
    const QString ending = name.right(3);
    if (ending == u"wav" || ending == u"mp3") {
        s.tag = 2;
        s.picture = MediaPicture::Sound;
        s.captionText = MediaButtonText::Listen;
        return s;
    }
    s.picture = MediaPicture::Video;
    s.captionText = MediaButtonText::Watch;
    // Other endings still get the video picture and caption but keep currentTag.
    if (ending == u"mpg" || ending == u"wmv")
        s.tag = 1;
    else if (ending == u"swf")
        s.tag = 3;
    return s;
}

MediaButtonSetup ResolveSentenceMedia(const Installation& inst, const QString& name, int currentTag)
{
    MediaButtonSetup s = lookFor(inst, QStringLiteral("Zdania"), name, name, currentTag);
    if (!s.visible)
        return s;
    const QString ending = name.right(3);
    // Here only wav counts as sound; mp3 or any other ending keeps the tag, picture and caption
    // lookFor gave.
    if (ending == u"wav") {
        s.tag = 2;
        s.picture = MediaPicture::Sound;
        s.captionText = MediaButtonText::Listen;
    } else if (ending == u"mpg" || ending == u"swf") {
        s.tag = ending == u"mpg" ? 1 : 3;
        s.picture = MediaPicture::Video;
        s.captionText = MediaButtonText::Watch;
    }
    return s;
}
