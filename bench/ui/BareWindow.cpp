// The floor for the start-up benchmark: a plain Qt window with one label of
// Japanese text, as a user's window shows text, that reports the moment of
// its first paint the way the program does.
#include <chrono>
#include <cstdio>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "StopSignals.h"

namespace {

// The marks the start-up benchmark reads, as the program prints them.
void Mark(const char* what) {
    std::fprintf(
        stderr, "%s at %lld ns\n", what,
        static_cast<long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::fflush(stderr);
}

class TBareWindow final : public QMainWindow {
protected:
    void paintEvent(QPaintEvent* event) override {
        QMainWindow::paintEvent(event);
        if (Painted)
            return;
        Painted = true;
        Mark("first paint");
    }

private:
    bool Painted = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Mark("application");
    // The benchmark ends each start with SIGTERM. Ended the program's way,
    // with the display connection closed, the window does not slow the next
    // start: one after a process killed with its connection open takes a few
    // milliseconds longer to connect, whichever program it is.
    TStopSignals stopSignals;
    QObject::connect(&stopSignals, &TStopSignals::Received, &app, &QCoreApplication::quit);
    TBareWindow window;
    Mark("window made");
    window.setWindowTitle(QStringLiteral("Quorbel Ver0.52"));
    window.setCentralWidget(
        new QLabel(QStringLiteral("フレンド・タイムライン取得終了 (20件)\n"
                                  "今日は在宅勤務。お昼は何にしよう http://example.com/")));
    window.resize(370, 460);
    window.show();
    return app.exec();
}
