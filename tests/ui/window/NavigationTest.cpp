/*
 * Tests how the main window moves between rows, tabs and the input line, which commands keys,
 * clicks and the context menu run, and how command availability follows focus and selection. Each
 * test opens the window through OpenWithRows from the fixture, which fills the timeline with six
 * rows; the tests rely on rows 0 and 3 being taro's, row 2 one's own and row 4 jiro's only status.
 * Helpers on NavigationTest look up commands by object name, opening the menus first when an entry
 * is not found yet, and turn row numbers into points in the timeline's viewport. Tests that loop
 * over settings call TearDown at the end of each pass so that the next OpenWithRows starts from a
 * fresh window.
 */
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "Names.h"
#include "NavigationFixture.h"
#include "PageControlList.h"
#include "StatusListView.h"

namespace {

// The detail text expected whenever taro's row 0, or the same reply shown in another list, is the
// selected one.
const QString TaroReply = QStringLiteral("@hanako: おはよう http://example.jp/a, b");

class NavigationTest : public TNavigationFixture {
protected:
    // The command, or a menu entry with a state of its own.
    bool Enabled(const QString& name) const {
        // Action is looked up first; a null result means the name belongs to a menu entry rather
        // than a fixture command.
        QAction* action = Action(name);
        if (!action) {
            // An entry of the menus themselves: there once they have opened.
            for (const char* menu : {"MenuEdit", "PopupMenuMain"})
                OpenedMenu(QLatin1String(menu));
            // After both menus have been opened once, the entry is searched among all children of
            // the window by its object name.
            action = Main().findChild<QAction*>(name);
        }
        // A missing action records a failure here and makes the helper return false, so the
        // caller's comparison fails without dereferencing null.
        EXPECT_NE(nullptr, action) << name.toStdString();
        return action && action->isEnabled();
    }
    struct TState {
        const char* Name;
        bool Enabled;
    };
    // The when text goes into each failure message so that a report shows which scenario the wrong
    // state came from.
    void ExpectStates(std::initializer_list<TState> states, const char* when) const {
        for (const TState& state : states)
            EXPECT_EQ(state.Enabled, Enabled(QLatin1String(state.Name)))
                << state.Name << " " << when;
    }
    QLineEdit* EditStatus() const {
        return Main().findChild<QLineEdit*>(QStringLiteral("EditStatus"));
    }
    QPoint RowPoint(int row) const {
        // Column 1 is used, and its centre lands inside the row whatever the widths of the other
        // columns.
        return Timeline()->visualRect(Timeline()->model()->index(row, 1)).center();
    }
    QPoint BelowTheRows() const {
        // Row 5 is the last of the six rows; the point 5 pixels under its bottom edge hits no row,
        // so a click there leaves nothing selected.
        const QRect last = Timeline()->visualRect(Timeline()->model()->index(5, 1));
        return {20, last.bottom() + 5};
    }
};

TEST_F(NavigationTest, TheMergeAndATabWithoutSelectionShowTheNewestRow) {
    // Each pass writes the favourite file again before opening, so the favourites list holds the
    // same two rows in both orders.
    for (const bool reverse : {false, true}) {
        WriteFile(QStringLiteral("quorbel.fav"), "taro\r\n");
        OpenWithRows(QStringLiteral("[Update]\nReverseSort=%1\n").arg(reverse));
        // The merge into the empty active list selected its newest row: the
        // last one when the oldest come first.
        EXPECT_EQ(reverse ? 5 : 0, Timeline()->SelectedIndex()) << "ReverseSort=" << reverse;
        EXPECT_EQ(TaroReply, Shown("RichEditText")) << "ReverseSort=" << reverse;
        TStatusListView* favourites = Main().ListView(TabFavID);
        ASSERT_EQ(2, favourites->RowCount());
        // The favourites list must start with no selection, which is the case under test when its
        // tab is activated.
        ASSERT_EQ(-1, favourites->SelectedIndex());

        Press(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
        EXPECT_EQ(favourites, Main().ActiveListView());
        EXPECT_EQ(favourites, Main().focusWidget());
        // Activating the tab picks the newest row, which is row 1 when ReverseSort puts the oldest
        // first; the detail pane then shows that row.
        EXPECT_EQ(reverse ? 1 : 0, favourites->SelectedIndex()) << "ReverseSort=" << reverse;
        EXPECT_EQ(TaroReply, Shown("RichEditText")) << "ReverseSort=" << reverse;
        TearDown();
    }
}

TEST_F(NavigationTest, MoveCommandsReachHiddenTabsToo) {
    OpenWithRows(QStringLiteral("[TabDisp]\nTabSheetPickupWord=0\n"));
    auto* tabs = Main().findChild<TPageControlList*>(QStringLiteral("PageControlList"));
    // Precondition: the pickup tab really is hidden, so its shortcut has to reach a sheet the tab
    // bar does not show.
    ASSERT_FALSE(tabs->IsSheetVisible(TabPickupWord));
    const struct {
        QKeyCombination Keys;
        int Sheet;
    } moves[] = {
        {Qt::CTRL | Qt::SHIFT | Qt::Key_M, TabMessage},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_W, TabPickupWord},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_K, TabSearch},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_T, TabTimeline},
    };
    for (const auto& move : moves) {
        Press(move.Keys);
        // Each shortcut must both activate the sheet and move the focus into that sheet's list.
        EXPECT_EQ(move.Sheet, tabs->ActiveSheet())
            << ListViewNames[size_t(move.Sheet)].toStdString();
        EXPECT_EQ(Main().ListView(move.Sheet), Main().focusWidget())
            << ListViewNames[size_t(move.Sheet)].toStdString();
    }
    EXPECT_EQ(TaroReply, Shown("RichEditText"));
    // Ctrl+Shift+S leaves the lists and puts the focus in the status input line.
    Press(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    EXPECT_EQ(EditStatus(), Main().focusWidget());
}

TEST_F(NavigationTest, FindWithoutSelectionStartsFromTheTopmostVisibleRow) {
    OpenWithRows();
    TStatusListView* list = Timeline();
    // At the minimum height the list cannot show all rows; the short wait lets the new size take
    // effect before scrolling.
    Main().resize(Main().width(), Main().minimumSizeHint().height());
    QTest::qWait(20);
    list->clearSelection();
    list->scrollToBottom();
    // The row at the viewport's top after scrolling to the bottom; Find must start there instead
    // of at row 0.
    const int top = list->indexAt(QPoint(0, 0)).row();
    ASSERT_GT(top, 0) << "the short list scrolled";
    list->setFocus();
    Settle();

    Press(Qt::CTRL | Qt::Key_F);
    EXPECT_EQ(top, list->SelectedIndex());
    auto* dialog = Main().findChild<QDialog*>(QStringLiteral("FindDialogMain"));
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(NavigationTest, CtrlUpAndDownJumpBetweenOneAuthorsRows) {
    OpenWithRows();
    TStatusListView* list = Timeline();
    list->setFocus();
    const struct {
        int From;
        Qt::Key Key;
        int To;
    } jumps[] = {
        {0, Qt::Key_Down, 3},                       // taro's next status
        {3, Qt::Key_Down, 3},                       // none below: "Taro" is another user
        {3, Qt::Key_Up, 0},   {4, Qt::Key_Down, 4}, // jiro has one status only
        {4, Qt::Key_Up, 4},
    };
    for (const auto& jump : jumps) {
        // The start row is selected directly, and both the selection and the current index are
        // checked so the keyboard focus cannot lag behind.
        list->SelectRow(jump.From);
        QTest::keyClick(list, jump.Key, Qt::ControlModifier);
        EXPECT_EQ(jump.To, list->SelectedIndex()) << jump.From << " " << jump.Key;
        EXPECT_EQ(jump.To, list->currentIndex().row()) << "the focus stays with the selection";
    }
    // Nothing above the first row: the list moves as usual (nowhere).
    list->SelectRow(0);
    QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(0, list->SelectedIndex());
    EXPECT_EQ(TaroReply, Shown("RichEditText"));
}

TEST_F(NavigationTest, SingleLetterCommandsOnlyWithEnableP3Key) {
    // Either letter case; row 0 is taro's status with a site of its own.
    const struct {
        const char* Letters;
        const char* Command;
    } letters[] = {
        {"wW", "ActionFriendSite"}, {"tThH", "ActionFriendHome"},  {"fF", "ActionCreateFavorite"},
        {"cC", "ActionStatusPage"}, {"dD", "ActionDirectMessage"},
    };
    for (const bool p3 : {false, true}) {
        SCOPED_TRACE(p3 ? "EnableP3Key=1" : "EnableP3Key=0");
        OpenWithRows(QStringLiteral("[UI]\nEnableP3Key=%1\n").arg(p3));
        TStatusListView* list = Timeline();
        list->setFocus();

        // A letter without a command: with the keys on it goes nowhere, not
        // even to the list's type-ahead search.
        QTest::keyClicks(list, QStringLiteral("j"));
        // With the keys off the letter falls to the list's own search and lands on row 4; with
        // them on the selection stays at row 0.
        EXPECT_EQ(p3 ? 0 : 4, list->SelectedIndex());
        list->SelectRow(0);
        // Row 0 is selected and settled before the letters so the commands' states are those of
        // taro's status.
        Settle();
        for (const auto& letter : letters) {
            QSignalSpy runs(Isolated(QLatin1String(letter.Command)), &QAction::triggered);
            QTest::keyClicks(list, QLatin1String(letter.Letters));
            // Every letter of both cases triggers its command once, so "tThH" gives four runs with
            // the keys on and none with them off.
            EXPECT_EQ(p3 ? qsizetype(strlen(letter.Letters)) : 0, runs.count()) << letter.Command;
        }
        // Deleting is for one's own statuses only.
        QSignalSpy destroy(Isolated(QStringLiteral("ActionDestroy")), &QAction::triggered);
        // Row 0 is another user's status, so the delete letter must not run the command there.
        QTest::keyClicks(list, QStringLiteral("r"));
        EXPECT_EQ(0, destroy.count());
        list->SelectRow(2);
        Settle();
        // On row 2, one's own status, the upper-case letter runs the delete command once, and only
        // with the keys on.
        QTest::keyClicks(list, QStringLiteral("R"));
        EXPECT_EQ(p3 ? 1 : 0, destroy.count());
        TearDown();
    }
}

TEST_F(NavigationTest, DoubleClickAndEnterRunTheCommandOfListDubbleClickMode) {
    const struct {
        int Mode;
        const char* Runs; // null: nothing
    } cases[] = {
        {0, "ActionReply"}, {1, "ActionDirectMessage"}, {2, "ActionFriendHome"}, {3, nullptr}};
    for (const auto& c : cases) {
        OpenWithRows(QStringLiteral("[Windows]\nListDubbleClickMode=%1\n").arg(c.Mode));
        std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
        for (const char* name : {"ActionReply", "ActionDirectMessage", "ActionFriendHome"})
            spies.emplace_back(
                QLatin1String(name),
                std::make_unique<QSignalSpy>(Isolated(QLatin1String(name)), &QAction::triggered));
        TStatusListView* list = Timeline();
        // Only the action named for the mode may count runs; in mode 3 every spy must stay at
        // zero.
        const auto expectRuns = [&](int times, const char* how) {
            for (const auto& [name, spy] : spies)
                EXPECT_EQ(name == QLatin1String(c.Runs) ? times : 0, spy->count())
                    << name.toStdString() << " in mode " << c.Mode << " after " << how;
        };
        // The double-click both selects row 1 and runs the command once; Enter on the selected row
        // then brings the count to two.
        DoubleClick(list->viewport(), RowPoint(1));
        EXPECT_EQ(1, list->SelectedIndex());
        expectRuns(1, "a double-click");
        QTest::keyClick(list, Qt::Key_Return);
        expectRuns(2, "Enter");
        TearDown();
    }
}

TEST_F(NavigationTest, TheContextMenuOpensAtThePointerOrAtTheListsCorner) {
    OpenWithRows();
    auto* popup = Main().findChild<QMenu*>(QStringLiteral("PopupMenuMain"));
    TStatusListView* list = Timeline();

    // The menu may move up to fit on the screen, never sideways here.
    const QPoint row1(120, RowPoint(1).y());
    RightClick(list->viewport(), row1);
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }, 2000));
    EXPECT_EQ(list->viewport()->mapToGlobal(row1).x(), popup->pos().x());
    EXPECT_EQ(1, list->SelectedIndex());
    EXPECT_TRUE(Enabled(QStringLiteral("ActionReply")));
    popup->close();

    // A keyboard context-menu event carries a position, yet the menu must open at the viewport's
    // left edge, not at that point.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(30, 30),
                          list->mapToGlobal(QPoint(30, 30)));
    QApplication::sendEvent(list, &key);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(list->viewport()->mapToGlobal(QPoint(0, 0)).x(), popup->pos().x());
    popup->close();

    // Shift+F10 and the Menu key are the keyboard's ways to it.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> menuKeys[] = {{Qt::Key_F10, Qt::ShiftModifier},
                                                                  {Qt::Key_Menu, Qt::NoModifier}};
    for (const auto& [menuKey, modifiers] : menuKeys) {
        SCOPED_TRACE(QKeySequence(menuKey | modifiers).toString().toStdString());
        list->setFocus();
        QTest::keyClick(list, menuKey, modifiers);
        EXPECT_TRUE(popup->isVisible());
        popup->close();
    }

    // The detail pane's text asks for the same menu.
    QWidget* text = Main().findChild<QWidget*>(QStringLiteral("RichEditText"));
    // The detail text is a scroll area, so the click goes to its viewport, where its mouse events
    // are delivered.
    RightClick(qobject_cast<QAbstractScrollArea*>(text)->viewport(), QPoint(10, 5));
    EXPECT_TRUE(popup->isVisible());
    popup->close();

    // Below the rows: no selection, so the row commands are off.
    RightClick(list->viewport(), BelowTheRows());
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }, 2000));
    EXPECT_EQ(-1, list->SelectedIndex());
    ExpectStates({{"ActionReply", false},
                  {"ActionFriendHome", false},
                  {"ActionStatusPage", false},
                  {"ActionCopyUserID", false},
                  {"PopupMenuProperty", false},
                  {"ActionFind", true}},
                 "without selection");
    popup->close();
}

// A list with the focus frames its current row; without it the list looks as before.
TEST_F(NavigationTest, TheFocusedListFramesItsCurrentRow) {
    OpenWithRows();
    TStatusListView* list = Timeline();
    // Row 1 becomes current without being clicked; the picture taken with the focus must differ
    // from the one taken after the focus leaves.
    list->setCurrentIndex(list->model()->index(1, 1));
    list->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->hasFocus(); }, 2000));
    const QImage focused = list->viewport()->grab().toImage();
    list->clearFocus();
    ASSERT_FALSE(list->hasFocus());
    EXPECT_NE(focused, list->viewport()->grab().toImage());
}

TEST_F(NavigationTest, TheAvailabilityPassFollowsFocusAndSelection) {
    // The favourite-ID list holds "Taro"; the selected row is taro's.
    WriteFile(QStringLiteral("quorbel.fav"), "Taro\r\n");
    OpenWithRows();
    TStatusListView* list = Timeline();
    list->setFocus();
    Settle();
    ExpectStates({{"ActionReply", true},
                  {"ActionStatusPage", true},
                  {"PopupMenuProperty", true},
                  {"ActionDestroy", false},
                  {"ActionCopy", false},
                  {"ActionSelectAll", false},
                  {"MenuSearchSelection", false},
                  {"ActionAddFavID", false},
                  {"ActionRemoveFavID", true},
                  {"ActionAddFavID1", true},
                  {"ActionRemoveFavID1", false},
                  {"ActionReplyHome", true},
                  {"ActionFindReplyID", true},
                  {"ActionFriendSite", true},
                  {"ActionAddPeriod", false}},
                 "on another's reply");

    // Row 2 is one's own status: delete turns on, while the commands that need another user's site
    // or reply turn off.
    list->SelectRow(2);
    Settle();
    ExpectStates({{"ActionDestroy", true},
                  {"ActionReplyHome", false},
                  {"ActionFriendSite", false},
                  {"ActionAddFavID", true},
                  {"ActionRemoveFavID", false}},
                 "on one's own status");

    // In the input line: copy follows its selection; the add commands keep
    // the state the list gave them, the first remove command is off.
    list->SelectRow(0);
    Settle();
    // The input line must exist before typing into it, or the keys would go elsewhere.
    QLineEdit* edit = EditStatus();
    ASSERT_NE(nullptr, edit);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("@taro ok"));
    Settle();
    ExpectStates({{"ActionCopy", false},
                  {"ActionSelectAll", true},
                  {"ActionStatusPage", false},
                  {"ActionReply", true},
                  {"ActionAddPeriod", true},
                  {"ActionAddFavID", false},
                  {"ActionAddFavID1", true},
                  {"ActionRemoveFavID", false}},
                 "in EditStatus");
    // Shift+Home selects the typed text from the caret back to the start, which is what turns on
    // copy and the search commands.
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    Settle();
    ExpectStates(
        {{"ActionCopy", true}, {"MenuSearchSelection", true}, {"ActionSearchGoogle", true}},
        "with text selected in EditStatus");
}

TEST_F(NavigationTest, AnIdlePassWithNothingChangedTouchesNothing) {
    OpenWithRows();
    ASSERT_TRUE(WaitUntilIdle());
    Timeline()->setFocus();
    Settle();
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
    // A spy on the changed signal of every action in the window, named by its object name for the
    // failure messages.
    for (QAction* action : Main().findChildren<QAction*>())
        spies.emplace_back(action->objectName(),
                           std::make_unique<QSignalSpy>(action, &QAction::changed));
    Main().RefreshCommandStates();
    // The short event loop lets any queued change signal arrive before the counts are read.
    RunEventLoop(20);
    for (const auto& [name, spy] : spies)
        EXPECT_EQ(0, spy->count()) << name.toStdString();

    // Selecting one's own status changes the delete command only once.
    QSignalSpy destroy(Action(QStringLiteral("ActionDestroy")), &QAction::changed);
    Timeline()->SelectRow(2);
    Settle();
    // A second explicit pass after Settle must not change the delete command again, so its count
    // stays exactly one.
    Main().RefreshCommandStates();
    EXPECT_EQ(1, destroy.count());
}

} // namespace
