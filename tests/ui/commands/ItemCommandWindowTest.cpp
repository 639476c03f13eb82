/*
 * Exercises the commands on a selected status in a full window over a test server: favouriting
 * with and without the question, refusing statuses whose rid is irregular or empty, deleting, the
 * property box, opening pages, copying, and searching for selected text. The fixture base adds
 * statuses to the server, opens the window, and records the boxes shown in Shown and the URLs
 * opened in Opened. ItemOf finds a status's item in the timeline by its text, and Clipboard reads
 * the system clipboard. RequestsTo lists the requests the server received under a path, each with
 * its method, path and body.
 */
#include <span>

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include "ComposeFixture.h"
#include "ItemCommandHandler.h"
#include "Names.h"
#include "StatusListModel.h"
#include "StatusListView.h"

namespace {

const QString FavoriteDone = QStringLiteral("イイネ! 追加終了");

class ItemCommandWindowTest : public TComposeFixture {
protected:
    const TQuorbelItem& ItemOf(const QString& text) const {
        return *List(TabTimeline).ItemAt(RowOf(TabTimeline, text));
    }
    QString Clipboard() const { return QGuiApplication::clipboard()->text(); }
};

TEST_F(ItemCommandWindowTest, FavouriteAsksFirstUnlessToldNotTo) {
    AddStatus(QStringLiteral("kumo7"), QStringLiteral("like this"));
    OpenWindow();
    SelectStatus(QStringLiteral("like this"));
    // The favourite path carries the item's rid, not its numeric ID.
    const QString path =
        QStringLiteral("/favorites/create/%1.json").arg(QString(ItemOf("like this").Rid));

    // With Answer false the question is declined, so nothing reaches the server.
    Boxes->Answer = false;
    Hit(Qt::CTRL | Qt::ALT | Qt::Key_V);
    ASSERT_EQ(1, Shown.size());
    EXPECT_EQ(QStringLiteral("question"), Shown[0].Kind);
    EXPECT_EQ(QStringLiteral("イイネ! に追加"), Shown[0].Title);
    EXPECT_EQ(QStringLiteral("本当にイイネ! に追加して良いですか？"), Shown[0].Text);
    EXPECT_EQ(0, RequestsTo(QStringLiteral("/favorites/")).size());

    Boxes->Answer = true;
    Hit(Qt::CTRL | Qt::ALT | Qt::Key_V);
    // The busy text appears at once, before the reply arrives.
    EXPECT_EQ(QStringLiteral("イイネ! 追加中..."), Panel(0));
    ASSERT_TRUE(WaitForPanel(FavoriteDone)) << Panel(0).toStdString();
    const QJsonArray requests = RequestsTo(QStringLiteral("/favorites/"));
    ASSERT_EQ(1, requests.size());
    EXPECT_EQ(QStringLiteral("POST"), requests[0][QStringLiteral("method")].toString());
    EXPECT_EQ(path, requests[0][QStringLiteral("path")].toString());
    EXPECT_TRUE(requests[0][QStringLiteral("body")].toString().isEmpty());

    // With AskAddFavorite off the question is skipped; the 400 fault makes the server refuse the
    // request, and the panel shows the API-limit error.
    Main().Prefs().AskAddFavorite = false;
    ASSERT_TRUE(Server.Admin(QStringLiteral("/admin/fault"), {{QStringLiteral("kind"), "400"}}));
    Hit(Qt::CTRL | Qt::ALT | Qt::Key_V);
    ASSERT_TRUE(WaitForPanel(QStringLiteral("イイネ! 追加エラー(API制限)")))
        << Panel(0).toStdString();
    // Shown still holds only the two earlier questions.
    EXPECT_EQ(2, Shown.size()) << "no question when AskAddFavorite is off";
    // The refused favourite was still sent, which makes two requests in all.
    EXPECT_EQ(2, RequestsTo(QStringLiteral("/favorites/")).size());
}

// A rid that is not letters, digits, "-" and "_" could add a form field or
// leave its path segment, and a reply without one would go out as a plain
// status: the favourite and the reply say in the status bar that the status
// cannot be handled, and nothing goes out; the reply's text stays.
TEST_F(ItemCommandWindowTest, AStatusWithAnIrregularRidIsRefusedWithoutARequest) {
    // The first two statuses are posted through the server with irregular rids; the third is
    // merged straight into the timeline with an empty rid.
    const QString texts[] = {QStringLiteral("a field in the rid"),
                             QStringLiteral("a path in the rid"), QStringLiteral("no rid")};
    for (const QString& text : std::span(texts).first(2)) {
        ASSERT_TRUE(Server.Admin(QStringLiteral("/admin/post"), {{QStringLiteral("user"), "spoofu"},
                                                                 {QStringLiteral("text"), text},
                                                                 {"hostile_rid", "1"}}));
    }
    OpenWindow();
    MergeIntoTimeline(R"([{"id":"9","rid":"","user_login_id":"spoofu","reply_user_login_id":"",
        "text":"no rid","html":"","link":"","epoch":9}])");
    Main().Prefs().AskAddFavorite = false;
    const QString unhandled = QStringLiteral("このステータスは扱えません（IDが不正です）");
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString() + ": " + ItemOf(text).Rid.toStdString());
        SelectStatus(text);
        Hit(Qt::CTRL | Qt::ALT | Qt::Key_V);
        EXPECT_EQ(unhandled, Panel(0));

        // The edit is cleared first so the reply starts empty; with the reply command and the
        // typed text it becomes "@spoofu ok".
        EditStatus()->clear();
        SelectStatus(text);
        Hit(Qt::CTRL | Qt::Key_T);
        Type(EditStatus(), QStringLiteral("ok"));
        QTest::keyClick(EditStatus(), Qt::Key_Return);
        EXPECT_EQ(unhandled, Panel(0));
        EXPECT_EQ(QStringLiteral("@spoofu ok"), EditStatus()->text());
        // The text and the enabled edit remain, so the user can try again.
        EXPECT_TRUE(EditStatus()->isEnabled());
    }
    // 300 ms of real event processing gives any late request time to reach the server before the
    // counts are read.
    RunEventLoop(300);
    EXPECT_EQ(0, RequestsTo(QStringLiteral("/favorites/")).size());
    EXPECT_EQ(0, RequestsTo(QStringLiteral("/statuses/update")).size());
}

TEST_F(ItemCommandWindowTest, DeletingMarksTheStatusOnceInEveryListButTheMessageList) {
    AddStatus(QStringLiteral("demo"), QStringLiteral("消すつもり byebye"));
    AddStatus(QStringLiteral("kumo7"), QStringLiteral("not mine"));
    // demo becomes a favourite ID and byebye a pickup word, so the status also appears in the
    // favourite-ID and pickup lists.
    WriteFile(QStringLiteral("quorbel.fav"), "demo\r\n");
    WriteFile(QStringLiteral("quorbel.pic"), "byebye\r\n");
    OpenWindow();
    const QString text = QStringLiteral("消すつもり byebye");
    // The numeric ID is read before deletion and is needed to check the request path.
    const qint32 id = ItemOf(text).ID;

    // Another user's status is never sent for deletion.
    SelectStatus(QStringLiteral("not mine"));
    // The handler is called directly, so the check inside it is what keeps another user's status
    // from being sent.
    Main().findChild<TItemCommandHandler*>()->DestroyStatus();
    EXPECT_EQ(0, RequestsTo(QStringLiteral("/statuses/destroy/")).size());

    // From the search list, which shares the record with the others.
    Hit(Qt::CTRL | Qt::SHIFT | Qt::Key_Y);
    ASSERT_EQ(Main().ListView(TabSearch), Main().ActiveListView());
    SelectStatus(text);
    Boxes->Answer = false;
    Hit(Qt::CTRL | Qt::ALT | Qt::Key_R);
    ASSERT_EQ(1, Shown.size());
    EXPECT_EQ(QStringLiteral("Statusの削除"), Shown[0].Title);
    EXPECT_EQ(QStringLiteral("本当に削除して良いですか？"), Shown[0].Text);
    EXPECT_EQ(0, RequestsTo(QStringLiteral("/statuses/destroy/")).size());

    Boxes->Answer = true;
    // A refusal leaves every row as it was.
    ASSERT_TRUE(Server.Admin(QStringLiteral("/admin/fault"), {{QStringLiteral("kind"), "500"}}));
    Hit(Qt::CTRL | Qt::ALT | Qt::Key_R);
    ASSERT_TRUE(WaitForPanel(QStringLiteral("Status削除エラー"))) << Panel(0).toStdString();
    EXPECT_NE(StateDeleted, List(TabSearch).Row(RowOf(TabSearch, text)).StateIndex);

    Hit(Qt::CTRL | Qt::ALT | Qt::Key_R);
    ASSERT_TRUE(WaitForPanel(QStringLiteral("Status削除終了"))) << Panel(0).toStdString();
    const QJsonArray requests = RequestsTo(QStringLiteral("/statuses/destroy/"));
    // There are two requests, the refused one and the successful one; the second is a POST to the
    // numeric ID with a .xml suffix.
    ASSERT_EQ(2, requests.size());
    EXPECT_EQ(QStringLiteral("POST"), requests[1][QStringLiteral("method")].toString());
    EXPECT_EQ(QStringLiteral("/statuses/destroy/%1.xml").arg(id),
              requests[1][QStringLiteral("path")].toString());

    // The lists that hold the status: the timeline, the pickup list, the favourite-ID list and the
    // search list.
    const int lists[] = {TabTimeline, TabPickupWord, TabFavID, TabSearch};
    for (const int j : lists) {
        const int row = RowOf(j, text);
        ASSERT_GE(row, 0) << ListViewNames[size_t(j)].toStdString();
        EXPECT_EQ(StateDeleted, List(j).Row(row).StateIndex)
            << ListViewNames[size_t(j)].toStdString();
    }
    int marked = 0;
    // Counting across all tabs must give 4, one per list above, so no list holds a duplicate row
    // and the message list holds none.
    for (int j = 0; j < TabCount; ++j) {
        for (int r = 0; r < List(j).Count(); ++r)
            marked += List(j).Row(r).StateIndex == StateDeleted ? 1 : 0;
    }
    EXPECT_EQ(4, marked) << "one row per list, rows stay";
}

TEST_F(ItemCommandWindowTest, PropertyBoxListsTheNineFields) {
    AddStatus(QStringLiteral("kumo7"), QStringLiteral("プロパティ見せて"));
    OpenWindow();
    SelectStatus(QStringLiteral("プロパティ見せて"));
    const TQuorbelItem& item = ItemOf(QStringLiteral("プロパティ見せて"));
    Action(QStringLiteral("ActionProperty"))->trigger();

    ASSERT_EQ(1, Shown.size());
    EXPECT_EQ(QStringLiteral("message"), Shown[0].Kind);
    EXPECT_EQ(QStringLiteral("Quorbel Ver0.52"), Shown[0].Title);
    const QStringList lines = Shown[0].Text.split(QStringLiteral("\r\n"));
    // Nine field lines, each ending in CRLF, so splitting gives ten parts and the last one is
    // empty.
    ASSERT_EQ(10, lines.size()) << Shown[0].Text.toStdString();
    EXPECT_EQ(QStringLiteral("ID : %1").arg(item.ID), lines[0]);
    EXPECT_EQ(QStringLiteral("ScreenName : kumo7"), lines[1]);
    EXPECT_EQ(QStringLiteral("NickName : ") + item.ScreenName, lines[2]);
    EXPECT_EQ(QStringLiteral("Text : プロパティ見せて"), lines[3]);
    // Only the leading "20" is checked, because the exact time comes from when the server stored
    // the status.
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("CreatedAt : 20"))) << lines[4].toStdString();
    EXPECT_EQ(QStringLiteral("ReplyScreenName : "), lines[5]);
    EXPECT_EQ(QStringLiteral("ProfileImageURL : ") + item.ProfileImageURL, lines[6]);
    EXPECT_EQ(QStringLiteral("ItemType : 0"), lines[7]);
    EXPECT_EQ(QStringLiteral("URL : ") + QString::fromUtf8(item.Link), lines[8]);
    EXPECT_TRUE(lines[9].isEmpty());
}

TEST_F(ItemCommandWindowTest, PagesAndCopiesOfTheSelectedStatus) {
    AddStatus(QStringLiteral("kumo7"), QStringLiteral("first"));
    AddStatus(QStringLiteral("hoshi9"), QStringLiteral("@kumo7 お返事"), QStringLiteral("kumo7"));
    OpenWindow();
    const QString text = QStringLiteral("@kumo7 お返事");
    SelectStatus(text);
    const TQuorbelItem& item = ItemOf(text);
    ASSERT_EQ(QStringLiteral("kumo7"), item.ReplyUserID);
    const QString link = QString::fromUtf8(item.Link);
    ASSERT_FALSE(link.isEmpty());
    const QString web = Server.Base();

    // Each key must open one URL: the author's home and favourites, the replied-to user's home,
    // the status link through two keys, the web root, the user's own favourites, and help.
    const std::pair<QKeyCombination, QString> pages[] = {
        {Qt::CTRL | Qt::Key_H, web + QStringLiteral("/user/hoshi9")},
        {Qt::CTRL | Qt::ALT | Qt::Key_F, web + QStringLiteral("/user/hoshi9/favorites/")},
        {Qt::CTRL | Qt::ALT | Qt::Key_P, web + QStringLiteral("/user/kumo7")},
        {Qt::CTRL | Qt::Key_S, link},
        {Qt::CTRL | Qt::ALT | Qt::Key_H, link},
        {Qt::CTRL | Qt::ALT | Qt::Key_T, web + QStringLiteral("/")},
        {Qt::CTRL | Qt::ALT | Qt::Key_I, web + QStringLiteral("/my/favorite/")},
        {QKeyCombination(Qt::Key_F1), web + QStringLiteral("/quorbel/help/")},
    };
    for (const auto& [keys, url] : pages) {
        Hit(keys);
        ASSERT_FALSE(Opened.isEmpty()) << url.toStdString();
        // takeLast removes the URL, so each key is checked only against what it opened itself.
        EXPECT_EQ(url, Opened.takeLast());
    }

    // The three copies are the user ID, the row's display text and the status link.
    const std::pair<QKeyCombination, QString> copies[] = {
        {Qt::CTRL | Qt::SHIFT | Qt::Key_I, QStringLiteral("hoshi9")},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_A, List(TabTimeline).Row(RowOf(TabTimeline, text)).Text},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_L, link},
    };
    for (const auto& [keys, copied] : copies) {
        // The clipboard is cleared first, so a command that copies nothing fails the check instead
        // of leaving an older value.
        QGuiApplication::clipboard()->clear();
        Hit(keys);
        EXPECT_EQ(copied, Clipboard());
    }
}

TEST_F(ItemCommandWindowTest, CopiesGiveStandardEmojiAndTheStoredOrder) {
    // The stored text holds a private-use character and right-to-left override marks; the copy has
    // the standard sun emoji in place of that character and keeps the marks in the order they were
    // stored.
    const QString stored = QStringLiteral("晴れ\uE63E \u202Egnp.exe\u202C");
    const QString copied = QStringLiteral("晴れ☀ \u202Egnp.exe\u202C");
    AddStatus(QStringLiteral("kumo7"), stored);
    OpenWindow();
    SelectStatus(stored);
    QGuiApplication::clipboard()->clear();
    Hit(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
    EXPECT_EQ(copied, Clipboard());

    // Copying from the text view must give the same result as the copy command.
    auto* text = Main().findChild<QTextEdit*>(QStringLiteral("RichEditText"));
    text->setFocus();
    text->selectAll();
    Refresh();
    QGuiApplication::clipboard()->clear();
    Hit(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(copied, Clipboard());
    // What is stored stays as it came.
    EXPECT_EQ(stored, List(TabTimeline).ItemAt(RowOf(TabTimeline, stored))->Text);
}

TEST_F(ItemCommandWindowTest, SelectedTextIsCopiedAndSearched) {
    AddStatus(QStringLiteral("kumo7"), QStringLiteral("abc def"));
    AddStatus(QStringLiteral("hoshi9"), QStringLiteral("xyz abc"));
    OpenWindow();

    QLineEdit* edit = EditStatus();
    edit->setText(QStringLiteral("hello world"));
    edit->setFocus();
    // Position 6 with length 5 selects "world" out of "hello world".
    edit->setSelection(6, 5);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QStringLiteral("world"), Clipboard());

    SelectStatus(QStringLiteral("abc def"));
    auto* text = Main().findChild<QTextEdit*>(QStringLiteral("RichEditText"));
    ASSERT_NE(nullptr, text);
    text->setFocus();
    QTextCursor cursor(text->document());
    cursor.setPosition(0);
    // The selection covers the first three characters, "abc".
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    Refresh();

    const std::pair<QString, QString> searches[] = {
        {QStringLiteral("ActionSearchGoogle"),
         QStringLiteral("https://www.google.co.jp/search?q=abc")},
        {QStringLiteral("ActionSearchWikipedia"),
         QStringLiteral("https://ja.wikipedia.org/wiki/abc")},
        {QStringLiteral("ActionSearchWassrSearch"),
         QStringLiteral("http://wassr-search.example.jp/wassr/?k=abc")},
    };
    // Each search opens one URL, with the selected text as the query.
    for (const auto& [name, url] : searches) {
        Action(name)->trigger();
        EXPECT_EQ(QStringList{url}, Opened);
        Opened.clear();
    }

    // The find-tab search fills the search box, switches to the search list and selects its first
    // row; both statuses that contain "abc" match.
    Action(QStringLiteral("ActionSearchFindTab"))->trigger();
    EXPECT_EQ(QStringLiteral("abc"), EditSearch()->text());
    EXPECT_EQ(Main().ListView(TabSearch), Main().ActiveListView());
    EXPECT_TRUE(Main().ListView(TabSearch)->hasFocus());
    EXPECT_GE(RowOf(TabSearch, QStringLiteral("abc def")), 0);
    EXPECT_GE(RowOf(TabSearch, QStringLiteral("xyz abc")), 0);
    EXPECT_EQ(0, Main().ListView(TabSearch)->SelectedIndex());
}

} // namespace
