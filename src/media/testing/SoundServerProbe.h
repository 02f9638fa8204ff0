#pragma once

#include <QString>

namespace mediatest {

// Empty when the PulseAudio server named by PULSE_SERVER takes connections;
// otherwise why not (scripts/with-services.sh starts one for the tests).
QString SoundServerProblem();

} // namespace mediatest
