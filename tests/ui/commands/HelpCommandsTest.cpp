/*
 * Drives the help-menu commands in a full window against a local TWassrdServer. It covers the
 * version check with its notice and download button, the timer that enables the check again, the
 * status-bar panels with the rate limit in a narrow window, and the about box's logo.
 * OpenAndSettle opens the window with the server's settings, waits until idle, and only then
 * installs a recording URL opener, so pages opened during start-up are not recorded.
 * CheckVersionAt points the maker URL at a given server, triggers the check, and expects the
 * command disabled and a busy text until the end text appears.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "CommandSet.h"
#include "FormAbout.h"
#include "ModalDriver.h"
#include "QuorbelPrefs.h"
#include "RecordingOpener.h"
#include "WassrdServer.h"
#include "WindowFixture.h"

namespace {

const QString CheckUpdate = QStringLiteral("ActionHelpCheckUpdate");

class HelpCommandsTest : public TWindowFixture {
protected:
    void OpenAndSettle(const QString& extraIni = {}) {
        Open(Server.IniLines() + extraIni);
        ASSERT_TRUE(WaitUntilIdle());
        Main().SetUrlOpener(std::make_unique<TRecordingOpener>(Opened));
    }

    QAction* Command(const QString& name) const { return Main().Commands().Action(name); }
    QWidget* Notice() const { return Main().findChild<QWidget*>(QStringLiteral("PanelVersionUp")); }
    QString NoticeText() const {
        return Main().findChild<QLabel*>(QStringLiteral("LabelVersionUp"))->text();
    }
    void Click(const QString& button) const {
        QTest::mouseClick(Main().findChild<QPushButton*>(button), Qt::LeftButton);
    }

    // Runs the version check against the maker's site at makerURL.
    void CheckVersionAt(const QString& makerURL, const QString& endText) {
        Main().Prefs().Server.MakerURL = makerURL;
        Command(CheckUpdate)->setEnabled(true); // as each tick of TimerDM does
        Command(CheckUpdate)->trigger();
        // The command disables itself while a check is running.
        EXPECT_FALSE(Command(CheckUpdate)->isEnabled());
        EXPECT_EQ(QStringLiteral("バージョン確認中..."), Panel(0));
        EXPECT_TRUE(WaitForPanel(endText)) << Panel(0).toStdString();
    }

    TWassrdServer Server;
    QStringList Opened;
};

// The versions are compared as text: 0.6 and 1.0 beat 0.52, but 0.100 does not, because the text
// "0.1" sorts below "0.5". The last case expects only 0.53 to be left in the notice once the
// surrounding line-break escapes are gone.
TEST_F(HelpCommandsTest, AVersionIsAnnouncedOnlyWhenItIsGreaterAsText) {
    const struct {
        const char* Served;
        const char* Announced; // null: no notice
    } cases[] = {
        {"0.53", "0.53"},
        {"0.6", "0.6"},
        {"1.0", "1.0"},
        {"0.52", nullptr},
        {"0.100", nullptr},
        {"0", nullptr},
        {"\\r\\n0.53\\r\\n", "0.53"},
    };
    OpenAndSettle();
    EXPECT_FALSE(Notice()->isVisible());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Served);
        // A fresh maker server for each case, serving that case's version text.
        TWassrdServer maker({QStringLiteral("--version-text"), QString::fromLatin1(c.Served)});
        CheckVersionAt(maker.Base(), QStringLiteral("バージョン確認終了"));
        EXPECT_EQ(c.Announced != nullptr, Notice()->isVisible());
        if (!c.Announced)
            continue;
        EXPECT_EQ(QStringLiteral("Quorbelの最新バージョン Ver.%1 が公開されています！")
                      .arg(QLatin1String(c.Announced)),
                  NoticeText());
        // Closing the notice before the next case means each visibility check reflects only that
        // case.
        Click(QStringLiteral("ButtonVersionUpClose"));
        EXPECT_FALSE(Notice()->isVisible());
    }
    // The notice alone never opens a page.
    EXPECT_TRUE(Opened.isEmpty());
}

TEST_F(HelpCommandsTest, AFailedCheckSaysSoAndAnnouncesNothing) {
    OpenAndSettle();
    QString closed;
    {
        // The server is destroyed at the end of this block, so its base address points at a port
        // where nothing is listening.
        TWassrdServer gone;
        closed = gone.Base();
    }
    CheckVersionAt(closed, QStringLiteral("バージョン確認エラー"));
    EXPECT_FALSE(Notice()->isVisible());
}

TEST_F(HelpCommandsTest, TheDownloadButtonOpensTheDownloadPageAndHidesTheNotice) {
    OpenAndSettle();
    TWassrdServer maker({QStringLiteral("--version-text"), QStringLiteral("0.53")});
    CheckVersionAt(maker.Base(), QStringLiteral("バージョン確認終了"));
    ASSERT_TRUE(Notice()->isVisible());
    Click(QStringLiteral("ButtonVersionUp"));
    // The download page is the maker's base address followed by /quorbel/download/.
    EXPECT_EQ(QStringList{maker.Base() + QStringLiteral("/quorbel/download/")}, Opened);
    EXPECT_FALSE(Notice()->isVisible());
}

TEST_F(HelpCommandsTest, TimerDMEnablesTheCheckAgain) {
    // An interval of 1 lets the timer tick within the five-second wait below.
    OpenAndSettle(QStringLiteral("[Update]\nMesInterval=1\n"));
    Command(CheckUpdate)->trigger();
    ASSERT_FALSE(Command(CheckUpdate)->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([this] { return Command(CheckUpdate)->isEnabled(); }, 5000));
    EXPECT_TRUE(WaitUntilIdle());
}

TEST_F(HelpCommandsTest, TheRateLimitGoesToTheThirdPanelAndANarrowFirstPanelEndsInAnEllipsis) {
    OpenAndSettle();
    Main().resize(520, Main().height());
    // Ctrl+R fetches the timeline; its end text is awaited before the limit is asked for, so the
    // two replies do not overwrite each other's panel text.
    Press(Qt::CTRL | Qt::Key_R);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return Panel(0).startsWith(QStringLiteral("フレンド・タイムライン取得終了")); },
        15000));
    // A server with an hourly limit of 100, which should appear as "100 r/h" in the third panel.
    TWassrdServer limited({QStringLiteral("--hourly-limit"), QStringLiteral("100")});
    Main().Prefs().Server.TwitterApiURL = limited.Base();
    Command(QStringLiteral("ActionRateLimit"))->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Panel(2) == QStringLiteral("100 r/h"); }, 15000))
        << Panel(2).toStdString();

    // Panel 0 takes what panels 1 and 2 leave; panel 3 would begin at the
    // right edge and is not shown.
    const QWidget* row =
        Main().findChild<QLabel*>(QStringLiteral("StatusBarMainPanel0"))->parentWidget();
    QList<int> lefts, widths;
    QList<bool> shown;
    for (int i = 0; i < 4; ++i) {
        const QLabel* panel =
            Main().findChild<QLabel*>(QStringLiteral("StatusBarMainPanel%1").arg(i));
        lefts << panel->geometry().left();
        widths << panel->width();
        shown << panel->isVisible();
    }
    // Panels 1 and 2 are 100 pixels wide each and panel 0 takes the rest: in a 500-pixel row,
    // panel 0 gets 300, panel 1 starts at 300, panel 2 at 400, and panel 3 starts at 500 with no
    // width.
    const int room = row->width() - 200;
    EXPECT_GT(room, 0);
    EXPECT_EQ((QList<int>{room, 100, 100, 0}), widths);
    EXPECT_EQ((QList<int>{0, room, room + 100, row->width()}), lefts);
    EXPECT_EQ((QList<bool>{true, true, true, false}), shown);
    const auto* first = Main().findChild<QLabel*>(QStringLiteral("StatusBarMainPanel0"));
    EXPECT_LE(first->fontMetrics().horizontalAdvance(first->text()), first->contentsRect().width())
        << first->text().toStdString();
    // When the text fits, the tooltip is the same as the panel's text.
    EXPECT_EQ(first->text(), first->toolTip());

    // A text longer than the row leaves the other panels cuts with an
    // ellipsis; the tip and the panel's text stay whole.
    const QString whole =
        QStringLiteral("「http://example.jp/a,」を開けませんでした。ブラウザを起動できません");
    // After ShowStatus the window shrinks to 300 pixels, too narrow for the text, and the short
    // wait lets the layout run again.
    Main().ShowStatus(whole);
    Main().resize(300, Main().height());
    QTest::qWait(10);
    EXPECT_TRUE(first->text().endsWith(u'…')) << first->text().toStdString();
    // chopped(1) removes the ellipsis; what is left must be the start of the full text.
    EXPECT_TRUE(whole.startsWith(first->text().chopped(1))) << first->text().toStdString();
    EXPECT_LE(first->fontMetrics().horizontalAdvance(first->text()), first->contentsRect().width());
    EXPECT_EQ(whole, first->toolTip());
    // Panel reads the stored full text rather than the shortened label.
    EXPECT_EQ(whole, Panel(0));
}

TEST_F(HelpCommandsTest, TheAboutBoxsLogoOpensTheMakersPage) {
    OpenAndSettle();
    // The driver runs once the about box appears as a modal dialog: clicking the logo must leave
    // the box open, and clicking OK closes it so that trigger can return.
    const TWhenModal<TFormAbout> driver([&](TFormAbout& about) {
        QTest::mouseClick(about.findChild<QLabel*>(QStringLiteral("ImageLogo")), Qt::LeftButton);
        EXPECT_TRUE(about.isVisible());
        QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("ButtonOK")),
                          Qt::LeftButton);
    });
    Command(QStringLiteral("ActionHelpAbout"))->trigger();
    EXPECT_TRUE(driver.HasRun());
    // The logo opens the server's base address followed by /quorbel/.
    EXPECT_EQ(QStringList{Server.Base() + QStringLiteral("/quorbel/")}, Opened);
}

} // namespace
