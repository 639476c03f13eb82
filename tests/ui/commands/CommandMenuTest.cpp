/*
 * Checks the window's commands as menus and shortcuts. Every entry of CommandTable must be a
 * window-wide action, and the menu bar and popup menu must list their entries in a fixed order.
 * Hidden entries keep working shortcuts, shortcuts fire from any focused widget, a menu opened
 * from the keyboard still acts on the list that had focus, and a shortcut rebound in shortcut.ini
 * survives a restart. Layout turns a whole menu into one line of text so that each menu is
 * compared in a single expectation. The fixture adds MenuLayout, which opens a menu before reading
 * it, and ActiveSheet, the index of the page shown in the tab control.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "CommandTable.h"
#include "Names.h"
#include "NavigationFixture.h"
#include "PageControlList.h"
#include "StatusListView.h"

namespace {

// A menu as text: command names in order, "|" for a separator line,
// "(name)" for a hidden entry and "[caption: ...]" for a sub-menu.
QString Layout(const QMenu* menu) {
    QStringList entries;
    // Sub-menus recurse, with their text nested inside brackets; the sub-menu test comes before
    // the visibility test, so a sub-menu is printed whether or not it is hidden.
    for (const QAction* entry : menu->actions()) {
        // The checks run in order: separator, sub-menu, hidden, visible. A hidden entry shows its
        // data string and a visible one its object name, so ActionCopy, a separator and a hidden
        // entry whose data is ActionDestroy read "ActionCopy | (ActionDestroy)".
        if (entry->isSeparator())
            entries << QStringLiteral("|");
        else if (const QMenu* sub = entry->menu())
            entries << QLatin1Char('[') + entry->text() + QStringLiteral(": ") + Layout(sub) +
                           QLatin1Char(']');
        else if (!entry->isVisible())
            entries << QLatin1Char('(') + entry->data().toString() + QLatin1Char(')');
        else
            entries << entry->objectName();
    }
    // Entries are joined by single spaces, which is why the expected strings keep "|" between
    // spaces.
    return entries.join(u' ');
}

// Both the edit menu and the popup menu hold this sub-menu: a caption and four search entries,
// written the way Layout prints them.
const QString SearchSelection =
    QStringLiteral("[選択文字列を検索(&X): ActionSearchGoogle ActionSearchWikipedia "
                   "ActionSearchWassrSearch ActionSearchFindTab]");
// Two sub-menus, each made of a base entry and four numbered ones, shared by the execute menu and
// the popup menu.
const QString FavIDSubMenus =
    QStringLiteral("[お気に入りIDに追加(&F): ActionAddFavID ActionAddFavID1 ActionAddFavID2 "
                   "ActionAddFavID3 ActionAddFavID4] "
                   "[お気に入りIDから削除(&E): ActionRemoveFavID ActionRemoveFavID1 "
                   "ActionRemoveFavID2 ActionRemoveFavID3 ActionRemoveFavID4]");

class CommandMenuTest : public TNavigationFixture {
protected:
    // OpenedMenu emits aboutToShow first, so a menu that fills itself on its first opening is
    // complete before Layout reads it.
    QString MenuLayout(const char* name) const { return Layout(OpenedMenu(QLatin1String(name))); }
    int ActiveSheet() const {
        return Main()
            .findChild<TPageControlList*>(QStringLiteral("PageControlList"))
            ->ActiveSheet();
    }
};

TEST_F(CommandMenuTest, EveryCommandIsAWindowWideActionWithItsCaptionAndShortcut) {
    OpenWithRows();
    const QList<QAction*> windowActions = Main().actions();
    for (const TCommandInfo& command : CommandTable()) {
        const QAction* action = Action(command.Name);
        ASSERT_NE(nullptr, action) << command.Name.toStdString();
        EXPECT_TRUE(windowActions.contains(action)) << command.Name.toStdString();
        // A window-wide context lets a key fire while any child of the window has the focus; the
        // focus test below depends on this.
        EXPECT_EQ(Qt::WindowShortcut, action->shortcutContext());
    }
    const struct {
        const char* Name;
        const char* Caption;
        const char* Shortcut;
    } samples[] = {
        {"ActionCopy", "コピー(&C)", "Ctrl+C"},
        {"ActionDestroy", "ヒトコトを削除する(&R)...", "Ctrl+Alt+R"},
        {"ActionCopyUserID", "ユーザIDをコピー(&I)", "Ctrl+Shift+I"},
        {"ActionMoveTimeline", "タイムライン(&T)", "Ctrl+Shift+T"},
        {"ActionHelp", "ヘルプ(&H)...", "F1"},
        {"ActionExit", "終了(&X)", ""},
        {"ActionProperty", "プロパティ", ""},
    };
    // An empty shortcut string gives an empty QKeySequence, so the Exit and Property samples check
    // that these commands have no key.
    for (const auto& sample : samples) {
        const QAction* action = Action(QLatin1String(sample.Name));
        EXPECT_EQ(QString::fromUtf8(sample.Caption), action->text()) << sample.Name;
        EXPECT_EQ(QKeySequence(QLatin1String(sample.Shortcut)), action->shortcut()) << sample.Name;
    }
}

TEST_F(CommandMenuTest, TheMenusHoldTheirEntriesInOrder) {
    OpenWithRows();
    QStringList titles;
    // The actions of a menu bar are its menus, so this collects the titles in bar order.
    for (const QAction* menu : Main().menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ((QStringList{"ファイル(&F)", "編集(&E)", "操作(&D)", "移動(&M)", "ヘルプ(&H)"}),
              titles);

    EXPECT_EQ(QStringLiteral("ActionExit"), MenuLayout("MenuFile"));
    EXPECT_EQ(QStringLiteral("ActionCopy ActionSelectAll ActionAddPeriod ") + SearchSelection +
                  QStringLiteral(" | ActionCopyUserID ActionCopyUserStatus ActionCopyStatusURL | "
                                 "ActionFind ActionFindUserID ActionFindReplyID ActionFindMyID"),
              MenuLayout("MenuEdit"));
    // Parentheses mark entries that exist but are hidden under the default settings, such as the
    // direct-message, destroy and rate-limit commands.
    EXPECT_EQ(QStringLiteral("ActionReply (ActionDirectMessage) | ActionFriendHome ActionFriendFav "
                             "ActionStatusPage ActionFriendSite ActionReplyHome ActionTwitter "
                             "ActionMyFavorites | ActionCreateFavorite | (ActionDestroy) | ") +
                  FavIDSubMenus +
                  QStringLiteral(" | ActionExecuteReload (ActionExecuteMessage) "
                                 "ActionExecuteReloadReply (ActionRateLimit) | ActionExecuteSort "
                                 "ActionExecuteClearUnread | ActionExecutePrefs"),
              MenuLayout("MenuExecute"));
    // The numbered tabs after the first are hidden by default, and so are their entries.
    EXPECT_EQ(QStringLiteral("ActionMoveTimeline (ActionMoveMessage) ActionMoveReply "
                             "ActionMovePickupWord (ActionMovePickupWord1) (ActionMovePickupWord2) "
                             "(ActionMovePickupWord3) (ActionMovePickupWord4) ActionMoveFavID "
                             "(ActionMoveFavID1) (ActionMoveFavID2) (ActionMoveFavID3) "
                             "(ActionMoveFavID4) ActionMoveSearch ActionMoveStatus"),
              MenuLayout("MenuMove"));
    // Under the default settings only the about entry is visible in the help menu.
    EXPECT_EQ(QStringLiteral("(ActionHelp) (ActionHelpCheckUpdate) ActionHelpAbout"),
              MenuLayout("MenuHelp"));
    // The popup menu repeats edit and execute entries in an order of its own and ends with the two
    // favourite-ID sub-menus and a plain PopupMenuProperty entry.
    EXPECT_EQ(QStringLiteral("ActionCopy ActionSelectAll ActionAddPeriod ") + SearchSelection +
                  QStringLiteral(" | ActionCopyUserID ActionCopyUserStatus ActionCopyStatusURL "
                                 "ActionFindUserID ActionFindReplyID ActionFindMyID | ActionReply "
                                 "(ActionDirectMessage) | ActionFriendHome ActionFriendFav "
                                 "ActionFriendSite ActionStatusPage ActionReplyHome | "
                                 "ActionCreateFavorite | (ActionDestroy) | ") +
                  FavIDSubMenus + QStringLiteral(" PopupMenuProperty"),
              MenuLayout("PopupMenuMain"));
    // Sorting is a checkable command, and it starts out checked.
    EXPECT_TRUE(Action(QStringLiteral("ActionExecuteSort"))->isChecked());
}

TEST_F(CommandMenuTest, HiddenEntriesKeepTheirCommandsAndShortcuts) {
    // The first pickup tab is hidden and the second shown: the move menu follows.
    OpenWithRows(QStringLiteral("[TabDisp]\nTabSheetPickupWord=0\nTabSheetPickupWord1=1\n"));
    // Only a slice of the layout is compared, the part from the reply tab to the second numbered
    // pickup entry, so the other tabs' defaults do not matter here.
    EXPECT_TRUE(
        MenuLayout("MenuMove")
            .contains(QStringLiteral("ActionMoveReply (ActionMovePickupWord) ActionMovePickupWord1 "
                                     "(ActionMovePickupWord2)")))
        << MenuLayout("MenuMove").toStdString();
    // A hidden menu entry is not the command action itself, which it names only through its data,
    // so the action stays visible and its shortcut keeps working.
    for (const char* name : {"ActionMovePickupWord", "ActionDirectMessage", "ActionDestroy"})
        EXPECT_TRUE(Action(QLatin1String(name))->isVisible()) << name;

    // Ctrl+Shift+W reaches the first pickup tab even though it is hidden, and Ctrl+Shift+M reaches
    // the message tab, which is hidden by default.
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_W);
    EXPECT_EQ(TabPickupWord, ActiveSheet());
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_M);
    EXPECT_EQ(TabMessage, ActiveSheet());
}

TEST_F(CommandMenuTest, ShortcutsWorkWhereverTheFocusIs) {
    OpenWithRows();
    const struct {
        const char* Focus;
        QKeyCombination Keys;
        int Sheet;
    } cases[] = {
        {"RichEditText", Qt::CTRL | Qt::SHIFT | Qt::Key_R, TabReply},
        {"EditName", Qt::CTRL | Qt::SHIFT | Qt::Key_K, TabSearch},
        {"EditStatus", Qt::CTRL | Qt::SHIFT | Qt::Key_T, TabTimeline},
    };
    // Each case puts the focus on a different widget and sends the keys to that widget rather than
    // to the window, so a widget that kept the keys for itself would stop the shortcut.
    for (const auto& c : cases) {
        QWidget* focus = Main().findChild<QWidget*>(QLatin1String(c.Focus));
        ASSERT_NE(nullptr, focus) << c.Focus;
        focus->setFocus();
        QTest::keyClick(focus, c.Keys.key(), c.Keys.keyboardModifiers());
        EXPECT_EQ(c.Sheet, ActiveSheet()) << c.Focus;
    }
}

TEST_F(CommandMenuTest, AMenuOpenedWithTheKeyboardActsOnTheListThatHadTheFocus) {
    OpenWithRows();
    Timeline()->setFocus();
    Settle();
    // These commands act on the selected row; each must stay enabled while a menu has the focus,
    // because the timeline keeps its role as the list being acted on.
    const char* rowCommands[] = {"ActionCopyUserID",    "ActionCopyUserStatus",
                                 "ActionCopyStatusURL", "ActionFindUserID",
                                 "ActionStatusPage",    "ActionCreateFavorite"};
    const struct {
        Qt::Key Letter;
        const char* Menu;
        const char* Entry;
    } menus[] = {{Qt::Key_E, "MenuEdit", "ActionCopyUserID"},
                 {Qt::Key_D, "MenuExecute", "ActionStatusPage"}};
    for (const auto& [letter, menuName, entry] : menus) {
        SCOPED_TRACE(menuName);
        // Alt+E and Alt+D match the &E and &D accelerators in the edit and execute menu titles, so
        // the menu opens from the bar and takes the focus away from the list.
        QTest::keyClick(Timeline(), letter, Qt::AltModifier);
        Settle();
        auto* menu = Main().findChild<QMenu*>(QLatin1String(menuName));
        ASSERT_TRUE(menu->isVisible());
        // Filled as it opened.
        EXPECT_TRUE(menu->actions().contains(Action(QLatin1String(entry))));
        for (const char* name : rowCommands)
            EXPECT_TRUE(Action(QLatin1String(name))->isEnabled()) << name;
        // The menu is closed before the next case so that the focus goes back to the list.
        menu->close();
        Settle();
    }
}

TEST_F(CommandMenuTest, AShortcutReboundInTheFileWorksAfterARestart) {
    // The hand-written file uses CRLF line ends, lower-case names and alt before ctrl; after an
    // exit the file holds the normalised line ActionMoveReply=Ctrl+Alt+Y, with the caption above
    // it as a comment.
    WriteFile(QStringLiteral("shortcut.ini"), "[Shortcut]\r\nactionmovereply=alt+ctrl+y\r\n");
    // Two starts over the same folder: the first reads the hand-written file, and the second reads
    // what the first wrote back on exit.
    for (int start = 1; start <= 2; ++start) {
        OpenWithRows();
        Press(Qt::CTRL | Qt::ALT | Qt::Key_Y);
        EXPECT_EQ(TabReply, ActiveSheet()) << "start " << start;
        // Ctrl+Shift+T goes back to the timeline first, so the check after Ctrl+Shift+R shows that
        // the old key no longer opens the reply tab.
        Press(Qt::CTRL | Qt::SHIFT | Qt::Key_T);
        Press(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
        EXPECT_EQ(TabTimeline, ActiveSheet()) << "the built-in key is gone, start " << start;

        // Exiting through the tray is what writes shortcut.ini back, which the check below reads.
        Tray->ChooseExit();
        EXPECT_TRUE(ReadFile(QStringLiteral("shortcut.ini"))
                        .contains("; 返信(&R)\r\nActionMoveReply=Ctrl+Alt+Y\r\n"))
            << "start " << start;
        // TearDown runs here so the next start builds fresh forms; the framework calls it once
        // more when the test ends.
        TearDown();
    }
}

} // namespace
