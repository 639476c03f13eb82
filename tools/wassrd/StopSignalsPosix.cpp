/*
 * Blocks SIGTERM and SIGINT before threads start, so every later thread inherits the mask, and
 * WaitForStop collects one with sigwait. SIGPIPE is ignored.
 */
#include "StopSignals.h"

#include <csignal>
#include <pthread.h>

namespace {
sigset_t StopSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}
} // namespace

void PrepareForStop() {
    const sigset_t set = StopSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

void WaitForStop() {
    const sigset_t set = StopSet();
    int signal = 0;
    sigwait(&set, &signal);
}
