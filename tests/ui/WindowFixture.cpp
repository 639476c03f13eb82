/*
 * Builds and drives the full main window for UI tests inside a temporary program folder. Open
 * creates default sound files and keeps a raw pointer to the recording tray before handing
 * ownership to OpenWith. OpenWith writes quorbel.ini, builds TFormQuorbelMain and then TFormMain
 * over the folder, and brings a window that is not minimised to the front. The helpers read the
 * status-bar panels and list models, wait on conditions under one common limit, and push keys,
 * statuses and menu openings into the window. TearDown destroys FormMain before QuorbelMain and
 * then waits for the workers to finish.
 */
#include "WindowFixture.h"

#include <chrono>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "Friends.h"
#include "RecordingSound.h"
#include "StatusBarMain.h"
#include "StatusListModel.h"
#include "StatusLists.h"
#include "StatusListView.h"
#include "Worker.h"

namespace {
// One limit, in milliseconds, for every wait in the fixture, so a slow start-up fails a test
// instead of hanging it.
constexpr int WaitMsecs = 15000;
}

QString TWindowFixture::QuietAccount() {
    return QStringLiteral("[Account]\nUsername=demo\nPassword=secret\n"
                          "[Server]\nApiURL=%1\nTwitterApiURL=%1\nWebURL=%1\nMakerURL=%1\n"
                          "ShortURLPrefix=%1/s/\n")
        .arg(QStringLiteral("http://127.0.0.1:1"));
}

void TWindowFixture::Open(const QString& iniText, bool trayAvailable) {
    // The sound folder must exist before WriteFile runs, because opening a QFile for writing does
    // not create missing folders.
    QDir(Folder.path()).mkpath(QStringLiteral("sound/Default"));
    for (const char* name : {"status.wav", "reply.wav"})
        WriteFile(QStringLiteral("sound/Default/") + QLatin1String(name), "RIFF");
    auto tray = std::make_unique<TRecordingTray>(trayAvailable);
    // The pointer is taken before ownership moves into QuorbelMain; it stays usable only until
    // TearDown resets QuorbelMain.
    Tray = tray.get();
    OpenWith(iniText, std::move(tray), std::make_unique<TRecordingSound>(Played));
    // The tray icon appears with the first fetches, once the window has painted.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Tray->Visible; }, WaitMsecs));
}

void TWindowFixture::OpenWith(const QString& iniText, std::unique_ptr<TTrayIcon> tray,
                              std::unique_ptr<TSoundOutput> sound) {
    // This comes before the forms are made, because their start-up fetches use the workers.
    ResetWorkersStop(); // a window closed before in this process stopped them
    // The settings file is written before the forms are made, so they start with these settings.
    WriteFile(QStringLiteral("quorbel.ini"), iniText.toUtf8());
    // TFormMain takes QuorbelMain by reference, so QuorbelMain is built first here and released
    // last in TearDown.
    QuorbelMain = std::make_unique<TFormQuorbelMain>(std::move(tray));
    FormMain =
        std::make_unique<TFormMain>(*QuorbelMain,
                                    TProgramFiles{Folder.path(),
                                                  Folder.filePath(QStringLiteral("quorbel")),
                                                  {Folder.filePath(QStringLiteral("sound"))}},
                                    std::move(sound));
    // A window started minimised stays so; any other comes to the front.
    if (!FormMain->isMinimized()) {
        FormMain->activateWindow();
        // An ASSERT inside a void helper returns only from the helper, so the test itself goes on
        // after a failure here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(FormMain.get()));
    }
}

void TWindowFixture::TearDown() {
    // Resetting in the reverse order of construction means FormMain never outlives the QuorbelMain
    // it refers to.
    FormMain.reset();
    QuorbelMain.reset();
    // Calling TearDown a second time does no harm, because resetting an empty pointer does
    // nothing; a test that reopens the window relies on this.
    EXPECT_TRUE(WaitUntilIdle());
}

void TWindowFixture::WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(FilePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The QFile closes when it goes out of scope, so the bytes are on disk when the helper
    // returns.
    file.write(bytes);
}

QByteArray TWindowFixture::ReadFile(const QString& name) const {
    QFile file(FilePath(name));
    // A missing or unreadable file gives an empty array rather than a failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TWindowFixture::Panel(int i) const {
    return FormMain->findChild<TStatusBarMain*>(QStringLiteral("StatusBarMain"))->PanelText(i);
}

TStatusListModel& TWindowFixture::List(int j) const {
    return *FormMain->ListView(j)->Model();
}

bool TWindowFixture::WaitForPanel(const QString& text) const {
    // Capturing by reference works here because qWaitFor evaluates the predicate only before it
    // returns.
    return QTest::qWaitFor([&] { return Panel(0) == text; }, WaitMsecs);
}

bool TWindowFixture::WaitForStartUpFetches() const {
    // Both conditions must hold: at least one timeline row, then no busy worker; if no row
    // arrives, && skips the idle wait.
    return QTest::qWaitFor([this] { return List(TabTimeline).Count() > 0; }, WaitMsecs) &&
           WaitUntilIdle();
}

bool TWindowFixture::WaitUntilIdle() {
    return WaitForWorkers(std::chrono::milliseconds(WaitMsecs));
}

void TWindowFixture::RunEventLoop(int msecs) {
    // The timer is parented to the loop, so it cannot quit a loop that has already been destroyed.
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
}

void TWindowFixture::Press(QKeyCombination keys) const {
    // The keys go to the main form and not to whichever child has the focus.
    QTest::keyClick(FormMain.get(), keys.key(), keys.keyboardModifiers());
}

TStatusListView* TWindowFixture::MergeIntoTimeline(const char* json) const {
    // The parsed statuses go through MergeStatuses in the same way fetched ones do, so the test
    // data meets the same merge rules.
    TFriends friends;
    friends.ParseJSON(json);
    Main().MergeStatuses(friends, KindTimeline);
    return Main().ListView(TabTimeline);
}

QMenu* TWindowFixture::OpenedMenu(const QString& name) const {
    // The search covers every descendant of the main form by object name and gives null when
    // nothing matches.
    auto* menu = Main().findChild<QMenu*>(name);
    // What a menu emits as it opens, before it lays out its entries.
    if (menu)
        emit menu->aboutToShow();
    return menu;
}
