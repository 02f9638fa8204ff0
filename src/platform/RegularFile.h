#pragma once

#include "Failure.h"

#include <QByteArray>
#include <QString>

// The whole content of a regular file (a link counts as what it points at).
// Anything else in its place (a folder, a named pipe, a device) is refused at
// once instead of being waited on: a pipe put where an installation file
// belongs must not stop the program for ever. Files above `maxBytes` (when
// not negative) are refused as well. Failure texts: "cannot read <path>:
// <reason>", with the path as the failure's file.
Expected<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes = -1);
