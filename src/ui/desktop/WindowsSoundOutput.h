#pragma once

#include "NotifySound.h"

// Sounds through the system's own WAV playback (PlaySoundW): asynchronous,
// and a new sound stops one still playing. A missing file or audio device
// stays silent.
class TWindowsSoundOutput final : public TSoundOutput {
public:
    void Play(const QString& path) override;
    // What Play does, with the system's answer: false when the file could
    // not be played (missing, not a WAV file, no device).
    static bool PlayFile(const QString& path);
};
