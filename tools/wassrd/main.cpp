/*
 * Runs the service from the command line: parses options, binds, serves on a background thread,
 * prints the port on stdout once serving, then stops and joins after a stop signal.
 */
#include <atomic>
#include <cstdio>
#include <thread>

#include <QCoreApplication>

#include "ServiceOptions.h"
#include "StopSignals.h"
#include "WassrService.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.contains("--help") || args.contains("-h")) {
        std::fputs(qPrintable(ServiceUsage()), stdout);
        return 0;
    }
    QString error;
    const auto options = ParseServiceOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "wassrd: %s\n%s", qPrintable(error), qPrintable(ServiceUsage()));
        return 2;
    }

    PrepareForStop();

    TWassrService service(*options);
    const int port = service.Bind(error);
    if (port < 0) {
        std::fprintf(stderr, "wassrd: %s\n", qPrintable(error));
        return 1;
    }
    // Starts true so the wait below polls until the server runs; a failed Listen sets it false and
    // ends the wait.
    std::atomic<bool> listened = true;
    std::thread server([&] { listened = service.Listen(); });
    // stop() is ignored until the server runs, so the port is announced only then.
    while (!service.IsRunning() && listened)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::printf("%d\n", port);
    std::fflush(stdout);

    WaitForStop();
    service.Stop();
    server.join();
    // Exits 1 when Listen reported that the server could not run.
    return listened ? 0 : 1;
}
