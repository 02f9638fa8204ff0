/*
 * Builds a fixture's path by appending its name to the compile-time FIXTURES_DIR folder.
 */
#include "SoundServer.h"

namespace mediatest {

QString fixture(const QString& name)
{
    return QStringLiteral(FIXTURES_DIR "/") + name;
}

} // namespace mediatest
