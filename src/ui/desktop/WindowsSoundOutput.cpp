#include "WindowsSoundOutput.h"

#include <windows.h>

#include <mmsystem.h>

#include <QDir>

void TWindowsSoundOutput::Play(const QString& path) {
    PlayFile(path);
}

bool TWindowsSoundOutput::PlayFile(const QString& path) {
    // SND_NODEFAULT: a missing file is silence, not the system's default beep.
    const QString native = QDir::toNativeSeparators(path);
    return ::PlaySoundW(reinterpret_cast<const wchar_t*>(native.utf16()), nullptr,
                        SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}
