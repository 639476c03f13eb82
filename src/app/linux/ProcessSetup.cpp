#include "ProcessSetup.h"

#include <malloc.h>

#include <fontconfig/fontconfig.h>

TProcessSetup::TProcessSetup() {
    // glibc gives every thread that allocates while another does an arena of
    // its own and keeps the pages each frees; the window and its few request
    // threads seldom allocate at once, and share one.
    mallopt(M_ARENA_MAX, 1);
    // Read before Qt's X11 connection takes its own.
    Token = qEnvironmentVariableIsEmpty("XDG_ACTIVATION_TOKEN") ? qgetenv("DESKTOP_STARTUP_ID")
                                                                : qgetenv("XDG_ACTIVATION_TOKEN");
    // This copy's own token is stale by the time the window is asked back:
    // Qt's Wayland activation must not present it then.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    // Reading the font configuration takes a few milliseconds the first text
    // would otherwise wait for; it runs while the application connects to the
    // display.
    FontConfig = std::thread([] { FcInit(); });
}

void TProcessSetup::ApplicationMade() {
    if (FontConfig.joinable())
        FontConfig.join();
}
