/*
 * Wires the Help commands to the window: the update check, the rate-limit query and the About
 * dialog, plus the version notice's download request. The check and the query each create a
 * worker, give it a callback and this object as receiver, and start it. When the worker reports
 * its outcome, the result shows in the status bar or in the rate-limit panel. Each request reads
 * its connection settings from the window's preferences at the moment it is made.
 */
#include "HelpCommands.h"

#include <functional>
#include <system_error>

#include <QAction>
#include <QUrl>

#include "CommandSet.h"
#include "FormAbout.h"
#include "ItemCommands.h"
#include "QuorbelPrefs.h"
#include "QuorbelVersion.h"
#include "RequestSettings.h"
#include "TwitterRateLimit.h"
#include "UrlOpener.h"
#include "VersionCheck.h"
#include "VersionNotice.h"
#include "WindowHooks.h"

namespace {

const QString CheckUpdateName = QStringLiteral("ActionHelpCheckUpdate");

// Starts the worker; false when no thread could be made for it (it is gone then).
template <class TWorkerClass>
bool StartWorker(TWorkerClass* worker, QObject* receiver,
                 std::function<void(const TWorkerClass&, TOutcome)> onResult) {
    // The callback and receiver are set before Start, so the worker holds them when it reports.
    worker->OnResult = std::move(onResult);
    worker->Receiver = receiver;
    try {
        worker->Start();
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

} // namespace

THelpCommands::THelpCommands(TWindowHooks& window, TWindowParts parts)
    : QObject(&window.Widget()), Window(window), Parts(std::move(parts)) {
    setObjectName(QStringLiteral("HelpCommands"));
    TCommandSet& commands = Window.Commands();
    connect(commands.Create(CheckUpdateName), &QAction::triggered, this,
            &THelpCommands::ActionHelpCheckUpdateExecute);
    connect(commands.Create(QStringLiteral("ActionRateLimit")), &QAction::triggered, this,
            &THelpCommands::GetRateLimit);
    connect(commands.Create(QStringLiteral("ActionHelpAbout")), &QAction::triggered, this,
            &THelpCommands::ActionHelpAboutExecute);
    connect(&Parts.Notice, &TVersionNotice::DownloadRequested, this,
            &THelpCommands::ButtonVersionUpClick);
}

void THelpCommands::ActionHelpCheckUpdateExecute() {
    // Its shortcut goes dead with it: one check per tick of TimerDM at most.
    Window.Commands().Action(CheckUpdateName)->setEnabled(false);
    CheckVersion();
}

void THelpCommands::CheckVersion() {
    // This text shows before the worker starts; a start that fails replaces it with the error
    // text.
    Window.ShowStatus(QStringLiteral("バージョン確認中..."));
    auto* worker = new TQuorbelVersion(TRequestSettings::FromPrefs(Window.Prefs()));
    if (!StartWorker<TQuorbelVersion>(worker, this,
                                      [this](const TQuorbelVersion& done, TOutcome outcome) {
                                          CheckVersionDone(done, outcome);
                                      }))
        Window.ShowStatus(QStringLiteral("バージョン確認エラー"));
}

void THelpCommands::CheckVersionDone(const TQuorbelVersion& worker, TOutcome outcome) {
    // Other outcomes leave the status text as it is; the version is compared whatever the outcome.
    if (outcome == TOutcome::Done)
        Window.ShowStatus(QStringLiteral("バージョン確認終了"));
    else if (outcome == TOutcome::Error)
        Window.ShowStatus(QStringLiteral("バージョン確認エラー"));
    if (IsNewerVersion(worker.Version))
        Parts.Notice.Announce(worker.Version);
}

void THelpCommands::ButtonVersionUpClick() {
    Window.UrlOpener().Open(PageURL(TPageCommand::Download, Window.Prefs().Server, nullptr));
}

void THelpCommands::GetRateLimit() {
    const TQuorbelPrefs& prefs = Window.Prefs();
    // Without both a user name and a password, no query is made and nothing is shown.
    if (prefs.Username.isEmpty() || prefs.Password.isEmpty())
        return;
    auto* worker = new TTwitterRateLimit(TRequestSettings::FromPrefs(prefs));
    worker->StartDelay = 0;
    // A query that cannot start shows nothing, as a failed one does.
    StartWorker<TTwitterRateLimit>(worker, this,
                                   [this](const TTwitterRateLimit& done, TOutcome outcome) {
                                       GetRateLimitDone(done, outcome);
                                   });
}

void THelpCommands::GetRateLimitDone(const TTwitterRateLimit& worker, TOutcome outcome) {
    // Only a finished query updates the panel; an error leaves it as it was.
    if (outcome == TOutcome::Done)
        Parts.ShowRateLimit(RateLimitText(worker.HourlyLimit));
}

void THelpCommands::ActionHelpAboutExecute() {
    // The dialog lives on the stack and exec blocks until it closes. The logo sends its address
    // through the window's URL opener instead of the desktop handler.
    TFormAbout about(PageURL(TPageCommand::Home, Window.Prefs().Server, nullptr), &Window.Widget());
    about.SetUrlOpener([this](const QUrl& url) { Window.UrlOpener().Open(url.toString()); });
    about.exec();
}
