/*
 * Checks what closing, minimising, TopMost, stored placement and the end of the program do to the
 * main window, as seen in its state, in its Closed signal and in the files written to the
 * fixture's folder. Each test calls Open with an ini text made of QuietAccount plus the settings
 * under test, acts through the window or the fixture's Tray, then reads the results back. Tests
 * that loop over values call TearDown at the end of each pass, so every pass starts with a newly
 * opened window. The last two suites put a read-only file and folders where the end of the program
 * writes its files. They answer the message box that appears through TWhenModal, then check its
 * question and which files were still written.
 */
#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "ModalDriver.h"
#include "OrdinaryRights.h"
#include "QuorbelPrefs.h"
#include "TextFileMark.h"
#include "WindowFixture.h"

namespace {

// One row of the close table: the MinimizeOnClose setting, the second argument given to Open, and
// the two outcomes the row expects.
struct TCloseCase {
    bool MinimizeOnClose;
    bool TrayAvailable;
    bool Ends;          // closing the window ends the program
    bool StaysOnScreen; // else only the tray leads back to it
};

// Serves both the parameterised close table and, through TEST_F, the plain tests below, none of
// which call GetParam.
class CloseTest : public TWindowFixture, public testing::WithParamInterface<TCloseCase> {};

TEST_P(CloseTest, TheCloseButtonEndsOrKeepsTheProgramRunning) {
    const TCloseCase& c = GetParam();
    Open(QuietAccount() + QStringLiteral("[Windows]\nMinimizeOnClose=%1\n").arg(c.MinimizeOnClose),
         c.TrayAvailable);
    // The spy is made before close() so that a Closed emitted during close() or during the short
    // wait is counted.
    QSignalSpy closed(QuorbelMain.get(), &TFormQuorbelMain::Closed);
    Main().close();
    QTest::qWait(10);

    // Closed must fire exactly once when the row expects the program to end, and not at all
    // otherwise.
    EXPECT_EQ(c.Ends ? 1 : 0, closed.count());
    // The placement is written at the end only.
    EXPECT_EQ(c.Ends, ReadFile(QStringLiteral("quorbel.ini")).contains("[FormMain]"));
    // The remaining checks concern only the rows where the program keeps running.
    if (c.Ends)
        return;
    // With a tray the window hides; without one it stays shown, as the second row expects.
    EXPECT_EQ(c.StaysOnScreen, Main().isVisible());
    if (c.TrayAvailable) {
        Tray->Click();
        EXPECT_TRUE(Main().isVisible());
        // Being visible is not enough: the tray click must also restore the window from minimised.
        EXPECT_FALSE(Main().isMinimized());
    }
    // Only "終了(&X)" ends the program.
    Tray->ChooseExit();
    // A count of exactly 1 here also proves that the earlier close() emitted nothing.
    EXPECT_EQ(1, closed.count());
}

// Rows: minimise-on-close with a tray hides the window, the same setting without a tray leaves it
// shown, and the setting off makes the close end the program.
INSTANTIATE_TEST_SUITE_P(Settings, CloseTest,
                         testing::Values(TCloseCase{true, true, false, false},
                                         TCloseCase{true, false, false, true},
                                         TCloseCase{false, true, true, false}));

TEST_F(CloseTest, MinimisingHidesTheWindowInTheTrayOnlyWhenAsked) {
    for (const bool inTray : {false, true}) {
        Open(QuietAccount() + QStringLiteral("[Windows]\nMinimizeInTaskTray=%1\n").arg(inTray));
        Main().showMinimized();
        QTest::qWait(20);
        // Minimised into the tray, the window is hidden; otherwise it stays visible as a minimised
        // window on the taskbar.
        EXPECT_EQ(!inTray, Main().isVisible()) << "MinimizeInTaskTray=" << inTray;
        Tray->Click();
        EXPECT_TRUE(Main().isVisible());
        EXPECT_FALSE(Main().isMinimized());
        TearDown();
    }
}

TEST_F(CloseTest, MinimizeOnCreateStartsInTheTrayOrOnTheTaskbar) {
    for (const bool inTray : {false, true}) {
        SCOPED_TRACE(inTray ? "MinimizeInTaskTray=1" : "MinimizeInTaskTray=0");
        // Open waits for the tray icon, which comes with the first fetches.
        Open(QuietAccount() + QStringLiteral("[Windows]\nMinimizeOnCreate=1\n"
                                             "MinimizeInTaskTray=%1\n")
                                  .arg(inTray));
        // The wait lets the minimise that Open's startup asked for take effect before the state is
        // read.
        QTest::qWait(20);
        // Both values start minimised, so only visibility tells tray from taskbar.
        EXPECT_TRUE(Main().isMinimized());
        EXPECT_EQ(!inTray, Main().isVisible());
        Tray->Click();
        EXPECT_TRUE(Main().isVisible());
        EXPECT_FALSE(Main().isMinimized());
        TearDown();
    }
}

// The window joins the topmost band when the program loses the activation,
// not before, and only with TopMost on; it stays shown meanwhile.
TEST_F(CloseTest, TopMostTakesEffectWhenTheProgramIsDeactivated) {
    for (const bool topMost : {false, true}) {
        SCOPED_TRACE(topMost ? "TopMost=1" : "TopMost=0");
        Open(QuietAccount() + QStringLiteral("[Windows]\nTopMost=%1\n").arg(topMost));
        // Right after Open the flag is off for both values, because the program still holds the
        // activation.
        EXPECT_FALSE(Main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The offscreen platform never deactivates a program: say it as the desktop would.
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        // Only the TopMost=1 pass may gain the flag, and only after the inactive state is
        // reported.
        EXPECT_EQ(topMost, Main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(Main().isVisible());
        TearDown();
    }
}

// Stored sizes beyond the screen, absurd ones among them, and the default size
// on a screen smaller than it (the ctest ScaledScreenPlacement runs this at
// scale 2) give a window that the screen holds whole.
TEST_F(CloseTest, TheWindowNeverOpensLargerThanItsScreen) {
    // The second and fourth rows exceed any screen. The third sets each bound to a 32-bit int
    // limit, where Top+Height would overflow an int.
    const char* placements[] = {
        "",
        "Width=40000\nHeight=40000\n",
        "Top=2147483647\nLeft=-2147483648\nWidth=2147483647\nHeight=2147483647\n",
        "Top=10\nLeft=10\nWidth=40000\nHeight=300\n",
    };
    for (const char* placement : placements) {
        SCOPED_TRACE(placement);
        Open(QuietAccount() + QStringLiteral("[FormMain]\n") + QLatin1String(placement));
        // availableGeometry leaves out the panels the platform reports, so the limit is the room a
        // window can really use.
        const QRect room = Main().screen()->availableGeometry();
        EXPECT_LE(Main().width(), room.width());
        EXPECT_LE(Main().height(), room.height());
        TearDown();
    }
}

TEST_F(CloseTest, AWindowEndedMinimisedOrMaximisedKeepsItsLastNormalBounds) {
    const QString normal = QStringLiteral("[FormMain]\nTop=40\nLeft=30\nWidth=420\nHeight=500\n");
    const struct {
        const char* Name;
        void (QWidget::*Show)();
        // The WinState value the saved file must hold afterwards: 1 for minimised, 2 for
        // maximised.
        int WinState;
    } cases[] = {{"minimised", &QWidget::showMinimized, 1},
                 {"maximised", &QWidget::showMaximized, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Open(QuietAccount() + normal);
        Main().move(60, 70);
        Main().resize(480, 520);
        (Main().*c.Show)();
        // Calls the chosen QWidget slot through its member pointer, then lets the state change
        // settle before the exit.
        QTest::qWait(20);
        Tray->ChooseExit();
        const QString saved = QString::fromUtf8(ReadFile(QStringLiteral("quorbel.ini")));
        // The saved file must hold the state together with the bounds Open loaded, not the 60,70
        // position and 480×520 size set just before.
        EXPECT_TRUE(saved.contains(QStringLiteral("WinState=%1").arg(c.WinState)));
        for (const char* bound : {"Top=40", "Left=30", "Width=420", "Height=500"})
            EXPECT_TRUE(saved.contains(QLatin1String(bound))) << bound;
        TearDown();

        // Only the minimised result is reopened. It must come back minimised and, once restored,
        // sit at the stored Left=30, Top=40 with size 420×500.
        if (c.WinState == 1) {
            Open(saved);
            EXPECT_TRUE(Main().isMinimized());
            Main().showNormal();
            // QPoint takes x first, so Left=30 comes before Top=40.
            EXPECT_EQ(QPoint(30, 40), Main().pos());
            EXPECT_EQ(QSize(420, 500), Main().size());
            TearDown();
        }
    }

    // Started minimised with no bounds stored, it stores no made-up position.
    Open(QuietAccount() + QStringLiteral("[Windows]\nMinimizeOnCreate=1\n"));
    // Nothing was loaded into FormMain, so the window's only bounds are ones the program chose
    // itself.
    ASSERT_TRUE(Main().isMinimized());
    Tray->ChooseExit();
    const QString saved = QString::fromUtf8(ReadFile(QStringLiteral("quorbel.ini")));
    EXPECT_TRUE(saved.contains(QStringLiteral("WinState=1")));
    // The pattern needs a line feed right before the key, so that only lines starting with Top= or
    // Left= match and keys that merely end in those letters do not.
    EXPECT_FALSE(saved.contains(QRegularExpression(QStringLiteral("\\n(Top|Left)="))));
}

TEST_F(CloseTest, EndingWritesSettingsPlacementAndShortcuts) {
    // Written before Open with CRLF line ends so that the program loads it at startup.
    WriteFile(QStringLiteral("shortcut.ini"),
              "[Shortcut]\r\nActionExecuteReload=Shift+Ctrl+Q\r\nActionCopy=Ctrl+Ins\r\n");
    Open(QuietAccount() + QStringLiteral("[Tabs]\nPickupLabel=猫\n"));
    // A shortcut from the file replaces the action's own key sequence.
    EXPECT_EQ(QKeySequence(QStringLiteral("Shift+Ctrl+Q")),
              Main().findChild<QAction*>(QStringLiteral("ActionExecuteReload"))->shortcut());
    // Open also writes default.html with exactly these bytes, ending in CRLF.
    EXPECT_EQ(QByteArray("<html><body style=\"margin:0px;padding:0px;\" scroll=\"no\" "
                         "oncontextmenu=\"return false\"></body></html>\r\n"),
              ReadFile(QStringLiteral("default.html")));
    ASSERT_TRUE(WaitUntilIdle());

    QSignalSpy closed(QuorbelMain.get(), &TFormQuorbelMain::Closed);
    Tray->ChooseExit();
    // Exactly one Closed shows the exit ran once before the files are read.
    ASSERT_EQ(1, closed.count());

    const QString ini = QString::fromUtf8(ReadFile(QStringLiteral("quorbel.ini")));
    // The plain Password key must be present and empty; \r? accepts either line end.
    EXPECT_TRUE(ini.contains(QRegularExpression(R"(\nPassword=\r?\n)"))) << "no plain password";
    // The stored form of the password goes under PasswordC and must be non-empty.
    EXPECT_TRUE(ini.contains(QRegularExpression(R"(\nPasswordC=\S+)")));
    // [^\[]* keeps the match inside the FormMain section, because no '[' may come before its
    // Width=.
    EXPECT_TRUE(ini.contains(QRegularExpression(R"(\[FormMain\][^\[]*\nWidth=\d+)")));
    EXPECT_TRUE(ini.contains(QStringLiteral("ListFontName=")));

    const QString shortcuts = QString::fromUtf8(ReadFile(QStringLiteral("shortcut.ini")));
    // Each key is counted by a line feed followed by an Action name and '=', so the file must list
    // 62 of them.
    EXPECT_EQ(62, shortcuts.count(QRegularExpression(R"(\nAction\w+=)")));
    EXPECT_TRUE(shortcuts.contains(QStringLiteral("\r\nActionExecuteReload=Shift+Ctrl+Q\r\n")));
    // A command whose action does not exist yet keeps what the file gave it.
    EXPECT_TRUE(shortcuts.contains(QStringLiteral("\r\nActionCopy=Ctrl+Ins\r\n")));
    // Captions follow the tab names.
    EXPECT_TRUE(
        shortcuts.contains(QStringLiteral("; 猫\r\nActionMovePickupWord=Shift+Ctrl+W\r\n")));
    // Each command's key line comes right after a caption comment line that starts with "; ".
    EXPECT_TRUE(shortcuts.contains(QStringLiteral("; 「お気に入り」に追加\r\nActionAddFavID=")));
}

// A folder standing where the favourite-ID list goes: no write there
// succeeds, not even root's, until the user moves it away.
class EndWithoutWritingTest : public TWindowFixture, public testing::WithParamInterface<bool> {};

// With Yes the handler removes the folder before clicking, so the retried write succeeds; with No
// the file stays unwritten.
TEST_P(EndWithoutWritingTest, TheUserIsToldWhichFileAndMayTryAgain) {
    const bool tryAgain = GetParam();
    Open(QuietAccount());
    ASSERT_TRUE(WaitUntilIdle());
    // Adding an entry gives the list something to write at the end.
    Main().Prefs().FavIDs[0].append(QStringLiteral("taro")); // this session's change
    // A folder with the file's name makes every write to that path fail.
    ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("quorbel.fav")));

    QString question;
    // The lambda runs on the message box while it is open. It captures question by reference so
    // the text can be checked after the exit returns.
    const TWhenModal<QMessageBox> user([&](QMessageBox& box) {
        question = box.text();
        EXPECT_EQ(QMessageBox::Question, box.icon());
        if (tryAgain)
            QDir(FilePath(QStringLiteral("quorbel.fav"))).removeRecursively();
        box.button(tryAgain ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    QSignalSpy closed(QuorbelMain.get(), &TFormQuorbelMain::Closed);
    Tray->ChooseExit();

    // Without the box having run, question would be empty and the checks below would say nothing.
    ASSERT_TRUE(user.HasRun());
    EXPECT_EQ(1, closed.count());
    EXPECT_TRUE(
        question.startsWith(QDir::toNativeSeparators(FilePath(QStringLiteral("quorbel.fav"))) +
                            QStringLiteral(" に書き込めません: ")))
        << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("もう一度書き込みますか？")));
    // The other files are written all the same.
    EXPECT_TRUE(ReadFile(QStringLiteral("quorbel.ini")).contains("[FormMain]"));
    EXPECT_TRUE(ReadFile(QStringLiteral("shortcut.ini")).contains("ActionCopy="));
    // The expected file holds the one entry with a CRLF line end, after a UTF-8 BOM when
    // NewFilesStartWithBom says new files start with one.
    const QByteArray listed = (NewFilesStartWithBom ? Utf8Bom : QByteArray()) + "taro\r\n";
    EXPECT_EQ(tryAgain ? listed : QByteArray(), ReadFile(QStringLiteral("quorbel.fav")));
}

INSTANTIATE_TEST_SUITE_P(Answers, EndWithoutWritingTest, testing::Bool());

// A settings file the user may only read and folders standing where two list
// files go: the question at the end names each of them with the system's reason.
class EndWithFilesUnwrittenTest : public TWindowFixture {};

// Three files fail for two reasons: the owner-read-only ini gives EACCES, and the two folders give
// EISDIR.
TEST_F(EndWithFilesUnwrittenTest, EveryFileIsNamedWithTheSystemsReason) {
    Open(QuietAccount());
    ASSERT_TRUE(WaitUntilIdle());
    Main().Prefs().Interval = 77; // this session's changes
    Main().Prefs().PickupWords[1].append(QStringLiteral("ねこ"));
    Main().Prefs().FavIDs[0].append(QStringLiteral("taro"));
    const QString ini = FilePath(QStringLiteral("quorbel.ini"));
    // Owner read only, with no write right for anyone.
    ASSERT_TRUE(QFile::setPermissions(ini, QFile::ReadOwner));
    for (const char* name : {"quorbel.pic1", "quorbel.fav"})
        ASSERT_TRUE(QDir(Folder.path()).mkdir(QLatin1String(name)));
    // Runs before the scoped TOrdinaryRights below, which lives only for the ChooseExit call, so
    // the writes at the end happen under it and the setup above does not.
    ASSERT_TRUE(TOrdinaryRights::Own(Folder.path()));

    QString question;
    const TWhenModal<QMessageBox> user([&](QMessageBox& box) {
        question = box.text();
        box.button(QMessageBox::No)->click();
    });
    {
        const TOrdinaryRights rights;
        Tray->ChooseExit();
    }

    ASSERT_TRUE(user.HasRun());
    // Builds one expected line: the native path, the fixed text, and strerror of the errno, so the
    // check follows the C library's wording wherever the test runs.
    const auto line = [](const QString& path, int error) {
        return QDir::toNativeSeparators(path) + QStringLiteral(" に書き込めません: ") +
               QString::fromLocal8Bit(std::strerror(error));
    };
    // The three lines must come in this order, joined by line feeds and followed by a blank line
    // before the rest of the question.
    EXPECT_TRUE(question.startsWith(
        QStringList{line(ini, EACCES), line(FilePath(QStringLiteral("quorbel.pic1")), EISDIR),
                    line(FilePath(QStringLiteral("quorbel.fav")), EISDIR)}
            .join(QLatin1Char('\n')) +
        QStringLiteral("\n\n")))
        << question.toStdString();
    // shortcut.ini, which nothing blocked, is still written.
    EXPECT_TRUE(ReadFile(QStringLiteral("shortcut.ini")).contains("ActionCopy="));
}

} // namespace
