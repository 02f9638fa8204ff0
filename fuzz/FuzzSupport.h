#pragma once

// Helpers shared by the fuzz targets: one temporary installation per process,
// into which a target writes the fuzz input as the file a reader opens.

#include "Installation.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// A fresh installation folder (Config, Dane, Users, Lekcje) kept for the
// whole run; appDir is set, the media root is the installation itself.
Installation& installation();

// Writes `bytes` to `winTail` (e.g. "\Config\cfg.ini") under the installation
// and returns the file's Linux path.
QString put(const QString& winTail, const QByteArray& bytes);

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace fuzz
