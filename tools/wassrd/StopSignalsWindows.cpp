#include "StopSignals.h"

#include <windows.h>

#include <semaphore>

namespace {
std::binary_semaphore Stop(0);

BOOL WINAPI OnConsoleEvent(DWORD) {
    Stop.release();
    return TRUE;
}
} // namespace

void PrepareForStop() {
    ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

void WaitForStop() {
    Stop.acquire();
}
