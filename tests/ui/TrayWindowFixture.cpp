/*
 * Opens the window with the real system tray icon and a recording sound against the fixture's
 * wassrd. It then drives timeline fetches and waits for the status panel to report how many
 * statuses came back.
 */
#include "TrayWindowFixture.h"

#include <QAction>

#include "DesktopSession.h"
#include "Pictures.h"
#include "RecordingSound.h"
#include "SystemTrayIcon.h"

namespace {
const QString TimelineDone = QStringLiteral("フレンド・タイムライン取得終了 (%1件)");
} // namespace

void TTrayWindowFixture::OpenWithSystemTray(const QString& iniExtra) {
    // The INI is built from the server's account and server lines, then the Windows section, then
    // iniExtra, then the TaskTray section.
    OpenWith(Server.IniLines(QStringLiteral("ShowUsername=1\n")) +
                 QStringLiteral("[Windows]\nMinimizeInTaskTray=1\nMinimizeOnClose=1\n") + iniExtra +
                 QStringLiteral("[TaskTray]\nTaskIconNotify=1\n"),
             std::make_unique<TSystemTrayIcon>(ProgramIcons()),
             std::make_unique<TRecordingSound>(Played));
    ASSERT_TRUE(WaitForStartUpFetches());
    // An extra fetch that brings nothing settles the timeline, so the next fetch is treated as
    // news.
    Fetch(0);
}

void TTrayWindowFixture::Fetch(int expected) {
    // The Wayland desktop of the tests has no keyboard: the menu command then.
    if (IsWaylandSession())
        Main().findChild<QAction*>(QStringLiteral("ActionExecuteReload"))->trigger();
    else
        Press(Qt::CTRL | Qt::Key_R);
    // Waits for the panel to report the expected count, for example "(1件)"; on timeout the message
    // shows what panel 0 held instead.
    ASSERT_TRUE(WaitForPanel(TimelineDone.arg(expected))) << Panel(0).toStdString();
}

void TTrayWindowFixture::FetchNews() {
    ASSERT_TRUE(Server.Admin("/admin/post", {{"user", "hanako"}, {"text", NewsStatus}}));
    Fetch(1);
}
