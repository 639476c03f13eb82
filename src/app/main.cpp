#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <QApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTimer>

#include "DesktopPlatform.h"
#include "Files.h"
#include "FormMain.h"
#include "FormQuorbelMain.h"
#include "InstanceKey.h"
#include "Names.h"
#include "Pictures.h"
#include "ProcessSetup.h"
#include "ProgramFiles.h"
#include "ProgramStyle.h"
#include "QtConvert.h"
#include "QtTranslation.h"
#include "SecureTransfer.h"
#include "SingleInstance.h"
#include "StopSignals.h"
#include "Worker.h"

namespace {
// How long the end of the program waits for requests still under way.
constexpr auto WorkerWait = std::chrono::seconds(2);
// When a window that has not painted gets its icon all the same.
constexpr int UnpaintedIconMsecs = 500;

// The start-up benchmark's marks on the way to the first paint.
Q_LOGGING_CATEGORY(lcStartupMarks, "quorbel.startup", QtWarningMsg)

void Mark(const char* what) {
    qCDebug(lcStartupMarks).nospace()
        << what << " at " << std::chrono::steady_clock::now().time_since_epoch().count() << " ns";
}

// Runs its work once, at the first paint of any window: the main window's, or
// on a first start the account dialog's, which opens before it.
class TFirstPaint final : public QObject {
public:
    explicit TFirstPaint(std::function<void()> work) : Work(std::move(work)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            Work();
        }
        return false;
    }

private:
    std::function<void()> Work;
};
} // namespace

int main(int argc, char** argv) {
    TProcessSetup setup;
    QApplication app(argc, argv);
    setup.ApplicationMade();
    Mark("application");
    const QList<QIcon> icons = ProgramIcons();
    // Every size of the icon goes to the window manager with the window:
    // given after the first paint, it does not hold it up. A window started
    // minimised may not paint for long, and gets it a moment later anyway.
    const auto giveIcon = [program = icons.first()] {
        if (QApplication::windowIcon().isNull())
            QApplication::setWindowIcon(program);
    };
    const TFirstPaint firstPaint([giveIcon] {
        Mark("first paint");
        QTimer::singleShot(0, qApp, giveIcon);
    });
    QTimer::singleShot(UnpaintedIconMsecs, qApp, giveIcon);
    QApplication::setStyle(new TProgramStyle);
    QApplication::setFont(InterfaceFont(QApplication::font()));
    QApplication::setApplicationName(ProgramName);
    InstallQtTranslation();
    // Closing the window may only send it to the tray; the owner form ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Listening from the start: a signal while the window is still being made
    // ends the program once it stands.
    TStopSignals stopSignals;
    QObject::connect(&stopSignals, &TStopSignals::Received, [] {
        // The account dialog of a first start goes first.
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });

    TSingleInstance instance(InstanceName(QCoreApplication::applicationFilePath()));
    switch (instance.Acquire()) {
    case TSingleInstance::TAcquired::Acquired:
        break;
    case TSingleInstance::TAcquired::Running:
        instance.AskRunningToShow(setup.ActivationToken());
        return EXIT_SUCCESS;
    case TSingleInstance::TAcquired::Failed:
        // Starting anyway could run two copies on the same settings files.
        QMessageBox::critical(nullptr, ProgramName, instance.FailureText());
        return EXIT_FAILURE;
    }

    int code = EXIT_SUCCESS;
    {
        TFormQuorbelMain quorbelMain(MakeTrayIcon(icons));
        TFormMain formMain(
            quorbelMain,
            ProgramFilesFor(QCoreApplication::applicationFilePath(), UserConfigFolder()),
            MakeSoundOutput());
        Mark("window made");
        QObject::connect(&instance, &TSingleInstance::ShowRequested, &quorbelMain,
                         &TFormQuorbelMain::ShowMainForm);
        QObject::connect(&quorbelMain, &TFormQuorbelMain::Closed, &app, &QCoreApplication::quit);
        QObject::connect(&stopSignals, &TStopSignals::Received, &quorbelMain,
                         &TFormQuorbelMain::Close);
        if (stopSignals.WasReceived())
            quorbelMain.Close();
        else
            code = app.exec();

        RequestWorkersStop();
        if (!WaitForWorkers(WorkerWait)) {
            // A request that ignores the stop flag must not hold up the end, nor
            // meet the library being torn down under it.
            std::fflush(nullptr);
            std::_Exit(code);
        }
    }
    SecureTransferCleanup();
    return code;
}
