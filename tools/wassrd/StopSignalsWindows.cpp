/*
 * Console events, and end of input seen by a detached thread reading stdin, each release one
 * binary semaphore. WaitForStop returns on the first release.
 */
#include "StopSignals.h"

#include <windows.h>

#include <cstdio>
#include <semaphore>
#include <thread>

namespace {
std::binary_semaphore Stop(0);

BOOL WINAPI OnConsoleEvent(DWORD) {
    Stop.release();
    return TRUE;
}
} // namespace

void PrepareForStop() {
    ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    std::thread([] {
        while (std::fgetc(stdin) != EOF) {
        }
        Stop.release();
    }).detach();
}

void WaitForStop() {
    Stop.acquire();
}
