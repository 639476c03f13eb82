/*
 * Tests how statuses are ordered, marked, spoken and coloured in the list. CompareByDate gives the
 * order, and TStatusListModel either keeps it on each insert or restores it with Sort. The model
 * tracks new marks and answers accessibility queries cell by cell. RowColorRuleFor picks a row's
 * colour from the selected row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include <QAbstractItemModelTester>
#include <QDateTime>

#include "CompareByDate.h"
#include "RowColors.h"
#include "StatusListModel.h"
#include "TimeUtil.h"

namespace {

TEST(CompareByDateTest, LaterFirstThenLargerID) {
    TQuorbelItem early{1, 10.0};
    TQuorbelItem late{2, 20.0};
    TQuorbelItem lateBigger{3, 20.0};
    // A negative result puts the first argument first: the later date comes first, and on equal
    // dates the larger ID does. Passing true flips this, and a null second item sorts after any
    // real one.
    EXPECT_LT(CompareByDate(&late, &early, false), 0);
    EXPECT_LT(CompareByDate(&lateBigger, &late, false), 0);
    EXPECT_GT(CompareByDate(&lateBigger, &late, true), 0);
    EXPECT_EQ(CompareByDate(&late, &late, false), 0);
    EXPECT_LT(CompareByDate(&early, nullptr, false), 0);
}

// Rows inserted one by one where they belong give the order a full sort gives,
// whatever order they arrive in and whichever direction is asked for.
TEST(StatusListModelTest, SortedInsertionMatchesFullSort) {
    // A fixed seed keeps the run repeatable. Dates fall only in 0..39, so among 300 items most
    // dates repeat and the ID tie-break is exercised heavily.
    std::mt19937 random(7);
    std::vector<TQuorbelItem> items(300);
    for (int i = 0; i < int(items.size()); ++i)
        items[size_t(i)] = TQuorbelItem{i + 1, double(random() % 40)};
    for (bool reverse : {false, true}) {
        TStatusListModel model(false);
        // The tester checks every insert signal against the model's own row counts while rows go
        // in.
        QAbstractItemModelTester tester(&model);
        std::vector<TQuorbelItem*> expected;
        for (TQuorbelItem& item : items) {
            model.InsertSorted(TListRow{&item}, reverse);
            expected.push_back(&item);
        }
        // IDs are unique, so the comparator breaks every tie, and this sort has exactly one right
        // answer to compare against.
        std::stable_sort(expected.begin(), expected.end(),
                         [reverse](auto* a, auto* b) { return CompareByDate(a, b, reverse) < 0; });
        for (int i = 0; i < model.Count(); ++i)
            ASSERT_EQ(model.ItemAt(i), expected[size_t(i)]) << i;
    }
}

TEST(StatusListModelTest, UnsortedInsertionIsSortedOnDemand) {
    TQuorbelItem a{1, 1.0}, b{2, 2.0}, c{3, 3.0};
    TStatusListModel model(false);
    model.AppendRow(TListRow{&c});
    model.AppendRow(TListRow{&a});    // still descending
    // The rows now read b, c, a, which no direction of Sort keeps.
    model.InsertRow(0, TListRow{&b}); // breaks the order
    EXPECT_EQ(model.ItemAt(0), &b);
    // A selected row (a persistent index) stays on its status through the sort.
    const QPersistentModelIndex selected = model.index(2, 1);
    // Descending gives c(3), b(2), a(1), so a and the persistent index both land on row 2, column
    // 1. Ascending then moves them to row 0.
    model.Sort(false);
    EXPECT_EQ(model.ItemAt(0), &c);
    EXPECT_EQ(model.ItemAt(1), &b);
    EXPECT_EQ(model.ItemAt(2), &a);
    EXPECT_EQ(selected.row(), 2);
    EXPECT_EQ(selected.column(), 1);
    model.Sort(true);
    EXPECT_EQ(selected.row(), 0);
    EXPECT_EQ(model.ItemAt(selected.row()), &a);
}

TEST(StatusListModelTest, ClearNewMarksTouchesOnlyNewRows) {
    TQuorbelItem status{1, 1.0};
    TQuorbelItem message{2, 2.0, true};
    TStatusListModel model(false);
    // The third field of message marks it as a message. ClearNewMarks(true) leaves such rows
    // marked, while false clears them too.
    model.AppendRow(TListRow{&message, "m", "", ImageNone, StateNew});
    model.AppendRow(TListRow{&status, "s", "", ImageNone, StateNew});
    model.AppendRow(TListRow{&status, "s", "", ImageNone, StateReplyToMe});
    // The return value counts the marks it cleared. With true only row 1 is cleared; with false
    // only row 0 remains to clear, and a second call finds nothing.
    EXPECT_EQ(model.ClearNewMarks(true), 1);
    EXPECT_EQ(model.Row(0).StateIndex, StateNew);
    EXPECT_EQ(model.Row(1).StateIndex, StateNone);
    EXPECT_EQ(model.Row(2).StateIndex, StateReplyToMe);
    EXPECT_EQ(model.ClearNewMarks(false), 1);
    EXPECT_EQ(model.ClearNewMarks(false), 0);
    // NewMarkCount follows state changes made through SetStateIndex: it rises on StateNew and
    // falls when that row becomes StateDeleted.
    model.SetStateIndex(2, StateNew);
    EXPECT_EQ(model.NewMarkCount(), 1);
    model.SetStateIndex(2, StateDeleted);
    EXPECT_EQ(model.NewMarkCount(), 0);
}

TEST(StatusListModelTest, OwningListFreesItsRecords) {
    // Run under the sanitizers this shows neither a leak nor a double free.
    TStatusListModel model(true);
    // With true the model owns its items, so Clear must free the first one and the model must
    // still accept rows afterwards.
    model.AppendRow(TListRow{new TQuorbelItem{1}});
    model.Clear();
    model.AppendRow(TListRow{new TQuorbelItem{2}});
    EXPECT_EQ(model.Count(), 1);
}

// A screen reader reading a row hears each part once: the author and the
// pictures as words from the first cell, the text and its time from the second.
TEST(StatusListModelTest, EachCellSaysItsOwnPartAndTheColumnsHaveNames) {
    TQuorbelItem item{1, QDateTimeToDateTime(QDateTime(QDate(2009, 4, 1), QTime(12, 34, 56)))};
    const struct {
        TListRow Row;
        std::array<const char*, 2> Spoken;
    } cases[] = {
        {{&item, "taro", "こんにちは", ImageNone, StateNone},
         {"taro", "こんにちは、2009/04/01 12:34:56"}},
        {{&item, "taro", "@demo どう?", ImageHitMark, StateReplyToMe},
         {"taro、自分への返信、注目語", "@demo どう?、2009/04/01 12:34:56"}},
        {{&item, "demo", "<3", 3, StateHeart}, {"demo、ハート", "<3、2009/04/01 12:34:56"}},
        {{nullptr, "jiro", "", ImageNone, StateNew}, {"jiro、新着", ""}},
        // As drawn: a carrier's emoji as the standard one, no control characters.
        {{nullptr, "kumo", QStringLiteral("晴れ\uE63E\r次"), ImageNone, StateNone},
         {"kumo", "晴れ☀次"}},
    };
    TStatusListModel model(false);
    for (const auto& c : cases)
        model.AppendRow(c.Row);
    for (int i = 0; i < model.Count(); ++i) {
        for (int column = 0; column < 2; ++column)
            EXPECT_EQ(QString::fromUtf8(cases[i].Spoken[column]),
                      model.index(i, column).data(Qt::AccessibleTextRole).toString());
    }
    EXPECT_EQ(QStringLiteral("ユーザ"), model.headerData(0, Qt::Horizontal).toString());
    EXPECT_EQ(QStringLiteral("ヒトコト"), model.headerData(1, Qt::Horizontal).toString());
    // The display role still gives the bare author, without the spoken additions.
    EXPECT_EQ(QStringLiteral("taro"), model.index(0, 0).data().toString()) << "drawn as before";
}

TEST(RowColorsTest, FirstMatchingRuleWins) {
    TQuorbelItem selectedItem;
    selectedItem.ReplyUserID = QStringLiteral("bob");
    const TListRow selected{&selectedItem, QStringLiteral("alice")};
    const TListRow selectedNoReply{nullptr, QStringLiteral("alice")};

    struct Case {
        QString user;
        QString replyTo;
        const TListRow* sel;
        TRowColorRule expected;
    };
    // Rules are tried in order. Status applies when the row's author is the selected author, and
    // Reply when the row replies to that author. ReplyTo applies when the row's author is the one
    // the selected status replies to. Matching is case-sensitive, so "Bob" misses, and no
    // selection gives Default.
    const Case cases[] = {
        {"carol", "", nullptr, TRowColorRule::Default},
        {"alice", "", &selected, TRowColorRule::Status},
        {"alice", "alice", &selected, TRowColorRule::Status}, // rule 2 before rule 3
        {"carol", "alice", &selected, TRowColorRule::Reply},
        {"bob", "", &selected, TRowColorRule::ReplyTo},
        {"Bob", "", &selected, TRowColorRule::Default},
        {"carol", "", &selected, TRowColorRule::Default},
        {"", "", &selectedNoReply, TRowColorRule::Default}, // empty reply-to matches nothing
        {"bob", "", &selectedNoReply, TRowColorRule::Default},
    };
    for (const Case& c : cases) {
        TQuorbelItem item;
        item.ReplyUserID = c.replyTo;
        const TListRow row{&item, c.user};
        EXPECT_EQ(RowColorRuleFor(row, c.sel), c.expected) << c.user.toStdString();
    }
}

} // namespace
