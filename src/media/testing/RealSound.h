#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// What the tests that play and record for real share.
namespace mediatest {

// Empty when the PulseAudio server named by PULSE_SERVER takes connections;
// otherwise why not (scripts/with-services.sh starts one for the tests).
QString SoundServerProblem();

// Runs the event loop until `done` or `ms` have passed; whether `done`.
bool waitFor(const std::function<bool()>& done, int ms);

// A WAVE file of a sine tone: 16-bit mono.
QByteArray tone(double hz, int ms, int rate = 44100);

} // namespace mediatest
