// Start-up and memory: from exec to the first paint of a window (the main
// window's, or on a first start the account dialog's, which opens first),
// and the resident memory once the first fetch is in, for the program (the
// service on loopback) and for a bare Qt window, measured in turns in the
// same run.
#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const QString BuildDir = QStringLiteral(QUORBEL_BUILD_DIR);
constexpr int WaitMsecs = 20000;

// A program started in the folder and followed up to its first paint; ended
// (SIGTERM, the way a session ends it) when the object goes.
class TStartedProgram final {
public:
    TStartedProgram(const QString& program, const QString& folder) {
        Process.setWorkingDirectory(folder);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
                   QStringLiteral("quorbel.startup.debug=true"));
        Process.setProcessEnvironment(env);
        Process.setProcessChannelMode(QProcess::MergedChannels);
        const auto started = std::chrono::steady_clock::now();
        Process.start(program, {});
        QByteArray log;
        static const QRegularExpression paint(QStringLiteral("first paint at (\\d+) ns"));
        QRegularExpressionMatch match;
        while (!(match = paint.match(QString::fromLatin1(log))).hasMatch() &&
               Process.waitForReadyRead(WaitMsecs))
            log += Process.readAll();
        if (!match.hasMatch())
            return;
        const auto since = [&started](const QString& ns) {
            const std::chrono::steady_clock::time_point at{
                std::chrono::steady_clock::duration(ns.toLongLong())};
            return std::chrono::duration<double, std::milli>(at - started).count();
        };
        PaintMs = since(match.captured(1));
        // The marks on the way: the application made (the libraries loaded,
        // the display connected), the window made.
        static const QRegularExpression mark(
            QStringLiteral("(application|window made) at (\\d+) ns"));
        for (auto marks = mark.globalMatch(QString::fromLatin1(log)); marks.hasNext();) {
            const QRegularExpressionMatch m = marks.next();
            (m.captured(1) == QStringLiteral("application") ? ApplicationMs : WindowMs) =
                since(m.captured(2));
        }
    }
    ~TStartedProgram() {
        Process.terminate();
        Process.waitForFinished(WaitMsecs);
    }

    // Milliseconds from just before the start to the first paint, to the
    // application made and to the window made; -1 when not reported.
    double PaintMs = -1;
    double ApplicationMs = -1;
    double WindowMs = -1;

    // The main process's resident memory in KiB (VmRSS); 0 when unknown.
    qint64 ResidentKiB() const {
        QFile status(QStringLiteral("/proc/%1/status").arg(Process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
        const QRegularExpressionMatch match = rss.match(QString::fromLatin1(status.readAll()));
        return match.hasMatch() ? match.captured(1).toLongLong() : 0;
    }

private:
    QProcess Process;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The service the program fetches from during its start.
class TService final {
public:
    TService() {
        Process.start(BuildDir + QStringLiteral("/wassrd"), {QStringLiteral("--rate"), "0"});
        while (!Process.canReadLine() && Process.waitForReadyRead(WaitMsecs)) {
        }
        Base =
            QStringLiteral("http://127.0.0.1:") + QString::fromLatin1(Process.readLine().trimmed());
    }
    ~TService() {
        Process.terminate();
        Process.waitForFinished(WaitMsecs);
    }
    QString Base;

private:
    QProcess Process;
};

// The service, and a folder of its own with a copy of the program and
// settings that point every address at it: the program starts with an
// account, or without one as on its first start (the account dialog first).
class TProgramFolder final {
public:
    explicit TProgramFolder(bool account = true)
        : Program(Folder.filePath(QStringLiteral("quorbel"))) {
        QFile::copy(BuildDir + QStringLiteral("/quorbel"), Program);
        QFile ini(Folder.filePath(QStringLiteral("quorbel.ini")));
        const QString accountLines =
            account ? QStringLiteral("[Account]\nUsername=demo\nPassword=demo\n") : QString();
        Ready = ini.open(QIODevice::WriteOnly) &&
                ini.write((accountLines + QStringLiteral("[Server]\nApiURL=%1\nTwitterApiURL=%1\n"
                                                         "WebURL=%1\nMakerURL=%1\n"
                                                         "ShortURLPrefix=%1/s/\n")
                                              .arg(Service.Base))
                              .toUtf8()) > 0;
    }

    QString Path() const { return Folder.path(); }

    const TService Service;
    const QTemporaryDir Folder;
    const QString Program;
    bool Ready = false;
};

const QString BareWindow = BuildDir + QStringLiteral("/bench/bare_window");

// state.range(0): 1 with an account, 0 on a first start.
void BM_StartupToFirstPaint(benchmark::State& state) {
    const TProgramFolder folder(state.range(0) != 0);
    if (!folder.Ready) {
        state.SkipWithError("cannot write the settings");
        return;
    }
    std::vector<double> bareTimes;
    std::vector<double> programTimes;
    // The phases, by their marks: application made, window made, for each.
    std::vector<double> bareApplication, bareWindow, programApplication, programWindow;
    // Each program ends before the next starts.
    const auto start = [&folder](const QString& program, std::vector<double>& application,
                                 std::vector<double>& window) {
        const TStartedProgram started(program, folder.Path());
        application.push_back(started.ApplicationMs);
        window.push_back(started.WindowMs);
        return started.PaintMs;
    };
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const double bareMs = start(BareWindow, bareApplication, bareWindow);
        const double programMs = start(folder.Program, programApplication, programWindow);
        if (bareMs < 0 || programMs < 0) {
            state.SkipWithError("no first paint reported");
            return;
        }
        bareTimes.push_back(bareMs);
        programTimes.push_back(programMs);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
    const double bareMedian = Median(bareTimes);
    const double programMedian = Median(programTimes);
    state.counters["bare_ms"] = bareMedian;
    state.counters["quorbel_ms"] = programMedian;
    state.counters["ratio"] = programMedian / bareMedian;
    state.counters["bare_app_ms"] = Median(bareApplication);
    state.counters["bare_window_ms"] = Median(bareWindow);
    state.counters["quorbel_app_ms"] = Median(programApplication);
    state.counters["quorbel_window_ms"] = Median(programWindow);
}
BENCHMARK(BM_StartupToFirstPaint)
    ->ArgName("account")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(21)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Resident memory of the main process once the window stands and the first
// fetch is in (the lists made after the first paint, icons decoded), for the
// program and for the bare window, each started in turn.
constexpr auto Settle = std::chrono::seconds(3);

void BM_ResidentMemory(benchmark::State& state) {
    const TProgramFolder folder;
    if (!folder.Ready) {
        state.SkipWithError("cannot write the settings");
        return;
    }
    std::vector<double> bareKiB;
    std::vector<double> programKiB;
    for (auto _ : state) {
        for (auto [program, sizes] :
             {std::pair(BareWindow, &bareKiB), std::pair(folder.Program, &programKiB)}) {
            const TStartedProgram started(program, folder.Path());
            std::this_thread::sleep_for(Settle);
            sizes->push_back(double(started.ResidentKiB()));
        }
    }
    const double bareMedian = Median(bareKiB);
    const double programMedian = Median(programKiB);
    state.counters["bare_mib"] = bareMedian / 1024;
    state.counters["quorbel_mib"] = programMedian / 1024;
    state.counters["ratio"] = bareMedian > 0 ? programMedian / bareMedian : 0;
}
BENCHMARK(BM_ResidentMemory)->Iterations(3)->Unit(benchmark::kSecond);

} // namespace
