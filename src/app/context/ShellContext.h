#pragma once

#include "Clock.h"
#include "IAudioOutput.h"
#include "IMessageService.h"
#include "ISkinImages.h"
#include "Installation.h"
#include "TUstawienia.h"

#include <functional>

// What every window of the program is given: the installation, the logged-in
// learner's settings, the skin, and the services that tests replace with fakes
// (message boxes, sound, today's date). One instance is created in main (or by
// a test) and outlives every window; windows keep a reference, never a copy.
struct ShellContext {
    Installation& inst;
    TUstawienia& settings;
    SkinRecord skin;           // library is null when no skin could be loaded
    IMessageService& messages;
    IAudioOutput& audio;
    const IClock& clock;

    // The shared player (frmMediaR) for windows that only play through it,
    // such as the handbook's sound links: play a full path with the player
    // window hidden, and stop. The shell sets both once the player exists;
    // while they are unset such sounds go to `audio`.
    struct SharedPlayerHooks {
        std::function<void(const QString& path)> play;
        std::function<void()> stop;
    } sharedPlayer;

    QString UiText(int id) const { return inst.UiText(id); }

    // Plays a full path through the shared player (or `audio` without one).
    void PlaySound(const QString& path)
    {
        if (sharedPlayer.play)
            sharedPlayer.play(path);
        else
            audio.playFile(path);
    }
    // Stops what PlaySound started.
    void StopSound()
    {
        if (sharedPlayer.stop)
            sharedPlayer.stop();
        else
            audio.stop();
    }
};
