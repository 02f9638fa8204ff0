#pragma once

#include "ContainedPath.h"
#include "Installation.h"

// A file name from course data or a learner, resolved below `folderTail` and
// refused when it would leave AppDir (or, for the second, the media root's
// Media folder): see ContainedPath.h.
Expected<QString> ContainedInstallationPath(const Installation& inst, const QString& folderTail, const QString& name,
                                            NameRule rule);
Expected<QString> ContainedMediaPath(const Installation& inst, const QString& folderTail, const QString& name,
                                     NameRule rule);
