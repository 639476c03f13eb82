#pragma once

#include "NotifySound.h"

// Sounds through the system's own WAV playback (PlaySoundW): asynchronous,
// and a new sound stops one still playing. A missing file or audio device
// stays silent.
class TWindowsSoundOutput final : public TSoundOutput {
public:
    void Play(const QString& path) override;
    // What Play does, with the system's answer: whether it took the sound.
    // Played asynchronously, a file that turns out missing or unreadable is
    // silence, not a refusal.
    static bool PlayFile(const QString& path);
};
