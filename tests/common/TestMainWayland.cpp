// The main() of the tests that run the window on a native Wayland desktop: sway
// with its panel and notification server, started here for the run (see
// TWaylandDesktop). Without it the run falls back to offscreen and the tests
// skip.
#include <cstdio>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "WaylandDesktop.h"

namespace {
bool OnlyListing(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    }
    return false;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("LC_ALL", "C.UTF-8");
    // Nothing of the desktop the tests were started from may answer for them.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP", "WAYLAND_DISPLAY",
                             "DISPLAY", "XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
        qunsetenv(name);
    std::unique_ptr<TWaylandDesktop> desktop;
    if (!OnlyListing(argc, argv)) {
        desktop = std::make_unique<TWaylandDesktop>();
        if (!desktop->Failure().isEmpty()) {
            std::fprintf(stderr, "no Wayland desktop: %s\n", qPrintable(desktop->Failure()));
            desktop.reset();
        }
    }
    TWaylandDesktop::SetCurrent(desktop.get());
    qputenv("QT_QPA_PLATFORM", desktop ? "wayland" : "offscreen");
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    int code = 0;
    {
        QApplication app(argc, argv); // ends before its desktop
        testing::InitGoogleTest(&argc, argv);
        code = RUN_ALL_TESTS();
    }
    return code;
}
